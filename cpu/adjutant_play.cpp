// The computer adjutant, hidden or revealed: he leads trumps while he has any,
// answers the Napoleon's first-trick lead with the card that named him, and
// feeds face cards to the Napoleon when the Napoleon is winning.
#include "cpu/card_select.h"
#include "cpu/hand_scan.h"

namespace tarvello {
namespace {

using namespace cpu;

// On the first trick the Napoleon has led. If he called for the Mighty with a
// spade, or the pot is rich and his lead cannot hold it alone, the card that
// named the adjutant goes in.
int16_t firstTrickAnswer(const GameState& s, CardSet hand) {
    const int napoleon = s.intNapoleon;
    if (!isSeat(napoleon)) return kNone;
    const int t = s.intSengenSuit;
    const Card napoCard = s.intBafuda[napoleon];
    if (pot(s) > 0 && napoCard >= 39 && napoCard <= 51 && s.intFukukanCard == kMighty && (hand & kMightyBit))
        return kMighty;
    const bool napoCardHolds = (cardBit(napoCard) & bowers(t)) || napoCard == 50 || napoCard % 13 == 12;
    if (s.intFukukanCard == kJoker && pot(s) >= 2 && !napoCardHolds && (hand & kJokerBit)) return kJoker;
    return kNone;
}

}  // namespace

int16_t FukuDaifuda(GameState& s) {
    const int seat = s.intJunban;
    if (!isSeat(seat)) return 0;
    const int t = s.intSengenSuit;
    s.intDaifudaPlayer = static_cast<int16_t>(seat);
    // The printed trump suit: the right bower and, under spades, the Mighty
    // lead as trumps; the left bower is of another suit.
    if (const int16_t c = firstDealt(s, seat, suitSet(t)); c != kNone) return leadWith(s, c, t);
    return leadPlainElseAny(s, seat, t);
}

int16_t FukuCut(GameState& s, int lead) {
    const int seat = s.intJunban;
    if (!isSeat(seat)) return 0;
    const int t = s.intSengenSuit;
    const TrickRead trick = readTrick(s);
    const CardSet hand = handOf(s, seat);
    if (jokerRequested(s, hand)) return kJoker;
    if (s.intTurn == 0)
        if (const int16_t c = firstTrickAnswer(s, hand); c != kNone) return c;
    const CardSet inLead = hand & suitSet(lead);
    // He only wins a trick outright, never ties the card already winning.
    const int beat = trick.best + 1;

    if (holdsSuit(s, seat, lead)) {
        int16_t c = kNone;
        if (trick.partnerWins) {
            c = lowest(inLead & kFaceCards & ~kMightyBit & ~bowers(t));
        } else if (pot(s) < 1) {
            c = lowest(inLead & kRankTo9);
        } else {
            c = cheapestWinner(s, inLead, beat, 34);
            if (c == kNone) c = lowest(inLead & kRankTo9);
        }
        if (c != kNone) return c;
    }
    if (pot(s) >= 2 && !amongBafuda(s, kMighty) && s.intIchiban != s.intNapoleon && (hand & kJokerBit))
        return kJoker;
    if (inLead) return lowest(inLead);

    int16_t c = kNone;
    if (trick.partnerWins) {
        c = lowest(hand & kFaceCards & ~kMightyBit & ~suitSet(lead) & ~cardBit(leftBower(t)));
    } else if (pot(s) < 1) {
        c = lowest(hand & kRankTo9);
    } else {
        c = cheapestWinner(s, hand, beat, 34);
        if (c == kNone) c = lowest(hand & kRankTo9);
    }
    if (c != kNone) return c;
    c = lowest(hand);
    return c != kNone ? c : 0;
}

}  // namespace tarvello
