// A computer seat of the allied forces, against a Napoleon with or without an
// adjutant: it calls the Joker out with the request card, keeps its trumps and
// strong cards back when leading, fights the first trick hard, and keeps the
// heart Q for a Mighty it can capture.
#include "core/trick.h"
#include "cpu/card_select.h"
#include "cpu/hand_scan.h"

namespace tarvello {
namespace {

using namespace cpu;

// On the first trick the Napoleon has led and the pot may hold his discarded
// face cards: void in the lead suit, take the trick with the lowest card that
// beats the card now winning; otherwise spend the Joker on a rich pot, unless
// the lead is the Mighty or a spade calling the Mighty to the adjutant.
int16_t firstTrickFight(GameState& s, int seat, int lead, CardSet hand) {
    if (!s.bNetPlay && !holdsSuit(s, seat, lead)) {
        const int winner = ImaIchiban(s);
        // ImaIchiban rates the cards its own way; we compare on our table.
        readTrick(s);
        const Card w = s.intBafuda[winner];
        const int toBeat = w >= 0 && w <= kJoker ? s.cardPower(w) : 0;
        for (CardSet m = hand; m; m &= m - 1) {
            const int c = std::countr_zero(m);
            if (s.cardPower(c) > toBeat) return static_cast<int16_t>(c);
        }
    }
    const int napoleon = s.intNapoleon;
    const Card napoCard = isSeat(napoleon) ? s.intBafuda[napoleon] : kEmpty;
    const bool callsMighty = lead == kSpade && s.intFukukanCard == kMighty;
    if (pot(s) > 0 && napoCard != kMighty && !callsMighty && (hand & kJokerBit)) return kJoker;
    return kNone;
}

}  // namespace

int16_t RenDaifuda(GameState& s) {
    const int seat = s.intJunban;
    if (!isSeat(seat)) return 0;
    const int t = s.intSengenSuit;
    s.intDaifudaPlayer = static_cast<int16_t>(seat);
    const Card request = jokerRequestCard(s);
    if (handOf(s, seat) & cardBit(request)) return leadWith(s, request);
    if (const int16_t c = firstDealt(s, seat, plainLeads(t) & ~suitSet(t)); c != kNone) return leadWith(s, c);
    return leadPlainElseAny(s, seat, t);
}

int16_t RenCut(GameState& s, int lead) {
    const int seat = s.intJunban;
    if (!isSeat(seat)) return 0;
    const int t = s.intSengenSuit;
    const TrickRead trick = readTrick(s);
    const CardSet hand = handOf(s, seat);
    if (jokerRequested(s, hand)) return kJoker;
    if (s.intTurn == 0)
        if (const int16_t c = firstTrickFight(s, seat, lead, hand); c != kNone) return c;
    const CardSet inLead = hand & suitSet(lead);
    const CardSet leftBowerBit = cardBit(leftBower(t));

    if (holdsSuit(s, seat, lead)) {
        int16_t c = kNone;
        if (trick.partnerWins) {
            c = lowest(inLead & kFaceCards & ~kMightyBit & ~leftBowerBit);
        } else if (pot(s) >= 1) {
            // Up to the trump 2 under same-two: the bowers and the Mighty are
            // kept for tricks an allied seat cannot win otherwise.
            c = cheapestWinner(s, inLead, trick.best, 28);
        }
        if (c == kNone) c = lowest(inLead & kRankTo9);
        if (c == kNone) c = lowest(inLead);
        if (c != kNone) return c;
    }

    int16_t c = kNone;
    if (trick.partnerWins) {
        c = lowest(hand & kFaceCards & ~kMightyBit & ~suitSet(lead) & ~leftBowerBit);
    } else if (pot(s) < 1) {
        c = lowest(hand & kRankTo9);
    } else {
        c = cheapestWinner(s, hand, trick.best, 34);
        if (c == kNone) c = lowest(hand & kRankTo9);
    }
    if (c != kNone) return c;
    if (amongBafuda(s, kMighty) && (hand & cardBit(kYoromeki))) return kYoromeki;
    c = lowest(hand & ~suitSet(t) & ~leftBowerBit & ~cardBit(kYoromeki));
    if (c == kNone) c = lowest(hand & kRankTo9);
    if (c == kNone) c = lowest(hand);
    return c != kNone ? c : 0;
}

}  // namespace tarvello
