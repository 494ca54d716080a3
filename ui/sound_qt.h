#pragma once
// The game's sound player: routes Sound(code, count) to the wave player and
// the music player.
//
// Waves (codes 0..3) play to their end, `count` times in a row, before Sound
// returns; after "card.wav" and "hakkaku.wav" pending window events are let
// run, so a click may reach the game while it is still inside Sound. Music
// (codes 49 and up) replaces or stops the running tune and is left alone
// entirely while the rules have music switched off (intRule[rule::kMusic] != 0).
//
// The outputs are interfaces so that the routing can be checked without a
// sound card; QtSoundPlayer(music, state) wires in the real wave player.
#include <functional>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/sound.h"

namespace tarvello {

// Plays one wave file, looked up by bare name in the sound folder, and
// returns when it has ended (at once when it cannot be played).
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    virtual void playToEnd(const std::string& fileName) = 0;
};

// Plays one MIDI file, looked up by bare name in the sound folder, playCount
// times in a row, replacing whatever was playing; stop() silences it.
class MusicOutput {
public:
    virtual ~MusicOutput() = default;
    virtual void play(const std::string& fileName, int playCount) = 0;
    virtual void stop() = 0;
};

// The wave file of a wave code, or nullptr for a code without one.
const char* waveFileName(int code);

class QtSoundPlayer final : public SoundSink {
public:
    // The real player: waves through Qt Multimedia, window events through
    // the application's event loop.
    QtSoundPlayer(MusicOutput& music, const GameState& state);
    // Any outputs; letEventsRun stands for "let pending window events run".
    QtSoundPlayer(WaveOutput& waves, MusicOutput& music, const GameState& state,
                  std::function<void()> letEventsRun);
    ~QtSoundPlayer() override;

    void Sound(int code, int count) override;

private:
    void music(int code);

    std::unique_ptr<WaveOutput> ownWaves_;
    WaveOutput& waves_;
    MusicOutput& music_;
    const GameState& state_;
    std::function<void()> letEventsRun_;
};

}  // namespace tarvello
