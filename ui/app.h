#pragma once
// The running program: the one game state, the sound, and the windows that
// open one another. Every activity is a window created on demand; windows
// not registered yet open as an empty placeholder that returns to the menu.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "core/game_state.h"
#include "core/sound.h"

namespace tarvello::ui {

enum class WindowId {
    Menu,            // First
    Game,            // Napoleon
    RecordWindow,    // Napoleonfu
    RecordChooser,   // fLoad
    Replay,          // Replay
    RecordInput,     // npfInput
    RecordToText,    // npf_txt
    TextToRecord,    // txt_nph
    Config,          // fConfig
    Rule,            // fRule
    SeriesResults,   // fSeiseki
    OverallResults,  // fSSeiseki
    Network,         // fNet
};

class Pict;

class App : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(App&)>;

    App(GameState& state, SoundSink& sound);
    ~App() override;

    GameState& state() { return state_; }
    SoundSink& sound() { return sound_; }
    // The picture store, loaded on first use.
    Pict& pict();

    void registerWindow(WindowId id, Factory factory);
    // Whether the window of this kind exists; one that does not opens as the
    // placeholder.
    bool registered(WindowId id) const { return factories_.count(id) != 0; }

    // Creates the window (or a placeholder), shows it and returns it. The
    // window deletes itself when closed.
    QWidget* open(WindowId id);
    // The window of this kind that is open now, if any.
    QWidget* find(WindowId id) const;
    void showMenu() { open(WindowId::Menu); }
    // Ends the program: the menu's "終了" and the game's "終了" only.
    void quit();
    bool quitting() const { return quitting_; }

    // The caption each window carries.
    static QString caption(WindowId id);

private:
    QWidget* placeholder(WindowId id);

    GameState& state_;
    SoundSink& sound_;
    std::map<WindowId, Factory> factories_;
    std::map<WindowId, QPointer<QWidget>> open_;
    std::unique_ptr<Pict> pict_;
    bool quitting_ = false;
};

}  // namespace tarvello::ui
