#pragma once
// Background music: Standard MIDI Files rendered by FluidSynth with the
// General MIDI soundfont Debian installs (timgm6mb-soundfont or another that
// provides /usr/share/sounds/sf2/default-GM.sf2).
//
// One MusicPlayer lives for the whole run, owned by the hidden window that
// holds the music, so a tune keeps playing from window to window until the
// next request replaces or stops it. Without an audio output or a soundfont
// it stays silent: play() and stop() return at once and never fail.
#include <string>

#include "ui/sound_qt.h"

namespace tarvello {

class MusicPlayer final : public MusicOutput {
public:
    MusicPlayer();
    ~MusicPlayer() override;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Starts the file (by bare name in the sound folder) for playCount rounds;
    // a missing or unreadable file leaves the music stopped.
    void play(const std::string& fileName, int playCount) override;
    void stop() override;

    // True while a tune is being played.
    bool isPlaying() const;
    // False once it is known that nothing can be heard (no audio output, no
    // soundfont); every later request is then ignored without trying again.
    bool isAvailable() const { return available_; }

private:
    bool openSynth();

    struct Fluid;
    Fluid* fluid_ = nullptr;
    bool available_ = true;
};

}  // namespace tarvello
