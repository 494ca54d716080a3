#pragma once
// Small scans of one seat's hand, shared by the play steps.
#include <cstdint>

#include "core/fast_paths.h"
#include "core/game_state.h"

namespace tarvello {

namespace hand_detail {

// Without the processor's own instruction (the build targets plain x86-64)
// std::popcount is a library call; this is the same count inline.
constexpr int bitCount(uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
static_assert(bitCount(0) == 0 && bitCount(~uint64_t{0}) == 64 && bitCount(0x8000000000000001ull) == 2);

}  // namespace hand_detail

// The first of the thirteen slots that holds `card`, or -1.
inline int firstSlotOf(const int16_t (&row)[13], int card) { return scans::slotOf(row, card); }

inline bool holds(const GameState& s, int seat, int card) { return firstSlotOf(s.intTefuda[seat], card) >= 0; }

// The seat's cards as bits (card c at bit c).
inline uint64_t handBits(const GameState& s, int seat) { return scans::cardsOfRow(s.intTefuda[seat]); }

// Takes the card out of the seat's deal-order hand; false if it is not there.
inline bool removeFromHand(GameState& s, int seat, int card) {
    const int slot = firstSlotOf(s.intTefuda[seat], card);
    if (slot < 0) return false;
    s.intTefuda[seat][slot] = kEmpty;
    return true;
}

// Rebuilds the sorted row of one seat: its cards in ascending code ending at
// topSlot, empty slots around them. After a play or a discard only that
// seat's hand has changed.
inline void sortSeat(GameState& s, int seat, int topSlot = 12) {
    scans::sortRow(s.intTefuda[seat], s.intSortTefuda[seat], topSlot);
}

// Takes a card the seat has just played out of its sorted row: the cards
// below it move up one slot and the lowest slot empties, which leaves the
// row as sortSeat would make it from the hand without that card. A row that
// does not hold the card is sorted again from the hand.
inline void removeFromSortedRow(GameState& s, int seat, int card) {
    int16_t* row = s.intSortTefuda[seat];
    int slot = firstSlotOf(s.intSortTefuda[seat], card);
    if (slot < 0) {
        sortSeat(s, seat);
        return;
    }
    for (; slot > 0; --slot) row[slot] = row[slot - 1];
    row[0] = kEmpty;
}

}  // namespace tarvello
