#pragma once
// A Standard MIDI File (format 1) built from notes and a few channel
// settings. Every track ends at the same tick, the end of the last bar, so
// a player that repeats the file comes back in time.
#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace tarvello::assets {

constexpr int kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9;

struct Note {
    int tick = 0;
    int length = 0;
    int key = 60;
    int velocity = 90;
};

struct Part {
    std::string name;
    int channel = 0;
    int program = 0;       // General MIDI, 0-based; ignored on the drum channel
    int volume = 100;      // controller 7
    int pan = 64;          // controller 10
    int reverb = 40;       // controller 91
    int chorus = 0;        // controller 93
    std::vector<Note> notes;
};

struct TempoChange {
    int tick = 0;
    double bpm = 120;
};

struct Song {
    std::string title;
    int beatsPerBar = 4;   // in quarter notes
    std::vector<TempoChange> tempi;
    std::vector<Part> parts;
    int lengthTicks = 0;   // the end of the music; the loop point
};

namespace detail {

inline void putVarLen(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[5];
    int n = 0;
    bytes[n++] = value & 0x7f;
    while (value >>= 7) bytes[n++] = uint8_t(0x80 | (value & 0x7f));
    while (n) out.push_back(bytes[--n]);
}

inline void putBig(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(value >> (8 * i)));
}

// At one tick, settings go first, then releases, then new notes, so that a
// key struck again on the same tick is released before it sounds anew.
struct Event {
    int tick;
    int order;
    std::vector<uint8_t> bytes;
};

inline std::vector<uint8_t> trackChunk(std::vector<Event> events, int endTick) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::vector<uint8_t> body;
    int now = 0;
    for (const Event& e : events) {
        putVarLen(body, uint32_t(e.tick - now));
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    putVarLen(body, uint32_t(std::max(0, endTick - now)));
    body.insert(body.end(), {0xff, 0x2f, 0x00});
    std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
    putBig(chunk, uint32_t(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

inline Event textEvent(int tick, uint8_t type, const std::string& text) {
    Event e{tick, 0, {0xff, type}};
    putVarLen(e.bytes, uint32_t(text.size()));
    e.bytes.insert(e.bytes.end(), text.begin(), text.end());
    return e;
}

}  // namespace detail

inline std::vector<uint8_t> midiFile(const Song& song) {
    using detail::Event;
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    detail::putBig(out, uint32_t(song.parts.size() + 1), 2);
    detail::putBig(out, kTicksPerQuarter, 2);

    std::vector<Event> conductor;
    conductor.push_back(detail::textEvent(0, 0x03, song.title));
    conductor.push_back({0, 0, {0xff, 0x58, 0x04, uint8_t(song.beatsPerBar), 2, 24, 8}});
    for (const TempoChange& t : song.tempi) {
        Event e{t.tick, 0, {0xff, 0x51, 0x03}};
        detail::putBig(e.bytes, uint32_t(60000000.0 / t.bpm + 0.5), 3);
        conductor.push_back(e);
    }
    const std::vector<uint8_t> first = detail::trackChunk(conductor, song.lengthTicks);
    out.insert(out.end(), first.begin(), first.end());

    for (const Part& p : song.parts) {
        const uint8_t ch = uint8_t(p.channel & 0x0f);
        std::vector<Event> events;
        events.push_back(detail::textEvent(0, 0x03, p.name));
        if (p.channel != kDrumChannel) events.push_back({0, 0, {uint8_t(0xc0 | ch), uint8_t(p.program)}});
        for (auto [controller, value] : {std::pair{7, p.volume}, {10, p.pan}, {91, p.reverb}, {93, p.chorus}})
            events.push_back({0, 0, {uint8_t(0xb0 | ch), uint8_t(controller), uint8_t(value)}});
        // A key struck again before its last note ended cuts that note short;
        // otherwise the old release would silence the new note.
        std::vector<Note> notes = p.notes;
        std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
            return std::tie(a.key, a.tick) < std::tie(b.key, b.tick);
        });
        for (size_t i = 0; i < notes.size(); ++i) {
            const Note& n = notes[i];
            int end = std::min(n.tick + std::max(1, n.length), song.lengthTicks);
            if (i + 1 < notes.size() && notes[i + 1].key == n.key) end = std::min(end, notes[i + 1].tick);
            if (n.tick >= end) continue;
            const auto key = uint8_t(std::clamp(n.key, 0, 127));
            events.push_back({n.tick, 2, {uint8_t(0x90 | ch), key, uint8_t(std::clamp(n.velocity, 1, 127))}});
            events.push_back({end, 1, {uint8_t(0x80 | ch), key, 64}});
        }
        const std::vector<uint8_t> chunk = detail::trackChunk(std::move(events), song.lengthTicks);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

}  // namespace tarvello::assets
