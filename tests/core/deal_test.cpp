#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "core/deal.h"
#include "core/mersenne_twister.h"
#include "core/reset.h"
#include "tests/support/table_fixture.h"

using namespace tarvello;

namespace {

GameState freshState(const std::string& time, int clubLegend = 0, uint32_t seed = UniformSource::kDefaultSeed) {
    GameState s;
    s.random = UniformSource(seed);
    s.strTimeText = time;
    s.intRule[rule::kClubLegend] = static_cast<int16_t>(clubLegend);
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
            for (int k = 0; k < 3; ++k) cards.push_back(s.intFu[kFuKitty][k]);
            std::set<int> distinct(cards.begin(), cards.end());
            ASSERT_EQ(distinct.size(), 53u) << time;
            EXPECT_EQ(*distinct.begin(), 0);
            EXPECT_EQ(*distinct.rbegin(), 52);
            EXPECT_LT(s.intFu[kFuKitty][0], s.intFu[kFuKitty][1]);
            EXPECT_LT(s.intFu[kFuKitty][1], s.intFu[kFuKitty][2]);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(s.intHaifu[s.intFu[kFuKitty][k]], 0);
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

// The sorted slots of a seat in card notation, "--" for an empty one.
static std::string sortedHand(const GameState& s, int seat) {
    std::string out;
    for (int16_t c : s.intSortTefuda[seat]) out += (out.empty() ? "" : " ") + tarvello::testing::cardName(c);
    return out;
}

TEST(Sort, SortedHandRunsUpwardToSlotTwelve) {
    GameState s;
    const std::vector<Card> hand = tarvello::testing::cards("Jo C5 S3 D2 C2 SA H2 CA H3 CJ");
    for (auto& seat : s.intTefuda)
        for (auto& slot : seat) slot = kEmpty;
    std::copy(hand.begin(), hand.end(), s.intTefuda[2]);
    SortTefuda(s);
    EXPECT_EQ(sortedHand(s, 2), "-- -- -- C2 C5 CJ CA D2 H2 H3 S3 SA Jo");
    EXPECT_EQ(sortedHand(s, 5), "-- -- -- -- -- -- -- -- -- -- -- -- --");

    // The Napoleon's thirteen cards fill every slot; an emptied slot moves low.
    s.intTefuda[2][10] = tarvello::testing::card("C3");
    s.intTefuda[2][11] = tarvello::testing::card("C4");
    s.intTefuda[2][12] = tarvello::testing::card("SK");
    ASSERT_EQ(s.intTefuda[2][4], tarvello::testing::card("C2"));
    s.intTefuda[2][4] = kEmpty;  // played the club 2
    SortTefuda(s);
    EXPECT_EQ(sortedHand(s, 2), "-- C3 C4 C5 CJ CA D2 H2 H3 S3 SK SA Jo");
}

TEST(Random, RoundsHalvesToEven) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.49, 3}, {-2.5, -2}, {7.5, 8}, {4.0, 4}};
    for (auto [x, r] : cases) EXPECT_EQ(roundHalfEven(x), r) << x;
}

// The rounding worked out by hand, the way it reads: the nearest integer, and
// for an exact half the even one of the two neighbours.
static double roundHalfEvenByHand(double x) {
    double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return r;
}

TEST(Random, RoundsAsTheHandWrittenRuleDoes) {
    auto same = [](double x) {
        const double a = roundHalfEven(x);
        const double b = roundHalfEvenByHand(x);
        // The sign of a zero counts too: -0.4 rounds to -0 either way.
        return a == b && std::signbit(a) == std::signbit(b);
    };
    // Every exact half and its two neighbours in each direction, both signs,
    // over the range the deal and the files use and beyond.
    for (int k = -200000; k <= 200000; ++k) {
        const double half = k + 0.5;
        for (double x : {half, std::nextafter(half, -1e9), std::nextafter(half, 1e9), double(k), k + 0.25, k - 0.75})
            ASSERT_TRUE(same(x)) << x;
    }
    // What the deal rounds: a uniform number times the time multiplier.
    UniformSource r(12345);
    for (int i = 0; i < 1000000; ++i) {
        const double x = r.next() * (52 + 23 + 590 + 5900);
        ASSERT_TRUE(same(x)) << x;
        ASSERT_TRUE(same(-x)) << -x;
    }
    // Halves where the spacing of doubles is coarse, and values past 2^52
    // that are whole already.
    for (double x : {0.49999999999999994, -0.49999999999999994, 4503599627370495.5, -4503599627370495.5,
                     4503599627370496.0, 9007199254740993.0, 1e300, -1e300, 0.0, -0.0,
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::denorm_min()})
        EXPECT_TRUE(same(x)) << x;
}

// The deal's draw in integers against the library's rounding of the same
// product in doubles: the halves (a remainder of exactly 2^31 with an odd
// and an even quotient), the words at both ends, multipliers at and past the
// limit of the integer path, and negative ones.
TEST(Random, ScaledDrawRoundsAsTheDoublesDo) {
    const uint32_t words[] = {0u,          1u,          0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0xFFFFFFFFu,
                              0x40000000u, 0xC0000000u, 0x20000000u, 0xE0000000u, 0x12345678u, 0x9ABCDEF0u};
    const int multipliers[] = {0, 1, 2, 3, 4, 5, 52, 53, 675, 6565, 11041, (1 << 21) - 1, 1 << 21, (1 << 22) + 3,
                               -1, -5, -11041};
    const auto byLibrary = [](uint32_t w, int m) {
        return static_cast<int64_t>(std::nearbyint(static_cast<double>(w) * (1.0 / 4294967296.0) * m));
    };
    for (uint32_t w : words)
        for (int m : multipliers) EXPECT_EQ(scaleWordRounded(w, m), byLibrary(w, m)) << w << " * " << m;

    // And through the source: the same numbers as next() rounded.
    for (int m : {53, 6565, 11041, 3 << 20}) {
        UniformSource a(777), b(777);
        for (int i = 0; i < 200000; ++i) ASSERT_EQ(a.nextTimesRounded(m), std::nearbyint(b.next() * m)) << i;
    }
}

TEST(Random, StaysInUnitInterval) {
    UniformSource r;
    for (int i = 0; i < 100000; ++i) {
        double x = r.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

TEST(MersenneTwister, GivesTheStandardEnginesNumbers) {
    for (uint32_t seed : {5489u, 0u, 1u, 7u, 4294967295u}) {
        MersenneTwister ours(seed);
        std::mt19937 standard(seed);
        for (int i = 0; i < 200000; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << ", number " << i;
    }
}

TEST(MersenneTwister, SkipsAsManyNumbersAsItIsTold) {
    MersenneTwister ours(12345u);
    std::mt19937 standard(12345u);
    // Skips that end inside a refill, at its edge and across several.
    for (unsigned long long skip : {0ull, 1ull, 622ull, 623ull, 624ull, 625ull, 1247ull, 1248ull, 5000ull, 3ull}) {
        ours.discard(skip);
        standard.discard(skip);
        for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), standard()) << "after skipping " << skip;
    }
}

// The sorted row worked out the plain way: the seat's cards 0..52 in
// ascending order at the high end, empty slots below.
static void sortedByHand(const GameState& s, int seat, int16_t (&row)[13]) {
    std::vector<int16_t> cards;
    for (int16_t c : s.intTefuda[seat])
        if (c >= 0 && c <= 52) cards.push_back(c);
    std::sort(cards.begin(), cards.end());
    std::fill(std::begin(row), std::end(row), kEmpty);
    std::copy(cards.begin(), cards.end(), std::end(row) - static_cast<long>(cards.size()));
}

TEST(SortTefuda, EverySeatsRowIsItsCardsInOrder) {
    GameState s;
    s.strTimeText = "04:05:06";
    for (int round = 0; round < 200; ++round) {
        Haifu(s, 52, 10, 4);
        // Hands with slots emptied, the kitty taken, a card twice and values
        // that are no card (they are left out).
        for (int seat = 0; seat < 5; ++seat)
            for (int k = 0; k < round % 11; ++k) s.intTefuda[seat][(round + 3 * k + seat) % 10] = kEmpty;
        if (round % 4 == 1) {
            s.intTefuda[1][10] = s.intFu[kFuKitty][0];
            s.intTefuda[1][11] = s.intFu[kFuKitty][1];
            s.intTefuda[1][12] = s.intFu[kFuKitty][2];
        }
        if (round % 5 == 2) s.intTefuda[2][12] = s.intTefuda[2][round % 10] == kEmpty ? 7 : s.intTefuda[2][round % 10];
        if (round % 7 == 3) s.intTefuda[3][11] = static_cast<int16_t>(round % 2 ? 60 : -3);
        SortTefuda(s, 12);
        for (int seat = 0; seat < 6; ++seat) {
            int16_t expected[13];
            sortedByHand(s, seat, expected);
            for (int slot = 0; slot < 13; ++slot)
                ASSERT_EQ(s.intSortTefuda[seat][slot], expected[slot]) << "round " << round << ", seat " << seat;
        }
    }
}
