/*
 * Checks SengenTensu, which writes one bid score per contract into columns 0..4 of intCpuParam for
 * a seat. Each score comes from the seat's character and its first ten cards. The second test
 * shows that every earlier value in columns 0..4 is replaced, never added to, and that column 5 is
 * left untouched.
 */
#include <gtest/gtest.h>

#include "cpu/bid_eval.h"
#include "tests/cpu/table_builder.h"

using namespace tarvello;
using namespace tarvello::cpu_testing;

namespace {

struct ScoreCase {
    const char* name;
    int seat;
    const char* hand;
    int clubLegend;
    // An empty hand string gives a seat's bias alone, as seat 3's row of 60, 50, 70, 55, 30 shows.
    int expected[5];  // club, diamond, heart, spade, no trump
};

}  // namespace

TEST(SengenTensu, ScoresEachContractFromTheCharacterAndTheCards) {
    const ScoreCase cases[] = {
        {"ルル＝ララ with the Mighty, the Joker and the spade J K Q 2 reaches 575 in spades", 0,
         "SA Jo SJ SK SQ S2 D4 D5 D6 D7", 0, {408, 402, 288, 575, 240}},
        {"モグタ with nothing for clubs or spades stays below zero there", 1, "D4 D5 D6 D7 D8 D9 H4 H5 H6 H7", 0,
         {-10, 199, 134, -15, 0}},
        {"クラブ伝説 adds 100 to clubs", 1, "D4 D5 D6 D7 D8 D9 H4 H5 H6 H7", 1, {90, 199, 134, -15, 0}},
        {"a jack is the right bower of its suit and the left bower of the other of its colour", 4, "CJ DJ HJ SJ", 0,
         {195, 185, 205, 190, 100}},
        {"ぷにこ bids on nothing but her temperament", 3, "", 0, {60, 50, 70, 55, 30}},
        {"the heart Q is worth something under every trump", 2, "HQ", 0, {88, 28, 85, 33, 30}},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        Table table;
        // Rule 2 carries the club-legend switch. Case three turns it on, and it raises column 0
        // alone, from -10 to 90.
        table.hand(c.seat, c.hand).rule(2, c.clubLegend);
        GameState& s = table.state();
        SengenTensu(s);
        for (int col = 0; col < 5; ++col) EXPECT_EQ(s.intCpuParam[c.seat][col], c.expected[col]) << "column " << col;
    }
}

TEST(SengenTensu, TheKittyIsNeverSeenAndColumnFiveIsLeftAlone) {
    Table table;
    GameState& s = table.state();
    // Slots 10 and 11 lie past the ten dealt cards. Giving seat 2 the Mighty and the Joker there
    // must change no score.
    s.intTefuda[2][10] = kMighty;
    s.intTefuda[2][11] = kJoker;
    // Column 5 is set before the 999s are written. If it still reads 7 afterwards, SengenTensu
    // wrote only columns 0..4.
    s.intCpuParam[2][5] = 7;
    for (int col = 0; col < 5; ++col) s.intCpuParam[2][col] = 999;
    SengenTensu(s);
    // These are seat 2's scores with no cards counted, so the 999s were overwritten and not
    // accumulated.
    const int16_t bias[5] = {60, 0, 20, 5, 0};
    for (int col = 0; col < 5; ++col) EXPECT_EQ(s.intCpuParam[2][col], bias[col]);
    EXPECT_EQ(s.intCpuParam[2][5], 7);
}
