#pragma once
// The table's display procedures: hand row, portraits, balloons, counts.
// They only change s.view.
#include <string_view>

#include "core/game_state.h"

namespace tarvello {

// The hand row shows seat's sorted hand; seat 5 (nobody) blanks it.
void Cardhyoji(GameState& s, int seat);
inline void hyojo(GameState& s, int seat, Expression face) {
    if (isSeat(seat)) s.view.seat[seat].expression = face;
}
void Fukidasi(GameState& s, int seat, std::string_view text);
void Silent(GameState& s, int seat);
void SilentAll(GameState& s);

// Face-card count labels lMaisu(0..6): 0..4 per seat, 5 the Napoleon's
// known side, 6 the rest. The number is kept beside its caption because the
// rules read it back.
void setMaisu(GameState& s, int label, int value);
int maisu(const GameState& s, int label);

// The design-time look of the game window, restored at every opening.
void resetTableView(GameState& s);

// Small decimal text without allocation for the counts and bids (0..99).
std::string_view smallNumber(int value);

// Default names of the five characters, by seat.
std::string_view characterName(int seat);

}  // namespace tarvello
