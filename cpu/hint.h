#pragma once
#include <string>
#include <vector>

#include "core/game_state.h"

namespace tarvello {

// What "ぺのりの一手" says: the card the computer would play for the human
// (also stored in strConfig[8]) and the texts of the one or two message
// boxes to show, in order. No card and no boxes when it is not the human's turn.
struct HintAnswer {
    int16_t card = kEmpty;
    std::vector<std::string> messages;
};
HintAnswer Itte(GameState& s);

}  // namespace tarvello
