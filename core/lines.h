#pragma once
// What the characters say: the reaction to a card a seat plays, and the
// winner's line for the special tricks. Every line belongs to a seat number,
// whoever plays that seat.
#include "core/game_state.h"

namespace tarvello {

// The reaction of `seat`, which has just played `card` (before the card is
// counted in intBafudaMaisu).
void Comment(GameState& s, int seat, int card);

// The winner's line after a trick won in the power category `power`
// (14 lead-suit same-two, 28 trump same-two, 33 よろめき, 34 よろめき返し);
// other categories say nothing.
void winnerLine(GameState& s, int winner, int power);

}  // namespace tarvello
