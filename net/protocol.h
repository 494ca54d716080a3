#pragma once
// The messages of network play, exactly as they travel between the host and
// its clients: one header character naming the kind, then fields at fixed
// character positions. Numbers are plain decimal digits made fixed-width by an
// offset (a card or a bid plus 10, rule values plus 100 or 1000); names and
// chat text run to the end of the message. The socket edge turns the text
// into Shift_JIS bytes and back; nothing else is added on the wire.
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace tarvello::net {

// Header characters.
inline constexpr char16_t kSeatedHeader = u'接';    // host to a new client: you are seated
inline constexpr char16_t kNameHeader = u'名';      // a client's name; the host's name list
inline constexpr char16_t kRulesHeader = u'ル';
inline constexpr char16_t kDealHeader = u'札';
inline constexpr char16_t kBidHeader = u'ナ';
inline constexpr char16_t kAdjutantHeader = u'副';
inline constexpr char16_t kDiscardsHeader = u'伏';
inline constexpr char16_t kPlayHeader = u'タ';
inline constexpr char16_t kChatHeader = u'チ';
inline constexpr char16_t kDropHeader = u'落';      // the host disconnected a seat

// The name list separates the five names with these, in this order.
inline constexpr char16_t kNameDelimiters[4] = {u'㍾', u'㍽', u'㍼', u'㍻'};
// What the host puts in place of a delimiter found in a name.
inline constexpr char16_t kDelimiterStandIn = u'・';
// The list carries at most this many characters of the last seat's name, so
// the host cuts every name to it.
inline constexpr int kMaxNameLength = 10;
inline constexpr int kMaxChatLength = 1000;

inline constexpr int kSeats = 5;
inline constexpr int kDealCards = 53;

// Bid values: (count - 10) * 5 + suit (4 = no trump), 0 = pass.
inline constexpr int kPass = 0;
inline constexpr int kLowestBid = 5;    // 11 clubs
inline constexpr int kHighestBid = 54;  // 20 no trump
inline constexpr int kNoTrumpSuit = 4;
inline constexpr int bidValue(int count, int suit) { return (count - 10) * 5 + suit; }
inline constexpr int bidCount(int value) { return 10 + value / 5; }
inline constexpr int bidSuit(int value) { return value % 5; }
inline constexpr bool isBidValue(int v) { return v == kPass || (v >= kLowestBid && v <= kHighestBid); }

// A Joker that leads a trick travels as 52 + the suit it calls for.
inline constexpr int kJoker = 52;
inline constexpr int jokerLead(int suit) { return kJoker + suit; }
inline constexpr int kHighestLeadCode = 55;

// How long a message of each fixed-length kind is, header included; 0 for a
// kind whose text runs to the end (names, chat); -1 for no known header.
int fixedLength(char16_t header);
inline bool isHeader(char16_t c) { return fixedLength(c) >= 0; }

struct SeatedMsg {
    bool operator==(const SeatedMsg&) const = default;
};
struct NameMsg {  // a client's own name
    QString name;
    bool operator==(const NameMsg&) const = default;
};
struct NameListMsg {
    std::array<QString, kSeats> names;
    bool operator==(const NameListMsg&) const = default;
};
// The rule values the rules message carries, by rule index.
struct RulesMsg {
    std::array<int, 20> rule{};
    bool operator==(const RulesMsg&) const = default;
};
struct DealMsg {  // card at each deal position: seat s gets 10s..10s+9, the kitty 50..52
    std::array<int16_t, kDealCards> haifuJun{};
    bool operator==(const DealMsg&) const = default;
};
struct BidMsg {
    int seat = 0;
    int value = 0;
    bool operator==(const BidMsg&) const = default;
};
struct AdjutantMsg {
    int card = 0;
    bool operator==(const AdjutantMsg&) const = default;
};
struct DiscardsMsg {
    std::array<int16_t, 3> cards{};
    bool operator==(const DiscardsMsg&) const = default;
};
struct PlayMsg {
    int trick = 0;
    int seat = 0;
    int card = 0;  // 52..55 for a led Joker
    bool operator==(const PlayMsg&) const = default;
};
struct ChatMsg {
    int seat = 0;
    QString text;
    bool operator==(const ChatMsg&) const = default;
};
struct DropMsg {
    int seat = 0;
    bool operator==(const DropMsg&) const = default;
};

using ToHost = std::variant<NameMsg, BidMsg, AdjutantMsg, DiscardsMsg, PlayMsg, ChatMsg>;
using ToClient = std::variant<SeatedMsg, NameListMsg, RulesMsg, DealMsg, BidMsg, AdjutantMsg, DiscardsMsg,
                              PlayMsg, ChatMsg, DropMsg>;

QString encode(const SeatedMsg&);
QString encode(const NameMsg&);
// Names are written as they stand; the host cleans them when it stores them.
QString encode(const NameListMsg&);
// Each value is clamped to what its field can hold (0..9, 0..899, 0..8999).
QString encode(const RulesMsg&);
QString encode(const DealMsg&);
QString encode(const BidMsg&);
QString encode(const AdjutantMsg&);
QString encode(const DiscardsMsg&);
QString encode(const PlayMsg&);
QString encode(const ChatMsg&);
QString encode(const DropMsg&);
QString encode(const ToHost&);
QString encode(const ToClient&);

// Reads one whole message. Nullopt when the header is not one this side
// reads, the text is short, a fixed field is not all digits, or a value is
// outside what the kind can carry (seats 0..4, tricks 0..9, cards, bids, a
// deal of 53 distinct cards). Whether it fits the game is the reader's
// business; characters after the last fixed field are ignored.
std::optional<ToHost> parseToHost(QStringView text);
std::optional<ToClient> parseToClient(QStringView text);

// The name list's five names; nullopt when a delimiter is missing or they
// stand out of order. Where a delimiter occurs more than once the last one
// counts; the last name is at most kMaxNameLength characters.
std::optional<std::array<QString, kSeats>> parseNameList(QStringView afterHeader);

// The rule indices the rules message carries and the range each option
// accepts; a value from the host outside its option's range is ignored.
struct RuleField {
    int index;
    int width;   // digits on the wire
    int offset;  // added before writing
    int lowest, highest;
};
inline constexpr RuleField kRuleFields[] = {
    {1, 1, 0, 0, 1},         // よろめき返し, 0 = on
    {2, 1, 0, 0, 1},         // クラブ伝説, 1 = on
    {3, 1, 0, 0, 1},         // Jo請求: 0 club 3, 1 spade 3
    {4, 4, 1000, 0, 8999},   // ナポ勝利
    {5, 4, 1000, 0, 8999},   // 副官勝利
    {6, 4, 1000, 0, 8999},   // 連合勝利
    {7, 4, 1000, 0, 8999},   // 完全勝利
    {8, 3, 100, 0, 899},     // 台札
    {9, 3, 100, 0, 899},     // カット
    {10, 4, 1000, 0, 8999},  // サポート
    {13, 1, 0, 0, 9},        // 試合数
    {14, 1, 0, 0, 1},        // ノートランプ, 0 = allowed
};
inline constexpr int kRulesLength = 32;
// Copies the values of a rules message that are in range into the rule array.
void applyRules(const RulesMsg& msg, int16_t (&intRule)[20]);
RulesMsg rulesOf(const int16_t (&intRule)[20]);

}  // namespace tarvello::net
