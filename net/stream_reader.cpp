#include "net/stream_reader.h"

#include "net/protocol.h"

namespace tarvello::net {

namespace {

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

StreamReader::StreamReader() : decoder_("Shift_JIS") {}

bool StreamReader::feed(QByteArrayView bytes, Tick now) {
    if (unread() + bytes.size() > kMaxUnread) return false;
    if (pos_ > 0) {
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
    buffer_ += decoder_.decode(bytes);
    lastArrival_ = now;
    return true;
}

void StreamReader::skipToMessage() {
    const qsizetype n = buffer_.size();
    while (pos_ < n) {
        const int length = fixedLength(buffer_[pos_].unicode());
        if (length < 0) {
            ++pos_;
            continue;
        }
        // The fields present so far must be digits; a name has none, a chat
        // line one (its sender's seat).
        const qsizetype fields = length == 0 ? (buffer_[pos_].unicode() == kChatHeader ? 1 : 0) : length - 1;
        const qsizetype present = std::min(fields, n - pos_ - 1);
        bool digits = true;
        for (qsizetype i = 1; i <= present && digits; ++i) digits = isDigit(buffer_[pos_ + i]);
        if (digits) return;
        ++pos_;
    }
}

std::optional<QString> StreamReader::next(Tick now) {
    skipToMessage();
    const qsizetype left = buffer_.size() - pos_;
    if (left == 0) {
        clear();
        return std::nullopt;
    }
    const char16_t header = buffer_[pos_].unicode();
    const int length = fixedLength(header);
    if (length > 0) {
        if (left < length) return std::nullopt;
        QString message = buffer_.mid(pos_, length);
        pos_ += length;
        return message;
    }
    if (header == kChatHeader && left < 2) return std::nullopt;
    if (elapsed(lastArrival_, now) < kQuietMs) return std::nullopt;
    QString message = buffer_.mid(pos_);
    clear();
    return message;
}

std::optional<Tick> StreamReader::deadline() const {
    // Once next() has run dry, what is left is an incomplete fixed-length
    // message, which waits for input, or a name or chat line, which waits
    // for the quiet time.
    if (pos_ >= buffer_.size() || fixedLength(buffer_[pos_].unicode()) != 0) return std::nullopt;
    // A chat line still without its sender's seat waits for input, like an
    // incomplete fixed-length message: no time makes it ready.
    if (buffer_[pos_].unicode() == kChatHeader && buffer_.size() - pos_ < 2) return std::nullopt;
    return lastArrival_ + kQuietMs;
}

void StreamReader::clear() {
    buffer_.clear();
    pos_ = 0;
}

}  // namespace tarvello::net
