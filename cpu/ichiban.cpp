// How a computer player rates the trick in progress: the power of every
// card, who is winning, and whether that seat is a friend.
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

// Fills the power table and intBafudaPower and returns the seat whose card
// on the table is strongest (0 when the table is empty; ties keep the lower
// seat). A computer player judges the table by the same rules as the trick
// itself, with what it sees: the cards face up for same-two, and for the
// queens against the Mighty all five last cards, those of the previous
// trick still lying in intBafuda included.
int rateTrick(GameState& s) {
    const int d = s.intDaifudaSuit;
    const int t = s.intSengenSuit;
    writeCardPowers(s, d, t);

    // Whether every card face up is of the lead suit's thirteen codes (with
    // a Joker led and its suit not named yet, d = 4, that is the Joker).
    const unsigned places = facedUpPlaces(s);
    const bool allFollow = (places & ~scans::placesInSuit(s, d)) == 0;
    // Same-two: never in the first trick. A network game keeps its own flag.
    if (!s.bNetPlay) s.bSameSuit = s.intTurn != 0 && allFollow ? 1 : 0;
    if (s.bSameSuit && s.intTurn != 0) raiseSameTwos(s, d, t);
    // The queens only matter with the Mighty among the last cards.
    if (cpu::amongBafuda(s, kMighty))
        applyYoromeki(s, true, cpu::amongBafuda(s, kYoromeki), cpu::amongBafuda(s, kYoromekiGaeshi));

    // A network game does not look at the table at all.
    if (s.bNetPlay) {
        for (auto& p : s.intBafudaPower) p = 0;
        return 0;
    }
    // A place with no card counts power 0, and powers are never negative, so
    // it never takes the lead; nor does a later card of only equal power.
    scans::placePowers(s, places, s.intBafudaPower);
    s.intBafudaPower[5] = 0;
    return scans::strongestPlace(s.intBafudaPower, 0, 5);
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
