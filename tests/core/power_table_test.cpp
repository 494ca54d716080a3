/*
 * Tests the card power table. Two builders must leave identical tables, the powers must rank the
 * cards of a trick, and the same-two and yoromeki adjustments must change those powers. It also
 * checks strongestSeat, which reads the powers of cards in playing order, and adjutantKind, which
 * classifies special cards under each trump. Every power test first writes the table for a lead
 * suit and a trump and only then applies the adjustments.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/power_table.h"
#include "support/table_fixture.h"

namespace tarvello {
namespace {

using testing::Table;
using testing::card;

// The laid-out tables are only a faster way to write the rule: for every
// usual pair they leave exactly the entries the rule leaves, also over a
// table that held something else before.
TEST(CardPowers, TheLaidOutTablesAreTheRule) {
    // Every lead suit 0 to 3 against every trump, including no-trump: 20 pairs.
    for (int lead = 0; lead < 4; ++lead)
        for (int trump : {0, 1, 2, 3, int{kNoTrump}}) {
            GameState copied, ruled;
            // Both states start from the same nonzero pattern, so an entry that only one builder
            // skips shows up as a difference. For example, code -26 holds -18 (C++ truncates -182
            // % 41), and code 78 holds 13.
            for (int code = -26; code <= 78; ++code)
                copied.cardPower(code) = ruled.cardPower(code) = static_cast<int16_t>(code * 7 % 41);
            copyUsualPowers(copied, lead, trump);
            writeCardPowersByRule(ruled, lead, trump);
            // memcmp compares the whole store, not just the usual cards, so entries outside the
            // usual codes must match as well.
            EXPECT_EQ(std::memcmp(copied.intCardPowerStore, ruled.intCardPowerStore, sizeof ruled.intCardPowerStore), 0)
                << "lead " << lead << ", trump " << trump;
        }
}

// Diamond lead, heart trump. The list runs from strongest to weakest, and an off-suit club that
// isn't trump ranks at 0.
TEST(CardPowers, RankTheCardsOfATrick) {
    GameState s;
    writeCardPowers(s, kDiamond, kHeart);
    const char* strongestFirst[] = {"SA", "Jo", "HJ", "DJ", "HA", "H2", "DA", "D3", "D2", "CA"};
    for (int i = 1; i < 10; ++i)
        EXPECT_GT(s.cardPower(card(strongestFirst[i - 1])), s.cardPower(card(strongestFirst[i])))
            << strongestFirst[i - 1] << " over " << strongestFirst[i];
    EXPECT_EQ(s.cardPower(card("CA")), 0);
    // After raiseSameTwos, each 2 of the lead suit and of trump beats its own suit's ace, but the
    // heart 2 still ranks below the left bower DJ.
    raiseSameTwos(s, kDiamond, kHeart);
    EXPECT_GT(s.cardPower(card("D2")), s.cardPower(card("DA")));
    EXPECT_GT(s.cardPower(card("H2")), s.cardPower(card("HA")));
    EXPECT_LT(s.cardPower(card("H2")), s.cardPower(card("DJ")));
}

TEST(CardPowers, YoromekiNeedsTheMightyAndTheHeartQueen) {
    struct Case {
        bool mighty, heartQueen, diamondQueen;
        int gaeshiOption;  // intRule[rule::kYoromekiGaeshi]: 0 on
        bool heartQueenWins, diamondQueenWins;
    };
    // With all three cards and option 0, the diamond queen wins. Option 1 gives the win back to
    // the heart queen. Without the Mighty, or without the heart queen, neither queen beats the
    // other cards.
    const Case cases[] = {
        {true, true, false, 0, true, false},  {true, true, true, 0, false, true},
        {true, true, true, 1, true, false},   {false, true, true, 0, false, false},
        {true, false, true, 0, false, false},
    };
    for (const Case& c : cases) {
        GameState s;
        s.intRule[rule::kYoromekiGaeshi] = static_cast<int16_t>(c.gaeshiOption);
        writeCardPowers(s, kSpade, kClub);
        applyYoromeki(s, c.mighty, c.heartQueen, c.diamondQueen);
        const int mighty = s.cardPower(kMighty);
        const int heart = s.cardPower(kYoromeki);
        const int diamond = s.cardPower(kYoromekiGaeshi);
        // A queen "wins" only if its power is strictly above both of the other two special cards.
        EXPECT_EQ(heart > mighty && heart > diamond, c.heartQueenWins) << c.mighty << c.heartQueen << c.diamondQueen;
        EXPECT_EQ(diamond > mighty && diamond > heart, c.diamondQueenWins) << c.mighty << c.heartQueen << c.diamondQueen;
    }
}

// The arguments are the first place's seat, how many places to count, and an optional bitmask of
// counted places, bit 0 being the first place.
TEST(StrongestSeat, CountsOnlyThePlacesGivenInPlayingOrder) {
    Table t;
    t.trump(kHeart).played(3, "D5 D9 DA D3 D4");  // seats 3, 4, 0, 1, 2
    GameState& s = t;
    writeCardPowers(s, kDiamond, kHeart);
    EXPECT_EQ(strongestSeat(s, 3, 5), 0);                    // DA
    EXPECT_EQ(strongestSeat(s, 3, 2), 4);                    // D9 of the first two
    EXPECT_EQ(strongestSeat(s, 0, 5, 0b11110), 4);           // DA's place not counted
    EXPECT_EQ(strongestSeat(s, 0, 5, 0), 0);                 // nothing counted: the first place
}

// A left bower is the other jack of trump's colour: DJ under hearts, CJ under spades. Under
// no-trump a jack is only Other.
TEST(AdjutantKind, NamesTheSpecialCardsUnderEachTrump) {
    struct Case {
        const char* card;
        int trump;
        AdjutantKind kind;
    };
    const Case cases[] = {
        {"SA", kHeart, AdjutantKind::Mighty},      {"Jo", kNoTrump, AdjutantKind::Joker},
        {"HJ", kHeart, AdjutantKind::RightBower},  {"DJ", kHeart, AdjutantKind::LeftBower},
        {"CJ", kSpade, AdjutantKind::LeftBower},   {"SJ", kSpade, AdjutantKind::RightBower},
        {"HJ", kNoTrump, AdjutantKind::Other},     {"HA", kHeart, AdjutantKind::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(adjutantKind(card(c.card), c.trump), c.kind) << c.card << " " << c.trump;
}

}  // namespace
}  // namespace tarvello
