#pragma once
// The four table sounds, synthesized: a card snapped onto the table, a
// bright chime for a face card won by the Napoleon's side, a softer tone for
// one won by the allies, and a sting for the adjutant's reveal.
//
// Everything is computed from fixed numbers with a private noise generator,
// so the files come out the same on every build.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tarvello::assets {

constexpr int kSampleRate = 44100;

// 16-bit PCM, mono, peak-normalized to `peak` of full scale.
inline std::vector<uint8_t> waveFile(std::vector<double> samples, double peak = 0.8) {
    double loudest = 0;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0 ? peak / loudest : 0;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put(36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);                   // PCM
    put(1, 2);                   // mono
    put(kSampleRate, 4);
    put(kSampleRate * 2, 4);     // bytes per second
    put(2, 2);                   // bytes per frame
    put(16, 2);                  // bits
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (double s : samples) {
        const long v = std::lround(std::clamp(s * scale, -1.0, 1.0) * 32767.0);
        put(uint32_t(uint16_t(int16_t(v))), 2);
    }
    return out;
}

namespace detail {

constexpr double kPi = 3.14159265358979323846;

// xorshift32: the same noise everywhere, unlike the standard distributions.
class Noise {
public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_ = 0x9e3779b9u;
};

inline std::vector<double> silence(double seconds) { return std::vector<double>(size_t(seconds * kSampleRate), 0.0); }

// Attack ramp, then exponential decay; and a short fade at the very end so
// the file never stops on a click.
inline double envelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    return (t < attack ? t / attack : 1.0) * std::exp(-std::max(0.0, t - attack) / decay);
}

inline void fadeTail(std::vector<double>& s, double seconds) {
    const size_t n = std::min(s.size(), size_t(seconds * kSampleRate));
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= double(i) / double(n);
}

struct Partial {
    double ratio;
    double amplitude;
    double decay;  // seconds
};

// A struck tone: partials at ratios of `freq`, each dying away at its rate.
inline void strike(std::vector<double>& s, double at, double freq, double gain, double attack,
                   std::initializer_list<Partial> partials) {
    const size_t first = size_t(at * kSampleRate);
    for (size_t i = first; i < s.size(); ++i) {
        const double t = double(i - first) / kSampleRate;
        double v = 0;
        for (const Partial& p : partials)
            v += p.amplitude * envelope(t, attack, p.decay) * std::sin(2 * kPi * freq * p.ratio * t);
        s[i] += gain * v;
    }
}

}  // namespace detail

inline std::vector<uint8_t> cardSound() {
    using namespace detail;
    std::vector<double> s = silence(0.13);
    Noise noise;
    double low = 0, band = 0, phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Paper on felt: a bright crack of noise with the low end taken off...
        low += 0.08 * (noise.next() - low);
        const double crack = noise.next() - low;
        band += 0.45 * (crack - band);
        // ...over a short dull knock whose pitch falls as the card lands.
        phase += 2 * kPi * (95 + 90 * std::exp(-t / 0.02)) / kSampleRate;
        s[i] = 0.9 * band * envelope(t, 0.0008, 0.014) + 0.55 * std::sin(phase) * envelope(t, 0.002, 0.03);
    }
    fadeTail(s, 0.01);
    return waveFile(s, 0.75);
}

inline std::vector<uint8_t> napoleonChime() {
    using namespace detail;
    // Short, because a trick with four face cards rings four times in a row.
    std::vector<double> s = silence(0.36);
    // Two bell strokes a fourth apart, G6 then C7, with the clang of a small bell.
    const std::initializer_list<Partial> bell{{1.0, 1.0, 0.11}, {2.0, 0.35, 0.06}, {2.76, 0.22, 0.04}, {5.4, 0.08, 0.02}};
    strike(s, 0.0, 1567.98, 0.7, 0.002, bell);
    strike(s, 0.06, 2093.0, 1.0, 0.002, bell);
    fadeTail(s, 0.04);
    return waveFile(s, 0.7);
}

inline std::vector<uint8_t> alliedTone() {
    using namespace detail;
    std::vector<double> s = silence(0.3);
    // One mellow wooden bar, D5: the fourth partial of a marimba fades fast.
    strike(s, 0.0, 587.33, 1.0, 0.006, {{1.0, 1.0, 0.09}, {3.9, 0.18, 0.03}, {10.0, 0.03, 0.01}});
    fadeTail(s, 0.05);
    return waveFile(s, 0.6);
}

inline std::vector<uint8_t> revealSting() {
    using namespace detail;
    std::vector<double> s = silence(0.95);
    // Brass-like chords: many harmonics, the upper ones dying first, so each
    // stab opens bright and closes dark.
    auto stab = [&s](double at, double length, std::initializer_list<double> freqs, double gain) {
        const size_t first = size_t(at * kSampleRate);
        const size_t last = std::min(s.size(), first + size_t(length * kSampleRate));
        for (size_t i = first; i < last; ++i) {
            const double t = double(i - first) / kSampleRate;
            const double release = std::min(1.0, double(last - i) / (0.03 * kSampleRate));
            double v = 0;
            for (double f : freqs) {
                for (int h = 1; h <= 10; ++h)
                    v += std::sin(2 * kPi * f * h * t) / h * std::exp(-t * h / (length * 1.5));
            }
            s[i] += gain * v * std::min(1.0, t / 0.008) * release;
        }
    };
    // "Dun, dun ... DUN": a minor chord twice, then the diminished one over
    // a timpani-like boom that carries the tail.
    stab(0.00, 0.14, {220.0, 261.63, 329.63}, 0.8);
    stab(0.18, 0.14, {207.65, 246.94, 311.13}, 0.8);
    stab(0.36, 0.56, {185.0, 220.0, 261.63, 311.13}, 1.0);
    strike(s, 0.36, 55.0, 2.2, 0.004, {{1.0, 1.0, 0.35}, {1.5, 0.5, 0.2}, {2.0, 0.25, 0.12}});
    fadeTail(s, 0.08);
    return waveFile(s, 0.8);
}

}  // namespace tarvello::assets
