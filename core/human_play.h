#pragma once
// What the human's clicks on the hand do while the cards are played.
#include "core/game_host.h"
#include "core/game_state.h"

#include <string_view>

namespace tarvello {

// The centre message while the suit buttons of a Joker lead are up.
inline constexpr std::string_view kJokerSuitPrompt = "ジョーカーで請求するスートを選んでください";

// Phase 8: the human's card at hand picture 0..12.
void humanPlay(GameState& s, GameHost& host, int picture);

// Phase 11: the suit named for the Joker the human leads, then the Joker.
void jokerSuitNamed(GameState& s, GameHost& host, int suit);

}  // namespace tarvello
