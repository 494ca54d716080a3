/*
 * Builds what one seat may know of a game from the full GameState, then reads back what play has
 * shown. observe picks the hand, bid, contract, kitty and discards by the decision asked for, and
 * through observePlays lists every card in the order it fell. shownExclusions, adjutantRevealedBy
 * and cardsHeld then work from that plays list alone, where trick k is entries 5k..5k+4 and the
 * first entry of each group is its leader's card.
 */
#include "cpu/observation.h"

#include "core/hand.h"
#include "cpu/hand_scan.h"

namespace tarvello {

namespace {

using cpu::cardBit;

// Only the first ten slots, the hand as dealt, before any kitty card joins it; observe uses this
// for the bid and the adjutant card, which come before the kitty is taken.
uint64_t dealtBits(const GameState& s, int seat) {
    uint64_t bits = 0;
    for (int slot = 0; slot < 10; ++slot) bits |= cardBit(s.intTefuda[seat][slot]);
    return bits;
}

void addPlay(Observation& o, int seat, int card) {
    // Ten tricks of five fill the fifty entries, so a play past that is dropped instead of being
    // written beyond the array.
    if (o.playCount >= 50) return;
    o.plays[o.playCount].seat = static_cast<int8_t>(seat);
    o.plays[o.playCount].card = static_cast<int8_t>(card);
    ++o.playCount;
}

int leaderOf(const GameState& s, int trick) {
    // The Napoleon leads the first trick; each later trick is led by the winner of the one before.
    return trick == 0 ? s.intNapoleon : s.intTurnWinner[trick - 1];
}

// Every card played so far, trick by trick, and the suit each trick called for.
void observePlays(Observation& o, const GameState& s) {
    // Completed tricks only, at most ten; each is stored in play order, going round the seats from
    // its leader.
    const int done = s.intTurn < 10 ? s.intTurn : 10;
    for (int k = 0; k < done; ++k) {
        const int leader = leaderOf(s, k);
        if (!isSeat(leader)) return;
        for (int i = 0; i < 5; ++i) {
            const int seat = (leader + i) % 5;
            addPlay(o, seat, s.intFu[k][seat]);
        }
        o.leadSuit[k] = static_cast<int8_t>(s.trickLeadSuit[k]);
    }
    // The trick in progress comes next, its intBafudaMaisu cards again from its leader, and its
    // lead suit goes into the next leadSuit entry.
    if (done >= 10 || s.intBafudaMaisu <= 0) return;
    const int leader = s.intDaifudaPlayer;
    if (!isSeat(leader)) return;
    for (int i = 0; i < s.intBafudaMaisu && i < 5; ++i) {
        const int seat = (leader + i) % 5;
        addPlay(o, seat, s.intBafuda[seat]);
    }
    o.leadSuit[done] = static_cast<int8_t>(s.intDaifudaSuit);
}

}  // namespace

Observation observe(const GameState& s, int seat, Decision decision) {
    Observation o;
    o.decision = decision;
    o.seat = static_cast<int8_t>(seat);
    for (int i = 0; i < 15; ++i) o.rules[i] = s.intRule[i];
    const bool beforeKitty = decision == Decision::Bid || decision == Decision::AdjutantCard;
    o.hand = beforeKitty ? dealtBits(s, seat) : handBits(s, seat);
    o.bidCount = static_cast<int8_t>(s.intSengenMaisu);
    o.bidSuit = static_cast<int8_t>(s.intSengenSuit);
    o.bidSeat = static_cast<int8_t>(s.intSengenSeat);
    if (decision != Decision::Bid) {
        o.napoleon = static_cast<int8_t>(s.intNapoleon);
        o.trump = static_cast<int8_t>(s.intSengenSuit);
        o.contract = static_cast<int8_t>(s.intSengenMaisu);
    }
    if (decision == Decision::Discards || decision == Decision::Card) o.adjutantCard = s.intFukukanCard;
    if (decision == Decision::Discards) {
        for (int k = 0; k < 3; ++k) o.kitty |= cardBit(s.intFu[kFuKitty][k]);
    }
    if (decision == Decision::Card) {
        if (o.isNapoleon()) {
            for (int k = 0; k < 3; ++k) o.kitty |= cardBit(s.intFu[kFuKitty][k]);
        }
        for (int k = 0; k < 3; ++k) {
            const int c = s.intFu[kFuDiscards][k];
            // Other seats see only the face-card discards; hiddenDiscards counts the rest, e.g.
            // one face card among three gives 2.
            if (o.isNapoleon() || isFaceCard(static_cast<Card>(c))) o.discards |= cardBit(c);
        }
        o.hiddenDiscards = static_cast<int8_t>(3 - hand_detail::bitCount(o.discards));
        observePlays(o, s);
    }
    // The places of the first trick not yet played to still show the last
    // trick of the game before.
    if (o.trick() == 0) {
        uint64_t played = 0;
        // Seat p is bit p, so a seat still to play in the first trick is a clear bit and keeps the
        // card it showed before.
        for (int i = 0; i < o.playCount; ++i) played |= uint64_t{1} << o.plays[i].seat;
        for (int p = 0; p < 5; ++p)
            if (!(played >> p & 1)) o.priorTable[p] = s.intBafuda[p];
    }
    return o;
}

void shownExclusions(const Observation& o, uint64_t (&excluded)[5]) {
    for (auto& e : excluded) e = 0;
    const int request = jokerRequestCard(o.rules[rule::kJokerRequest]);
    for (int first = 0; first < o.playCount; first += 5) {
        const int suit = o.leadSuit[first / 5];
        // The leader's card, the first of each group of five, is checked against the request card
        // the rules name.
        const bool requested = o.plays[first].card == request;
        // For a heart lead (suit 2), a follower playing the club 5 (code 3, suit 0) is marked void
        // in hearts, codes 26 to 38.
        for (int i = first + 1; i < first + 5 && i < o.playCount; ++i) {
            const SeatPlay& p = o.plays[i];
            if (!isSeat(p.seat) || p.card == kJoker) continue;
            // The Joker may always be played, so only another card shows
            // a void; and only the Joker answers its request card.
            if (p.card / 13 != suit) excluded[p.seat] |= cpu::suitSet(suit);
            if (requested) excluded[p.seat] |= cardBit(kJoker);
        }
    }
}

int adjutantRevealedBy(const Observation& o) {
    for (int i = 0; i < o.playCount; ++i)
        if (o.plays[i].card == o.adjutantCard) return o.plays[i].seat;
    return -1;
}

int cardsHeld(const Observation& o, int seat) {
    switch (o.decision) {
    case Decision::Bid:
    case Decision::AdjutantCard: return 10;
    case Decision::Discards: return seat == o.napoleon ? 13 : 10;
    case Decision::Card: break;
    }
    // During play, each entry of plays by the seat takes one card off ten, e.g. two played gives
    // 8. The Napoleon also starts from ten, since he has put three of his thirteen away as
    // discards.
    int played = 0;
    for (int i = 0; i < o.playCount; ++i) played += o.plays[i].seat == seat;
    return 10 - played;
}

}  // namespace tarvello
