#pragma once
// The previous network game as its record window shows and saves it.
#include <optional>

#include "net/net_game.h"
#include "records/npf_file.h"

namespace tarvello::net {

struct PreviousNetGame {
    // The record file's seventy values. A Joker that led calling a suit is
    // kept as 52 + that suit in the table's record; here it is the Joker,
    // 52, in every cell.
    NpfRecord record;
    int16_t bids[50] = {};       // the first fifty bids in order, 0 a pass
    int16_t faceCards[5] = {};   // face cards each seat won
};

// Nullopt until a game has ended at this table.
std::optional<PreviousNetGame> previousGame(const TableGame& n);

}  // namespace tarvello::net
