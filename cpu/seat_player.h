#pragma once
// A computer seat that makes its own decisions in place of the characters'
// fixed rules (the "つよい" level). It is handed the seat's observation and
// nothing else, so it plays with what a person in that seat could know.
// The engine asks it through GameState::seatPlayers and checks every answer.
#include <array>

#include "core/bidding.h"
#include "cpu/observation.h"

namespace tarvello {

class SeatPlayer {
public:
    virtual ~SeatPlayer() = default;
    // The seat's turn to bid: a bid above the standing one, or a pass.
    virtual BidChoice bid(const Observation& o) = 0;
    // The Napoleon names the adjutant card from his ten dealt cards.
    virtual int16_t adjutantCard(const Observation& o) = 0;
    // The Napoleon, holding thirteen cards, lays three aside.
    virtual std::array<int16_t, 3> discards(const Observation& o) = 0;
    // The card to play to the current trick.
    virtual int16_t card(const Observation& o) = 0;
};

}  // namespace tarvello
