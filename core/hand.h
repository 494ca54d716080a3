#pragma once
// Small scans of one seat's hand, shared by the play steps.
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/game_state.h"

namespace tarvello {

inline bool holds(const GameState& s, int seat, int card) {
    for (int slot = 0; slot < 13; ++slot)
        if (s.intTefuda[seat][slot] == card) return true;
    return false;
}

namespace hand_detail {

// The bit of each card 0..52, and no bit at 53, where every slot that holds
// no card (80, or anything else outside 0..52) is sent. A look-up costs a
// compare, a conditional move and an OR per slot, fewer instructions than
// building the bit with a shift, and the hands are read at every card played.
struct CardBits {
    uint64_t bit[54] = {};
};
constexpr CardBits makeCardBits() {
    CardBits b;
    for (int c = 0; c <= 52; ++c) b.bit[c] = uint64_t{1} << c;
    return b;
}
inline constexpr CardBits kCardBits = makeCardBits();

// Without the processor's own instruction (the build targets plain x86-64)
// std::popcount is a library call; this is the same count inline.
constexpr int bitCount(uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
static_assert(bitCount(0) == 0 && bitCount(~uint64_t{0}) == 64 && bitCount(0x8000000000000001ull) == 2);

inline uint64_t slotBit(int16_t slot) {
    const auto c = static_cast<uint16_t>(slot);
    return kCardBits.bit[c <= 52u ? c : 53u];
}

}  // namespace hand_detail

// The first of the thirteen slots that holds `card`, or -1. Where a card
// lies in the deal order is anybody's guess, so the slots are compared
// all at once (slots 0..7 and 5..12 as two vectors of eight) rather than
// one by one with a jump on each.
inline int firstSlotOf(const int16_t (&row)[13], int card) {
#if defined(__SSE2__)
    if (card < INT16_MIN || card > INT16_MAX) return -1;
    __m128i first;
    __m128i last;
    std::memcpy(&first, &row[0], sizeof first);
    std::memcpy(&last, &row[5], sizeof last);
    const __m128i wanted = _mm_set1_epi16(static_cast<int16_t>(card));
    // Two bits per slot; slot k of the second vector is slot k + 5.
    const unsigned firstBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(first, wanted)));
    const unsigned lastBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(last, wanted)));
    const unsigned bits = firstBits | lastBits << 10;
    return bits != 0 ? std::countr_zero(bits) / 2 : -1;
#else
    int slot = -1;
    for (int k = 12; k >= 0; --k) slot = row[k] == card ? k : slot;
    return slot;
#endif
}

// The seat's memo (see HandMemo), worked out again only when the slots have
// changed since. The slots are read with no branch on them: an empty slot
// (80) or anything else outside 0..52 adds no bit.
inline const HandMemo& handMemo(const GameState& s, int seat) {
    HandMemo& m = s.handMemo[seat];
    if (m.valid && std::memcmp(m.tefuda, s.intTefuda[seat], sizeof m.tefuda) == 0) return m;
    uint64_t set = 0;
    int n = 0;
    for (int slot = 0; slot < 13; ++slot) {
        const int16_t c = s.intTefuda[seat][slot];
        m.tefuda[slot] = c;
        set |= hand_detail::slotBit(c);
        n += static_cast<uint16_t>(c) <= 52u;
    }
    m.bits = set;
    m.count = static_cast<int16_t>(n);
    m.distinct = hand_detail::bitCount(set) == n;
    m.valid = true;
    return m;
}

// The seat's cards as bits (card c at bit c).
inline uint64_t handBits(const GameState& s, int seat) { return handMemo(s, seat).bits; }

// Takes the card out of the seat's deal-order hand; false if it is not there.
// A memo that held before keeps holding: one card leaves its bits.
inline bool removeFromHand(GameState& s, int seat, int card) {
    const int slot = firstSlotOf(s.intTefuda[seat], card);
    if (slot < 0) return false;
    HandMemo& m = s.handMemo[seat];
    const bool held = m.valid && std::memcmp(m.tefuda, s.intTefuda[seat], sizeof m.tefuda) == 0;
    s.intTefuda[seat][slot] = kEmpty;
    if (!held) return true;
    m.tefuda[slot] = kEmpty;
    if (card >= 0 && card <= 52) {
        // With a card twice in the hand its bit stays: work it out again.
        if (m.distinct) {
            m.bits &= ~(uint64_t{1} << card);
            --m.count;
        } else {
            m.valid = false;
        }
    }
    return true;
}

// Rebuilds the sorted row of one seat exactly as SortTefuda(s, 12) would:
// its cards ascending up to slot 12, empty slots at the low end. After a
// play or a discard only that seat's hand has changed, and one hand of at
// most thirteen distinct cards sorts itself as the set bits of a word,
// which the seat's memo mostly has already (see handMemo).
inline void sortSeat(GameState& s, int seat) {
    const HandMemo& m = handMemo(s, seat);
    const int n = m.count;
    int16_t* row = s.intSortTefuda[seat];
    if (m.distinct) {
        // All thirteen slots empty first (two plain stores), then the cards
        // from the lowest set bit up: one loop whose only unpredictable
        // branch is its end.
        for (int slot = 0; slot < 13; ++slot) row[slot] = kEmpty;
        uint64_t set = m.bits;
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
