#pragma once
// The game's one way to make a sound: Sound(code, count).
//
// Codes below 49 are wave sounds played `count` times, each to its end before
// the caller goes on: 0 "card.wav", 1 "nap.wav", 2 "ren.wav", 3 "hakkaku.wav".
// Codes 49..63 select music (49 stops it); the player honours the music
// option itself. A real player may let window events run while a wave
// plays, so whoever calls Sound must be ready for a click to arrive meanwhile.
#include <cstdint>

namespace tarvello {

class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void Sound(int code, int count) = 0;
};

// Plays nothing; for tools and tests that do not listen.
class SilentSound final : public SoundSink {
public:
    void Sound(int, int) override {}
};

}  // namespace tarvello
