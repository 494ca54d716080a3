// Tarvello: the program. It owns the one game state, the sound and the
// window registry; everything else starts from the main menu.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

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
// themselves. Only the menu's and the game's "終了" end the program: should
// a window ever go without a successor, the menu comes back rather than
// leaving the program running with nothing on screen.
void menuWhenNothingIsShown(QApplication& application, App& app) {
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &app, [&app] {
        QTimer::singleShot(0, &app, [&app] {
            if (app.quitting()) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) return;
            app.showMenu();
        });
    });
}

// Without a display Qt gives up with a fatal message about its platform
// plugins and aborts. A player is better told what is missing.
void noDisplayMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("Tarvello needs a graphical desktop session (X11 or Wayland) to run; "
                   "no display could be opened.\n"
                   "Tarvello はグラフィカルなデスクトップ環境で起動してください。\n",
                   stderr);
        std::_Exit(1);
    }
    // The platform plugins' own complaints lead up to that message.
    if (context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.qpa"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

int main(int argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(noDisplayMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    // The title of every message box; set as the application name so that
    // window captions stay exactly as they are.
    QApplication::setApplicationName(QStringLiteral("Tarvello"));
    application.setQuitOnLastWindowClosed(false);
    // Qt's own words (the message boxes' はい/いいえ, the edit boxes' menus)
    // in Japanese, like everything else the program says.
    QTranslator qtJapanese;
    if (qtJapanese.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtJapanese);

    // One scale for every window, as large as the screen allows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        tarvello::ui::setScale(tarvello::ui::scaleToFit(screen->availableGeometry().size()));

    tarvello::GameState state;
    // fMIDI comes first: the music it holds outlives every other window.
    tarvello::MidiWindow fMIDI;
    tarvello::QtSoundPlayer sound(fMIDI.music(), state);
    App app(state, sound);
    registerWindows(app);
    menuWhenNothingIsShown(application, app);
    fMIDI.load(app);
    return application.exec();
}
