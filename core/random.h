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

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). That
// is what the processor's default rounding mode does, and the game never
// changes the mode. The deal rounds every draw, so this is done inline
// rather than through the library: between 2^52 and 2^53 doubles are
// exactly the integers, so adding 2^52 to |x| < 2^52 rounds it (half to
// even, by the mode) and taking 2^52 away again is exact. The sign goes back
// on afterwards, so -0.4 still gives -0. Larger magnitudes, the infinities
// and NaN are whole or unroundable already and come back as they are.
inline double roundHalfEven(double x) {
    constexpr double kTwoTo52 = 0x1p52;
    const double magnitude = std::fabs(x);
    if (!(magnitude < kTwoTo52)) return x;
    return std::copysign((magnitude + kTwoTo52) - kTwoTo52, x);
}

// A uniform number word / 2^32 times m, rounded half to even: what the deal
// does with every number it draws, worked out in integers. For 0 <= m < 2^21
// the product word * m has at most 53 bits, so the product in doubles is
// exact, and rounding it is rounding the exact fraction: the quotient by 2^32,
// one more when the remainder is past the half or, at the half, when the
// quotient is odd. Adding just under a half (2^31 - 1), and one more for an
// odd quotient, carries into the quotient exactly in those cases, with no
// branch. Any other m goes through the doubles as before.
inline int64_t scaleWordRounded(uint32_t word, int m) {
    if (m >= 0 && m < (1 << 21)) {
        const uint64_t product = uint64_t{word} * static_cast<uint32_t>(m);
        const uint64_t oddQuotient = (product >> 32) & 1;
        return static_cast<int64_t>((product + 0x7FFFFFFFu + oddQuotient) >> 32);
    }
    return static_cast<int64_t>(roundHalfEven(static_cast<double>(word) * (1.0 / 4294967296.0) * m));
}

class UniformSource {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;  // mt19937's own default

    explicit UniformSource(uint32_t seed = kDefaultSeed) : engine_(seed) {}

    double next() { return static_cast<double>(engine_()) * (1.0 / 4294967296.0); }

    // The same draw as next(), times m and rounded half to even: exactly
    // roundHalfEven(next() * m).
    int64_t nextTimesRounded(int m) { return scaleWordRounded(engine_(), m); }

    // Moves on by `count` numbers without working them out: the same as
    // that many next() calls whose values nobody reads.
    void discard(unsigned long long count) { engine_.discard(count); }

private:
    MersenneTwister engine_;
};

}  // namespace tarvello
