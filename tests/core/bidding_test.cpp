/*
 * Checks the bidding: how one bid ranks against the standing one, the point thresholds for each
 * count, the computer's choice from its per-suit parameters, which bid buttons a human is offered,
 * what a human bid or pass changes, and the redeal after a round where everyone passes. Each test
 * builds a GameState through the Table fixture or opens a game with a RecordingHost. It then
 * drives the bidding functions or timer ticks and checks the fields they leave behind.
 */
#include <gtest/gtest.h>

#include "core/bidding.h"
#include "core/game_engine.h"
#include "support/random_games.h"
#include "support/table_fixture.h"

namespace tarvello {
namespace {

using testing::RecordingHost;
using testing::Table;

struct RankCase {
    int count, suit, standingCount, standingSuit;
    bool higher;
};

// A higher count always wins. At an equal count the suit decides: no-trump sits above spade and
// diamond above club. A bid equal to the standing one is not higher.
TEST(BidRanking, CountFirstThenSuitWithNoTrumpOnTop) {
    const RankCase cases[] = {
        {12, kHeart, 11, kSpade, true},     {11, kNoTrump, 11, kSpade, true}, {11, kClub, 11, kSpade, false},
        {12, kSpade, 12, kNoTrump, false},  {13, kClub, 12, kNoTrump, true},  {12, kNoTrump, 12, kNoTrump, false},
        {12, kDiamond, 12, kClub, true},    {12, kClub, 12, kDiamond, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isHigherBid(c.count, c.suit, c.standingCount, c.standingSuit), c.higher)
            << c.count << "/" << c.suit << " against " << c.standingCount << "/" << c.standingSuit;
}

TEST(BidThresholds, FollowTheStandingCount) {
    struct Row { int count, lo, hi; };
    // Counts 11 to 20 each have a lower and an upper threshold, and 20 has no upper one (-1).
    // Counts 10 and 21 are refused.
    const Row rows[] = {{11, 300, 350}, {12, 300, 350}, {13, 350, 400}, {14, 400, 500}, {15, 500, 550},
                        {16, 550, 600}, {17, 600, 700}, {18, 700, 780}, {19, 780, 800}, {20, 800, -1}};
    for (const auto& r : rows) {
        int lo = 0, hi = 0;
        ASSERT_TRUE(bidThresholds(r.count, lo, hi)) << r.count;
        EXPECT_EQ(lo, r.lo) << r.count;
        EXPECT_EQ(hi, r.hi) << r.count;
    }
    int lo = 0, hi = 0;
    EXPECT_FALSE(bidThresholds(10, lo, hi));
    EXPECT_FALSE(bidThresholds(21, lo, hi));
}

// One computer decision: the standing bid and its bidder, seat 0's five parameter values, the
// no-trump bar, and the bid, Napoleon seat and balloon expected afterwards.
struct SengenCase {
    const char* name;
    int standingCount, standingSuit, standingBy;
    int params[5];  // club, diamond, heart, spade, no-trump
    int noTrumpBarred;
    int count, suit, napoleon;
    const char* balloon;
};

void PrintTo(const SengenCase& c, std::ostream* os) { *os << c.name; }

// Read together, the cases try the suits in the order of the params, and each one raises the
// standing bid when its value beats the thresholds of the entry count. Going up a count needs a
// value strictly above the upper threshold, and a higher suit at the same count needs one strictly
// above the lower. At 11 spade (300/350), clubs at 400 reach 12 club, then diamonds at 310 pass
// 300 and take 12 diamond.
const SengenCase kSengenCases[] = {
    {"hearts raise the opening to 12", 11, kSpade, kNoSeat, {0, 0, 360, 0, 0}, 0, 12, kHeart, 0, "ハートで12枚宣言します"},
    {"no-trump outranks spades at 11", 11, kSpade, kNoSeat, {0, 0, 0, 0, 310}, 0, 11, kNoTrump, 0,
     "ノートランプで11枚宣言します"},
    {"the highest qualifying suit ends the turn", 11, kSpade, kNoSeat, {400, 310, 0, 0, 0}, 0, 12, kDiamond, 0,
     "ダイヤで12枚宣言します"},
    {"under the thresholds: a pass", 11, kSpade, kNoSeat, {340, 300, 350, 290, 300}, 0, 11, kSpade, kNoSeat,
     "パスします"},
    {"no-trump barred by the rules", 11, kSpade, kNoSeat, {0, 0, 0, 0, 900}, 1, 11, kSpade, kNoSeat, "パスします"},
    {"a standing no-trump only yields to a raise", 12, kNoTrump, 3, {0, 0, 0, 360, 0}, 0, 13, kSpade, 0,
     "スペードで13枚宣言します"},
    {"at 20 only a higher suit, never 21", 20, kSpade, 3, {900, 900, 900, 900, 900}, 0, 20, kNoTrump, 0,
     "ノートランプで20枚宣言します"},
    {"at 20 with no-trump barred: a pass", 20, kSpade, 3, {900, 900, 900, 900, 900}, 1, 20, kSpade, 3, "パスします"},
    {"a count above 20: a pass", 21, kClub, 3, {999, 999, 999, 999, 999}, 0, 21, kClub, 3, "パスします"},
    {"thresholds stay those of the count at entry", 13, kHeart, 2, {420, 0, 0, 360, 0}, 0, 14, kSpade, 0,
     "スペードで14枚宣言します"},
};

class ComputerBid : public ::testing::TestWithParam<SengenCase> {};

TEST_P(ComputerBid, SengenComparesWithTheStandingBid) {
    const SengenCase& c = GetParam();
    Table t;
    t.contract(c.standingBy, c.standingCount, c.standingSuit).rule(14, c.noTrumpBarred).toPlay(0);
    GameState& s = t;
    // With no standing bidder, the seat field holds kNobody rather than kNoSeat.
    s.intSengenSeat = c.standingBy == kNoSeat ? kNobody : static_cast<int16_t>(c.standingBy);
    // Only seat 0's row is filled, the seat that toPlay(0) gives the turn.
    for (int col = 0; col < 5; ++col) s.intCpuParam[0][col] = static_cast<int16_t>(c.params[col]);
    Sengen(s);
    EXPECT_EQ(s.intSengenMaisu, c.count);
    EXPECT_EQ(s.intSengenSuit, c.suit);
    EXPECT_EQ(s.intNapoleon, c.napoleon);
    EXPECT_EQ(s.view.seat[0].comment, c.balloon);
    EXPECT_TRUE(s.view.seat[0].balloonVisible);
    // A bid makes seat 0 both Napoleon and standing bidder, while a pass leaves both as they were.
    // Either way the turn moves on to seat 1.
    const bool bid = c.napoleon == 0;
    EXPECT_EQ(s.view.seat[0].expression, bid ? Expression::Pleased : Expression::Dismayed);
    EXPECT_EQ(s.intSengenSeat, bid ? 0 : (c.standingBy == kNoSeat ? kNobody : c.standingBy));
    EXPECT_EQ(s.intJunban, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerBid, ::testing::ValuesIn(kSengenCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(HumanBidButtons, SuitsThatWouldPassTwentyAreNotOffered) {
    // Button 5 is the only one hidden when no-trump is barred, and button 4 stays shown in every
    // row. At 20, only the buttons whose bid would stay at 20 remain.
    struct Row { int count, suit, noTrumpBarred; bool visible[6]; };
    const Row rows[] = {
        {11, kSpade, 0, {true, true, true, true, true, true}},
        {11, kSpade, 1, {true, true, true, true, true, false}},
        {20, kHeart, 0, {false, false, false, true, true, true}},
        {20, kNoTrump, 0, {false, false, false, false, true, false}},
        {19, kNoTrump, 0, {true, true, true, true, true, true}},
    };
    for (const auto& r : rows) {
        Table t;
        t.contract(1, r.count, r.suit).rule(14, r.noTrumpBarred);
        showBidButtons(t);
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ(t.state().view.bidButtonVisible[b], r.visible[b]) << r.count << "/" << r.suit << " button " << b;
    }
}

TEST(HumanBidButtons, ASuitMakesTheLowestHigherBid) {
    Table t;
    // Seat 2 is human and holds the turn over an opening 11 spade that has no bidder.
    t.human(2).contract(kNoSeat, 11, kSpade).toPlay(2);
    GameState& s = t;
    s.intSengenSeat = kNobody;
    s.view.seat[1].comment = "パスします";
    s.view.seat[4].comment = "ハートで12枚宣言します";
    // Hearts rank below spade, so the lowest higher bid is 12. The bid hides every button, passes
    // the turn to seat 3 and starts timer1. Seat 1's pass balloon is cleared, while seat 4's bid
    // balloon stays.
    humanBid(s, kHeart);
    EXPECT_EQ(s.intSengenMaisu, 12);
    EXPECT_EQ(s.intSengenSuit, kHeart);
    EXPECT_EQ(s.intNapoleon, 2);
    EXPECT_EQ(s.intSengenSeat, 2);
    EXPECT_EQ(s.view.seat[2].comment, "ハートで12枚宣言します");
    EXPECT_EQ(s.view.seat[1].comment, "");
    EXPECT_EQ(s.view.seat[4].comment, "ハートで12枚宣言します");
    EXPECT_EQ(s.intJunban, 3);
    EXPECT_TRUE(s.timer1Enabled);
    for (bool v : s.view.bidButtonVisible) EXPECT_FALSE(v);

    // Handing the turn back to seat 2 shows that the raise is counted from the current bid.
    // No-trump beats 12 heart at 12, but a club over 12 no-trump needs 13.
    s.intJunban = 2;
    humanBid(s, kNoTrump);
    EXPECT_EQ(s.intSengenMaisu, 12);
    EXPECT_EQ(s.view.seat[2].comment, "ノートランプで12枚宣言します");
    s.intJunban = 2;
    humanBid(s, kClub);
    EXPECT_EQ(s.intSengenMaisu, 13);
}

TEST(HumanBidButtons, PassChangesOnlyTheBalloonAndTheTurn) {
    Table t;
    t.human(0).contract(3, 14, kClub).toPlay(0);
    GameState& s = t;
    s.intSengenSeat = 3;
    // Passing with button 4 leaves the standing 14 club by seat 3 untouched.
    humanBid(s, 4);
    EXPECT_EQ(s.view.seat[0].comment, "パスします");
    EXPECT_EQ(s.intSengenMaisu, 14);
    EXPECT_EQ(s.intNapoleon, 3);
    EXPECT_EQ(s.intSengenSeat, 3);
    EXPECT_EQ(s.intJunban, 1);
}

// A fixed time text makes the deal repeat from run to run, and the fixture's default rules seat no
// human.
GameState openedNoHuman(RecordingHost& host) {
    GameState s;
    s.strTimeText = "03:04:05";
    testing::defaultRulesNoHuman(s);
    GameOpenWithSettings(s, host);
    return s;
}

TEST(Redeal, ATableOfComputersThatAllPassDealsAgain) {
    RecordingHost host;
    GameState s = openedNoHuman(host);
    int16_t before[5][13];
    // Copies all 5 × 13 hand slots so the test can check that the redeal changes them.
    std::copy(&s.intTefuda[0][0], &s.intTefuda[0][0] + 65, &before[0][0]);
    // With every parameter at zero, no value passes any threshold (the lowest is 300). All five
    // computers therefore pass, one per tick.
    for (auto& row : s.intCpuParam)
        for (auto& v : row) v = 0;
    for (int tick = 0; tick < 5; ++tick) onTimer1(s, host);
    EXPECT_EQ(s.redealCount, 1);
    EXPECT_EQ(s.intPhase, Phase::Bidding);
    EXPECT_EQ(s.intJunban, 0);
    EXPECT_EQ(s.intSengenSeat, kNobody);
    EXPECT_EQ(s.intNapoleon, kNoSeat);
    EXPECT_EQ(s.intSengenMaisu, 11);
    EXPECT_EQ(s.intSengenSuit, kSpade);
    EXPECT_EQ(s.intGameCount, 0);
    // After the redeal, bidding restarts from seat 0 at 11 spade with no bidder, and the game
    // count does not advance.
    EXPECT_FALSE(std::equal(&s.intTefuda[0][0], &s.intTefuda[0][0] + 65, &before[0][0]));
    int dealt = 0, suited = 0;
    // intHaifu marks the dealt cards over 0..52, and ten cards in each of five hands makes 50. The
    // suit counts leave out the Joker when it is dealt.
    for (int c = 0; c <= 52; ++c) dealt += s.intHaifu[c];
    for (int seat = 0; seat < 5; ++seat)
        for (int suit = 0; suit < 4; ++suit) suited += s.intSuitMaisu[seat][suit];
    EXPECT_EQ(dealt, 50);
    EXPECT_EQ(suited, 50 - (s.intHaifu[kJoker] ? 1 : 0));
}

TEST(Redeal, WithAHumanSeatTheBiddingGoesRoundAgain) {
    RecordingHost host;
    GameState s;
    s.strTimeText = "03:04:05";
    testing::defaultRulesNoHuman(s);
    s.intRule[rule::kSeat] = 3;  // the human at seat 2
    GameOpenWithSettings(s, host);
    for (auto& row : s.intCpuParam)
        for (auto& v : row) v = 0;
    // Three ticks bring the turn to the human, so the pass button must show at that point.
    onTimer1(s, host);
    onTimer1(s, host);
    onTimer1(s, host);
    EXPECT_TRUE(s.view.bidButtonVisible[4]);
    onBidButton(s, host, 4);
    // After the human passes, five more ticks follow. Instead of a redeal, the turn comes round to
    // seat 2 again with the buttons shown.
    for (int tick = 0; tick < 5; ++tick) onTimer1(s, host);
    EXPECT_EQ(s.redealCount, 0);
    EXPECT_EQ(s.intJunban, 2);
    EXPECT_TRUE(s.view.bidButtonVisible[4]);
}

}  // namespace
}  // namespace tarvello
