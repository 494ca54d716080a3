#pragma once
#include "core/game_state.h"

namespace tarvello {

// What the main menu clears every time it is shown: the game and the series
// around it start afresh. Settings and the results counters stay.
void MenuReset(GameState& s);

// What "次の試合" clears between the games of a series: the menu's reset
// without its series part (the game counter, intSupport, intHyoka and the
// table cards of seats 0..3 stay).
void NextGameReset(GameState& s);

}  // namespace tarvello
