// Tarvello: the program. It owns the one game state, the sound and the
// window registry; everything else starts from the main menu.
#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/game_state.h"
#include "core/text_file.h"
#include "settings/data_folder.h"
#include "settings/midi_window.h"
#include "settings/start_options.h"
#include "tarvello_version.h"
#include "app/windows.h"
#include "ui/app.h"
#include "ui/app_icon.h"
#include "ui/message_box.h"
#include "ui/sound_files.h"
#include "ui/twips.h"
#include "ui/sound_qt.h"

// Where the game found its folders; shown with
// QT_LOGGING_RULES="tarvello.files.info=true".
Q_LOGGING_CATEGORY(lcFiles, "tarvello.files", QtWarningMsg)

namespace {

using tarvello::ui::App;
using tarvello::ui::WindowId;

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

// Runs fn once w has been placed and drawn by the window manager, so that a
// message box over it is centred where it really stands.
void onceOnScreen(QWidget* w, std::function<void()> fn) {
    struct Watch : QObject {
        std::function<void()> fn;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
                o->removeEventFilter(this);
                QTimer::singleShot(0, o, fn);
                deleteLater();
            }
            return false;
        }
    };
    if (!w || !w->windowHandle()) {
        QTimer::singleShot(0, fn);
        return;
    }
    auto* watch = new Watch;
    watch->fn = std::move(fn);
    w->windowHandle()->installEventFilter(watch);
}

void say(FILE* to, const QString& text) { std::fputs(text.toUtf8().constData(), to); }

// --help and --version need no display, so they are answered before the
// window system is opened.
int answerHelpOrVersion(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const tarvello::StartOptions o = tarvello::parseStartOptions(args);
    if (o.help) {
        say(stdout, tarvello::startUsageText());
        return 0;
    }
    if (o.version) return tarvello::printVersion("tarvello");
    say(stderr, QStringLiteral("tarvello: ") + o.problem + QStringLiteral("\n") + tarvello::startUsageText());
    return 2;
}

// The sounds beside the program; without them the game looks in the data
// folder, where the sounds used to be copied, and is silent when they are
// not there either.
void findSounds() {
    const QString folder = tarvello::findSoundFolder(QCoreApplication::applicationDirPath());
    tarvello::setSoundFolder(folder);
    if (folder.isEmpty()) qCWarning(lcFiles) << "no sound folder beside the program; looking in the data folder";
    else qCInfo(lcFiles).noquote() << "sound folder:" << folder;
}

}  // namespace

int main(int argc, char** argv) {
    tarvello::ignoreFileSizeSignal();
    if (tarvello::asksHelpOrVersion(argc, argv)) return answerHelpOrVersion(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(noDisplayMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    // The title of every message box; set as the application name so that
    // window captions stay exactly as they are. It also names the per-user
    // data folder.
    QApplication::setApplicationName(QStringLiteral("Tarvello"));
    QApplication::setApplicationVersion(QString::fromLatin1(tarvello::kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVELLO_APP_ID));
    QApplication::setWindowIcon(tarvello::ui::appIcon());
    const tarvello::StartOptions options = tarvello::parseStartOptions(QCoreApplication::arguments().mid(1));
    if (!options.problem.isEmpty()) {
        say(stderr, QStringLiteral("tarvello: ") + options.problem + QStringLiteral("\n") + tarvello::startUsageText());
        return 2;
    }
    application.setQuitOnLastWindowClosed(false);
    // Qt's own words (the message boxes' はい/いいえ, the edit boxes' menus)
    // in Japanese, like everything else the program says.
    tarvello::ui::loadQtTranslation();

    // The player's files live in the data folder, which becomes the working
    // folder: the settings, the results and the record windows all start there.
    const tarvello::DataFolder data(options.dataFolder.isEmpty() ? tarvello::defaultDataFolder()
                                                                  : options.dataFolder);
    QDir::setCurrent(data.path());
    if (!data.isUsable())
        qCWarning(lcFiles).noquote() << "cannot write in" << data.wanted() << "- this run keeps its files in"
                                     << data.path() << "until it ends";
    qCInfo(lcFiles).noquote() << "data folder:" << data.path();
    findSounds();

    // Each window as large as the screen allows it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        tarvello::ui::setAvailableScreen(screen->availableGeometry().size());

    tarvello::GameState state;
    // fMIDI comes first: the music it holds outlives every other window.
    tarvello::MidiWindow fMIDI;
    tarvello::QtSoundPlayer sound(fMIDI.music(), state);
    App app(state, sound);
    tarvello::registerWindows(app);
    menuWhenNothingIsShown(application, app);
    if (options.quitAfterMs > 0) QTimer::singleShot(options.quitAfterMs, &application, &QCoreApplication::quit);
    fMIDI.load(app);
    // Told once the menu is on screen, over it.
    if (!data.isUsable()) {
        QWidget* menu = app.find(WindowId::Menu);
        onceOnScreen(menu, [menu, &data] { tarvello::ui::inform(menu, data.problemText()); });
    }
    return application.exec();
}
