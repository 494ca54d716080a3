#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/deal.h"
#include "core/reset.h"

using namespace tarvello;

namespace {

GameState freshState(const std::string& time, int clubLegend = 0, uint32_t seed = UniformSource::kDefaultSeed) {
    GameState s;
    s.random = UniformSource(seed);
    s.strTimeText = time;
    s.intRule[2] = static_cast<int16_t>(clubLegend);
    return s;
}

std::vector<int> dealtCards(const GameState& s) {
    std::vector<int> cards;
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 10; ++slot) cards.push_back(s.intTefuda[seat][slot]);
    return cards;
}

}  // namespace

TEST(Deal, DealsFiftyThreeDistinctCardsAndAnAscendingKitty) {
    for (const char* time : {"21:07:45", "00:00:00", "09:59:59"}) {
        GameState s = freshState(time);
        for (int game = 0; game < 50; ++game) {
            MenuReset(s);
            Haifu(s);
            std::vector<int> cards = dealtCards(s);
            for (int k = 0; k < 3; ++k) cards.push_back(s.intFu[11][k]);
            std::set<int> distinct(cards.begin(), cards.end());
            ASSERT_EQ(distinct.size(), 53u) << time;
            EXPECT_EQ(*distinct.begin(), 0);
            EXPECT_EQ(*distinct.rbegin(), 52);
            EXPECT_LT(s.intFu[11][0], s.intFu[11][1]);
            EXPECT_LT(s.intFu[11][1], s.intFu[11][2]);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(s.intHaifu[s.intFu[11][k]], 0);
            for (int seat = 0; seat < 5; ++seat) {
                int suited = 0;
                for (int suit = 0; suit < 4; ++suit) suited += s.intSuitMaisu[seat][suit];
                const bool joker = std::count(s.intTefuda[seat], s.intTefuda[seat] + 10, kJoker) > 0;
                EXPECT_EQ(suited + (joker ? 1 : 0), 10);
                for (int slot = 10; slot < 13; ++slot) EXPECT_EQ(s.intTefuda[seat][slot], kEmpty);
            }
        }
    }
}

TEST(Deal, SameTimeTextDealsTheSameSequence) {
    GameState a = freshState("21:07:45"), b = freshState("21:07:45"), c = freshState("21:07:46");
    bool anyDifferent = false;
    for (int game = 0; game < 5; ++game) {
        for (GameState* s : {&a, &b, &c}) {
            MenuReset(*s);
            Haifu(*s);
        }
        EXPECT_EQ(dealtCards(a), dealtCards(b));
        anyDifferent |= dealtCards(a) != dealtCards(c);
    }
    EXPECT_TRUE(anyDifferent);
}

TEST(Deal, ClubLegendBiasDependsOnTheMultiplier) {
    // 52 + 21 + 70 + 4500 = 4643 is not a multiple of 3: clubs are scarce.
    // 52 + 21 + 70 + 4400 = 4543 is not either; 52 + 20 + 70 + 4400 = 4542 is.
    ASSERT_NE(dealMultiplier("21:07:45") % 3, 0);
    ASSERT_EQ(dealMultiplier("20:07:44") % 3, 0);
    auto clubsIn = [](const char* time, int legend) {
        GameState s = freshState(time, legend);
        long clubs = 0;
        for (int game = 0; game < 300; ++game) {
            MenuReset(s);
            Haifu(s);
            for (int seat = 0; seat < 5; ++seat) clubs += s.intSuitMaisu[seat][kClub];
        }
        return clubs;
    };
    const long unbiased = clubsIn("21:07:45", 0);
    const long biased = clubsIn("21:07:45", 1);
    const long divisible = clubsIn("20:07:44", 1);
    const long divisibleOff = clubsIn("20:07:44", 0);
    // With the bias clubs stay in the kitty far more often than 3/53 of the time.
    EXPECT_LT(biased, unbiased - 300);
    EXPECT_EQ(divisible, divisibleOff);
}

TEST(Sort, SortedHandRunsUpwardToSlotTwelve) {
    GameState s;
    const int16_t hand[10] = {52, 3, 40, 13, 0, 51, 26, 12, 27, 9};
    for (auto& seat : s.intTefuda)
        for (auto& slot : seat) slot = kEmpty;
    std::copy(hand, hand + 10, s.intTefuda[2]);
    SortTefuda(s);
    const int16_t expected[13] = {80, 80, 80, 0, 3, 9, 12, 13, 26, 27, 40, 51, 52};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(s.intSortTefuda[2][i], expected[i]) << i;
    for (int i = 0; i < 13; ++i) EXPECT_EQ(s.intSortTefuda[5][i], kEmpty);

    // The Napoleon's thirteen cards fill every slot; an emptied slot moves low.
    s.intTefuda[2][10] = 1;
    s.intTefuda[2][11] = 2;
    s.intTefuda[2][12] = 50;
    s.intTefuda[2][4] = kEmpty;  // played the club 2
    SortTefuda(s);
    const int16_t after[13] = {80, 1, 2, 3, 9, 12, 13, 26, 27, 40, 50, 51, 52};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(s.intSortTefuda[2][i], after[i]) << i;
}

TEST(Random, RoundsHalvesToEven) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.49, 3}, {-2.5, -2}, {7.5, 8}, {4.0, 4}};
    for (auto [x, r] : cases) EXPECT_EQ(roundHalfEven(x), r) << x;
}

TEST(Random, StaysInUnitInterval) {
    UniformSource r;
    for (int i = 0; i < 100000; ++i) {
        double x = r.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}
