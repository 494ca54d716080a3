#pragma once
// Speed helpers: the scans of a hand and of the table that every card played
// goes through several times, and the deal's draws, each in two forms that
// give the same answers. The plain forms (plain_paths) say what is worked
// out. The fast forms (fast_paths) work out the same with compares and masks
// instead of a jump on each card: where a card lies in the deal order, how
// many slots are empty already, which places hold a card, which of them is
// winning and whether a drawn card was dealt before change with every card,
// so the processor guesses such jumps wrong about as often as right.
//
// What they buy: BM_WholeGame plays about 75% more games a second with the
// fast forms than with the plain ones (104k against 60k, medians of five,
// `taskset -c 1 build/tarvello_bench --benchmark_filter=Whole
// --benchmark_repetitions=5`, the two builds run one after the other).
//
// The game calls them as scans::...; a build with -DTARVELLO_PLAIN_PATHS=ON
// takes the plain forms instead, and tests/core/fast_paths_test.cpp checks
// that both forms agree over many hands and tables.
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/game_state.h"

namespace tarvello {

namespace plain_paths {

// The cards of a row of thirteen slots as bits (card c at bit c); a slot
// holding no card (80, or anything else outside 0..52) adds no bit.
inline uint64_t cardsOfRow(const int16_t (&row)[13]) {
    uint64_t bits = 0;
    for (int16_t c : row)
        if (c >= 0 && c <= 52) bits |= uint64_t{1} << c;
    return bits;
}

// The first slot holding `card`, or -1.
inline int slotOf(const int16_t (&row)[13], int card) {
    for (int slot = 0; slot < 13; ++slot)
        if (row[slot] == card) return slot;
    return -1;
}

// The cards of `row` in ascending code ending at `topSlot` of `sorted`, the
// other slots empty; the lowest cards drop out when they do not fit. A card
// held twice is kept twice.
inline void sortRow(const int16_t (&row)[13], int16_t (&sorted)[13], int topSlot) {
    int16_t cards[13];
    int n = 0;
    for (int16_t c : row) {
        if (c < 0 || c > 52) continue;
        int at = n++;
        for (; at > 0 && cards[at - 1] > c; --at) cards[at] = cards[at - 1];
        cards[at] = c;
    }
    for (auto& slot : sorted) slot = kEmpty;
    for (int i = n - 1, slot = topSlot; i >= 0 && slot >= 0; --i, --slot) sorted[slot] = cards[i];
}

// The places 0..4 whose card is one of the thirteen codes of `suit` (with
// suit 4, the Joker), a bit per place.
inline unsigned placesInSuit(const GameState& s, int suit) {
    unsigned places = 0;
    for (int seat = 0; seat < 5; ++seat) {
        const int c = s.intBafuda[seat];
        if (c >= suit * 13 && c < suit * 13 + 13) places |= 1u << seat;
    }
    return places;
}

// The power of the card at each place 0..4 in `places` (a bit per place)
// into power[0..4]; 0 at the other places and for a code the power table has
// no entry for.
inline void placePowers(const GameState& s, unsigned places, int16_t* power) {
    for (int seat = 0; seat < 5; ++seat) {
        const int c = s.intBafuda[seat];
        power[seat] = (places >> seat & 1u) && powerTableHolds(c) ? s.cardPower(c) : 0;
    }
}

// The place of the highest of `count` powers taken in playing order from
// place `first`; on equal power the earlier place.
inline int strongestPlace(const int16_t* power, int first, int count) {
    int winner = first;
    int best = -1;
    for (int k = 0; k < count; ++k) {
        const int seat = (first + k) % 5;
        if (power[seat] > best) {
            winner = seat;
            best = power[seat];
        }
    }
    return winner;
}

// Deals `count` cards into hand[0..count-1]: each is drawn until one not
// yet marked in dealt[] comes, and is marked.
template <class Draw>
void fillHand(int16_t* hand, int count, int16_t* dealt, Draw draw) {
    for (int slot = 0; slot < count; ++slot) {
        int c;
        do {
            c = draw();
        } while (dealt[c] != 0);
        hand[slot] = static_cast<int16_t>(c);
        dealt[c] = 1;
    }
}

}  // namespace plain_paths

namespace fast_paths {

// The bit of a card 0..52, none for anything else.
constexpr uint64_t cardBit(int16_t c) {
    const auto code = static_cast<uint16_t>(c);
    return static_cast<uint64_t>(code <= 52u) << (code & 63u);
}

inline uint64_t cardsOfRow(const int16_t (&row)[13]) {
    uint64_t bits = 0;
    for (int16_t c : row) bits |= cardBit(c);
    return bits;
}

// All thirteen slots compared at once, as two vectors of eight (slots 0..7
// and 5..12); the lowest matching slot comes from the mask of matches.
inline int slotOf(const int16_t (&row)[13], int card) {
#if defined(__SSE2__)
    if (card < INT16_MIN || card > INT16_MAX) return -1;
    __m128i first;
    __m128i last;
    std::memcpy(&first, &row[0], sizeof first);
    std::memcpy(&last, &row[5], sizeof last);
    const __m128i wanted = _mm_set1_epi16(static_cast<int16_t>(card));
    // Two mask bits per slot; slot k of the second vector is slot k + 5.
    const unsigned firstBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(first, wanted)));
    const unsigned lastBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(last, wanted)));
    const unsigned bits = firstBits | lastBits << 10;
    return bits != 0 ? std::countr_zero(bits) / 2 : -1;
#else
    return plain_paths::slotOf(row, card);
#endif
}

// At most thirteen distinct cards sort themselves as the set bits of their
// bit set, read from the lowest up. A card twice in the row (no game leaves
// one) and a top slot other than 12 (only the whole table's sort asks for
// one) go to the plain form.
inline void sortRow(const int16_t (&row)[13], int16_t (&sorted)[13], int topSlot) {
    uint64_t bits = 0;
    uint64_t twice = 0;
    int n = 0;
    for (int16_t c : row) {
        const uint64_t bit = cardBit(c);
        twice |= bits & bit;
        bits |= bit;
        n += bit != 0;
    }
    if (twice != 0 || topSlot != 12) {
        plain_paths::sortRow(row, sorted, topSlot);
        return;
    }
    for (auto& slot : sorted) slot = kEmpty;
    for (int slot = 13 - n; bits != 0; bits &= bits - 1) sorted[slot++] = static_cast<int16_t>(std::countr_zero(bits));
}

// One unsigned compare tells whether c - 13 suit is 0..12.
inline unsigned placesInSuit(const GameState& s, int suit) {
    unsigned places = 0;
    for (int seat = 0; seat < 5; ++seat)
        places |= static_cast<unsigned>(static_cast<unsigned>(s.intBafuda[seat] - suit * 13) < 13u) << seat;
    return places;
}

// A place that does not count reads the entry of code 0 and masks it to 0.
inline void placePowers(const GameState& s, unsigned places, int16_t* power) {
    for (int seat = 0; seat < 5; ++seat) {
        const int c = s.intBafuda[seat];
        const int mask = -static_cast<int>((places >> seat & 1u) & powerTableHolds(c));
        power[seat] = static_cast<int16_t>(s.cardPower(c & mask) & mask);
    }
}

// Always five rounds, so that how many places count is no jump either; a
// place past `count` reads as no card at all.
inline int strongestPlace(const int16_t* power, int first, int count) {
    int winner = first;
    int best = -1;
    for (int k = 0; k < 5; ++k) {
        const int seat = (first + k) % 5;
        const int p = k < count ? power[seat] : -1;
        winner = p > best ? seat : winner;
        best = p > best ? p : best;
    }
    return winner;
}

// Whether a draw is refused is a coin toss late in the deal, so nothing
// jumps on it: every card drawn is written and marked, and the slot moves on
// by 0 or 1 (a refused card is overwritten by the next draw).
template <class Draw>
void fillHand(int16_t* hand, int count, int16_t* dealt, Draw draw) {
    for (int slot = 0; slot < count;) {
        const int c = draw();
        const int fresh = dealt[c] == 0;
        hand[slot] = static_cast<int16_t>(c);
        dealt[c] = 1;
        slot += fresh;
    }
}

}  // namespace fast_paths

#if defined(TARVELLO_PLAIN_PATHS) && TARVELLO_PLAIN_PATHS
namespace scans = plain_paths;
#else
namespace scans = fast_paths;
#endif

}  // namespace tarvello
