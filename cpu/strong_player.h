#pragma once
// The strong computer player ("つよい"): determinized Monte Carlo search.
// For each decision it deals the cards it cannot see many times over, each
// deal consistent with what its seat has observed, plays every candidate
// out to the end of the game in each deal with the characters' own choices
// for every seat, and takes the candidate with the best average result for
// its side. Bids come from the same simulation of the contract.
//
// Deals that fit the other seats' play better count for more: the
// characters play by fixed rules, so a card they played tells what they may
// hold and which side they are on. Candidates plainly behind drop out along
// the way, and the work goes to the close ones.
//
// It is deterministic: the same seed and the same observation give the same
// decision. The budget is work, counted in cards played out, so that every
// decision costs about the same whatever its number of candidates and the
// cards still to play; `playouts` gives it as whole games. The time limit is
// only a safety cap (a decision cut short by it depends on the machine's
// speed).
#include <cstdint>

#include "cpu/seat_player.h"

namespace tarvello {

struct StrongOptions {
    // About 20 ms a decision (at most about 30) on the machines we play on.
    static constexpr int kDefaultPlayouts = 3600;
    uint64_t seed = 1;
    int playouts = kDefaultPlayouts;
    // The work above takes about 30 ms at most on a quiet machine; the cap
    // keeps a decision within about 45 ms when the machine is busy with
    // something else. The game seeds each player at random anyway; the
    // simulator and the tests play without the cap (0: none), so their games
    // depend on the seed alone.
    double timeLimitMs = 45.0;
    // The chance of making a contract, in the simulation, the player needs
    // before it bids.
    double bidConfidence = 0.40;
};

class StrongPlayer : public SeatPlayer {
public:
    explicit StrongPlayer(StrongOptions options = {});

    BidChoice bid(const Observation& o) override;
    int16_t adjutantCard(const Observation& o) override;
    std::array<int16_t, 3> discards(const Observation& o) override;
    int16_t card(const Observation& o) override;

    const StrongOptions& options() const { return options_; }

private:
    StrongOptions options_;
};

}  // namespace tarvello
