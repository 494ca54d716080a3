#pragma once
// A small written notation for the tunes, so that a melody reads like a
// score and a wrong bar is caught when the tune is built, not heard later.
//
// Notes: pitch, length, marks. "C5q" is middle-C's octave-up C as a quarter
// (C4 = 60); "F#4e." a dotted eighth; "Bb3e3" a triplet eighth; "rh" a half
// rest; "C4+E4+G4h" a chord. Lengths: w h q e s t (whole .. 32nd). Marks:
// ' staccato, _ held full, > accent, ~ tied into the next note of the same
// pitch. "|" is a bar line; every bar must add up to the bar's length.
//
// Chords: "Bb", "F#m", "G7", "Cm7", "Ebmaj7", "Bdim", "Bdim7", "Dsus4",
// "Caug"; in a progression "Bb" fills a bar and "F7:2" two beats.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/midi_file.h"

namespace tarvello::assets {

constexpr int kWhole = 4 * kTicksPerQuarter;
constexpr int kHalf = 2 * kTicksPerQuarter;
constexpr int kQuarter = kTicksPerQuarter;
constexpr int kEighth = kTicksPerQuarter / 2;
constexpr int kSixteenth = kTicksPerQuarter / 4;

namespace detail {

[[noreturn]] inline void notationError(std::string_view what, std::string_view where) {
    throw std::invalid_argument(std::string(what) + " at \"" + std::string(where) + "\"");
}

inline std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        size_t end = at;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

// The semitone of a note letter with its sharps and flats; advances `at`.
inline int pitchClass(std::string_view text, size_t& at) {
    static const int kLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (at >= text.size() || text[at] < 'A' || text[at] > 'G') notationError("note letter expected", text);
    int pc = kLetter[text[at++] - 'A'];
    while (at < text.size() && (text[at] == '#' || text[at] == 'b')) pc += text[at++] == '#' ? 1 : -1;
    return pc;
}

inline int key(std::string_view text, size_t& at) {
    const int pc = pitchClass(text, at);
    if (at >= text.size() || text[at] < '0' || text[at] > '8') notationError("octave expected", text);
    const int octave = text[at++] - '0';
    return 12 * (octave + 1) + pc;
}

}  // namespace detail

// Writes a melody from `start`; returns the tick after its last note.
// barTicks > 0 checks every bar line against the bar's length.
inline int melody(Part& part, int start, std::string_view notes, int velocity, int barTicks = 0,
                  int transpose = 0) {
    int now = start;
    int barStart = start;
    std::vector<size_t> tied;  // notes still held by a tie
    for (std::string_view w : detail::words(notes)) {
        if (w == "|") {
            if (barTicks > 0 && now - barStart != barTicks) detail::notationError("bar does not add up", w);
            barStart = now;
            continue;
        }
        size_t at = 0;
        std::vector<int> keys;
        if (w[0] == 'r') {
            ++at;
        } else {
            keys.push_back(detail::key(w, at) + transpose);
            while (at < w.size() && w[at] == '+') keys.push_back(detail::key(w, ++at) + transpose);
        }
        static const std::map<char, int> kLength{{'w', kWhole}, {'h', kHalf}, {'q', kQuarter},
                                                 {'e', kEighth}, {'s', kSixteenth}, {'t', kSixteenth / 2}};
        if (at >= w.size() || !kLength.count(w[at])) detail::notationError("length expected", w);
        int length = kLength.at(w[at++]);
        double gate = 0.9;
        int accent = 0;
        bool tie = false;
        for (; at < w.size(); ++at) {
            switch (w[at]) {
            case '.': length = length * 3 / 2; break;
            case '3': length = length * 2 / 3; break;
            case '\'': gate = 0.45; break;
            case '_': gate = 1.0; break;
            case '>': accent = 18; break;
            case '~': tie = true; gate = 1.0; break;
            default: detail::notationError("unknown mark", w);
            }
        }
        std::vector<size_t> stillTied;
        for (int k : keys) {
            size_t index = part.notes.size();
            for (size_t t : tied) {
                if (part.notes[t].key == k) index = t;
            }
            const int sounding = std::max(1, int(length * gate));
            if (index < part.notes.size()) {
                part.notes[index].length = now - part.notes[index].tick + sounding;
            } else {
                part.notes.push_back({now, sounding, k, velocity + accent});
            }
            if (tie) stillTied.push_back(index);
        }
        tied = std::move(stillTied);
        now += length;
    }
    if (barTicks > 0 && now != barStart && now - barStart != barTicks)
        detail::notationError("last bar does not add up", notes.substr(notes.size() > 40 ? notes.size() - 40 : 0));
    return now;
}

struct Chord {
    int root = 0;              // pitch class
    std::vector<int> tones;    // semitones above the root, the root first
};

inline Chord chord(std::string_view name) {
    size_t at = 0;
    Chord c;
    c.root = (detail::pitchClass(name, at) + 12) % 12;
    static const std::map<std::string_view, std::vector<int>> kQuality{
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},   {"sus4", {0, 5, 7}},     {"aug", {0, 4, 8}},
        {"m6", {0, 3, 7, 9}},     {"6", {0, 4, 7, 9}}};
    const auto q = kQuality.find(name.substr(at));
    if (q == kQuality.end()) detail::notationError("unknown chord", name);
    c.tones = q->second;
    return c;
}

struct Span {
    int tick = 0;
    int length = 0;
    Chord chord;
};

// "Bb F:2 C7:2 | ..." from `start`; a chord without a count fills a bar.
inline std::vector<Span> progression(int start, std::string_view text, int barTicks) {
    std::vector<Span> out;
    int now = start;
    for (std::string_view w : detail::words(text)) {
        if (w == "|") continue;
        const size_t colon = w.find(':');
        int length = barTicks;
        if (colon != std::string_view::npos) length = std::stoi(std::string(w.substr(colon + 1))) * kQuarter;
        out.push_back({now, length, chord(w.substr(0, colon))});
        now += length;
    }
    return out;
}

inline int endOf(const std::vector<Span>& spans) { return spans.empty() ? 0 : spans.back().tick + spans.back().length; }

// The root in [low, low + 12).
inline int bassKey(const Chord& c, int low) { return low + ((c.root - low) % 12 + 12) % 12; }

// `count` chord tones rising from the first at or above `low`.
inline std::vector<int> voicing(const Chord& c, int low, int count) {
    std::vector<int> keys;
    for (int k = low; int(keys.size()) < count && k < 128; ++k) {
        for (int t : c.tones) {
            if ((k - c.root - t) % 12 == 0) {
                keys.push_back(k);
                break;
            }
        }
    }
    return keys;
}

// Plays a step pattern through each chord, restarting at every chord change.
// Steps: '0'..'9' one key of keysOf(chord), 'x' all of them, 'X' all
// accented, '-' holds the step before, '.' rests.
template <typename KeysOf>
void pattern(Part& part, const std::vector<Span>& spans, KeysOf keysOf, std::string_view steps,
             int stepTicks, int velocity, double gate = 0.85) {
    for (const Span& s : spans) {
        const std::vector<int> keys = keysOf(s.chord);
        size_t firstOfStep = part.notes.size();
        for (int i = 0; i * stepTicks < s.length; ++i) {
            const char step = steps[size_t(i) % steps.size()];
            const int tick = s.tick + i * stepTicks;
            const int length = std::max(1, std::min(int(stepTicks * gate), s.tick + s.length - tick));
            if (step == '-') {
                for (size_t n = firstOfStep; n < part.notes.size(); ++n)
                    part.notes[n].length = tick + length - part.notes[n].tick;
                continue;
            }
            firstOfStep = part.notes.size();
            if (step == 'x' || step == 'X') {
                for (int k : keys) part.notes.push_back({tick, length, k, velocity + (step == 'X' ? 16 : 0)});
            } else if (step >= '0' && step <= '9' && size_t(step - '0') < keys.size()) {
                part.notes.push_back({tick, length, keys[size_t(step - '0')], velocity});
            }
        }
    }
}

// One line of a drum kit over `bars` bars: 'X' accented, 'x' normal, 'o'
// soft, '.' silent; the line repeats each bar.
inline void drumLine(Part& part, int start, int bars, int barTicks, int key, std::string_view steps,
                     int velocity) {
    const int stepTicks = barTicks / int(steps.size());
    for (int bar = 0; bar < bars; ++bar) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const int v = steps[i] == 'X' ? velocity + 20 : steps[i] == 'x' ? velocity : steps[i] == 'o' ? velocity - 30 : 0;
            if (v > 0) part.notes.push_back({start + bar * barTicks + int(i) * stepTicks, stepTicks / 2, key, v});
        }
    }
}

// General MIDI drum keys.
enum DrumKey {
    kBassDrum = 36, kSideStick = 37, kSnare = 38, kClosedHat = 42, kPedalHat = 44, kCrash = 49,
    kRide = 51, kTambourine = 54, kClaves = 75, kHighWoodBlock = 76, kLowWoodBlock = 77,
};

}  // namespace tarvello::assets
