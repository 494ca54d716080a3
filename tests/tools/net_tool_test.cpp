// tarvello-net across processes on 127.0.0.1: a headless host and three
// headless clients play whole games and agree on every card; the exit
// statuses of the ways a run can fail.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

#include "tests/net/transcript.h"

namespace {

using tarvello::net::testing::cardsOf;
using tarvello::net::testing::gameLines;

// Reads TARVELLO_TOOLS on each call. The fixture skips every test when that variable is empty, so
// the path is only used when it is set.
QString tool() { return QDir(qEnvironmentVariable("TARVELLO_TOOLS")).filePath(QStringLiteral("tarvello-net")); }

// Four ports from a base no other test run is likely to use at once.
int basePort(int offset) { return 30000 + static_cast<int>(getpid() % 3000) * 8 + offset * 4; }

// exitCode is -1 when finish had to kill the process.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// On a timeout the process is killed and waited for, so whatever it printed before can still be
// read and returned with -1.
ToolRun finish(QProcess& p, int ms = 60000) {
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        return {-1, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

ToolRun runTool(const QStringList& args, int ms = 30000) {
    QProcess p;
    p.start(tool(), args);
    return finish(p, ms);
}

class NetTool : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariable("TARVELLO_TOOLS").isEmpty()) GTEST_SKIP() << "TARVELLO_TOOLS is not set";
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(NetTool, AHostAndThreeClientsPlayTheSameGames) {
    // basePort(0) and basePort(1) take separate blocks of four inside an eight-port slot chosen by
    // the process id. For pid 12345 the remainder is 345, giving ports from 32760 and from 32764.
    // The highest base, 53996, stays below 65536.
    const QString port = QString::number(basePort(0));
    QProcess host;
    host.start(tool(), {"host", "--port", port, "--listen", "127.0.0.1", "--clients", "3", "--wait", "20", "--games",
                        "3", "--pace", "0", "--copies", "2", "--transcript", dir.filePath("host.jsonl")});
    ASSERT_TRUE(host.waitForStarted());
    QProcess clients[3];
    for (int i = 0; i < 3; ++i) {
        clients[i].start(tool(), {"join", "127.0.0.1", "--port", port, "--name", QStringLiteral("客%1").arg(i), "--games",
                                  "3", "--pace", "0", "--transcript", dir.filePath(QStringLiteral("c%1.jsonl").arg(i))});
        ASSERT_TRUE(clients[i].waitForStarted());
    }
    // The host is awaited first and ends only after the three games. Its exit code and summary
    // line decide whether the clients are worth checking.
    const ToolRun h = finish(host);
    ASSERT_EQ(h.exitCode, 0) << h.out.toStdString() << h.err.toStdString();
    const QStringList lines = h.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("3 games, "))) << lines.last().toStdString();
    EXPECT_EQ(gameLines(h.out).size(), 3);
    const QStringList hostCards = cardsOf(dir.filePath("host.jsonl"), true);
    // The host transcript holds 150 card entries for the three games. Each client's transcript
    // must list the same cards in the same order.
    EXPECT_EQ(hostCards.size(), 150);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ToolRun c = finish(clients[i]);
        EXPECT_EQ(c.exitCode, 0) << c.err.toStdString();
        EXPECT_EQ(gameLines(c.out), gameLines(h.out));
        EXPECT_EQ(cardsOf(dir.filePath(QStringLiteral("c%1.jsonl").arg(i)), false), hostCards);
    }
}

TEST_F(NetTool, ExitStatusesSayWhatWentWrong) {
    // Nobody at the port: the host cannot be reached.
    const QString port = QString::number(basePort(1));
    ToolRun r = runTool({"join", "127.0.0.1", "--port", port, "--wait", "1", "--pace", "0"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot be reached"))) << r.err.toStdString();

    // The port in use.
    QProcess first;
    first.start(tool(), {"host", "--port", port, "--listen", "127.0.0.1", "--clients", "1", "--wait", "30"});
    ASSERT_TRUE(first.waitForStarted());
    // The test waits for output from the first host before starting a second one on the same port.
    // That gives the first host time to bind the port, so the second finds it in use.
    ASSERT_TRUE(first.waitForReadyRead(10000));
    r = runTool({"host", "--port", port, "--listen", "127.0.0.1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("in use"))) << r.err.toStdString();

    // The table closes early: the host goes away in the middle.
    QProcess client;
    // Five games at pace 1 keep this client playing long enough for the host to be stopped in the
    // middle. The host's --clients 1 lets it play with this client alone.
    client.start(tool(), {"join", "127.0.0.1", "--port", port, "--games", "5", "--pace", "1"});
    ASSERT_TRUE(client.waitForStarted());
    ASSERT_TRUE(client.waitForReadyRead(10000));
    // terminate sends SIGTERM, so the host stops before the games are over and the client sees the
    // table close.
    first.terminate();
    first.waitForFinished();
    r = finish(client);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("closed"))) << r.err.toStdString();

    // Usage errors.
    for (const QStringList& bad : {QStringList{}, QStringList{"serve"}, QStringList{"join"},
                                   QStringList{"host", "--copies", "4"}, QStringList{"join", "x", "--clients", "2"},
                                   QStringList{"host", "--pace", "fast"}, QStringList{"host", "--port", "70000"}}) {
        // The refused command lines are: none, an unknown command, join without a host, a --copies
        // value the tool rejects, a host option given to join, a pace that is not a number and a
        // port above 65535. Each must exit with code 2.
        SCOPED_TRACE(bad.join(' ').toStdString());
        EXPECT_EQ(runTool(bad).exitCode, 2);
    }
}
