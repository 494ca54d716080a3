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

// Rebuilds the sorted row of one seat exactly as SortTefuda(s, 12) would:
// its cards ascending up to slot 12, empty slots at the low end. After a
// play or a discard only that seat's hand has changed, and one hand of at
// most thirteen distinct cards sorts itself as the set bits of a word.
inline void sortSeat(GameState& s, int seat) {
    uint64_t set = 0;
    int n = 0;
    for (int slot = 0; slot < 13; ++slot) {
        const int16_t c = s.intTefuda[seat][slot];
        if (c < 0 || c > 52) continue;
        set |= uint64_t{1} << c;
        ++n;
    }
    int16_t* row = s.intSortTefuda[seat];
    if (std::popcount(set) != n) {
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
        return;
    }
    int slot = 0;
    for (; slot < 13 - n; ++slot) row[slot] = kEmpty;
    for (; set != 0; set &= set - 1) row[slot++] = static_cast<int16_t>(std::countr_zero(set));
}

}  // namespace tarvello
