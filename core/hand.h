#pragma once
// Small scans of one seat's hand, shared by the play steps.
#include <bit>
#include <cstdint>

#include "core/game_state.h"

namespace tarvello {

inline bool holds(const GameState& s, int seat, int card) {
    for (int slot = 0; slot < 13; ++slot)
        if (s.intTefuda[seat][slot] == card) return true;
    return false;
}

// Takes the card out of the seat's deal-order hand; false if it is not there.
inline bool removeFromHand(GameState& s, int seat, int card) {
    for (int slot = 0; slot < 13; ++slot) {
        if (s.intTefuda[seat][slot] == card) {
            s.intTefuda[seat][slot] = kEmpty;
            return true;
        }
    }
    return false;
}

// The seat's cards as bits (card c at bit c), read without a branch: an
// empty slot (80) or anything else outside 0..52 adds no bit.
inline uint64_t handBits(const GameState& s, int seat) {
    uint64_t set = 0;
    for (int slot = 0; slot < 13; ++slot) {
        const auto c = static_cast<uint16_t>(s.intTefuda[seat][slot]);
        set |= static_cast<uint64_t>(c <= 52u) << (c & 63);
    }
    return set;
}

// Rebuilds the sorted row of one seat exactly as SortTefuda(s, 12) would:
// its cards ascending up to slot 12, empty slots at the low end. After a
// play or a discard only that seat's hand has changed, and one hand of at
// most thirteen distinct cards sorts itself as the set bits of a word.
// The hand is read with no branch on its slots: how many of them are empty
// changes with every card played, and a branch on it would be guessed wrong
// about as often as right.
inline void sortSeat(GameState& s, int seat) {
    uint64_t set = 0;
    uint64_t twice = 0;
    int n = 0;
    for (int slot = 0; slot < 13; ++slot) {
        const auto c = static_cast<uint16_t>(s.intTefuda[seat][slot]);
        const uint64_t bit = static_cast<uint64_t>(c <= 52u) << (c & 63);
        twice |= set & bit;
        set |= bit;
        n += c <= 52u;
    }
    int16_t* row = s.intSortTefuda[seat];
    if (twice == 0) {
        // All thirteen slots empty first (two plain stores), then the cards
        // from the lowest set bit up: one loop whose only unpredictable
        // branch is its end.
        for (int slot = 0; slot < 13; ++slot) row[slot] = kEmpty;
        for (int slot = 13 - n; set != 0; set &= set - 1) row[slot++] = static_cast<int16_t>(std::countr_zero(set));
        return;
    }
    // A card twice in one hand: no game leaves one, but the sort keeps
    // duplicates, so this one does too.
    int16_t cards[13];
    int k = 0;
    for (int slot = 0; slot < 13; ++slot) {
        const int16_t c = s.intTefuda[seat][slot];
        if (c < 0 || c > 52) continue;
        int at = k++;
        for (; at > 0 && cards[at - 1] > c; --at) cards[at] = cards[at - 1];
        cards[at] = c;
    }
    for (int slot = 0; slot < 13 - n; ++slot) row[slot] = kEmpty;
    for (int i = 0; i < n; ++i) row[13 - n + i] = cards[i];
}

}  // namespace tarvello
