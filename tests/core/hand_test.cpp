// The scans of one seat's hand.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/hand.h"

namespace tarvello {
namespace {

// A card at either end, in the middle, twice, or not at all; values that
// are no card, and ints no slot can hold.
TEST(Hand, FindsTheFirstSlotHoldingACard) {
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
