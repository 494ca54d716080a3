// Tarvello: the program. It owns the one game state, the sound and the
// window registry; everything else starts from the main menu.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "core/game_state.h"
#include "ui/game_window.h"
#include "records/chooser_window.h"
#include "records/npf_txt_window.h"
#include "records/record_input_window.h"
#include "records/record_window.h"
#include "records/replay_window.h"
#include "records/txt_nph_window.h"
#include "settings/config_window.h"
#include "settings/menu_window.h"
#include "settings/midi_window.h"
#include "settings/overall_results_window.h"
#include "settings/rule_window.h"
#include "settings/series_results_window.h"
#include "ui/app.h"
#include "ui/twips.h"
#include "ui/sound_qt.h"

namespace {

using tarvello::ui::App;
using tarvello::ui::WindowId;

// Every window the menu and the game can open; the ones missing here (the
// network game) open as a placeholder that leads back to the menu.
void registerWindows(App& app) {
    using namespace tarvello;
    app.registerWindow(WindowId::Menu, makeMenuWindow);
    app.registerWindow(WindowId::Game, makeGameWindow);
    app.registerWindow(WindowId::RecordWindow, makeRecordWindow);
    app.registerWindow(WindowId::RecordChooser, makeRecordChooserWindow);
    app.registerWindow(WindowId::Replay, makeReplayWindow);
    app.registerWindow(WindowId::RecordInput, makeRecordInputWindow);
    app.registerWindow(WindowId::RecordToText, makeRecordToTextWindow);
    app.registerWindow(WindowId::TextToRecord, makeTextToRecordWindow);
    app.registerWindow(WindowId::Config, makeConfigWindow);
    app.registerWindow(WindowId::Rule, makeRuleWindow);
    app.registerWindow(WindowId::SeriesResults, makeSeriesResultsWindow);
    app.registerWindow(WindowId::OverallResults, makeOverallResultsWindow);
}

// Windows hand over to one another by showing the next before closing
// themselves; the program ends only when, after such a hand-over, nothing is
// left on screen (a window closed from outside, say).
void endWhenNothingIsShown(QApplication& application) {
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, [] {
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) return;
            QCoreApplication::quit();
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The title of every message box; set as the application name so that
    // window captions stay exactly as they are.
    QApplication::setApplicationName(QStringLiteral("Tarvello"));
    application.setQuitOnLastWindowClosed(false);
    endWhenNothingIsShown(application);

    // One scale for every window, as large as the screen allows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        tarvello::ui::setScale(tarvello::ui::scaleToFit(screen->availableGeometry().size()));

    tarvello::GameState state;
    // fMIDI comes first: the music it holds outlives every other window.
    tarvello::MidiWindow fMIDI;
    tarvello::QtSoundPlayer sound(fMIDI.music(), state);
    App app(state, sound);
    registerWindows(app);
    fMIDI.load(app);
    return application.exec();
}
