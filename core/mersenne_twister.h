#pragma once
// MT19937, the 32-bit Mersenne Twister, giving exactly the numbers of
// std::mt19937 from the same seed. The standard engine keeps its words in
// 64-bit integers on this platform and refills them one at a time; here the
// words are 32-bit and the refill is three plain loops over the array, which
// the compiler turns into vector code. The game draws about six hundred
// numbers a game (most of them only to skip them, see discard), so the
// refill is a good part of a game's cost.
#include <cstddef>
#include <cstdint>

namespace tarvello {

class MersenneTwister {
public:
    static constexpr size_t kWords = 624;

    explicit MersenneTwister(uint32_t seed = 5489u) {
        mt_[0] = seed;
        for (uint32_t i = 1; i < kWords; ++i) mt_[i] = 1812433253u * (mt_[i - 1] ^ (mt_[i - 1] >> 30)) + i;
        next_ = kWords;
    }

    uint32_t operator()() {
        if (next_ >= kWords) refill();
        uint32_t y = mt_[next_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }

    // The same as `count` calls whose results are thrown away: the words
    // skipped need no tempering.
    void discard(unsigned long long count) {
        while (count > kWords - next_) {
            count -= kWords - next_;
            refill();
        }
        next_ += static_cast<size_t>(count);
    }

private:
    static constexpr size_t kShift = 397;

    // One step of the recurrence from the upper bit of `upper`, the lower 31
    // bits of `lower` and the word `far` places on.
    static uint32_t twist(uint32_t upper, uint32_t lower, uint32_t far) {
        const uint32_t y = (upper & 0x80000000u) | (lower & 0x7FFFFFFFu);
        return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908B0DFu);
    }

    void refill() {
        // Each word needs its successor still old and the word 397 on: those
        // are still old for the first 227 words, already new for the rest.
        for (size_t i = 0; i < kWords - kShift; ++i) mt_[i] = twist(mt_[i], mt_[i + 1], mt_[i + kShift]);
        for (size_t i = kWords - kShift; i < kWords - 1; ++i)
            mt_[i] = twist(mt_[i], mt_[i + 1], mt_[i + kShift - kWords]);
        mt_[kWords - 1] = twist(mt_[kWords - 1], mt_[0], mt_[kShift - 1]);
        next_ = 0;
    }

    uint32_t mt_[kWords];
    size_t next_;
};

}  // namespace tarvello
