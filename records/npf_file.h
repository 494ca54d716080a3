#pragma once
// The record file (.npf): one line of seventy comma-separated numbers.
#include <QString>

#include "core/game_state.h"

namespace tarvello {

// Writes the finished game of s (intFu, intTurnWinner and the contract).
// Replaces the file atomically; false when the write fails.
bool FuSave(const GameState& s, const QString& path);

// Reads a record into s. On any failure (missing, short, not numeric, a
// value out of range) returns false and leaves s exactly as it was.
bool FuLoad(GameState& s, const QString& path);

// Whether the loaded record knows the kitty (records typed in do not).
bool FuHasYamafuda(const GameState& s);

}  // namespace tarvello
