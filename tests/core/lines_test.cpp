/*
 * Checks the balloon lines that Comment writes when a seat plays a special card, and the line
 * TurnSyohai gives the winner of a special trick. Each table row builds a Table fixture with a
 * trump, a trick index and the cards already on the table. The Comment rows preset every balloon
 * to "before", make the call, then compare all five balloons and, when one is given, the playing
 * seat's expression. Both suites are parameterised over their tables, and PrintTo shows a row's
 * name when a check fails.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/lines.h"
#include "core/trick.h"
#include "support/table_fixture.h"

namespace tarvello {
namespace {

using testing::RecordingHost;
using testing::Table;
using testing::card;

// One play and what every seat's balloon should hold after it.
struct LineCase {
    const char* name;
    int trump;
    int trick;
    // Copied into intTimeGate; the two seat 0 Joker rows differ only by 299 against 300 and expect
    // different lines.
    int timeGate;
    const char* led;    // cards already on the table, led by seat 1
    int seat;
    const char* played;
    // A null entry means the balloon must still read "before", which is not the same as the empty
    // string that a silent row expects.
    const char* balloons[5];  // nullptr: the balloon was not touched
    // nullopt skips the expression check, so only rows that name an expression test it.
    std::optional<Expression> expression;  // of the seat
};

// gtest calls this to print a failing parameter, so the report shows the row's name instead of the
// struct's raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// Spelled out in the table so an untouched balloon reads differently from an expected empty line.
constexpr const char* kKept = nullptr;
constexpr std::optional<Expression> kUnchanged;

// The rows expect a seat 0 play to make the four other seats answer, usually all with one shared
// line. Other seats touch only their own balloon, and "silence" rows clear the seat's balloon to
// "".
const LineCase kLineCases[] = {
    {"seat 0 Mighty in the fourth trick", kHeart, 3, 299, "", 0, "SA",
     {"マイティ革命！", "さぶっ！！", "さぶっ！！", "さぶっ！！", "さぶっ！！"}, kUnchanged},
    {"seat 0 Mighty in the second trick", kHeart, 1, 299, "", 0, "SA",
     {"マイティングまちこ先生！", "ふるっ！！", "ふるっ！！", "ふるっ！！", "ふるっ！！"}, kUnchanged},
    {"seat 0 Mighty in the third trick", kHeart, 2, 299, "", 0, "SA",
     {"正式名オールマイティ！", "知ってます（きっぱり）", "知ってます（きっぱり）", "知ってます（きっぱり）",
      "知ってます（きっぱり）"}, kUnchanged},
    {"seat 2 Mighty", kHeart, 0, 299, "", 2, "SA", {kKept, kKept, "ハニーーー└|∵|┐（マイティ", kKept, kKept}, kUnchanged},
    {"the Joker answering the club 3", kHeart, 0, 299, "C3", 4, "Jo", {kKept, kKept, kKept, kKept, "生まれてすみません"}, Expression::Dismayed},
    {"seat 0 answering the club 3", kHeart, 0, 299, "C3 C5 C6 C7", 0, "Jo",
     {"ぐはあっ！∑(ﾟ▽､ﾟ# （吐血）", kKept, kKept, kKept, kKept}, Expression::Dismayed},
    {"seat 0 Joker at an odd gauge", kHeart, 0, 299, "", 0, "Jo",
     {"ばばチョップ！", "さぶっ！！", "さぶっ！！", "さぶっ！！", "さぶっ！！"}, kUnchanged},
    {"seat 0 Joker at an even gauge", kHeart, 0, 300, "", 0, "Jo",
     {"♪迫るぅ～ジョーカー！", "さぶっ！！", "さぶっ！！", "さぶっ！！", "さぶっ！！"}, kUnchanged},
    {"seat 1 Joker", kHeart, 0, 299, "", 1, "Jo", {kKept, "Joでちゅう☆", kKept, kKept, kKept}, kUnchanged},
    {"seat 0 right bower, even trick", kHeart, 4, 299, "", 0, "HJ",
     {"お前の正ジャ！！！", "さぶっ！！", "さぶっ！！", "さぶっ！！", "さぶっ！！"}, kUnchanged},
    {"seat 0 right bower, odd trick", kHeart, 5, 299, "", 0, "HJ",
     {"正ジャの行進！！！", "さぶっ！！", "さぶっ！！", "さぶっ！！", "さぶっ！！"}, kUnchanged},
    {"seat 3 right bower", kClub, 0, 299, "", 3, "CJ", {kKept, kKept, kKept, "正Ｊよ！", kKept}, kUnchanged},
    {"seat 4 left bower", kClub, 0, 299, "", 4, "SJ", {kKept, kKept, kKept, kKept, "裏ジャック！"}, kUnchanged},
    {"seat 0 left bower", kDiamond, 0, 299, "", 0, "HJ",
     {"よせてあげる裏ジャ！！！", "さぶっ！！", "さぶっ！！", "さぶっ！！", "さぶっ！！"}, kUnchanged},
    {"seat 2 left bower", kSpade, 0, 299, "", 2, "CJ", {kKept, kKept, "ハーニニー└|∵|┐（裏Ｊ）", kKept, kKept}, kUnchanged},
    {"the heart Q: everybody", kClub, 0, 299, "", 3, "HQ",
     {"ハートＱ！", "ハートＱ！", "ハートＱ！", "ハートＱ！", "ハートＱ！"}, kUnchanged},
    {"seat 1 leads the club 3", kClub, 0, 299, "", 1, "C3", {kKept, "請求でモグタ", kKept, kKept, kKept}, kUnchanged},
    {"seat 0 leads the club 3", kClub, 0, 299, "", 0, "C3",
     {"請求リットガード！！", "意味不明！！！", "意味不明！！！", "意味不明！！！", "意味不明！！！"}, kUnchanged},
    {"the club 3 following says nothing and keeps the balloon", kClub, 0, 299, "D4", 3, "C3",
     {kKept, kKept, kKept, kKept, kKept}, kUnchanged},
    {"no bowers under no-trump: silence", kNoTrump, 0, 299, "", 2, "HJ", {kKept, kKept, "", kKept, kKept}, kUnchanged},
    {"a plain card: silence", kHeart, 0, 299, "", 1, "D7", {kKept, "", kKept, kKept, kKept}, kUnchanged},
};

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, CommentSaysTheSeatsLine) {
    const LineCase& c = GetParam();
    Table t;
    // The trick argument is an index from 0, so the "fourth trick" row passes 3 and the "second
    // trick" row passes 1.
    t.trump(c.trump).turn(c.trick);
    // Somebody still holds the Joker unless it is the card being played.
    t.hand(3, c.played == std::string("Jo") ? "D9" : "Jo D9");
    // An empty led string, whose first char is the terminator, means nothing is on the table and
    // the playing seat leads; otherwise seat 1's cards go down first and the seat follows them.
    if (*c.led) t.played(1, c.led);
    else t.toPlay(c.seat);
    GameState& s = t;
    s.intTimeGate = static_cast<int16_t>(c.timeGate);
    // Every balloon gets a marker and is made visible, so the check can tell a balloon left alone
    // from one that was rewritten or cleared.
    for (int seat = 0; seat < 5; ++seat) {
        s.view.seat[seat].comment = "before";
        s.view.seat[seat].balloonVisible = true;
    }
    Comment(s, c.seat, card(c.played));
    for (int seat = 0; seat < 5; ++seat)
        EXPECT_EQ(s.view.seat[seat].comment, c.balloons[seat] ? c.balloons[seat] : "before") << "seat " << seat;
    // Rows whose expression is kUnchanged skip this check entirely.
    if (c.expression) EXPECT_EQ(s.view.seat[c.seat].expression, *c.expression);
}

// Rows are named "case0", "case1" and so on because gtest parameter names allow only letters,
// digits and underscores, and the row names hold spaces and non-ASCII text.
INSTANTIATE_TEST_SUITE_P(Cases, Lines, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Only seat 2 is given a hand, holding just D9, so no one holds the Joker. The same seat 1 club 3
// lead that gets a line in the table must then leave the balloon at "before".
TEST(LinesOfTheRequest, NothingOnceTheJokerIsGone) {
    Table t;
    t.trump(kHeart).toPlay(1).hand(2, "D9");
    GameState& s = t;
    s.view.seat[1].comment = "before";
    Comment(s, 1, card("C3"));
    EXPECT_EQ(s.view.seat[1].comment, "before");
}

// A finished trick: cards lists the five plays in order, starting from leader.
struct WinnerCase {
    const char* name;
    int trump, trick, leader;
    const char* cards;
    const char* balloons[5];
    // Nonzero means seats 1 to 4 must all show Expression::Dismayed after seat 0's line.
    int dismayed;  // seats 1..4 dismayed (seat 0's jokes)
};

void PrintTo(const WinnerCase& c, std::ostream* os) { *os << c.name; }

// There is no preset, so every balloon is compared exactly. The rows expect "" for seats that say
// nothing, and when seat 0 wins the four others answer with one shared line.
const WinnerCase kWinnerCases[] = {
    {"seat 0 wins by the lead-suit same-two", kHeart, 2, 0, "C2 C5 C6 C7 C8",
     {"生理痛！！", "さぶっ！！！", "さぶっ！！！", "さぶっ！！！", "さぶっ！！！"}, 1},
    {"seat 0 wins by the trump same-two", kClub, 2, 0, "C2 C5 C6 C7 C8",
     {"せいむまん！", "意味不明！！！", "意味不明！！！", "意味不明！！！", "意味不明！！！"}, 1},
    {"seat 3 wins by same-two", kHeart, 2, 1, "D5 D6 D2 D7 D8", {"", "", "", "２だからって、甘く見ないでよ！", ""}, 0},
    {"seat 2 wins by よろめき", kClub, 2, 1, "SA HQ S2 S3 S4", {"", "", "ハニニーー（キラーン）", "", ""}, 0},
    {"seat 0 wins by よろめき", kClub, 2, 4, "SA HQ S2 S3 S4",
     {"よろめけ！ぐるぐる温泉！", "意味不明！！！", "意味不明！！！", "意味不明！！！", "意味不明！！！"}, 1},
    {"seat 4 wins by よろめき返し", kClub, 2, 2, "SA HQ DQ S3 S4", {"", "", "", "", "よろめき返し！！！"}, 0},
    {"a plain win says nothing", kClub, 2, 0, "D5 D9 DA D3 D4", {"", "", "", "", ""}, 0},
};

class WinnerLines : public ::testing::TestWithParam<WinnerCase> {};

// TurnSyohai settles the whole trick on the table; the RecordingHost only gives it a host to call.
TEST_P(WinnerLines, TheWinnerOfASpecialTrickSpeaks) {
    const WinnerCase& c = GetParam();
    Table t;
    t.trump(c.trump).turn(c.trick).played(c.leader, c.cards);
    RecordingHost host;
    GameState& s = t;
    TurnSyohai(s, host);
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(s.view.seat[seat].comment, c.balloons[seat]) << "seat " << seat;
    if (c.dismayed) {
        for (int seat = 1; seat < 5; ++seat) EXPECT_EQ(s.view.seat[seat].expression, Expression::Dismayed) << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WinnerLines, ::testing::ValuesIn(kWinnerCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace tarvello
