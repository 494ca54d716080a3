#pragma once
// Bidding: the human's bid buttons, the computer's bid from its hand
// evaluation, and the deal thrown in when a table of computers finds no bid.
#include "core/game_host.h"
#include "core/game_state.h"

namespace tarvello {

// A computer seat's answer at its turn to bid: a pass, or (count, suit)
// with suit 0..3 or 5 (no-trump).
struct BidChoice {
    bool bids = false;
    int count = 0;
    int suit = 0;
};

// Whether (count, suit) outranks the standing (C, S); suits rank club <
// diamond < heart < spade < no-trump (5).
bool isHigherBid(int count, int suit, int standingCount, int standingSuit);

// The computer's two thresholds for the standing count: above lo it bids a
// higher suit at the same count, above hi it raises by one. False for
// counts it never bids against; hi < 0 means no raise.
bool bidThresholds(int standingCount, int& lo, int& hi);

// The count a suit button would bid now: the standing count, one more when
// the suit does not outrank the standing suit.
int humanBidCount(const GameState& s, int suit);

// Shows the human's bid buttons: a suit whose bid would pass 20 face cards
// is not offered, and no-trump only when the rules allow it.
void showBidButtons(GameState& s);

// A click on bid button 0..5 in bidding, on the human's turn.
void humanBid(GameState& s, int button);

// The computer seat intJunban speaks.
void Sengen(GameState& s);

// Whether the seat to speak may make this bid now: above the standing bid,
// at most 20 face cards, and no-trump only when the rules allow it.
bool isAllowedBid(const GameState& s, int count, int suit);

// The computer seat intJunban speaks a bid it chose by other means (the
// strong level), with its character's balloon and face. A bid it may not
// make is a pass.
void SengenChosen(GameState& s, const BidChoice& choice);

// A table without a human seat where a whole round passed with no bid:
// deal again and bid again from seat 0 against 11 spades by nobody.
void redeal(GameState& s);

}  // namespace tarvello
