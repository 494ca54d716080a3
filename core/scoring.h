#pragma once
// Face cards won, the running totals, the result of the game and the
// per-seat statistics of the series (intHyoka).
#include "core/game_host.h"
#include "core/game_state.h"

namespace tarvello {

// intHyoka items 2 and 3 of a trick won by w.
void trickStatistics(GameState& s, int w);

// Phase 10: the trick goes to its winner; after the tenth, the result.
void collectTrick(GameState& s, GameHost& host);

// The result of a finished game: centre message, statistics items 4..7,
// the music, then the record window.
void endOfGame(GameState& s, GameHost& host);

}  // namespace tarvello
