#pragma once
// fMIDI: the hidden window created first at start-up. It holds the music
// player for the whole run, so a tune carries on from window to window, and
// loading it shows the main menu.
#include <QWidget>

#include "ui/music_player.h"

namespace tarvello {

namespace ui {
class App;
}

class MidiWindow : public QWidget {
public:
    MidiWindow();

    MusicPlayer& music() { return music_; }

    // The start of the program: shows the menu.
    void load(ui::App& app);

private:
    MusicPlayer music_;
};

}  // namespace tarvello
