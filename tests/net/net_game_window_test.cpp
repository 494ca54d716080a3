// A host window and a client window play a whole network game by clicks,
// through real sockets on 127.0.0.1; the other three seats are computers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QThread>
#include <memory>

#include "core/game_state.h"
#include "core/sound.h"
#include "net/net_record.h"
#include "net/net_window.h"
#include "settings/menu_window.h"
#include "tests/ui/recorded_boxes.h"
#include "tests/ui/window_cleanup.h"
#include "tests/net/free_ports.h"
#include "ui/app.h"
#include "ui/table_controls.h"

namespace tarvello::net {
namespace {

template <class T>
T* visibleChild(QObject* parent, const QString& name) {
    T* c = parent->findChild<T*>(name);
    return c && c->isVisible() ? c : nullptr;
}

// One move of the local player by clicks, if the table waits for one.
void playByClicks(NetWindow& w) {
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

class NetGameWindowTest : public ::testing::Test {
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
    NetWindow* window() {
        auto* w = new NetWindow(*app, QStringLiteral("127.0.0.1"));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->session().scheduler().setPace(0);
        w->show();
        return w;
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

TEST_F(NetGameWindowTest, AHostWindowAndAClientWindowPlayAWholeGameByClicks) {
    const int base = freeBasePort();
    ASSERT_GT(base, 0);
    NetWindow* h = window();
    h->adapter().act([base](NetSession& s, Tick t) { s.host(QStringLiteral("Host"), QString::number(base), QStringLiteral("127.0.0.1"), t); });
    ASSERT_EQ(h->session().state().role, Role::Host);
    NetWindow* c = window();
    c->adapter().act([base](NetSession& s, Tick t) { s.join(QStringLiteral("Aki"), QStringLiteral("127.0.0.1"), QString::number(base), t); });
    ASSERT_TRUE(runUntil([&] { return h->session().state().names[2] == QStringLiteral("Aki"); }, 5000));
    ASSERT_TRUE(runUntil([] { return false; }, 200) || true);

    h->findChild<QAction*>(QStringLiteral("mStart"))->trigger();
    const bool done = runUntil([&] { return h->session().gamesFinished() >= 1 && c->session().gamesFinished() >= 1; },
                               60000, [&] {
                                   playByClicks(*h);
                                   playByClicks(*c);
                               });
    ASSERT_TRUE(done) << "host " << int(h->session().state().status()) << " client "
                      << int(c->session().state().status());
    const auto a = previousGame(h->session().state().game);
    const auto b = previousGame(c->session().state().game);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->record, b->record);
    EXPECT_EQ(h->session().lastResult().comment, c->session().lastResult().comment);

    // The previous game's record window opens from the menu.
    h->findChild<QAction*>(QStringLiteral("mMaeFu"))->trigger();
    QWidget* record = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("fNetNapofu") && w->isVisible()) record = w;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->windowTitle(), QStringLiteral("今の試合のナポレオン譜"));
}

}  // namespace
}  // namespace tarvello::net
