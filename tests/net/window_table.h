#pragma once
// Network windows in one test process, played the way a person plays them:
// the window, its bid and adjutant dialogs and its hand answer clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <functional>
#include <memory>

#include "core/game_state.h"
#include "core/sound.h"
#include "net/net_window.h"
#include "settings/menu_window.h"
#include "tests/ui/recorded_boxes.h"
#include "tests/ui/window_cleanup.h"
#include "ui/app.h"
#include "ui/table_controls.h"

namespace tarvello::net {

template <class T>
T* visibleChild(QObject* parent, const QString& name) {
    T* c = parent->findChild<T*>(name);
    return c && c->isVisible() ? c : nullptr;
}

// One move of the local player by clicks, if the table waits for one.
inline void playByClicks(NetWindow& w) {
    const NetState& s = w.session().state();
    const TableGame& n = s.game;
    if (QWidget* bid = visibleChild<QWidget>(&w, QStringLiteral("fSuit"))) {
        // The host opens with 11 clubs or the suit form's clubs; the client passes.
        auto* clubs = bid->findChild<QPushButton*>(QStringLiteral("cSuit0"));
        auto* pass = bid->findChild<QPushButton*>(QStringLiteral("cPass"));
        if (!pass || (s.localSeat() == 0 && n.intSaikoSengen == kNoBidYet)) clubs->click();
        else pass->click();
        return;
    }
    if (QWidget* adjutant = visibleChild<QWidget>(&w, QStringLiteral("fFukukan"))) {
        adjutant->findChild<ui::PictureBox*>(QStringLiteral("iMyty"))->clicked();
        return;
    }
    if (n.g.intJunban != s.localSeat() || n.bClickLock) return;
    for (int slot = 12; slot >= 0; --slot) {
        auto* card = w.findChild<ui::PictureBox*>(QStringLiteral("iTefuda%1").arg(slot));
        if (!card || card->picture() < 0) continue;
        if (n.strJokyo == NetStatus::Discarding && n.g.intNapoleon == s.localSeat()) {
            card->clicked();
            return;
        }
        if (n.strJokyo != NetStatus::Turn) return;
        card->clicked();
        if (n.bClickLock || n.strJokyo != NetStatus::Turn) return;
    }
}

// Windows of one application in this process; message boxes are recorded.
class NetWindowTable : public ::testing::Test {
protected:
    void SetUp() override {
        ui::setMessageBoxes(&boxes);
        app = std::make_unique<ui::App>(state, sound);
        app->registerWindow(ui::WindowId::Menu, makeMenuWindow);
    }
    void TearDown() override {
        tarvello::testing::deleteTopLevelWindows();
        app.reset();
        ui::setMessageBoxes(nullptr);
    }
    // A window listening on 127.0.0.1, its pauses and animations off.
    NetWindow* window() {
        auto* w = new NetWindow(*app, QStringLiteral("127.0.0.1"));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->session().scheduler().setPace(0);
        w->show();
        return w;
    }
    // Opens the table on 127.0.0.1 from port `base` on.
    static void hostTable(NetWindow& w, int base) {
        w.adapter().act([base](NetSession& s, Tick t) {
            s.host(QStringLiteral("Host"), QString::number(base), QStringLiteral("127.0.0.1"), t);
        });
    }
    static void joinTable(NetWindow& w, const QString& name, int base) {
        w.adapter().act([&name, base](NetSession& s, Tick t) {
            s.join(name, QStringLiteral("127.0.0.1"), QString::number(base), t);
        });
    }
    template <class F>
    static bool runUntil(F done, int ms, const std::function<void()>& each = {}) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (each) each();
            QThread::msleep(1);
        }
        return true;
    }

    GameState state;
    SilentSound sound;
    tarvello::testing::RecordedBoxes boxes;
    std::unique_ptr<ui::App> app;
};

}  // namespace tarvello::net
