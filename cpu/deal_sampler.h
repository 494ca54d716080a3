#pragma once
// Deals of the cards a seat cannot see, each consistent with everything it
// has observed: its own hand, the cards played, the voids play has shown,
// the kitty a Napoleon has seen, the face-down discards (never a face card,
// those lie face up).
#include <cstdint>

#include "cpu/observation.h"
#include "cpu/search_random.h"

namespace tarvello {

struct SampledDeal {
    uint64_t hands[5] = {};  // what every seat holds now, the observer's own hand included
    uint64_t discards = 0;   // the Napoleon's three discards, once he has made them
    uint64_t kitty = 0;      // the kitty, while it is still on the table
};

// Draws one such deal. False only for an observation no deal fits, which
// no real game gives.
bool sampleDeal(const Observation& o, SearchRandom& random, SampledDeal& deal);

}  // namespace tarvello
