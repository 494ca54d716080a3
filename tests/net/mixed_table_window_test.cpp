// Windows and headless seats at one table, through real sockets on
// 127.0.0.1: a host window with four tarvello-net clients, and a tarvello-net
// host with two client windows. The windows are played by clicks, the
// headless seats by the computer players; every machine must agree on every
// card played and on how the game ended.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "net/net_record.h"
#include "tests/net/free_ports.h"
#include "tests/net/transcript.h"
#include "tests/net/window_table.h"

namespace tarvello::net {
namespace {

using testing::CardPlays;
using testing::cardsOf;
using testing::gameLines;

// The tarvello-net executable sits in the tools directory fixed at build time; SetUp stops every
// test when it is not executable.
QString netTool() { return QDir(QStringLiteral(TARVELLO_TOOLS_DIR)).filePath(QStringLiteral("tarvello-net")); }

// exitCode stays -1 unless the process ended normally, so a crash or a kill never reads as a clean
// exit.
struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

class MixedTableTest : public NetWindowTable {
protected:
    void SetUp() override {
        NetWindowTable::SetUp();
        // Transcripts are written into this temporary directory, so each test stops here without
        // it.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFileInfo(netTool()).isExecutable()) << netTool().toStdString();
    }
    void TearDown() override {
        // Any headless seat still running, for example after a failed assertion, is killed and
        // waited for before the windows' table is torn down.
        for (auto& p : tools) {
            if (p->state() == QProcess::NotRunning) continue;
            p->kill();
            p->waitForFinished();
        }
        NetWindowTable::TearDown();
    }

    QProcess* startTool(const QStringList& args) {
        tools.push_back(std::make_unique<QProcess>());
        // Processes are kept in start order, and the tests rely on it: in the host test tools[i]
        // is client i, whose transcript is c<i>.
        QProcess* p = tools.back().get();
        p->start(netTool(), args);
        // A failed start only records a failure, and the pointer is still returned.
        EXPECT_TRUE(p->waitForStarted()) << args.join(' ').toStdString();
        return p;
    }

    // Serves the windows until every headless seat has exited.
    bool toolsExit(int ms) {
        return runUntil(
            [&] {
                // True only once every started process has stopped; runUntil gives up after `ms`.
                for (auto& p : tools)
                    if (p->state() != QProcess::NotRunning) return false;
                return true;
            },
            ms);
    }

    static Finished finished(QProcess* p) {
        // Reads whatever output is still buffered, so it is called once, after toolsExit has seen
        // the process end.
        return {p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1, QString::fromUtf8(p->readAllStandardOutput()),
                QString::fromUtf8(p->readAllStandardError())};
    }

    // Each headless seat writes its transcript to <name>.jsonl in the temporary directory, for
    // example dir/c2.jsonl for "c2", and cardsOf reads it back.
    QString transcript(const QString& name) const { return dir.filePath(name + QStringLiteral(".jsonl")); }

    // What one headless seat printed agrees with the game a window saw end.
    static void expectSameGame(const Finished& run, NetWindow& w) {
        const NetSession& s = w.session();
        const auto game = previousGame(s.state().game);
        ASSERT_TRUE(game);
        // A one-game run prints exactly one game line. It must name the Napoleon the window
        // recorded and end with the window's result comment, and the last output line is the
        // summary.
        const QStringList lines = gameLines(run.out);
        ASSERT_EQ(lines.size(), 1) << run.out.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1: ナポレオン seat %1,").arg(game->record.napoleon)))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].endsWith(QString::fromStdString(", " + s.lastResult().comment))) << lines[0].toStdString();
        const QStringList out = run.out.split('\n', Qt::SkipEmptyParts);
        EXPECT_TRUE(out.last().startsWith(QStringLiteral("1 games, "))) << out.last().toStdString();
    }

    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> tools;
    // Filled by the windows' message taps; members, so that they outlive the
    // windows.
    CardPlays hostPlays{true};
    // One per client window in the second test, indexed like its clients array.
    CardPlays clientPlays[2] = {CardPlays(false), CardPlays(false)};
};

TEST_F(MixedTableTest, AHostWindowPlaysAWholeGameWithFourHeadlessClients) {
    // freeBasePort returns 0 when it finds no run of four ports, and the table listens on base
    // through base + 3.
    const int base = freeBasePort();
    ASSERT_GT(base, 0);
    NetWindow* h = window();
    h->session().setMessageTap([this](bool sent, int, const QString& text) { hostPlays.add(sent, text); });
    hostTable(*h, base);
    ASSERT_EQ(h->session().state().role, Role::Host);
    // Each client plays one game with no pauses and then exits; the port given is the host's base
    // port.
    for (int i = 0; i < 4; ++i)
        startTool({"join", "127.0.0.1", "--port", QString::number(base), "--name", QStringLiteral("客%1").arg(i), "--games",
                   "1", "--pace", "0", "--transcript", transcript(QStringLiteral("c%1").arg(i))});
    const NetState& st = h->session().state();
    ASSERT_TRUE(runUntil(
        [&] {
            // Seats 1 to 4 must each show bMancom and a name before the deal, or the game would
            // start short of players.
            for (int seat = 1; seat < kSeats; ++seat)
                if (!st.bMancom[seat] || st.names[seat].isEmpty()) return false;
            return true;
        },
        20000))
        << "not every headless client took a seat";
    // Time for the names and the rules to go round before the deal.
    runUntil([] { return false; }, 300);

    // The game is started through the window's own action; each round the host's seat is then
    // played by clicks until its game ends.
    h->findChild<QAction*>(QStringLiteral("mStart"))->trigger();
    ASSERT_TRUE(runUntil([&] { return h->session().gamesFinished() >= 1; }, 60000, [&] { playByClicks(*h); }))
        << "the host stopped in status " << int(st.status());
    ASSERT_TRUE(toolsExit(30000)) << "a headless client did not end after its game";

    // Counted from the host window's message tap.
    EXPECT_EQ(hostPlays.plays().size(), 50) << "ten tricks of five cards";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Finished run = finished(tools[i].get());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        expectSameGame(run, *h);
        // Each client's transcript must hold the very card sequence the host window sent and
        // received.
        EXPECT_EQ(cardsOf(transcript(QStringLiteral("c%1").arg(i)), false), hostPlays.plays());
    }
}

TEST_F(MixedTableTest, AHeadlessHostPlaysAWholeGameWithTwoClientWindows) {
    const int base = freeBasePort();
    ASSERT_GT(base, 0);
    QProcess* host = startTool({"host", "--port", QString::number(base), "--listen", "127.0.0.1", "--clients", "2",
                                "--wait", "20", "--games", "1", "--pace", "0", "--transcript", transcript("host")});
    // The headless host's first output is taken as the sign that the table is open to join.
    ASSERT_TRUE(host->waitForReadyRead(10000)) << "the table did not open";

    NetWindow* clients[2] = {window(), window()};
    for (int i = 0; i < 2; ++i) {
        CardPlays& plays = clientPlays[i];
        // The taps capture fixture members by reference, so they stay valid for as long as the
        // windows do.
        clients[i]->session().setMessageTap([&plays](bool sent, int, const QString& text) { plays.add(sent, text); });
        joinTable(*clients[i], QStringLiteral("窓%1").arg(i), base);
    }
    ASSERT_TRUE(runUntil([&] { return clients[0]->session().gamesFinished() >= 1 && clients[1]->session().gamesFinished() >= 1; },
                         60000,
                         [&] {
                             playByClicks(*clients[0]);
                             playByClicks(*clients[1]);
                         }))
        << "client statuses " << int(clients[0]->session().state().status()) << ", "
        << int(clients[1]->session().state().status());
    ASSERT_TRUE(toolsExit(30000)) << "the headless host did not end after its game";

    const Finished run = finished(host);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList hostCards = cardsOf(transcript("host"), true);
    EXPECT_EQ(hostCards.size(), 50);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Seat 0 belongs to the headless host, so neither window may have it.
        EXPECT_NE(clients[i]->session().state().localSeat(), 0);
        expectSameGame(run, *clients[i]);
        EXPECT_EQ(clientPlays[i].plays(), hostCards);
    }
    const auto a = previousGame(clients[0]->session().state().game);
    const auto b = previousGame(clients[1]->session().state().game);
    ASSERT_TRUE(a && b);
    // Both windows must also hold the same record as each other, not only agree with the host's
    // printed line.
    EXPECT_EQ(a->record, b->record);
}

}  // namespace
}  // namespace tarvello::net
