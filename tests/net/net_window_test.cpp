// The network window and its dialogs, and a host with two clients joining
// through real sockets on 127.0.0.1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTcpServer>
#include <QWindow>
#include <memory>

#include "core/game_state.h"
#include "core/sound.h"
#include "net/net_window.h"
#include "settings/menu_window.h"
#include "tests/net/free_ports.h"
#include "tests/net/window_table.h"
#include "ui/app.h"
#include "tests/ui/recorded_boxes.h"
#include "tests/ui/window_cleanup.h"

namespace tarvello::net {
namespace {

// Builds a QString from UTF-8 bytes, so the Japanese literals compare as text.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// The windows here keep the session's own pace.
class NetWindowTest : public NetWindowTable {
protected:
    // Lets events run until `done` holds, for at most five seconds.
    template <class F>
    static bool waitUntil(F done) {
        return runUntil(done, 5000);
    }

    NetWindow* window() {
        auto* w = new NetWindow(*app, QStringLiteral("127.0.0.1"));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return w;
    }

    template <class T>
    static T* child(QObject* parent, const char* name) {
        T* c = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // Only a visible top-level widget with the name counts, so a dialog that has closed reads as
    // nullptr.
    static QWidget* topLevel(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromLatin1(name) && w->isVisible()) return w;
        return nullptr;
    }

    // Fills in and submits the host dialog. Returns false if the dialog never appeared, and
    // otherwise true only when the session then holds the Host role.
    bool host(NetWindow* w, int port) {
        w->openHostDialog();
        QWidget* dialog = topLevel("fServer");
        if (!dialog) return false;
        child<QLineEdit>(dialog, "tServerName")->setText(QStringLiteral("Host"));
        child<QLineEdit>(dialog, "tPort")->setText(QString::number(port));
        child<QPushButton>(dialog, "Command1")->click();
        return w->session().state().role == Role::Host;
    }

    // Submits the join dialog without waiting; each caller waits for the seat itself.
    void join(NetWindow* w, const QString& name, int port) {
        w->openJoinDialog();
        QWidget* dialog = topLevel("fClient");
        ASSERT_NE(dialog, nullptr);
        child<QLineEdit>(dialog, "tClientName")->setText(name);
        child<QLineEdit>(dialog, "tIP")->setText(QStringLiteral("127.0.0.1"));
        child<QLineEdit>(dialog, "tPort")->setText(QString::number(port));
        child<QPushButton>(dialog, "Command1")->click();
    }

    // True when any chat-log line contains `part`; a missing list reads as false.
    static bool logHas(NetWindow* w, const QString& part) {
        auto* list = w->findChild<QListWidget*>(QStringLiteral("lChatLog"));
        for (int i = 0; list && i < list->count(); ++i)
            if (list->item(i)->text().contains(part)) return true;
        return false;
    }

};

TEST_F(NetWindowTest, HostAndTwoClientsJoinOverLoopback) {
    const int base = freeBasePort();
    ASSERT_NE(base, 0);
    NetWindow* h = window();
    ASSERT_TRUE(host(h, base));
    // Seat s listens on base + s - 1, so seat 3 listens on base + 2.
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(h->adapter().listeningPort(seat), base + seat - 1);
    EXPECT_EQ(topLevel("fServer"), nullptr);

    NetWindow* a = window();
    join(a, q("Aki"), base);
    // The first client lands in seat 2, whose listening port then reads 0.
    ASSERT_TRUE(waitUntil([&] { return h->session().state().names[2] == q("Aki"); }));
    EXPECT_EQ(topLevel("fClient"), nullptr) << "the join dialog closes once seated";
    EXPECT_EQ(h->adapter().listeningPort(2), 0);

    NetWindow* b = window();
    join(b, q("ぼく"), base);
    ASSERT_TRUE(waitUntil([&] { return h->session().state().names[3] == q("ぼく"); }));
    ASSERT_TRUE(waitUntil([&] { return a->session().state().names[3] == q("ぼく"); }));
    ASSERT_TRUE(waitUntil([&] { return b->session().state().names[2] == q("Aki"); }));
    for (NetWindow* w : {h, a, b}) {
        EXPECT_EQ(child<QLabel>(w, "tName0")->text(), q("Host"));
        EXPECT_EQ(child<QLabel>(w, "tName2")->text(), q("Aki"));
        EXPECT_EQ(child<QLabel>(w, "tName3")->text(), q("ぼく"));
    }
    EXPECT_TRUE(logHas(a, q("接続できました")));
    EXPECT_TRUE(logHas(h, q("新しい入室者が来ました。")));
    // A joining client receives the host's rule table, checked here through the allied-win points.
    EXPECT_EQ(b->session().state().game.g.intRule[rule::kAlliedWinPoints], state.intRule[rule::kAlliedWinPoints]);

    // Chat typed on one client shows everywhere.
    auto* chat = child<QLineEdit>(a, "tChat");
    chat->setText(q("こんにちは"));
    // Emitting returnPressed sends the line, and the field is emptied at once.
    QMetaObject::invokeMethod(chat, "returnPressed");
    EXPECT_TRUE(chat->text().isEmpty());
    for (NetWindow* w : {h, a, b}) EXPECT_TRUE(waitUntil([&] { return logHas(w, q("Aki > こんにちは")); }));

    // The host's rules reach the clients when its rule window sets them.
    h->session().state().game.g.intRule[rule::kClubLegend] = 1;
    h->openRules();
    QWidget* rules = topLevel("fConfig");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(child<QPushButton>(rules, "Command1")->text(), q("ルール設定"));
    child<QLineEdit>(rules, "Text3")->setText(q("120"));
    child<QPushButton>(rules, "Command1")->click();
    EXPECT_TRUE(waitUntil([&] { return b->session().state().game.g.intRule[rule::kNapoleonWinPoints] == 120; }));
    EXPECT_EQ(b->session().state().game.g.intRule[rule::kClubLegend], 1);

    // A client that leaves hands its seat to the computer and frees its port.
    a->close();
    EXPECT_TRUE(waitUntil([&] { return !h->session().state().bMancom[2]; }));
    EXPECT_TRUE(waitUntil([&] { return h->adapter().listeningPort(2) == base + 1; }));
    EXPECT_TRUE(waitUntil([&] { return b->session().state().names[2].isEmpty(); }));

    // The host goes away: the client says so and may join again.
    h->close();
    EXPECT_TRUE(waitUntil([&] { return logHas(b, q("ホストとの接続が切れました")); }));
    EXPECT_TRUE(b->session().state().menus.connect);
}

// A foreign server holding base + 2 stops seat 3 from listening. The port is logged, while hosting
// itself still succeeds and seat 1 listens on base.
TEST_F(NetWindowTest, PortInUseAndNobodyThereGiveALine) {
    const int base = freeBasePort();
    ASSERT_NE(base, 0);
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, static_cast<quint16>(base + 2)));
    NetWindow* h = window();
    ASSERT_TRUE(host(h, base));
    EXPECT_TRUE(logHas(h, q("ポート%1で接続を待てません").arg(base + 2)));
    EXPECT_EQ(h->adapter().listeningPort(1), base);

    squatter.close();
    // A fresh free port has no listener, so the join is refused. The dialog's Command1 stays
    // disabled until cancelling ends the join attempt.
    const int empty = freeBasePort();
    NetWindow* c = window();
    join(c, q("Aki"), empty);
    EXPECT_TRUE(waitUntil([&] { return logHas(c, q("接続を断られました")); }));
    QWidget* dialog = topLevel("fClient");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(child<QPushButton>(dialog, "Command1")->isEnabled());
    child<QPushButton>(dialog, "cCancel")->click();
    EXPECT_FALSE(c->session().joining());
    EXPECT_TRUE(child<QPushButton>(dialog, "Command1")->isEnabled());
}

// Before hosting only the connect menu is enabled, with 5 set times and 5 players checked; hosting
// reverses each of these.
TEST_F(NetWindowTest, MenusFollowTheRole) {
    NetWindow* w = window();
    auto enabled = [&](const char* name) { return child<QAction>(w, name)->isEnabled(); };
    auto connectMenu = [&] { return child<QMenu>(w, "mConnect")->menuAction()->isEnabled(); };
    EXPECT_TRUE(connectMenu());
    EXPECT_FALSE(enabled("mStart"));
    EXPECT_FALSE(enabled("mrule"));
    EXPECT_FALSE(child<QMenu>(w, "mServerCommand")->menuAction()->isEnabled());
    EXPECT_FALSE(child<QMenu>(w, "mClientCommand")->menuAction()->isEnabled());
    EXPECT_TRUE(child<QAction>(w, "mSetTimes5")->isChecked());
    EXPECT_TRUE(child<QAction>(w, "mPlayer5")->isChecked());
    EXPECT_FALSE(child<QPushButton>(w, "cReload")->isVisible());

    // An empty name is refused with a line, and the dialog stays.
    w->openHostDialog();
    QWidget* dialog = topLevel("fServer");
    ASSERT_NE(dialog, nullptr);
    child<QLineEdit>(dialog, "tServerName")->clear();
    child<QPushButton>(dialog, "Command1")->click();
    EXPECT_TRUE(logHas(w, q("名前を入力してください")));
    EXPECT_NE(topLevel("fServer"), nullptr);

    ASSERT_TRUE(host(w, freeBasePort()));
    EXPECT_FALSE(connectMenu());
    EXPECT_TRUE(enabled("mStart"));
    EXPECT_TRUE(enabled("mrule"));
    EXPECT_TRUE(child<QMenu>(w, "mServerCommand")->menuAction()->isEnabled());
    EXPECT_TRUE(child<QPushButton>(w, "cReload")->isVisible());
    EXPECT_FALSE(enabled("mHaifuResend"));

    // The set-times and player-count actions write intSetTimes and intTaisyo directly.
    child<QAction>(w, "mSetTimes2")->trigger();
    EXPECT_EQ(w->session().state().intSetTimes, 2);
    child<QAction>(w, "mPlayer3")->trigger();
    EXPECT_EQ(w->session().state().intTaisyo, 3);

    child<QAction>(w, "mShowJokyo")->trigger();
    // mShowJokyo reports the status through an information box, which the boxes fixture records.
    EXPECT_EQ(boxes.informed.last(), q("人待ち"));

    // During a game the rules are shown, not changed.
    child<QAction>(w, "mStart")->trigger();
    EXPECT_FALSE(enabled("mStart"));
    w->openRules();
    QWidget* rules = topLevel("fConfig");
    ASSERT_NE(rules, nullptr);
    // In the rule window opened mid-game, Command4 is hidden, Text3 is read-only and Text2 is
    // hidden.
    EXPECT_FALSE(child<QPushButton>(rules, "Command4")->isVisible());
    EXPECT_TRUE(child<QPushButton>(rules, "Command3")->isVisible());
    EXPECT_TRUE(child<QLineEdit>(rules, "Text3")->isReadOnly());
    EXPECT_FALSE(child<QLineEdit>(rules, "Text2")->isVisible());
}

TEST_F(NetWindowTest, SideWindows) {
    NetWindow* w = window();
    ASSERT_TRUE(host(w, freeBasePort()));
    // Three lines plus a trailing empty row make four list items, with the third line at index 2.
    for (const char* line : {"a", "b", "c"}) w->session().chat(q(line), w->adapter().now());
    w->openChatLog();
    QWidget* log = topLevel("fChatLog");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->windowTitle(), q("チャットログ"));
    auto* list = child<QListWidget>(log, "lChatLog");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(2)->text(), q("Host > c"));
    EXPECT_TRUE(list->item(3)->text().isEmpty());

    w->openMonitor();
    QWidget* monitor = topLevel("fHensuView");
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->windowTitle(), q("変数一覧"));
    auto* jokyo = child<QLineEdit>(monitor, "strJokyo");
    EXPECT_EQ(jokyo->text(), q("人待ち"));
    w->session().state().game.strJokyo = NetStatus::Turn;
    // The monitor picks up a direct change to strJokyo by itself, so the test waits for the field
    // rather than prompting it.
    EXPECT_TRUE(waitUntil([&] { return jokyo->text() == q("ターン"); }));
    EXPECT_EQ(child<QLineEdit>(monitor, "bMancom(0)")->text(), q("True"));
}

TEST_F(NetWindowTest, ClosedFromOutsideItAsksAndGoesBackToTheMenu) {
    QPointer<NetWindow> w = window();
    // The first close is declined, so the window stays visible. The second close is accepted,
    // deferred deletes run, and the menu window shows again, with two questions asked in all.
    boxes.answers = {false, true};
    QCloseEvent first;
    QApplication::sendEvent(w->windowHandle(), &first);
    EXPECT_TRUE(w && w->isVisible());
    QCloseEvent second;
    QApplication::sendEvent(w->windowHandle(), &second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!w || !w->isVisible());
    QWidget* menu = app->find(ui::WindowId::Menu);
    EXPECT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(boxes.asked.size(), 2);
}

}  // namespace
}  // namespace tarvello::net
