// A host window and a client window play a whole network game by clicks,
// through real sockets on 127.0.0.1; the other three seats are computers.
#include <gtest/gtest.h>

#include <QApplication>

#include "net/net_record.h"
#include "tests/net/free_ports.h"
#include "tests/net/window_table.h"

namespace tarvello::net {
namespace {

using NetGameWindowTest = NetWindowTable;

TEST_F(NetGameWindowTest, AHostWindowAndAClientWindowPlayAWholeGameByClicks) {
    // A free base port is needed first; zero or less means none was found.
    const int base = freeBasePort();
    ASSERT_GT(base, 0);
    NetWindow* h = window();
    hostTable(*h, base);
    ASSERT_EQ(h->session().state().role, Role::Host);
    NetWindow* c = window();
    joinTable(*c, QStringLiteral("Aki"), base);
    // The joining client must appear at seat 2 on the host before the game starts.
    ASSERT_TRUE(runUntil([&] { return h->session().state().names[2] == QStringLiteral("Aki"); }, 5000));
    // The condition is never true, so this just runs events for the bound to let pending messages
    // settle. The "|| true" keeps the assert from failing.
    ASSERT_TRUE(runUntil([] { return false; }, 200) || true);

    h->findChild<QAction*>(QStringLiteral("mStart"))->trigger();
    // While waiting for both windows to count a finished game, each pass lets the host and the
    // client click any move that is theirs.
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
    // Searches the top-level windows for the record window that is visible.
    QWidget* record = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("fNetNapofu") && w->isVisible()) record = w;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->windowTitle(), QStringLiteral("今の試合のナポレオン譜"));
}

}  // namespace
}  // namespace tarvello::net
