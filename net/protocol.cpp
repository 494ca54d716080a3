/*
 * Turns the network messages into text and back. Each message is one header character followed by
 * fixed-width decimal fields, and names and chat text ride as the rest of the string. The encode
 * overloads build fields with appendNumber, and std::visit picks the overload for a ToHost or
 * ToClient variant. parseToHost and parseToClient switch on the header and pass the text to a
 * reader that checks every digit and range, giving nullopt on anything malformed. applyRules and
 * rulesOf carry rules between a message and the 20-entry rule array.
 */
#include "net/protocol.h"

#include <algorithm>

namespace tarvello::net {

namespace {

// Cards and bid values are sent with 10 added so they always fill two digits: card 3 goes out as
// "13", card 0 as "10".
constexpr int kDigitOffset = 10;  // a card, a bid value: two digits

void appendNumber(QString& out, int value, int width) {
    // Callers keep the value within `width` digits: the offsets and the
    // rules' clamp see to it.
    char16_t digits[4];
    // Fills from the right, so 42 at width 3 becomes "042". The buffer holds four characters, so
    // width can be at most 4.
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
    out.append(reinterpret_cast<const QChar*>(digits), width);
}

// The digits at [pos, pos + width) as a number; nullopt when any is not a
// digit or the text is short.
std::optional<int> number(QStringView text, qsizetype pos, int width) {
    // The text must reach the field's end: pos 3 with width 2 needs a size of at least 5.
    if (pos + width > text.size()) return std::nullopt;
    int v = 0;
    for (int i = 0; i < width; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// A seat is one digit and must be below kSeats.
std::optional<int> seatAt(QStringView text, qsizetype pos) {
    auto v = number(text, pos, 1);
    if (!v || *v >= kSeats) return std::nullopt;
    return v;
}

// Accepts 10 through 10 + highest and returns the value with the offset taken off.
std::optional<int> cardAt(QStringView text, qsizetype pos, int highest) {
    auto v = number(text, pos, 2);
    if (!v || *v < kDigitOffset || *v - kDigitOffset > highest) return std::nullopt;
    return *v - kDigitOffset;
}

// Layout: header, seat digit at 1, two-digit value at 2..3, which is the four characters
// fixedLength gives for a bid.
std::optional<BidMsg> readBid(QStringView t) {
    auto seat = seatAt(t, 1);
    auto v = number(t, 2, 2);
    if (!seat || !v || !isBidValue(*v - kDigitOffset)) return std::nullopt;
    return BidMsg{*seat, *v - kDigitOffset};
}

std::optional<AdjutantMsg> readAdjutant(QStringView t) {
    auto card = cardAt(t, 1, kJoker);
    if (!card) return std::nullopt;
    return AdjutantMsg{*card};
}

// Three two-digit cards at positions 1, 3 and 5, seven characters in all.
std::optional<DiscardsMsg> readDiscards(QStringView t) {
    DiscardsMsg m;
    for (int k = 0; k < 3; ++k) {
        auto card = cardAt(t, 1 + 2 * k, kJoker);
        if (!card) return std::nullopt;
        m.cards[k] = static_cast<int16_t>(*card);
    }
    return m;
}

// Trick digit, seat digit, then a card that may go up to kHighestLeadCode rather than kJoker.
std::optional<PlayMsg> readPlay(QStringView t) {
    auto trick = number(t, 1, 1);
    auto seat = seatAt(t, 2);
    auto card = cardAt(t, 3, kHighestLeadCode);
    if (!trick || !seat || !card) return std::nullopt;
    return PlayMsg{*trick, *seat, *card};
}

// Everything after the seat digit is the text, and it may be empty.
std::optional<ChatMsg> readChat(QStringView t) {
    auto seat = seatAt(t, 1);
    if (!seat) return std::nullopt;
    return ChatMsg{*seat, t.mid(2).toString()};
}

// The whole length is checked first. Each field is read where the previous one ended, and its
// offset is taken off; ranges are checked later by applyRules.
std::optional<RulesMsg> readRules(QStringView t) {
    if (t.size() < kRulesLength) return std::nullopt;
    RulesMsg m;
    qsizetype pos = 1;
    for (const RuleField& f : kRuleFields) {
        auto v = number(t, pos, f.width);
        if (!v) return std::nullopt;
        m.rule[f.index] = *v - f.offset;
        pos += f.width;
    }
    return m;
}

std::optional<DealMsg> readDeal(QStringView t) {
    DealMsg m;
    uint64_t seen = 0;
    for (int p = 0; p < kDealCards; ++p) {
        auto card = cardAt(t, 1 + 2 * p, kJoker);
        // `seen` marks each card read, so a card that appears twice rejects the whole deal.
        if (!card || (seen >> *card & 1)) return std::nullopt;
        seen |= uint64_t{1} << *card;
        m.haifuJun[p] = static_cast<int16_t>(*card);
    }
    return m;
}

}  // namespace

// Lengths include the header. 0 marks a message whose text runs free (name, chat), and -1 marks an
// unknown header.
int fixedLength(char16_t header) {
    switch (header) {
    case kSeatedHeader: return 1;
    case kDropHeader: return 2;
    case kAdjutantHeader: return 3;
    case kBidHeader: return 4;
    case kPlayHeader: return 5;
    case kDiscardsHeader: return 7;
    case kRulesHeader: return kRulesLength;
    case kDealHeader: return 1 + 2 * kDealCards;
    case kNameHeader:
    case kChatHeader: return 0;
    default: return -1;
    }
}

QString encode(const SeatedMsg&) { return QString(QChar(kSeatedHeader)); }

QString encode(const NameMsg& m) { return QChar(kNameHeader) + m.name; }

// The five names are joined by four different delimiters, one for each gap.
QString encode(const NameListMsg& m) {
    QString out{QChar(kNameHeader)};
    out += m.names[0];
    for (int i = 0; i < 4; ++i) {
        out += QChar(kNameDelimiters[i]);
        out += m.names[i + 1];
    }
    return out;
}

QString encode(const RulesMsg& m) {
    QString out{QChar(kRulesHeader)};
    for (const RuleField& f : kRuleFields) {
        // most is 10^width - 1 - offset, so the clamped value plus the offset still fits. For
        // width 2 and offset 10, most is 89, and a rule of 95 goes out as 99.
        int most = 1;
        for (int i = 0; i < f.width; ++i) most *= 10;
        most = most - 1 - f.offset;
        appendNumber(out, std::clamp(m.rule[f.index], 0, most) + f.offset, f.width);
    }
    return out;
}

QString encode(const DealMsg& m) {
    QString out{QChar(kDealHeader)};
    for (int16_t card : m.haifuJun) appendNumber(out, card + kDigitOffset, 2);
    return out;
}

QString encode(const BidMsg& m) {
    QString out{QChar(kBidHeader)};
    appendNumber(out, m.seat, 1);
    appendNumber(out, m.value + kDigitOffset, 2);
    return out;
}

QString encode(const AdjutantMsg& m) {
    QString out{QChar(kAdjutantHeader)};
    appendNumber(out, m.card + kDigitOffset, 2);
    return out;
}

QString encode(const DiscardsMsg& m) {
    QString out{QChar(kDiscardsHeader)};
    for (int16_t card : m.cards) appendNumber(out, card + kDigitOffset, 2);
    return out;
}

QString encode(const PlayMsg& m) {
    QString out{QChar(kPlayHeader)};
    appendNumber(out, m.trick, 1);
    appendNumber(out, m.seat, 1);
    appendNumber(out, m.card + kDigitOffset, 2);
    return out;
}

QString encode(const ChatMsg& m) {
    QString out{QChar(kChatHeader)};
    appendNumber(out, m.seat, 1);
    return out + m.text;
}

QString encode(const DropMsg& m) {
    QString out{QChar(kDropHeader)};
    appendNumber(out, m.seat, 1);
    return out;
}

QString encode(const ToHost& m) {
    return std::visit([](const auto& x) { return encode(x); }, m);
}

QString encode(const ToClient& m) {
    return std::visit([](const auto& x) { return encode(x); }, m);
}

// Each delimiter is found by its last occurrence, and the four must come in order or the list is
// rejected. The fifth name is cut to kMaxNameLength.
std::optional<std::array<QString, kSeats>> parseNameList(QStringView t) {
    qsizetype at[4];
    for (int i = 0; i < 4; ++i) {
        at[i] = t.lastIndexOf(QChar(kNameDelimiters[i]));
        if (at[i] < 0 || (i > 0 && at[i] <= at[i - 1])) return std::nullopt;
    }
    std::array<QString, kSeats> names;
    names[0] = t.left(at[0]).toString();
    for (int i = 1; i < 4; ++i) names[i] = t.mid(at[i - 1] + 1, at[i] - at[i - 1] - 1).toString();
    names[4] = t.mid(at[3] + 1, kMaxNameLength).toString();
    return names;
}

std::optional<ToHost> parseToHost(QStringView t) {
    if (t.isEmpty()) return std::nullopt;
    auto wrap = [](auto m) -> std::optional<ToHost> {
        if (!m) return std::nullopt;
        return ToHost(*m);
    };
    switch (t[0].unicode()) {
    // A name to the host is the rest of the text, taken without checks.
    case kNameHeader: return ToHost(NameMsg{t.mid(1).toString()});
    case kBidHeader: return wrap(readBid(t));
    case kAdjutantHeader: return wrap(readAdjutant(t));
    case kDiscardsHeader: return wrap(readDiscards(t));
    case kPlayHeader: return wrap(readPlay(t));
    case kChatHeader: return wrap(readChat(t));
    default: return std::nullopt;
    }
}

// Clients accept more headers than the host: seated, the name list, rules, deal and drop.
std::optional<ToClient> parseToClient(QStringView t) {
    if (t.isEmpty()) return std::nullopt;
    auto wrap = [](auto m) -> std::optional<ToClient> {
        if (!m) return std::nullopt;
        return ToClient(*m);
    };
    switch (t[0].unicode()) {
    case kSeatedHeader: return ToClient(SeatedMsg{});
    case kNameHeader: {
        auto names = parseNameList(t.mid(1));
        if (!names) return std::nullopt;
        return ToClient(NameListMsg{*names});
    }
    case kRulesHeader: return wrap(readRules(t));
    case kDealHeader: return wrap(readDeal(t));
    case kBidHeader: return wrap(readBid(t));
    case kAdjutantHeader: return wrap(readAdjutant(t));
    case kDiscardsHeader: return wrap(readDiscards(t));
    case kPlayHeader: return wrap(readPlay(t));
    case kChatHeader: return wrap(readChat(t));
    case kDropHeader: {
        auto seat = seatAt(t, 1);
        if (!seat) return std::nullopt;
        return ToClient(DropMsg{*seat});
    }
    default: return std::nullopt;
    }
}

// A value outside its field's lowest..highest range leaves that rule as it was, so a bad field
// never overwrites a setting.
void applyRules(const RulesMsg& msg, int16_t (&intRule)[20]) {
    for (const RuleField& f : kRuleFields) {
        const int v = msg.rule[f.index];
        if (v >= f.lowest && v <= f.highest) intRule[f.index] = static_cast<int16_t>(v);
    }
}

// Only the indices listed in kRuleFields are copied; other entries of the message keep their
// defaults.
RulesMsg rulesOf(const int16_t (&intRule)[20]) {
    RulesMsg m;
    for (const RuleField& f : kRuleFields) m.rule[f.index] = intRule[f.index];
    return m;
}

}  // namespace tarvello::net
