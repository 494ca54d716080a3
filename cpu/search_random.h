#pragma once
// The strong player's own random numbers: small, fast and fixed by its
// seed, so a decision repeats exactly. Nothing to do with the game's
// source in core/random.h, which deals the cards and must not move.
#include <cstdint>

namespace tarvello {

class SearchRandom {
public:
    explicit SearchRandom(uint64_t seed = 0) : state_(seed) {}

    // splitmix64: every seed gives a full-period, well-mixed sequence.
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number in [0, n), n > 0 (the slight bias of a 64-bit
    // remainder does not matter here).
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

// Folds a value into a running hash (for seeds drawn from several values).
constexpr uint64_t mixHash(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

}  // namespace tarvello
