#pragma once
// The power of cards 0..52 in a trick is fixed by the lead suit and the
// trump alone (same-two and the queens against the Mighty are laid on top by
// whoever judges the trick). Every card played rebuilds the table several
// times, so the twenty usual pairs (a real lead suit; a trump or no trump)
// are laid out once here and copied.
#include <cstring>

#include "core/game_state.h"

namespace tarvello {

namespace power_detail {

struct BaseTable {
    int16_t power[4][5][53] = {};
};

constexpr int trumpColumn(int t) { return t == kNoTrump ? 4 : t; }

// Cards 0..50 count nothing, the lead suit 1..13, trumps 15..27, the Mighty
// 32, the Joker 31, the right and left bowers 30 and 29.
constexpr BaseTable makeBaseTable() {
    BaseTable b;
    for (int d = 0; d < 4; ++d)
        for (int col = 0; col < 5; ++col) {
            const int t = col == 4 ? kNoTrump : col;
            int16_t* p = b.power[d][col];
            for (int r = 0; r < 13; ++r) p[d * 13 + r] = static_cast<int16_t>(r + 1);
            if (t != kNoTrump) {
                for (int r = 0; r < 13; ++r) p[t * 13 + r] = static_cast<int16_t>(r + 15);
                p[rightBower(t)] = 30;
                p[leftBower(t)] = 29;
            }
            p[kMighty] = 32;
            p[kJoker] = 31;
        }
    return b;
}
inline constexpr BaseTable kBase = makeBaseTable();

// Under no trump the trump row, with its right bower at 74, lands on codes
// 65..77 that no card has, and the left bower on -17.
inline constexpr int16_t kNoTrumpRow[13] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 30, 25, 26, 27};

}  // namespace power_detail

// Whether the pair is one of the laid-out ones.
constexpr bool usualPowerPair(int d, int t) { return d >= 0 && d < 4 && ((t >= 0 && t < 4) || t == kNoTrump); }

// Writes the table for lead d and trump t of a usual pair, exactly the
// entries the rule writes (codes 0..52, and under no trump 65..77 and -17).
inline void writeUsualPowers(GameState& s, int d, int t) {
    using namespace power_detail;
    std::memcpy(&s.cardPower(0), kBase.power[d][trumpColumn(t)], sizeof kBase.power[d][0]);
    if (t == kNoTrump) {
        std::memcpy(&s.cardPower(t * 13), kNoTrumpRow, sizeof kNoTrumpRow);
        s.cardPower(leftBower(t)) = 29;
    }
}

}  // namespace tarvello
