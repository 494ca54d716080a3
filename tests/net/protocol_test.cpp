/*
 * Checks the text protocol between host and clients. Every message kind must encode to an exact
 * string and parse back equal. A fixed-length message ignores trailing characters, and malformed
 * texts or kinds meant for the other side parse to nothing. Further tests cover the name-list
 * parser, the clamping of rule values to their digit fields with range checks on arrival, and the
 * Shift-JIS bytes of the header characters.
 */
#include "net/protocol.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/text_file.h"

namespace tarvello::net {
namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// A deal whose haifuJun runs 0, 1, ..., 52 in order.
DealMsg orderedDeal() {
    DealMsg d;
    std::iota(d.haifuJun.begin(), d.haifuJun.end(), int16_t{0});
    return d;
}

// The header followed by each card code plus 10, so card 0 is "10" and card 52 is "62": 1 + 53 * 2
// = 107 characters.
QString orderedDealText() {
    QString t = q("札");
    for (int c = 0; c < 53; ++c) t += QString::number(c + 10);
    return t;
}

// Sets rule slots 1 to 10, 13 and 14, which encode to the 32-character rules text below.
RulesMsg sampleRules() {
    RulesMsg r;
    r.rule[1] = 0;
    r.rule[2] = 1;
    r.rule[3] = 1;
    r.rule[4] = 100;
    r.rule[5] = 100;
    r.rule[6] = 75;
    r.rule[7] = 75;
    r.rule[8] = 5;
    r.rule[9] = 10;
    r.rule[10] = 100;
    r.rule[13] = 3;
    r.rule[14] = 0;
    return r;
}

struct ClientCase {
    const char* name;
    ToClient msg;
    QString text;
};

TEST(Protocol, EveryHostMessageBothWays) {
    // Card and bid fields are the value plus 10, so bid 17 is "27", adjutant 51 is "61" and
    // jokerLead(1) is "63".
    const ClientCase cases[] = {
        {"seated", SeatedMsg{}, q("接")},
        {"name list", NameListMsg{{q("Host"), q("Aki"), q(""), q("ぷに"), q("")}}, q("名Host㍾Aki㍽㍼ぷに㍻")},
        {"all client seats empty", NameListMsg{{q("Host"), {}, {}, {}, {}}}, q("名Host㍾㍽㍼㍻")},
        {"rules, 32 characters", sampleRules(), q("ル0111100110010751075105110110030")},
        {"deal, 107 characters", orderedDeal(), orderedDealText()},
        {"pass", BidMsg{3, kPass}, q("ナ310")},
        {"20 no trump", BidMsg{4, bidValue(20, kNoTrumpSuit)}, q("ナ464")},
        {"13 hearts", BidMsg{0, 17}, q("ナ027")},
        {"adjutant Mighty", AdjutantMsg{51}, q("副61")},
        {"adjutant Joker", AdjutantMsg{52}, q("副62")},
        {"discards", DiscardsMsg{{0, 13, 52}}, q("伏102362")},
        {"Joker led calling diamonds", PlayMsg{0, 2, jokerLead(1)}, q("タ0263")},
        {"Joker played later", PlayMsg{9, 4, kJoker}, q("タ9462")},
        {"club 2 led", PlayMsg{3, 0, 0}, q("タ3010")},
        {"chat relayed from the host's seat", ChatMsg{0, q("こんにちは")}, q("チ0こんにちは")},
        {"drop", DropMsg{2}, q("落2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encode(c.msg), c.text);
        auto back = parseToClient(c.text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.msg);
        // Characters after the last fixed field are not read.
        if (fixedLength(c.text[0].unicode()) > 0) {
            auto longer = parseToClient(c.text + q("99x"));
            ASSERT_TRUE(longer.has_value());
            EXPECT_EQ(*longer, c.msg);
        }
    }
    EXPECT_EQ(orderedDealText().size(), 107);
    EXPECT_EQ(encode(sampleRules()).size(), 32);
}

struct HostCase {
    const char* name;
    ToHost msg;
    QString text;
};

TEST(Protocol, EveryClientMessageBothWays) {
    const HostCase cases[] = {
        {"name", NameMsg{q("Aki")}, q("名Aki")},
        {"empty name", NameMsg{q("")}, q("名")},
        {"bid", BidMsg{1, 5}, q("ナ115")},
        {"adjutant", AdjutantMsg{0}, q("副10")},
        {"discards", DiscardsMsg{{51, 50, 49}}, q("伏616059")},
        {"play", PlayMsg{5, 3, 55}, q("タ5365")},
        {"chat", ChatMsg{2, q("hi")}, q("チ2hi")},
        {"chat whose text looks like a chat", ChatMsg{1, q("チ1abc")}, q("チ1チ1abc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encode(c.msg), c.text);
        auto back = parseToHost(c.text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.msg);
    }
}

TEST(Protocol, RefusesWhatNoMessageCarries) {
    QString repeatedCard = orderedDealText();
    // Characters 3 and 4 hold card 1's field "11"; writing "10" there repeats card 0.
    repeatedCard.replace(3, 2, q("10"));  // card 0 twice, card 1 missing
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"empty", q("")},
        {"unknown header", q("x123")},
        {"short bid", q("ナ31")},
        {"seat 5", q("ナ510")},
        {"bid value 1 to 4", q("ナ014")},
        {"bid above 20 no trump", q("ナ065")},
        {"bid with a sign", q("ナ0-5")},
        {"card 53 named as adjutant", q("副63")},
        {"card below the offset", q("副09")},
        {"play code 56", q("タ0066")},
        {"play with a letter", q("タ00a2")},
        {"chat without a seat digit", q("チ")},
        {"chat from seat 7", q("チ7hi")},
        {"drop without a digit", q("落x")},
        {"deal cut short", orderedDealText().left(106)},
        {"deal with a card twice", repeatedCard},
        {"rules cut short", q("ル011110011001075107510511011003")},
        {"rules with a letter", q("ル01111001100107510751051101100x0")},
        {"name list without its third delimiter", q("名a㍾b㍽c㍻d")},
        {"name list out of order", q("名a㍽b㍾c㍼d㍻e")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(parseToClient(c.text).has_value());
        // Bid, play and adjutant texts are read by both sides, so each malformed one is checked
        // against the host parser too.
        if (c.text.startsWith(q("ナ")) || c.text.startsWith(q("タ")) || c.text.startsWith(q("副"))) {
            EXPECT_FALSE(parseToHost(c.text).has_value());
        }
    }
    // Kinds only the other side reads.
    EXPECT_FALSE(parseToHost(q("接")).has_value());
    EXPECT_FALSE(parseToHost(q("落1")).has_value());
    EXPECT_FALSE(parseToHost(orderedDealText()).has_value());
}

// Names are split on the four delimiters in their fixed order. When a delimiter repeats, the split
// uses its last occurrence, and the last name is cut to ten characters.
TEST(Protocol, NameListParse) {
    const struct {
        const char* name;
        QString text;
        std::array<QString, 5> names;
    } cases[] = {
        {"plain", q("A㍾B㍽C㍼D㍻E"), {{q("A"), q("B"), q("C"), q("D"), q("E")}}},
        {"the last of a repeated delimiter counts", q("A㍾x㍾B㍽C㍼D㍻E"), {{q("A㍾x"), q("B"), q("C"), q("D"), q("E")}}},
        {"last name cut at ten", q("㍾㍽㍼㍻01234567890123"), {{{}, {}, {}, {}, q("0123456789")}}},
        {"all empty", q("㍾㍽㍼㍻"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto names = parseNameList(c.text);
        ASSERT_TRUE(names.has_value());
        EXPECT_EQ(*names, c.names);
    }
    EXPECT_FALSE(parseNameList(q("A㍾B㍽C㍼D")).has_value());
    EXPECT_FALSE(parseNameList(q("")).has_value());
}

TEST(Protocol, RulesAreClampedToTheirFieldsAndCheckedOnArrival) {
    RulesMsg big = sampleRules();
    big.rule[1] = 12;      // one digit: 9
    big.rule[4] = 20000;   // four digits: 8999
    big.rule[8] = -5;      // never below 0
    big.rule[9] = 1000;    // three digits: 899
    // Even with out-of-range values, the encoded text keeps exactly kRulesLength characters.
    const QString text = encode(big);
    ASSERT_EQ(text.size(), kRulesLength);
    auto back = parseToClient(text);
    ASSERT_TRUE(back.has_value());
    const auto& r = std::get<RulesMsg>(*back);
    EXPECT_EQ(r.rule[1], 9);
    EXPECT_EQ(r.rule[4], 8999);
    EXPECT_EQ(r.rule[8], 0);
    EXPECT_EQ(r.rule[9], 899);

    // A value outside its option's range leaves the rule as it was.
    int16_t rule[20] = {};
    rule[1] = 1;
    rule[4] = 7;
    // rule[1] stays 1 because 9 is outside its option's range, while 8999 is accepted into
    // rule[4].
    applyRules(r, rule);
    EXPECT_EQ(rule[1], 1);
    EXPECT_EQ(rule[4], 8999);
    EXPECT_EQ(rule[8], 0);
    EXPECT_EQ(rule[13], 3);
}

TEST(Protocol, HeadersAreTheirShiftJisCodes) {
    const struct {
        char16_t header;
        const char* bytes;
    } cases[] = {
        {kSeatedHeader, "\x90\xDA"}, {kNameHeader, "\x96\xBC"},     {kRulesHeader, "\x83\x8B"},
        {kDealHeader, "\x8E\x44"},   {kBidHeader, "\x83\x69"},      {kAdjutantHeader, "\x95\x9B"},
        {kDiscardsHeader, "\x95\x9A"}, {kPlayHeader, "\x83\x5E"},   {kChatHeader, "\x83\x60"},
        {kDropHeader, "\x97\x8E"},
    };
    // Each header character, converted on its own, must give the two bytes listed, and so must the
    // four name-list delimiters.
    for (const auto& c : cases) EXPECT_EQ(toShiftJis(QString(QChar(c.header))), QByteArray(c.bytes));
    EXPECT_EQ(toShiftJis(q("㍾㍽㍼㍻")), QByteArray("\x87\x8D\x87\x8E\x87\x8F\x87\x7E"));
}

}  // namespace
}  // namespace tarvello::net
