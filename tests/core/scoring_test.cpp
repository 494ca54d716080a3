/*
 * Tests collectTrick, which settles a trick on the table. In the last trick it ends the game: it
 * shows the result, tells the host to finish, plays music and sets the win items in intHyoka. In
 * earlier tricks it adds the pot to the winner, updates both side totals and clears the table for
 * the next trick. It also tests trickStatistics, which credits leads and cuts from the trick that
 * is on the table.
 */
#include <gtest/gtest.h>

#include "core/display.h"
#include "core/scoring.h"
#include "support/table_fixture.h"

namespace tarvello {
namespace {

using testing::RecordingHost;
using testing::Table;

// The tenth trick is on the table; the Napoleon is seat 0, the revealed
// adjutant seat 1 (or nobody: a solo Napoleon).
struct EndCase {
    const char* name;
    int contract;
    // Seat of the human player; 5 puts no human at the table.
    int human;        // 5: nobody
    bool solo;
    int won[5];       // face cards each seat has won before the last trick
    int winner;       // of the last trick
    // Stored in intYakufuda[5] before collectTrick runs.
    int pot;          // face cards in it
    const char* result;
    int music;
    // Bits 4 to 7, matched one by one against intHyoka[seat][4..7].
    int items[5];     // the items each seat gains, as bits (kWin = bit 4 ...)
};

// kNapWin | kPerfect is 0x90, so a seat with it expects items 4 and 7 to be 1 and items 5 and 6 to
// be 0.
constexpr int kNapWin = 1 << 4, kAdjWin = 1 << 5, kAllyWin = 1 << 6, kPerfect = 1 << 7;

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// Before the last trick the seats hold 18 face cards and the pot holds 2, so 20 in all. "Made
// exactly": seats 0 and 1 hold 8 + 3 = 11, and winner 0 adds the pot for 13, meeting contract 13.
// The human is allied seat 2, so the music is kLoseMusic. Seat 2 taking the pot leaves 11 < 13, so
// the allies win. 12 + 6 + 2 = 20 gives the perfect bit, and with no human each row expects
// kWinMusic.
const EndCase kEndCases[] = {
    {"contract made exactly", 13, 2, false, {8, 3, 3, 2, 2}, 0, 2, "ナポレオン軍の勝利", sound::kLoseMusic, {kNapWin, kAdjWin, 0, 0, 0}},
    {"one short: the allies win", 13, 2, false, {8, 3, 3, 2, 2}, 2, 2, "連合軍の勝利", sound::kWinMusic, {0, 0, kAllyWin, kAllyWin, kAllyWin}},
    {"human adjutant on the winning side", 13, 1, false, {8, 3, 3, 2, 2}, 1, 2, "ナポレオン軍の勝利", sound::kWinMusic,
     {kNapWin, kAdjWin, 0, 0, 0}},
    {"human Napoleon loses", 16, 0, false, {8, 3, 3, 2, 2}, 1, 2, "連合軍の勝利", sound::kLoseMusic, {0, 0, kAllyWin, kAllyWin, kAllyWin}},
    {"all twenty with the human on the side", 12, 1, false, {12, 6, 0, 0, 0}, 0, 2, "ナポレオン軍の勝利", sound::kCompleteWinMusic,
     {kNapWin | kPerfect, kAdjWin | kPerfect, 0, 0, 0}},
    {"a solo Napoleon takes all twenty", 15, 0, true, {18, 0, 0, 0, 0}, 0, 2, "ナポレオン軍の勝利", sound::kCompleteWinMusic,
     {kNapWin | kPerfect, 0, 0, 0, 0}},
    {"nobody at the table, Napoleon wins", 13, 5, false, {8, 3, 3, 2, 2}, 0, 2, "ナポレオン軍の勝利", sound::kWinMusic,
     {kNapWin, kAdjWin, 0, 0, 0}},
    {"nobody at the table, allies win", 13, 5, false, {4, 3, 3, 5, 3}, 2, 2, "連合軍の勝利", sound::kWinMusic, {0, 0, kAllyWin, kAllyWin, kAllyWin}},
};

class EndOfGame : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfGame, ResultMusicAndStatistics) {
    const EndCase& c = GetParam();
    Table t;
    // Trick index 9 is the tenth trick. Seat 0 plays five diamonds and is marked cyan; the
    // adjutant is marked cyan below only when there is one.
    t.contract(0, c.contract, kHeart).turn(9).human(c.human).played(0, "D2 D3 D4 D5 D6").cyan(0);
    GameState& s = t;
    if (c.solo) {
        t.roles({kSoloNapoleonRevealed, kAlliedVsSolo, kAlliedVsSolo, kAlliedVsSolo, kAlliedVsSolo});
        for (auto& seat : s.view.seat) seat.role = "連";
        s.view.seat[0].role = "独";
    } else {
        t.roles({kNapoleonRole, kAdjutantRevealed, kAllied, kAllied, kAllied}).cyan(1);
        for (auto& seat : s.view.seat) seat.role = "連";
        s.view.seat[0].role = "ナ";
        s.view.seat[1].role = "副";
    }
    for (int seat = 0; seat < 5; ++seat) {
        // Each seat's count goes into both intYakufuda and setMaisu.
        s.intYakufuda[seat] = static_cast<int16_t>(c.won[seat]);
        setMaisu(s, seat, c.won[seat]);
    }
    s.intYakufuda[5] = static_cast<int16_t>(c.pot);
    s.intIchiban = static_cast<int16_t>(c.winner);
    // The phase is set to TrickComplete and the timer switched on, so the checks below can see
    // collectTrick turn the timer off and end the game.
    s.intPhase = Phase::TrickComplete;
    s.timer1Enabled = true;
    RecordingHost host;
    collectTrick(s, host);

    EXPECT_EQ(s.view.centreMessage, c.result);
    EXPECT_EQ(s.intTurn, 10);
    EXPECT_FALSE(s.timer1Enabled);
    EXPECT_EQ(host.finishedCount, 1);
    // The trick sound depends on whether the winner is marked cyan, and its count is the pot.
    const int trickSound = s.view.seat[c.winner].roleCyan ? sound::kNapoleonSide : sound::kAlliedSide;
    // The order is fixed: the trick sound, then the music stop, then the result music.
    const std::vector<std::pair<int, int>> sounds = {{trickSound, c.pot}, {sound::kMusicStop, 1}, {c.music, 1}};
    EXPECT_EQ(host.sounds, sounds);
    // The two side totals must account for all 20 face cards.
    EXPECT_EQ(maisu(s, 5) + maisu(s, 6), 20);
    for (int seat = 0; seat < 5; ++seat)
        for (int item = 4; item <= 7; ++item)
            EXPECT_EQ(s.intHyoka[seat][item], (c.items[seat] >> item) & 1) << "seat " << seat << " item " << item;
}

INSTANTIATE_TEST_SUITE_P(Cases, EndOfGame, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Collection, CountsTotalsAndClearsTheTable) {
    Table t;
    // Seat 2 leads trick index 3. Seats 0 and 3 are cyan, so seat 3's win sounds on the Napoleon
    // side.
    t.contract(0, 13, kHeart).turn(3).played(2, "HA H3 H4 D10 HK").cyan(0).cyan(3);
    t.roles({kNapoleonRole, kAllied, kAllied, kAdjutantRevealed, kAllied});
    GameState& s = t;
    s.intYakufuda[3] = 2;
    setMaisu(s, 3, 2);
    s.intYakufuda[0] = 1;
    setMaisu(s, 0, 1);
    s.intYakufuda[1] = 4;
    setMaisu(s, 1, 4);
    s.intIchiban = 3;
    s.intPhase = Phase::TrickComplete;
    s.timer1Period = 1000;
    s.view.centreMessage = "切り札の最高位";
    s.view.seat[2].comment = "x";
    s.view.seat[2].balloonVisible = true;
    s.view.kittyVisible = true;
    RecordingHost host;
    collectTrick(s, host);
    // Seat 3 goes from 2 to 5, so the trick adds 3. That makes the Napoleon total 1 + 5 = 6,
    // against the allies' 4.
    EXPECT_EQ(host.sounds, (std::vector<std::pair<int, int>>{{sound::kNapoleonSide, 3}}));
    EXPECT_EQ(s.intYakufuda[3], 5);
    EXPECT_EQ(s.view.seat[3].count, "5");
    EXPECT_EQ(s.view.napoleonTotal, "6");
    EXPECT_EQ(s.view.alliedTotal, "4");
    EXPECT_EQ(s.intYakufuda[5], 0);
    EXPECT_EQ(s.intJunban, 3);
    EXPECT_EQ(s.intBafudaMaisu, 0);
    EXPECT_EQ(s.intTurn, 4);
    // The timer period, preset to 1000, is expected back at 500.
    EXPECT_EQ(s.timer1Period, 500);
    EXPECT_EQ(s.intPhase, Phase::Playing);
    EXPECT_EQ(s.view.centreMessage, "");
    EXPECT_FALSE(s.view.kittyVisible);
    for (const auto& seat : s.view.seat) {
        EXPECT_EQ(seat.table, kPicBlank);
        EXPECT_FALSE(seat.balloonVisible);
    }
}

// A pot of 0 must play no sound; a pot of 2 taken by seat 2, who isn't cyan, sounds on the allied
// side with a count of 2.
TEST(Collection, AnAlliedWinSoundsRenAndNoFaceCardNothing) {
    for (const int pot : {0, 2}) {
        Table t;
        t.contract(0, 13, kHeart).turn(3).played(0, "D2 D3 D4 D5 D6").cyan(0);
        GameState& s = t;
        s.intYakufuda[5] = static_cast<int16_t>(pot);
        s.intIchiban = 2;
        RecordingHost host;
        collectTrick(s, host);
        if (pot == 0) EXPECT_TRUE(host.sounds.empty());
        else EXPECT_EQ(host.sounds, (std::vector<std::pair<int, int>>{{sound::kAlliedSide, 2}}));
    }
}

// trickStatistics takes the winning seat. When seat 3 wins, seat 2's lead gains 1. When Napoleon
// seat 0 wins with the heart 3, it gains 2 cuts. When seat 1, the adjutant, wins, seat 2's leads
// stay at 1.
TEST(TrickStatistics, LeadsWonByTheAlliesAndTheNapoleonsCuts) {
    Table t;
    t.contract(0, 13, kHeart).roles({kNapoleonRole, kAdjutant, kAllied, kAllied, kAllied});
    t.played(2, "D10 DK D2 H3 DA");  // seats 2, 3, 4, 0, 1
    GameState& s = t;
    trickStatistics(s, 3);
    EXPECT_EQ(s.intHyoka[2][hyoka::kLeads], 1);
    trickStatistics(s, 0);
    EXPECT_EQ(s.intHyoka[0][hyoka::kCuts], 2);  // seats 2 and 3 gave face cards; 4 gave a 2, 1 is the adjutant
    trickStatistics(s, 1);
    EXPECT_EQ(s.intHyoka[2][hyoka::kLeads], 1);
}

}  // namespace
}  // namespace tarvello
