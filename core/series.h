#pragma once
// A series: the games played one after another from the menu, intRule[rule::kSeriesLength]
// of them. A length of 0 is unlimited, and so is a negative one, which only
// an edited settings file can hold.
#include "core/game_state.h"

namespace tarvello {

// The games in the series, 0 when it is unlimited.
int seriesLength(const GameState& s);

// Whether the game now ending, number intGameCount + 1, is the series' last.
bool seriesEndsWithThisGame(const GameState& s);

}  // namespace tarvello
