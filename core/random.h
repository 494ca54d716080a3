#pragma once
// The game's single uniform source in [0, 1). It is never reseeded during a
// run: every run starts the same sequence, and the variety between runs comes
// from the time of day the deal mixes in. mt19937's output sequence is fixed
// by the standard and we turn its words into doubles ourselves, so the same
// seed and time text deal the same games with any standard library.
#include <cmath>
#include <cstdint>
#include <random>

namespace tarvello {

class UniformSource {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;  // mt19937's own default

    explicit UniformSource(uint32_t seed = kDefaultSeed) : engine_(seed) {}

    double next() { return static_cast<double>(engine_()) * (1.0 / 4294967296.0); }

private:
    std::mt19937 engine_;
};

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double roundHalfEven(double x) {
    double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return r;
}

}  // namespace tarvello
