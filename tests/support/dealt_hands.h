#pragma once
// Deals laid out by hand for games played through the game window (its
// tests and tarvello-shots): which seat gets which cards, put in place as
// same-deal play does.
#include <array>
#include <vector>

#include "core/cards.h"
#include "core/game_state.h"

namespace tarvello {

using Hands = std::array<std::vector<int>, 5>;

// A strong spade hand for seat 0 and weak ones elsewhere; the kitty is the
// heart Q, heart K and spade 8.
const Hands kStrongSeat0 = {{
    {52, 51, 50, 49, 48, 47, 46, 38, 25, 12},
    {0, 1, 2, 3, 13, 14, 15, 26, 27, 39},
    {4, 5, 6, 16, 17, 18, 28, 29, 40, 41},
    {7, 8, 9, 19, 20, 21, 30, 31, 32, 42},
    {10, 11, 22, 23, 24, 33, 34, 35, 43, 44},
}};

// Seat 1 holds the spades and the Mighty; the club J (the left bower under
// spades, the card a Napoleon with the Mighty names) is with seat 3. Seat 0
// has three cards in each plain suit, so it mostly has to follow. The
// Joker lies in the kitty.
const Hands kStrongSeat1 = {{
    {0, 1, 2, 13, 14, 15, 26, 27, 28, 39},
    {51, 50, 49, 48, 47, 46, 45, 38, 25, 12},
    {3, 4, 5, 16, 17, 18, 29, 30, 31, 40},
    {9, 6, 7, 19, 20, 21, 32, 33, 34, 41},
    {8, 10, 11, 22, 23, 24, 35, 36, 42, 43},
}};

inline void prepareDeal(GameState& s, const Hands& hands) {
    for (auto& row : s.intTefuda)
        for (auto& slot : row) slot = kEmpty;
    for (auto& dealt : s.intHaifu) dealt = 0;
    for (auto& row : s.intSuitMaisu)
        for (auto& n : row) n = 0;
    for (int seat = 0; seat < 5; ++seat) {
        for (size_t k = 0; k < hands[seat].size(); ++k) {
            const int c = hands[seat][k];
            s.intTefuda[seat][k] = static_cast<int16_t>(c);
            s.intHaifu[c] = 1;
            if (c < 52) ++s.intSuitMaisu[seat][c / 13];
        }
    }
    s.intPhase = Phase::SameDeal;
}

}  // namespace tarvello
