#pragma once
// What one seat knows of a game: the table as a person in that seat sees
// it, and nothing more. The strong computer player decides from this alone,
// never from the GameState, so it cannot look into another hand.
#include <cstdint>

#include "core/game_state.h"

namespace tarvello {

// The decision a seat is asked for.
enum class Decision : int8_t { Bid, AdjutantCard, Discards, Card };

struct SeatPlay {
    int8_t seat = 0;
    int8_t card = 0;
    bool operator==(const SeatPlay&) const = default;
};

struct Observation {
    Decision decision = Decision::Card;
    int8_t seat = 0;
    int16_t rules[15] = {};  // intRule 0..14
    uint64_t hand = 0;       // card c at bit c

    // The standing bid (count, suit, bidder; 8 = nobody yet), and after
    // bidding the contract.
    int8_t bidCount = 11;
    int8_t bidSuit = kSpade;
    int8_t bidSeat = kNobody;
    int8_t napoleon = kNoSeat;
    int8_t trump = 0;
    int8_t contract = 0;
    int16_t adjutantCard = -1;  // -1 until named

    // The kitty, known to the Napoleon only once he has taken it; the
    // discards: all three for the Napoleon, the face cards (which lie face
    // up for the first trick's winner) for everybody else.
    uint64_t kitty = 0;
    uint64_t discards = 0;
    int8_t hiddenDiscards = 0;  // discards this seat has not seen

    // Every card played, in order, trick after trick; trick k is plays
    // 5k..5k+4 and the suit it called for is leadSuit[k] (for a Joker lead,
    // the suit the leader named).
    int8_t playCount = 0;
    SeatPlay plays[50];
    int8_t leadSuit[10] = {};
    // Before the first trick is complete the places not yet played to still
    // show the last trick of the previous game; the characters look at them.
    int16_t priorTable[5] = {};

    bool operator==(const Observation&) const = default;

    int trick() const { return playCount / 5; }
    int cardsInTrick() const { return playCount % 5; }
    bool isNapoleon() const { return seat == napoleon; }
};

// The observation of `seat` for `decision` in the game s (bidding for Bid,
// the Napoleon before the kitty for AdjutantCard, after taking it for
// Discards, the seat to play for Card).
Observation observe(const GameState& s, int seat, Decision decision);

// Cards each seat has shown it cannot hold: a suit it did not follow, the
// Joker it did not give up to the Joker request card.
void shownExclusions(const Observation& o, uint64_t (&excluded)[5]);

// The seat that played the adjutant card, -1 while it is hidden.
int adjutantRevealedBy(const Observation& o);

// How many cards `seat` holds now.
int cardsHeld(const Observation& o, int seat);

}  // namespace tarvello
