#pragma once
// Which card beats which: the power of every card in a trick, kept in the
// state's power table (GameState::cardPower), and the strongest card on the
// table read from it. Every judge of a trick (the trick itself, the
// computer players, the hint, the network game) goes through here.
//
// Cards 0..50 count nothing, the lead suit 1..13 by rank, trumps 15..27,
// then the left bower 29, the right bower 30, the Joker 31 and the Mighty 32.
// Same-two and the queens against the Mighty are laid on top once the cards
// of the trick are known. Under no-trump the trump row and its bowers land
// on codes no card has (65..77, 74 and -17): the table has room for them.
#include <cstring>

#include "core/fast_paths.h"
#include "core/game_state.h"

namespace tarvello {

namespace power_detail {

// Speed helper. Every card played rebuilds the table several times, and for
// the twenty usual pairs (a real lead suit; a trump or no trump) the table
// is always the same, so those are laid out once at compile time and copied
// with two block moves instead of written entry by entry. writeCardPowers
// falls back to the plain rule (writeCardPowersByRule) for every other pair,
// and the trick tests compare the two for every usual pair.
struct BaseTable {
    int16_t power[4][5][53] = {};
};

constexpr int trumpColumn(int t) { return t == kNoTrump ? 4 : t; }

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
constexpr bool usualPowerPair(int d, int t) { return d >= 0 && d < 4 && isTrump(t); }

// Copies the laid-out table for lead d and trump t of a usual pair: exactly
// the entries the rule writes (codes 0..52, and under no trump 65..77 and -17).
inline void copyUsualPowers(GameState& s, int d, int t) {
    using namespace power_detail;
    std::memcpy(&s.cardPower(0), kBase.power[d][trumpColumn(t)], sizeof kBase.power[d][0]);
    if (t == kNoTrump) {
        std::memcpy(&s.cardPower(t * 13), kNoTrumpRow, sizeof kNoTrumpRow);
        s.cardPower(leftBower(t)) = 29;
    }
}

// The trumps rank by rank from 15, then the Mighty at `top`, the Joker one
// below, the right and the left bower below that. A trick uses top 32; the
// provisional order the roles are assigned with (Yakusyoku) uses 31.
inline void writeTrumpPowers(GameState& s, int trump, int top) {
    if (isTrump(trump))
        for (int r = 0; r <= 12; ++r) s.cardPower(trump * 13 + r) = static_cast<int16_t>(r + 15);
    s.cardPower(kMighty) = static_cast<int16_t>(top);
    s.cardPower(kJoker) = static_cast<int16_t>(top - 1);
    if (isTrump(trump)) {
        s.cardPower(rightBower(trump)) = static_cast<int16_t>(top - 2);
        s.cardPower(leftBower(trump)) = static_cast<int16_t>(top - 3);
    }
}

// The table of a trick led in `lead` (4: a Joker led whose suit is not
// named yet) under `trump`, before same-two and the queens.
inline void writeCardPowersByRule(GameState& s, int lead, int trump) {
    for (int c = 0; c <= 50; ++c) s.cardPower(c) = 0;
    if (lead >= 0 && lead <= 4)
        for (int r = 0; r <= 12; ++r) s.cardPower(lead * 13 + r) = static_cast<int16_t>(r + 1);
    writeTrumpPowers(s, trump, 32);
}

// The same table, copied when it is one of the laid-out ones.
inline void writeCardPowers(GameState& s, int lead, int trump) {
    if (usualPowerPair(lead, trump)) copyUsualPowers(s, lead, trump);
    else writeCardPowersByRule(s, lead, trump);
}

// Same-two: when every card of a trick follows the lead suit (never in the
// first trick) the two of the lead suit rises over its suit, and the two of
// trump over the trumps.
inline void raiseSameTwos(GameState& s, int lead, int trump) {
    if (powerTableHolds(lead * 13)) s.cardPower(lead * 13) = 14;
    if (isTrump(trump)) s.cardPower(trump * 13) = 28;
}

// よろめき: the heart queen takes the Mighty when both fall in one trick, and
// with the option on (intRule[rule::kYoromekiGaeshi] == 0) the diamond queen
// takes her in turn (よろめき返し).
inline void applyYoromeki(GameState& s, bool mighty, bool heartQueen, bool diamondQueen) {
    if (!mighty || !heartQueen) return;
    s.cardPower(kYoromeki) = 33;
    if (s.intRule[rule::kYoromekiGaeshi] == 0 && diamondQueen) s.cardPower(kYoromekiGaeshi) = 34;
}

// Every seat's place counts.
inline constexpr unsigned kAllPlaces = 0x1F;

// The seat whose card is strongest among `count` places taken in playing
// order from `first`; on equal power the earlier place keeps the lead.
inline int strongestSeat(const GameState& s, int first, int count, unsigned places = kAllPlaces) {
    int16_t power[5];
    scans::placePowers(s, places, power);
    return scans::strongestPlace(power, first, count);
}

}  // namespace tarvello
