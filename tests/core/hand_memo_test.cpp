// The hand scans keep what they last read of each seat's hand. Whatever
// changes a hand, by a played card or by a slot written directly, they must
// answer exactly as a first look at the slots would.
#include <gtest/gtest.h>

#include "core/deal.h"
#include "core/game_state.h"
#include "core/hand.h"

namespace tarvello {
namespace {

constexpr int kSeat = 1;

uint64_t bitsBySlots(const GameState& s, int seat) {
    uint64_t bits = 0;
    for (int16_t c : s.intTefuda[seat])
        if (c >= 0 && c <= 52) bits |= uint64_t{1} << c;
    return bits;
}

void expectAsAFirstLook(const GameState& s, const char* step) {
    EXPECT_EQ(handBits(s, kSeat), bitsBySlots(s, kSeat)) << step;
    GameState memo = s;
    sortSeat(memo, kSeat);
    GameState fresh = s;
    for (auto& m : fresh.handMemo) m = HandMemo{};
    SortTefuda(fresh, 12);
    for (int slot = 0; slot < 13; ++slot)
        EXPECT_EQ(memo.intSortTefuda[kSeat][slot], fresh.intSortTefuda[kSeat][slot]) << step << ", slot " << slot;
}

struct Step {
    const char* name;
    void (*apply)(GameState&);
};

const Step kSteps[] = {
    {"a card played", [](GameState& g) { EXPECT_TRUE(removeFromHand(g, kSeat, g.intTefuda[kSeat][4])); }},
    {"a slot written directly",
     [](GameState& g) {
         g.intTefuda[kSeat][4] = g.intTefuda[2][0];
         g.intTefuda[2][0] = kEmpty;
     }},
    {"a card put in twice", [](GameState& g) { g.intTefuda[kSeat][0] = g.intTefuda[kSeat][1]; }},
    {"one of the two played", [](GameState& g) { EXPECT_TRUE(removeFromHand(g, kSeat, g.intTefuda[kSeat][1])); }},
    {"a card not held", [](GameState& g) { EXPECT_FALSE(removeFromHand(g, kSeat, g.intTefuda[3][5])); }},
    {"the kitty taken in",
     [](GameState& g) {
         for (int k = 0; k < 3; ++k) g.intTefuda[kSeat][10 + k] = g.intFu[kFuKitty][k];
     }},
    {"every card played",
     [](GameState& g) {
         for (int slot = 0; slot < 13; ++slot) removeFromHand(g, kSeat, g.intTefuda[kSeat][slot]);
     }},
};

TEST(HandMemo, AnswersAfterEveryChangeAsAFirstLookWould) {
    GameState s;
    s.strTimeText = "04:05:06";
    Haifu(s, 52, 10, 4);
    expectAsAFirstLook(s, "dealt");
    for (const Step& step : kSteps) {
        handBits(s, kSeat);  // the memo holds the hand as it was
        step.apply(s);
        expectAsAFirstLook(s, step.name);
    }
}

// The slot search compares the row in two overlapping halves: a card in
// either half, in the overlap, at both ends, twice, or not at all.
TEST(HandMemo, FindsTheFirstSlotHoldingACard) {
    const int16_t row[13] = {7, 80, 12, 3, 52, 40, 9, 25, 0, 40, 80, 33, 18};
    struct Case {
        int card;
        int slot;
    };
    const Case cases[] = {
        {7, 0},   {12, 2},  {52, 4},  {40, 5},  {9, 6},   {25, 7},  {0, 8},  {33, 11},
        {18, 12}, {80, 1},  {1, -1},  {-1, -1}, {53, -1}, {65536 + 7, -1}, {-65536 + 18, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(firstSlotOf(row, c.card), c.slot) << "card " << c.card;
    // Every slot, with a card held nowhere else in the row.
    for (int slot = 0; slot < 13; ++slot) {
        int16_t one[13];
        for (auto& x : one) x = kEmpty;
        one[slot] = 21;
        EXPECT_EQ(firstSlotOf(one, 21), slot);
    }
}

}  // namespace
}  // namespace tarvello
