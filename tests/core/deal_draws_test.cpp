// The deal's draws one by one: what "クラブ伝説" does to a drawn club, and
// where the Joker goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/deal.h"
#include "core/reset.h"

using namespace tarvello;

namespace {

constexpr const char* kBiasedTime = "21:07:45";  // multiplier 4643, not a multiple of 3

// The first two numbers of a seed's sequence as the deal reads them under
// "クラブ伝説": the card drawn, then the number that decides its offset.
struct FirstDraws {
    int card;
    int offsetDraw;
};

FirstDraws firstDraws(uint32_t seed, int m) {
    UniformSource source(seed);
    const int card = static_cast<int>(source.nextTimesRounded(m) % 53);
    const int offsetDraw = static_cast<int>(source.nextTimesRounded(m) % 19);
    return {card, offsetDraw};
}

// The random source scripted by its seed: the first seed whose first two
// draws are the ones a case needs.
uint32_t seedWhoseFirstDraws(int m, const std::function<bool(FirstDraws)>& wanted) {
    for (uint32_t seed = 1; seed < 1'000'000; ++seed)
        if (wanted(firstDraws(seed, m))) return seed;
    ADD_FAILURE() << "no seed draws that";
    return 0;
}

struct OffsetCase {
    const char* name;
    int card;        // -1: any club
    int offsetDraw;  // 0..18
    int moves;       // what is added to the card
};

// f = 0..3 adds 4, 4..6 adds 10, 7..10 adds 20, 11..14 adds 30, 15..18
// leaves the club; a card that is not a club never moves.
const OffsetCase kOffsets[] = {
    {"f 0", -1, 0, 4},      {"f 3", -1, 3, 4},       {"f 4", -1, 4, 10},     {"f 6", -1, 6, 10},
    {"f 7", -1, 7, 20},     {"f 10", -1, 10, 20},    {"f 11", -1, 11, 30},   {"f 14", -1, 14, 30},
    {"f 15 keeps the club", -1, 15, 0},               {"f 18 keeps the club", -1, 18, 0},
    {"the club A moves too", 12, 0, 4},               {"the club 2 to the heart 6", 0, 14, 30},
    {"the diamond 2 never moves", 13, 0, 0},          {"nor does the Joker", 52, 11, 0},
};

TEST(ClubLegend, TheOffsetOfAClubByTheNextDraw) {
    const int m = dealMultiplier(kBiasedTime);
    ASSERT_NE(m % 3, 0);
    for (const OffsetCase& c : kOffsets) {
        SCOPED_TRACE(c.name);
        const uint32_t seed = seedWhoseFirstDraws(m, [&c](FirstDraws d) {
            const bool card = c.card < 0 ? d.card <= 12 : d.card == c.card;
            return card && d.offsetDraw == c.offsetDraw;
        });
        const FirstDraws drawn = firstDraws(seed, m);
        GameState s;
        s.random = UniformSource(seed);
        s.strTimeText = kBiasedTime;
        s.intRule[rule::kClubLegend] = 1;
        Haifu(s);
        EXPECT_EQ(s.intTefuda[0][0], drawn.card + c.moves) << "drawn " << drawn.card;
    }
}

TEST(ClubLegend, OffWhenTheMultiplierIsAMultipleOfThree) {
    const char* time = "20:07:44";
    const int m = dealMultiplier(time);
    ASSERT_EQ(m % 3, 0);
    const uint32_t seed = seedWhoseFirstDraws(m, [](FirstDraws d) { return d.card <= 12; });
    GameState s;
    s.random = UniformSource(seed);
    s.strTimeText = time;
    s.intRule[rule::kClubLegend] = 1;
    Haifu(s);
    EXPECT_EQ(s.intTefuda[0][0], firstDraws(seed, m).card) << "no offset draw, no offset";
}

// The Joker is one card of 53: over many deals it lands in a hand about
// fifty times in fifty-three, in every seat, not only in the kitty.
TEST(Deal, TheJokerIsDealtToTheHands) {
    for (int legend : {0, 1}) {
        SCOPED_TRACE(legend);
        GameState s;
        s.strTimeText = kBiasedTime;
        s.intRule[rule::kClubLegend] = static_cast<int16_t>(legend);
        int inKitty = 0;
        int bySeat[5] = {};
        constexpr int kDeals = 530;
        for (int game = 0; game < kDeals; ++game) {
            MenuReset(s);
            Haifu(s);
            for (int seat = 0; seat < 5; ++seat)
                bySeat[seat] += static_cast<int>(std::count(s.intTefuda[seat], s.intTefuda[seat] + 10, kJoker));
            inKitty += static_cast<int>(std::count(s.intFu[kFuKitty], s.intFu[kFuKitty] + 3, kJoker));
        }
        EXPECT_LT(inKitty, kDeals / 6);
        for (int seat = 0; seat < 5; ++seat) EXPECT_GT(bySeat[seat], kDeals / 10) << "seat " << seat;
    }
}

}  // namespace
