// tarvello-soak: plays whole games in the real windows, tick by tick, and
// opens every tool window, printing the resident memory after each game.
// A benchmark of memory use, not a test:
//
//   scripts/soak.sh [games]        (default 20)
//
// It runs in a scratch folder of its own with the sound silent and nobody
// at the table, so the computer plays every seat.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <unistd.h>

#include "app/windows.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "settings/config_file.h"
#include "settings/program_settings.h"
#include "ui/app.h"
#include "ui/game_window.h"
#include "ui/message_box.h"
#include "ui/pict.h"
#include "ui/twips.h"

namespace {

using tarvello::ui::WindowId;

double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2) return 0;
    return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void settle() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

bool click(QWidget* window, const char* name) {
    auto* b = window ? window->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
    if (!b || !b->isEnabled()) return false;
    b->click();
    return true;
}

// Ticks the table until the game is over and the record window is up.
QWidget* playOneGame(tarvello::ui::App& app) {
    for (int tick = 0; tick < 20000; ++tick) {
        if (QWidget* record = app.find(WindowId::RecordWindow); record && record->isVisible()) {
            record->repaint();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) w->repaint();
            return record;
        }
        auto* game = qobject_cast<tarvello::GameWindow*>(app.find(WindowId::Game));
        if (!game) return nullptr;
        game->tickTimer1();
        game->tickTimer2();
        // Drawn at every tick, as a player would see it.
        if (QPointer<QWidget> shown = app.find(WindowId::Game)) shown->repaint();
        QCoreApplication::processEvents();
    }
    return nullptr;
}

// Every tool window once: opened, shown, and left by its own way out.
void visitToolWindows(tarvello::ui::App& app, const QString& record) {
    for (WindowId id : {WindowId::Config, WindowId::RecordInput, WindowId::TextToRecord, WindowId::Rule}) {
        if (QWidget* w = app.open(id)) w->close();
        settle();
    }
    app.state().intSeisekiMode = 71;
    if (QWidget* w = app.open(WindowId::OverallResults)) w->close();
    settle();
    // A replay of the first game's record, to its end.
    app.state().intPhase = tarvello::Phase::Replay;
    QWidget* chooser = app.open(WindowId::RecordChooser);
    if (auto* files = chooser ? chooser->findChild<QListWidget*>(QStringLiteral("File1")) : nullptr) {
        const auto found = files->findItems(QFileInfo(record).fileName(), Qt::MatchExactly);
        if (!found.isEmpty()) files->setCurrentItem(found.first());
    }
    click(chooser, "Command1");
    settle();
    QPointer<QWidget> replay = app.find(WindowId::Replay);
    for (int step = 0; replay && step < 20; ++step) {
        click(replay, "Command1");
        settle();
    }
    if (replay) click(replay, "Command3");
    settle();
    if (QWidget* menu = app.find(WindowId::Menu)) menu->close();
    settle();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    const int games = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    tarvello::setProgramSettingsPath(folder.filePath(QStringLiteral("tarvello.ini")));
    // Nobody at the table, no music, the fastest speed, an endless series.
    std::array<double, tarvello::kConfigFields - 1> rules = {1, 1, 0, 0, 100, 100, 75, 75, 5, 10, 100, 0, 250, 0, 1};
    if (!tarvello::WriteConfigFile(folder.filePath(QStringLiteral("config.dat")), QStringLiteral("soak"), rules)) {
        std::fprintf(stderr, "tarvello-soak: cannot write config.dat in %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Windows at the sizes the program gives them on this screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        tarvello::ui::setAvailableScreen(screen->availableGeometry().size());
    tarvello::ui::QuietMessageBoxes boxes;
    tarvello::ui::setMessageBoxes(&boxes);

    tarvello::GameState state;
    tarvello::SilentSound sound;
    tarvello::ui::App app(state, sound);
    tarvello::registerWindows(app);

    std::printf("at start: %.1f MB resident\n", residentMegabytes());
    app.open(WindowId::Game);
    QString record;
    // The first games warm the caches up (fonts, pictures at each window's
    // size); growth is measured from the fifth game on.
    const int warm = std::min(5, games);
    double warmed = 0, last = 0, peak = 0;
    for (int game = 1; game <= games; ++game) {
        QWidget* window = playOneGame(app);
        if (!window) {
            std::fprintf(stderr, "tarvello-soak: game %d did not reach its record\n", game);
            return 1;
        }
        if (game == 1) {
            click(window, "Command1");  // save the record, for the replay
            record = QDir(folder.path()).entryList({QStringLiteral("*.npf")}).value(0);
        }
        if (game == 1 || game == games) {
            // The record window goes back to the menu; the tools are visited
            // from there, then the menu opens the table again.
            click(window, "Command3");
            settle();
            visitToolWindows(app, record);
            app.open(WindowId::Game);
        } else {
            click(window, "Command2");
        }
        settle();
        last = residentMegabytes();
        if (game == warm) warmed = last;
        peak = std::max(peak, last);
        std::printf("game %2d: %.1f MB resident (pictures %.1f MB)\n", game, last, app.pict().cachedBytes() / 1048576.0);
        std::fflush(stdout);
    }
    std::printf("after %d games and every tool window: %.1f MB resident (peak %.1f MB, %+.1f MB since game %d)\n",
                games, last, peak, last - warmed, warm);
    tarvello::ui::setMessageBoxes(nullptr);
    return 0;
}
