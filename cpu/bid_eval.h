#pragma once
#include "core/game_state.h"

namespace tarvello {

// Scores every seat's ten dealt cards for each candidate trump (columns 0..3
// the suits, 4 no-trump) into intCpuParam, with each character's temperament.
// Runs after the deal, before the first computer bid.
void SengenTensu(GameState& s);

}  // namespace tarvello
