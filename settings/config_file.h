#pragma once
// "config.dat": the player's name, the rule options, the scoring points, the
// seat, the speed and the series length, one Shift_JIS line with CR LF.
#include <QString>

#include "core/game_state.h"

namespace tarvello {

// What the game window does each time it opens: stores the path in
// strConfig[9], reads the file (name, intRule 0..11, the speed into
// intInterval, intRule 13 and 14), applying the defaults on any failure,
// then sets intPlayerSeat from intRule[11].
void LoadConfigForGame(GameState& s, const QString& path);

}  // namespace tarvello
