#pragma once
// The searches every computer player makes over a hand. A hand is looked at
// as a set of card codes (bit c for card c, the Joker at bit 52), so "the
// lowest card of a kind" (the first one in the sorted hand, which is the
// smallest code) is the lowest bit of the hand masked by that kind. "The
// first card in deal order" still walks intTefuda, whose order is the deal's.
// kNone stands for "nothing found", since 0 is a real card (the club 2).
#include <bit>
#include <cstdint>

#include "core/game_state.h"
#include "core/hand.h"

namespace tarvello::cpu {

inline constexpr int16_t kNone = kEmpty;

using CardSet = uint64_t;

// The bit of a card 0..52; none for anything else (an empty slot is 80).
constexpr CardSet cardBit(int c) { return c >= 0 && c <= kJoker ? CardSet{1} << c : 0; }

// The thirteen codes of a suit. By the code formulas the Joker is of suit 4.
constexpr CardSet suitSet(int suit) {
    if (suit >= 0 && suit < 4) return CardSet{0x1FFF} << (13 * suit);
    return suit == 4 ? cardBit(kJoker) : 0;
}

constexpr CardSet ranksInEverySuit(int lowRank, int highRank) {
    CardSet m = 0;
    for (int suit = 0; suit < 4; ++suit)
        for (int r = lowRank; r <= highRank; ++r) m |= cardBit(suit * 13 + r);
    return m;
}

inline constexpr CardSet kAllCards = (CardSet{1} << 53) - 1;
inline constexpr CardSet kFaceCards = ranksInEverySuit(8, 12);
// Low cards: rank index at most 7 (2..9) or 8 (2..10). The Joker has rank
// index 0, so it counts as a low card wherever a rule asks for one.
inline constexpr CardSet kRankTo9 = ranksInEverySuit(0, 7) | cardBit(kJoker);
inline constexpr CardSet kRankTo10 = ranksInEverySuit(0, 8) | cardBit(kJoker);
inline constexpr CardSet kMightyBit = cardBit(kMighty);
inline constexpr CardSet kJokerBit = cardBit(kJoker);

constexpr CardSet bowers(int trump) { return cardBit(rightBower(trump)) | cardBit(leftBower(trump)); }


inline CardSet handOf(const GameState& s, int seat) { return handBits(s, seat); }

inline int16_t lowest(CardSet m) { return m ? static_cast<int16_t>(std::countr_zero(m)) : kNone; }

inline int16_t firstDealt(const GameState& s, int seat, CardSet allowed) {
    for (int slot = 0; slot < 13; ++slot) {
        const int16_t c = s.intTefuda[seat][slot];
        if (cardBit(c) & allowed) return c;
    }
    return kNone;
}

inline bool holdsSuit(const GameState& s, int seat, int suit) {
    return suit >= 0 && suit <= 5 && s.intSuitMaisu[seat][suit] > 0;
}

// Looks at all five seats' last cards, also those still lying from the
// previous trick: the players remember what they saw there.
inline bool amongBafuda(const GameState& s, int card) {
    for (int seat = 0; seat < 5; ++seat)
        if (s.intBafuda[seat] == card) return true;
    return false;
}

// The weakest of the candidates whose power is at least `from` (and at most
// `to`); among equal powers the lowest code. Reads the table of the last
// IchibanCard.
inline int16_t cheapestWinner(const GameState& s, CardSet candidates, int from, int to) {
    int16_t best = kNone;
    int bestPower = to + 1;
    for (CardSet m = candidates; m; m &= m - 1) {
        const int c = std::countr_zero(m);
        const int p = s.cardPower(c);
        if (p >= from && p < bestPower) {
            best = static_cast<int16_t>(c);
            bestPower = p;
        }
    }
    return best;
}


// The Joker-request card led and the Joker in hand: nothing else may follow.
inline bool jokerRequested(const GameState& s, CardSet hand) {
    const int leader = s.intDaifudaPlayer;
    return (hand & kJokerBit) && leader >= 0 && leader < 6 && s.intBafuda[leader] == jokerRequestCard(s);
}

inline int16_t pot(const GameState& s) { return s.intYakufuda[5]; }

// What a follow function needs to know about the trick before it chooses.
struct TrickRead {
    int16_t best;      // power of the strongest card on the table
    bool partnerWins;  // that card belongs to the asking seat's side
};
TrickRead readTrick(GameState& s);

// The cards a seat leads when nothing better suggests itself: all but the
// Mighty, the Joker and the bowers.
constexpr CardSet plainLeads(int trump) { return kAllCards & ~kMightyBit & ~kJokerBit & ~bowers(trump); }

// The lead suit is set where the card is chosen, for the play step to read.
inline int16_t leadWith(GameState& s, int16_t card, int suit) {
    s.intDaifudaSuit = static_cast<int16_t>(suit);
    return card;
}
inline int16_t leadWith(GameState& s, int16_t card) { return leadWith(s, card, card / 13); }

// Leads the seat's first plain card in deal order, else its first card of
// all; 0 for an empty hand.
inline int16_t leadPlainElseAny(GameState& s, int seat, int trump) {
    if (const int16_t c = firstDealt(s, seat, plainLeads(trump)); c != kNone) return leadWith(s, c);
    if (const int16_t c = firstDealt(s, seat, kAllCards); c != kNone) return leadWith(s, c);
    return 0;
}

}  // namespace tarvello::cpu
