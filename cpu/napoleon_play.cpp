// The computer Napoleon (also when he plays alone): strong leads into a first
// trick that carries face cards from his discards, trumps drawn while he holds
// more than a third of those out, and tricks with face cards taken as cheaply
// as possible.
#include "cpu/card_select.h"
#include "cpu/hand_scan.h"

namespace tarvello {
namespace {

using namespace cpu;

// A first trick that already carries face cards (his own discards) is worth
// opening with an ace that cannot be beaten while the Joker sits with his side.
int16_t firstTrickLead(GameState& s, CardSet hand) {
    const int t = s.intSengenSuit;
    if (pot(s) <= 0) {
        constexpr Card kClub4 = 2;
        if (hand & cardBit(kClub4)) return leadWith(s, kClub4, kClub);
        return kNone;
    }
    const bool jokerOnSide = (hand & kJokerBit) || s.intFukukanCard == kJoker;
    if (jokerOnSide && t != kNoTrump) {
        // With the left bower in hand, the ace of its suit is the top of a
        // suit nobody can trump cheaply.
        const Card leftAce = static_cast<Card>(51 - 13 * t);
        if ((hand & cardBit(leftBower(t))) && (hand & cardBit(leftAce))) return leadWith(s, leftAce);
    }
    if (jokerOnSide)
        for (int suit = 0; suit < 4; ++suit) {
            const Card ace = cardOf(suit, 12);
            if (suit != t && (hand & cardBit(ace))) return leadWith(s, ace, suit);
        }
    if (s.intFukukanCard == kMighty) {
        // Call the Mighty out of the adjutant with a small spade (3 to Q).
        constexpr CardSet kCallers = suitSet(kSpade) & ~cardBit(39) & ~cardBit(50) & ~kMightyBit;
        if (const int16_t c = lowest(hand & kCallers); c != kNone) return leadWith(s, c, kSpade);
    }
    if (hand & kMightyBit) return leadWith(s, kMighty, kSpade);
    // The play step names the suit a Joker lead calls for.
    if (hand & kJokerBit) return leadWith(s, kJoker, t);
    return kNone;
}

int16_t drawTrumps(GameState& s, int seat, CardSet hand) {
    const int t = s.intSengenSuit;
    if (t < 0 || t > 3) return kNone;
    const int mine = s.intSuitMaisu[seat][t];
    int out = -mine;
    for (int other = 0; other < 5; ++other) out += s.intSuitMaisu[other][t];
    if (out == 1 && (hand & cardBit(rightBower(t)))) return leadWith(s, rightBower(t), t);
    if (out > 0 && 3 * mine > out) {
        const CardSet trumps = hand & suitSet(t);
        int16_t c = lowest(trumps & kRankTo10);
        if (c == kNone) c = lowest(trumps);
        if (c != kNone) return leadWith(s, c, t);
    }
    return kNone;
}

}  // namespace

int16_t NapoDaifuda(GameState& s) {
    const int seat = s.intJunban;
    if (!isSeat(seat)) return 0;
    const CardSet hand = handOf(s, seat);
    s.intDaifudaPlayer = static_cast<int16_t>(seat);
    if (s.intTurn == 0)
        if (const int16_t c = firstTrickLead(s, hand); c != kNone) return c;
    if (const int16_t c = drawTrumps(s, seat, hand); c != kNone) return c;
    return leadPlainElseAny(s, seat, s.intSengenSuit);
}

int16_t NapoCut(GameState& s, int lead) {
    const int seat = s.intJunban;
    if (!isSeat(seat)) return 0;
    const int t = s.intSengenSuit;
    const TrickRead trick = readTrick(s);
    const CardSet hand = handOf(s, seat);
    if (jokerRequested(s, hand)) return kJoker;
    const CardSet inLead = hand & suitSet(lead);
    const CardSet notGiven = ~kMightyBit & ~cardBit(leftBower(t));

    if (holdsSuit(s, seat, lead)) {
        int16_t c = kNone;
        if (trick.partnerWins) {
            c = lowest(inLead & kFaceCards & notGiven);
        } else if (pot(s) < 1) {
            c = lowest(inLead & kRankTo10);
        } else {
            // A Mighty played now would fall to the heart Q already seen on
            // the table; he looks for another way to take the trick.
            const CardSet keptBack = amongBafuda(s, kYoromeki) ? kMightyBit : 0;
            c = cheapestWinner(s, inLead & ~keptBack, trick.best, 34);
            if (c == kNone) c = lowest(inLead & kRankTo10);
        }
        if (c != kNone) return c;
    }
    if (pot(s) >= 2 && !amongBafuda(s, kMighty) && (hand & kJokerBit)) return kJoker;
    if (inLead) return lowest(inLead);

    int16_t c = kNone;
    if (trick.partnerWins) {
        c = lowest(hand & kFaceCards & notGiven & ~suitSet(lead));
    } else if (pot(s) < 1) {
        c = lowest(hand & kRankTo10);
    } else {
        c = cheapestWinner(s, hand, trick.best, 34);
        if (c == kNone) c = lowest(hand & kRankTo10);
    }
    if (c != kNone) return c;
    c = lowest(hand);
    return c != kNone ? c : 0;
}

}  // namespace tarvello
