#pragma once
// What the game asks of the world around it: sounds, the end of a game,
// message boxes. The game window implements it with Qt; tests and the
// simulator with fakes.
#include <string>

#include "core/sound.h"

namespace tarvello {

class GameHost : public SoundSink {
public:
    // Synchronous, like the wave player: a real host may deliver clicks
    // re-entrantly while a sound plays, and the engine is ready for that.
    void Sound(int code, int count) override = 0;
    // The tenth trick has been collected and the result shown: open the
    // record window.
    virtual void gameFinished() = 0;
    // A message box (OK) the game itself shows.
    virtual void showMessage(const std::string&) {}
    // The game window is not used in this launch mode and closes at once.
    virtual void closeWindow() {}
};

}  // namespace tarvello
