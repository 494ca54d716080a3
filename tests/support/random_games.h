#pragma once
// The one random-game helper: plays whole all-computer games from a seed
// through the game window's events and checks every card and every result
// (see core/game_checks.h), the record round trip included.
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace tarvello::testing {

struct RandomGames {
    int games = 100;
    uint32_t seed = 1;
    std::string time = "21:07:45";
    // Rule options to set on top of the defaults (no human seat).
    std::function<void(GameState&)> rules;
    // Save every record to this folder and load it back; empty: in memory.
    QString recordDir;
};

struct RandomGamesReport {
    int played = 0;
    int redeals = 0;
    int napoleonWins = 0;
    std::vector<std::string> failures;  // "game n: what failed", the first few
    int failedGames = 0;
};

RandomGamesReport playRandomGames(const RandomGames& options);

// The rule options' defaults with nobody at the table.
void defaultRulesNoHuman(GameState& s);

}  // namespace tarvello::testing
