#pragma once
// What one connection has sent, taken apart into messages.
//
// TCP keeps no message boundaries: one send may arrive in pieces, and several
// sends may arrive as one. Each connection therefore keeps its own Shift_JIS
// decoder, so a two-byte character cut between two arrivals reads whole, and
// splits the text by the fixed length of each kind. Names and chat lines run
// to the end of what was sent; one that ends what has arrived is taken only
// after a short quiet time with nothing more arriving, so a line cut in two
// by the network is read whole.
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <optional>

#include "net/clock.h"

namespace tarvello::net {

class StreamReader {
public:
    // Unread text beyond this closes the connection.
    static constexpr qsizetype kMaxUnread = qsizetype{1} << 20;
    // Quiet time before a name or chat line at the end of the input is taken;
    // shorter than the 30 ms every sender leaves after such a message.
    static constexpr uint32_t kQuietMs = 15;

    StreamReader();

    // Adds an arrival. False when the unread text would grow beyond
    // kMaxUnread: the connection should be closed (the input is dropped).
    bool feed(QByteArrayView bytes, Tick now);

    // The next complete message, if one is ready. Text before a known header
    // is skipped; a fixed-length message whose fields are not all digits is
    // dropped and reading resumes at the next header.
    std::optional<QString> next(Tick now);

    // When a held name or chat line becomes ready, if one is held.
    std::optional<Tick> deadline() const;

    qsizetype unread() const { return buffer_.size() - pos_; }
    void clear();

private:
    // Drops characters up to the next header, and headers of fixed-length
    // messages whose fields already show a non-digit.
    void skipToMessage();

    QStringDecoder decoder_;
    QString buffer_;
    qsizetype pos_ = 0;
    Tick lastArrival_ = 0;
};

}  // namespace tarvello::net
