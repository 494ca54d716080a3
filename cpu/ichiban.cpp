// How a computer player rates the trick in progress: the power of every
// card, who is winning, and whether that seat is a friend.
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "core/power_table.h"
#include "cpu/card_select.h"
#include "cpu/hand_scan.h"

namespace tarvello {
namespace {

// The places a player sees a card at: a bit per seat whose card is face up.
// intBafuda still holds the previous trick's cards at the others.
unsigned facedUpPlaces(const GameState& s) {
    unsigned places = 0;
    for (int seat = 0; seat < 5; ++seat) places |= static_cast<unsigned>(s.view.seat[seat].table != kPicBlank) << seat;
    return places;
}

// Speed helper: the power of each place as powerAt gives it and the seat
// strongestSeat(s, 0, 5, places) names, worked out without a jump on the
// cards. Which places hold a card changes with every card played, so the
// plain loops mispredict; this one runs for every computer card (measured:
// about 15% more games a second in BM_WholeGame). The plain form is
//     for (seat) intBafudaPower[seat] = powerAt(s, seat, places);
//     return strongestSeat(s, 0, 5, places);
int rateSeenPlaces(GameState& s, TrickRatingMemo& m, unsigned places) {
    int w = 0;
    int best = 0;
    for (int seat = 0; seat < 5; ++seat) {
        const int16_t c = s.intBafuda[seat];
        const bool counts = (places >> seat & 1u) & powerTableHolds(c);
        const int mask = -static_cast<int>(counts);  // all ones when the card counts
        const int p = std::as_const(s).cardPower(c & mask) & mask;
        s.intBafudaPower[seat] = m.bafudaPower[seat] = static_cast<int16_t>(p);
        w = p > best ? seat : w;
        best = p > best ? p : best;
    }
    return w;
}

// Fills the power table and intBafudaPower (and the memo's copy of the
// latter) and returns the seat whose card on the table is strongest (0 when
// the table is empty; ties keep the lower seat). A computer player judges
// the table by the same rules as the trick itself, with what it sees: the
// cards face up for same-two, and for the queens against the Mighty all five
// last cards, those of the previous trick still lying in intBafuda included.
int rateTrickFresh(GameState& s, TrickRatingMemo& m) {
    const int d = s.intDaifudaSuit;
    const int t = s.intSengenSuit;
    writeCardPowers(s, d, t);

    // Whether every card face up is of the lead suit's thirteen codes (with
    // a Joker led and its suit not named yet, d = 4, that is the Joker).
    const unsigned places = facedUpPlaces(s);
    bool allFollow = true;
    for (int seat = 0; seat < 5; ++seat) {
        const bool follows = static_cast<unsigned>(s.intBafuda[seat] - d * 13) < 13u;
        allFollow &= !(places >> seat & 1u) | follows;
    }
    // Same-two: never in the first trick. A network game keeps its own flag.
    if (!s.bNetPlay) s.bSameSuit = s.intTurn != 0 && allFollow ? 1 : 0;
    if (s.bSameSuit && s.intTurn != 0) raiseSameTwos(s, d, t);
    applyYoromeki(s, cpu::amongBafuda(s, kMighty), cpu::amongBafuda(s, kYoromeki),
                  cpu::amongBafuda(s, kYoromekiGaeshi));

    // A network game does not look at the table at all.
    if (s.bNetPlay) {
        for (int seat = 0; seat < 6; ++seat) s.intBafudaPower[seat] = m.bafudaPower[seat] = 0;
        return 0;
    }
    // A place with no card counts power 0, and powers are never negative, so
    // it never takes the lead; nor does a later card of only equal power.
    s.intBafudaPower[5] = m.bafudaPower[5] = 0;
    return rateSeenPlaces(s, m, places);
}

// Whether the memo was made from exactly what the rating would read now.
// The cards come first: every other rating follows a new card and fails there.
bool memoHolds(const GameState& s, const TrickRatingMemo& m) {
    if (!m.valid || std::memcmp(m.bafuda, s.intBafuda, sizeof m.bafuda) != 0) return false;
    if (m.lead != s.intDaifudaSuit || m.trump != s.intSengenSuit || m.turn != s.intTurn ||
        m.rule1 != s.intRule[rule::kYoromekiGaeshi] || m.netPlay != s.bNetPlay || (s.bNetPlay && m.netSameSuit != s.bSameSuit))
        return false;
    for (int seat = 0; seat < 5; ++seat)
        if (m.table[seat] != s.view.seat[seat].table) return false;
    return m.powerWrites == s.powerWrites;
}

// rateTrickFresh, or its last result copied back when nothing it reads has
// changed since. The power table is part of what it reads: the rating
// leaves entries outside the rows it writes as they were, and ImaIchiban,
// BuildCardPower and TurnSyohai rebuild the table in between. So the memo
// counts only while the table is still exactly what the rating left (no
// cardPower() access since); then working it out again would write the very
// same values everywhere.
int rateTrick(GameState& s) {
    TrickRatingMemo& m = s.trickMemo;
    static_assert(sizeof m.bafudaPower == sizeof s.intBafudaPower);
    if (memoHolds(s, m)) {
        std::memcpy(s.intBafudaPower, m.bafudaPower, sizeof m.bafudaPower);
        s.bSameSuit = m.sameSuit;
        return m.winner;
    }
    m.valid = true;
    std::memcpy(m.bafuda, s.intBafuda, sizeof m.bafuda);
    for (int seat = 0; seat < 5; ++seat) m.table[seat] = s.view.seat[seat].table;
    m.lead = s.intDaifudaSuit;
    m.trump = s.intSengenSuit;
    m.turn = s.intTurn;
    m.rule1 = s.intRule[rule::kYoromekiGaeshi];
    m.netPlay = s.bNetPlay;
    m.netSameSuit = s.bSameSuit;
    const int w = rateTrickFresh(s, m);
    m.powerWrites = s.powerWrites;
    m.sameSuit = s.bSameSuit;
    m.winner = static_cast<int16_t>(w);
    return w;
}

// The adjutant knows the Napoleon from the start; everybody else goes by the
// cyan marks on the role labels, so an allied seat takes the hidden adjutant
// for a friend until he shows himself.
bool sameSide(const GameState& s, int asker, int winner) {
    if (s.bNetPlay) return false;
    const int askerSide = sideOf(s.intYakusyoku[asker]);
    if (askerSide == 1) return sideOf(s.intYakusyoku[winner]) == 2;
    return s.view.seat[winner].roleCyan == s.view.seat[asker].roleCyan;
}

}  // namespace

namespace cpu {
TrickRead readTrick(GameState& s) {
    const int w = rateTrick(s);
    const int asker = s.intJunban;
    const bool friendly = isSeat(asker) && sameSide(s, asker, w);
    return {s.intBafudaPower[w], friendly};
}
}  // namespace cpu

int16_t IchibanCard(GameState& s) { return s.intBafudaPower[rateTrick(s)]; }

bool partnerWinsTrick(GameState& s) { return cpu::readTrick(s).partnerWins; }

int16_t intDare(const GameState& s, int card) {
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 13; ++slot)
            if (s.intTefuda[seat][slot] == card) return static_cast<int16_t>(seat);
    return 0;
}

}  // namespace tarvello
