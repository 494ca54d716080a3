#pragma once
// The game's single uniform source in [0, 1). It is never reseeded during a
// run: every run starts the same sequence, and the variety between runs comes
// from the time of day the deal mixes in. mt19937's output sequence is fixed
// by the standard and we turn its words into doubles ourselves, so the same
// seed and time text deal the same games with any standard library. (The
// generator is our own copy of mt19937, tested against the standard one.)
#include <cmath>
#include <cstdint>

#include "core/mersenne_twister.h"

namespace tarvello {

class UniformSource {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;  // mt19937's own default

    explicit UniformSource(uint32_t seed = kDefaultSeed) : engine_(seed) {}

    double next() { return static_cast<double>(engine_()) * (1.0 / 4294967296.0); }

    // Moves on by `count` numbers without working them out: the same as
    // that many next() calls whose values nobody reads.
    void discard(unsigned long long count) { engine_.discard(count); }

private:
    MersenneTwister engine_;
};

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). That
// is what the processor's default rounding mode does, and the game never
// changes the mode.
inline double roundHalfEven(double x) { return std::nearbyint(x); }

}  // namespace tarvello
