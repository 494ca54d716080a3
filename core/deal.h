#pragma once
#include "core/game_state.h"

namespace tarvello {

// Deals cards 0..highCard into seats 0..lastSeat, handSize each; the cards
// left over are the kitty, written in ascending order into intFu row 11.
// The game always calls Haifu(s, 52, 10, 4).
void Haifu(GameState& s, int highCard = 52, int handSize = 10, int lastSeat = 4);

// Rebuilds intSortTefuda: each seat's cards in ascending code ending at
// topSlot, empty slots at the low end (clubs, diamonds, hearts, spades,
// Joker from left to right).
void SortTefuda(GameState& s, int topSlot = 12);

// The deal's multiplier from the captured time text: highCard + hh + 10 mm + 100 ss.
int dealMultiplier(const std::string& timeText, int highCard = 52);

}  // namespace tarvello
