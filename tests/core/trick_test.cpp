/*
 * Table-driven tests of trick play, built on the Table fixture and a RecordingHost that records
 * sounds. TrickCase rows are fed to TurnSyohai, which ranks the five cards on the table, picks the
 * winner, shows the rule that won and moves the game to TrickComplete. BuildCardPower fills the
 * power table that this ranking uses, and powerCategoryText maps each power to its indicator text.
 * RunningCase rows check ImaIchiban's winner-so-far, and LegalCase rows check isLegalPlay for seat
 * 1. The ComputerCard fixture and ComputerJokerLead drive BafudaHyoji, which plays a computer's
 * card, calls the suit for a Joker lead, reveals the adjutant and resolves the fifth card.
 */
#include <gtest/gtest.h>

#include "core/trick.h"
#include "support/table_fixture.h"

namespace tarvello {
namespace {

using testing::RecordingHost;
using testing::Table;
using testing::card;

struct TrickCase {
    const char* name;
    int trump;
    int trick;
    // Nonzero turns よろめき返し off, so the heart Q keeps the Mighty even when the diamond Q falls.
    int yoromekiGaeshiOff;  // intRule(1)
    int leader;
    // Each card is a suit letter and a rank, such as "CA" or "H10", or "Jo" for the Joker; seats
    // follow the leader in turn.
    const char* cards;      // in play order from the leader
    int winner;
    // The text expected in the centre, naming the rule that won.
    const char* shown;      // centre message
    // Expected as 1 only when all five cards are of one suit; a Joker or an off-suit card makes it
    // 0.
    int sameSuit;
};

// Lets gtest print the case name instead of raw bytes when a case fails.
void PrintTo(const TrickCase& c, std::ostream* os) { *os << c.name; }

// A worked case: under heart trump at trick 3, seat 0 leads C2 and every card is a club, so the
// club 2 wins as same-two. At trick 0 the same cards go to CA at seat 1, because same-two does not
// apply in the first trick.
const TrickCase kTrickCases[] = {
    {"same-two wins after the first trick", kHeart, 3, 0, 0, "C2 CA CK C9 C5", 0, "台札スートセイム２", 1},
    {"no same-two in the first trick", kHeart, 0, 0, 0, "C2 CA CK C9 C5", 1, "台札スート最高位", 1},
    {"first trick all hearts: the heart 2 loses", kClub, 0, 0, 2, "H2 H9 HK H3 H4", 4, "台札スート最高位", 1},
    {"a Joker breaks same-two", kHeart, 3, 0, 0, "C2 CA Jo C9 C5", 2, "ジョーカー", 0},
    {"an off-suit card breaks same-two", kHeart, 3, 0, 0, "C2 CA D3 C9 C5", 1, "台札スート最高位", 0},
    {"the trump 2 under same-two", kClub, 2, 0, 1, "C5 CA CK C2 C9", 4, "切り札のセイム２", 1},
    {"the trump 2 under same-two loses to the right bower", kClub, 2, 0, 0, "C2 CJ C3 C4 C5", 1, "正ジャック", 1},
    {"the trump 2 under same-two loses to the Mighty", kSpade, 2, 0, 0, "S2 SA S3 S4 S5", 1, "マイティ", 1},
    {"same-two under no-trump", kNoTrump, 5, 0, 0, "D2 DA DK D3 D4", 0, "台札スートセイム２", 1},
    {"よろめき: the heart Q captures the Mighty", kDiamond, 4, 0, 0, "SA HQ S2 S3 S4", 1, "よろめき", 0},
    {"よろめき when the heart Q was led", kClub, 4, 0, 0, "HQ SA H2 H3 H4", 0, "よろめき", 0},
    {"よろめき返し on: the diamond Q wins", kClub, 4, 0, 0, "SA HQ DQ S3 S4", 2, "よろめき返し", 0},
    {"よろめき返し off: the heart Q wins", kClub, 4, 1, 0, "SA HQ DQ S3 S4", 1, "よろめき", 0},
    {"the diamond Q alone is nothing", kClub, 4, 0, 0, "S3 HQ DQ S5 S4", 3, "台札スート最高位", 0},
    {"heart Q without the Mighty is a plain card", kClub, 4, 0, 0, "H3 HQ HA H5 H4", 2, "台札スート最高位", 1},
    {"the Mighty under spade trump", kSpade, 1, 0, 0, "SK SA S3 S4 S5", 1, "マイティ", 1},
    {"the Mighty beats the Joker", kHeart, 1, 0, 0, "Jo H3 SA H4 H5", 2, "マイティ", 0},
    {"the Joker beats the right bower", kSpade, 1, 0, 0, "SJ Jo S2 S3 S4", 1, "ジョーカー", 0},
    {"left bower under club trump is the spade J", kClub, 1, 0, 0, "C5 SJ CA C3 C4", 1, "裏ジャック", 0},
    {"left bower under diamond trump is the heart J", kDiamond, 1, 0, 0, "D5 HJ DA D3 D4", 1, "裏ジャック", 0},
    {"left bower under heart trump is the diamond J", kHeart, 1, 0, 0, "H5 DJ HA H3 H4", 1, "裏ジャック", 0},
    {"left bower under spade trump is the club J", kSpade, 1, 0, 0, "S5 CJ SK S3 S4", 1, "裏ジャック", 0},
    {"right bower beats the left bower", kHeart, 1, 0, 0, "DJ HJ HA H2 H3", 1, "正ジャック", 0},
    {"no bowers under no-trump", kNoTrump, 1, 0, 0, "D5 DA SJ CJ HJ", 1, "台札スート最高位", 0},
    {"a low trump beats the lead suit's ace", kClub, 1, 0, 0, "HA C2 HK HQ H10", 1, "切り札の最高位", 0},
    {"off-suit cards cannot win", kNoTrump, 1, 0, 0, "D2 HA CA SK D3", 4, "台札スート最高位", 0},
    {"the winner is found from seat 0 whoever led", kHeart, 1, 0, 3, "S3 S4 H2 S9 S5", 0, "切り札の最高位", 0},
};

class TrickRules : public ::testing::TestWithParam<TrickCase> {};

TEST_P(TrickRules, TurnSyohaiFindsTheWinner) {
    const TrickCase& c = GetParam();
    Table t;
    // played(leader, cards) lays the cards from the leader onward. In the last case, seats 3, 4,
    // 0, 1 and 2 play S3, S4, H2, S9 and S5, so seat 0's heart trump wins.
    t.trump(c.trump).turn(c.trick).rule(1, c.yoromekiGaeshiOff).played(c.leader, c.cards);
    RecordingHost host;
    GameState& s = t;
    TurnSyohai(s, host);
    // The winner is stored both as the trick's winner and as the next seat to play, so the winner
    // leads the next trick.
    EXPECT_EQ(s.intIchiban, c.winner);
    EXPECT_EQ(s.intJunban, c.winner);
    EXPECT_EQ(s.view.centreMessage, c.shown);
    EXPECT_EQ(s.bSameSuit, c.sameSuit);
    EXPECT_EQ(s.intPhase, Phase::TrickComplete);
    EXPECT_EQ(s.intTurnWinner[c.trick], c.winner);
    // The whole table is copied into the history for this trick.
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(s.intFu[c.trick][seat], s.intBafuda[seat]);
    EXPECT_EQ(s.view.seat[c.winner].expression, Expression::Pleased);
    EXPECT_TRUE(s.timer1Enabled);
}

// gtest allows only letters, digits and underscores in test names, so cases are named by index
// rather than by their text.
INSTANTIATE_TEST_SUITE_P(Cases, TrickRules, ::testing::ValuesIn(kTrickCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The diamond 5 is led under no-trump, so only diamonds get powers 1 to 13 and every other card,
// jacks included, gets 0; with no bower power, no jack counts as a bower.
TEST(PowerTable, NoTrumpBowerIndexesTouchNoCard) {
    Table t;
    t.trump(kNoTrump).played(0, "D5");
    GameState& s = t;
    BuildCardPower(s);
    for (int c = 0; c <= 50; ++c) EXPECT_EQ(s.cardPower(c), c / 13 == kDiamond ? c % 13 + 1 : 0) << c;
    // The Mighty and Joker keep their own top powers, 32 and 31, under every trump.
    EXPECT_EQ(s.cardPower(kMighty), 32);
    EXPECT_EQ(s.cardPower(kJoker), 31);
}

// Under spade trump the spade A is the Mighty at 32, while the spade K, the top plain trump, gets
// 26 within the trump range 15 to 27.
TEST(PowerTable, SpadeTrumpMightyIsNotTheTrumpAce) {
    Table t;
    t.trump(kSpade).played(0, "H5");
    GameState& s = t;
    BuildCardPower(s);
    EXPECT_EQ(s.cardPower(card("SA")), 32);
    EXPECT_EQ(s.cardPower(card("SK")), 26);
}

// The running winner is judged only among cards on the table: a seat that
// has not played yet still shows its card of the previous trick.
struct RunningCase {
    const char* name;
    int trump;
    int leader;
    const char* onTable;
    int asking;
    const char* staleCard;
    int winner;
};

void PrintTo(const RunningCase& c, std::ostream* os) { *os << c.name; }

// For example, seat 3 leads D2 and seat 4 plays D9, while asking seat 0 still shows the previous
// trick's SA; only the two diamonds count, so seat 4 leads the trick.
const RunningCase kRunningCases[] = {
    {"one card down: the leader", kHeart, 3, "C4", 4, "SA", 3},
    {"a trump lead counts as its suit alone", kHeart, 1, "H2", 2, "Jo", 1},
    {"two cards down, the asker's stale Mighty ignored", kClub, 3, "D2 D9", 0, "SA", 4},
    {"three cards down, a trump wins", kClub, 0, "D2 C3 DA", 3, "Jo", 1},
};

class RunningWinner : public ::testing::TestWithParam<RunningCase> {};

TEST_P(RunningWinner, ImaIchibanLooksAtTheTableOnly) {
    const RunningCase& c = GetParam();
    Table t;
    // stale leaves an old card at the asking seat, which must not take part in the ranking.
    t.trump(c.trump).played(c.leader, c.onTable).stale(c.asking, c.staleCard).toPlay(c.asking);
    GameState& s = t;
    // Preset to the asking seat, so the check after the call shows that ImaIchiban overwrites it
    // with the winner.
    s.intIchiban = static_cast<int16_t>(c.asking);
    EXPECT_EQ(ImaIchiban(s), c.winner);
    EXPECT_EQ(s.intIchiban, c.winner);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunningWinner, ::testing::ValuesIn(kRunningCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct LegalCase {
    const char* name;
    // Nonzero makes a spade 3 lead call for the Joker as a club 3 lead does.
    int requestRule;  // intRule(3)
    // With a led card, seat 0 has led and seat 1 follows.
    const char* led;  // empty: the seat leads
    const char* hand;
    const char* tried;
    bool legal;
};

void PrintTo(const LegalCase& c, std::ostream* os) { *os << c.name; }

const LegalCase kLegalCases[] = {
    {"any card may lead", 0, "", "SA C2 Jo", "C2", true},
    {"following suit", 0, "H5", "H2 C3 Jo", "H2", true},
    {"off suit while holding the lead suit", 0, "H5", "H2 C3 Jo", "C3", false},
    {"the Joker any time", 0, "H5", "H2 C3 Jo", "Jo", true},
    {"void of the lead suit: a trump", 0, "H5", "C3 SA", "C3", true},
    {"void of the lead suit: the Mighty", 0, "H5", "C3 SA", "SA", true},
    {"club 3 calls the Joker out", 0, "C3", "C5 Jo", "C5", false},
    {"club 3 answered with the Joker", 0, "C3", "C5 Jo", "Jo", true},
    {"spade 3 calls with the rule on spade", 1, "S3", "S5 Jo", "S5", false},
    {"spade 3 is an ordinary lead otherwise", 0, "S3", "S5 Jo", "S5", true},
    {"a spade lead: following in spades", 0, "SK", "S4 H9 Jo", "S4", true},
    {"a spade lead: off suit while holding a spade", 0, "SK", "S4 H9 Jo", "H9", false},
    {"a spade lead: void of spades, anything", 0, "SK", "D4 H9", "H9", true},
    {"the request without the Joker: follow suit", 0, "C3", "C5 D7", "D7", false},
    {"a card not in the hand", 0, "H5", "H2", "H3", false},
};

class LegalPlay : public ::testing::TestWithParam<LegalCase> {};

TEST_P(LegalPlay, FollowsTheRulesOfPlay) {
    const LegalCase& c = GetParam();
    Table t;
    t.rule(3, c.requestRule).hand(1, c.hand);
    if (*c.led) t.played(0, c.led);
    else t.toPlay(1);
    // Asks whether seat 1 may play the tried card from its hand.
    EXPECT_EQ(isLegalPlay(t, 1, card(c.tried)), c.legal);
}

INSTANTIATE_TEST_SUITE_P(Cases, LegalPlay, ::testing::ValuesIn(kLegalCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A computer's card through the play step.
class ComputerCard : public ::testing::Test {
protected:
    // Seat 0 is the Napoleon on 13 diamonds and seat 2 holds CA, the adjutant card; the other
    // seats are allied.
    ComputerCard() {
        t.contract(0, 13, kDiamond).roles({kNapoleonRole, kAllied, kAdjutant, kAllied, kAllied}).cyan(0);
        t.hand(0, "SA D5").hand(1, "Jo C4").hand(2, "CA C9").hand(3, "H2 H3").hand(4, "D2 D3");
        t.state().intFukukanCard = card("CA");
    }
    Table t;
    RecordingHost host;
};

// Seat 1 is allied, so its Joker lead calls diamonds, and the contract's trump here is diamonds
// too.
TEST_F(ComputerCard, AlliedJokerLeadCallsDiamondsEvenWhenTheyAreTrump) {
    GameState& s = t;
    s.intJunban = 1;
    BafudaHyoji(s, host, 1, kJoker);
    EXPECT_EQ(s.intDaifudaSuit, kDiamond);
    EXPECT_EQ(s.view.seat[1].comment, "ダイヤ");
    EXPECT_EQ(s.intDaifudaPlayer, 1);
    EXPECT_EQ(s.intJunban, 2);
    EXPECT_EQ(s.view.leadSuitMark, kDiamond);
}

// Making seat 1 the adjutant puts it on the Napoleon's side, so the lead calls the heart trump.
TEST_F(ComputerCard, NapoleonSideJokerLeadCallsTrump) {
    GameState& s = t;
    s.intSengenSuit = kHeart;
    s.intYakusyoku[1] = kAdjutant;
    s.intJunban = 1;
    BafudaHyoji(s, host, 1, kJoker);
    EXPECT_EQ(s.intDaifudaSuit, kHeart);
    EXPECT_EQ(s.view.seat[1].comment, "切り札");
}

// With no trump to call, even the adjutant calls diamonds.
TEST_F(ComputerCard, NoTrumpJokerLeadCallsDiamondsForEveryone) {
    GameState& s = t;
    s.intSengenSuit = kNoTrump;
    s.intYakusyoku[1] = kAdjutant;
    s.intJunban = 1;
    BafudaHyoji(s, host, 1, kJoker);
    EXPECT_EQ(s.intDaifudaSuit, kDiamond);
}

// The suit a computer's Joker lead calls is the leader's side's: trump for the
// Napoleon and his adjutant, solo or not; diamonds for every allied seat.
TEST(ComputerJokerLead, CallsTheSuitOfTheLeadersSide) {
    const struct {
        const char* name;
        int role;
        int trump;
        int called;
        const char* line;
    } cases[] = {
        {"the Napoleon", kNapoleonRole, kHeart, kHeart, "切り札"},
        {"a solo Napoleon", kSoloNapoleon, kClub, kClub, "切り札"},
        {"a solo Napoleon whose own card is out", kSoloNapoleonRevealed, kSpade, kSpade, "切り札"},
        {"a revealed adjutant", kAdjutantRevealed, kSpade, kSpade, "切り札"},
        {"allied against a solo Napoleon", kAlliedVsSolo, kHeart, kDiamond, "ダイヤ"},
        {"allied against a solo Napoleon under club trump", kAlliedVsSolo, kClub, kDiamond, "ダイヤ"},
    };
    // A fresh Table for each row keeps one row's state out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.contract(0, 13, c.trump).hand(1, "Jo C4").hand(2, "CA C9").hand(3, "H2 H3").hand(4, "D2 D3");
        GameState& s = t;
        s.intYakusyoku[1] = static_cast<int16_t>(c.role);
        s.intFukukanCard = card("CA");
        s.intJunban = 1;
        RecordingHost host;
        BafudaHyoji(s, host, 1, kJoker);
        EXPECT_EQ(s.intDaifudaSuit, c.called);
        EXPECT_EQ(s.view.leadSuitMark, c.called);
        EXPECT_EQ(s.view.seat[1].comment, c.line);
    }
}

// Seat 2 plays CA, the adjutant card, after seat 1's C4. The reveal sound follows the card sound,
// the role marks show, and CA leads the trick under club trump.
TEST_F(ComputerCard, TheAdjutantCardRevealsWithItsSound) {
    GameState& s = t;
    s.intSengenSuit = kClub;
    t.played(1, "C4");
    s.intJunban = 2;
    BafudaHyoji(s, host, 2, card("CA"));
    EXPECT_EQ(s.view.centreMessage, "副官発覚！");
    EXPECT_EQ(s.view.seat[2].role, "副");
    EXPECT_TRUE(s.view.seat[2].roleCyan);
    EXPECT_EQ(s.view.seat[0].role, "ナ");
    EXPECT_EQ(s.view.seat[1].role, "連");
    EXPECT_EQ(s.intYakusyoku[2], kAdjutantRevealed);
    EXPECT_EQ(s.bFukukanHakkaku, 1);
    EXPECT_EQ((host.sounds), (std::vector<std::pair<int, int>>{{sound::kCard, 1}, {sound::kReveal, 1}}));
    EXPECT_EQ(s.intSuitMaisu[2][kClub], 1);
    EXPECT_EQ(s.intYakufuda[5], 1);
    EXPECT_EQ(s.intIchiban, 2);
}

// The named card belongs to a solo Napoleon, so playing it announces that there is no adjutant and
// marks his role as revealed.
TEST_F(ComputerCard, TheNapoleonsOwnCardSaysNoAdjutant) {
    GameState& s = t;
    s.intFukukanCard = card("D5");
    s.intYakusyoku[0] = kSoloNapoleon;
    s.intJunban = 0;
    BafudaHyoji(s, host, 0, card("D5"));
    EXPECT_EQ(s.view.centreMessage, "副官なし！");
    EXPECT_EQ(s.view.seat[0].role, "ナ");
    EXPECT_EQ(s.intYakusyoku[0], kSoloNapoleonRevealed);
}

// Seat 1 led C4 and seats 2, 3 and 4 played C9, H2 and D2. Seat 0's D5 completes the trick, so the
// timer period becomes 1000 and, under club trump, seat 2's C9 wins.
TEST_F(ComputerCard, TheFifthCardDoublesTheTimerAndResolves) {
    GameState& s = t;
    s.intSengenSuit = kClub;
    t.played(1, "C4 C9 H2 D2");
    s.intJunban = 0;
    BafudaHyoji(s, host, 0, card("D5"));
    EXPECT_EQ(s.timer1Period, 1000);
    EXPECT_EQ(s.intPhase, Phase::TrickComplete);
    EXPECT_EQ(s.intIchiban, 2);
    EXPECT_TRUE(s.timer1Enabled);
}

TEST(PowerCategory, EveryPowerHasItsIndicatorText) {
    const struct {
        int low, high;
        const char* text;
    } kRanges[] = {
        {-30, 0, "??????"},          {1, 13, "台札スート最高位"}, {14, 14, "台札スートセイム２"},
        {15, 27, "切り札の最高位"},  {28, 28, "切り札のセイム２"}, {29, 29, "裏ジャック"},
        {30, 30, "正ジャック"},      {31, 31, "ジョーカー"},       {32, 32, "マイティ"},
        {33, 33, "よろめき"},        {34, 34, "よろめき返し"},     {35, 200, "??????"},
    };
    for (const auto& r : kRanges)
        for (int power = r.low; power <= r.high; ++power) EXPECT_STREQ(powerCategoryText(power), r.text) << power;
}

}  // namespace
}  // namespace tarvello
