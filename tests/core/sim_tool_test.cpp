/*
 * Runs the tarvello-sim tool from the folder named by TARVELLO_TOOLS as a child process and checks
 * its exit code, its printed summary and the record files it saves. The sim helper starts the
 * tool, waits for it and collects the exit code and both output streams. summaryOf strips the
 * trailing timing lines so that two runs can be compared exactly. Every test uses the SimTool
 * fixture, which skips when the variable is unset, so sim's empty result only shows up when the
 * tool fails to run or times out. The tests check that records load back, that one seed and time
 * give one series, that rule options come from a config file, that results match across thread
 * counts, and that bad options are refused with exit code 2.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "records/npf_file.h"

namespace tarvello {
namespace {

// exitCode stays -1 when the tool was not started or did not finish, so a test's check against 0
// fails rather than passing on defaults.
struct SimRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Returns the default SimRun when TARVELLO_TOOLS is empty or the tool runs longer than 120
// seconds; both streams are decoded as UTF-8, which the Japanese suit names matched later depend
// on.
SimRun sim(const QStringList& args) {
    const QString tools = qEnvironmentVariable("TARVELLO_TOOLS");
    if (tools.isEmpty()) return {};
    QProcess p;
    p.start(QDir(tools).filePath("tarvello-sim"), args);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Everything but the timing lines.
QString summaryOf(const QString& out) {
    // SkipEmptyParts drops the empty piece after the final newline. Trailing lines that mention
    // "games/s" or start with "wall-clock" are then removed, e.g. "30 games, 1.2 s, 25 games/s",
    // because timings differ between otherwise equal runs.
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    while (!lines.isEmpty() && (lines.last().contains("games/s") || lines.last().startsWith("wall-clock"))) lines.removeLast();
    return lines.join('\n');
}

class SimTool : public ::testing::Test {
protected:
    // Skipping here keeps each test from asserting on a run that could not start.
    void SetUp() override {
        if (qEnvironmentVariable("TARVELLO_TOOLS").isEmpty()) GTEST_SKIP() << "TARVELLO_TOOLS is not set";
    }
};

TEST_F(SimTool, PlaysSavesLoadableRecordsAndEndsWithItsFigure) {
    QTemporaryDir dir;
    // Seed and time are both fixed, since TheSameSeedAndTimePlayTheSameSeries shows that together
    // they fix the series.
    const SimRun run = sim({"--games", "30", "--seed", "3", "--time", "01:02:03", "--records", dir.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The throughput figure must be the last non-empty line, e.g. "30 games, 2.5 s, 12 games/s".
    EXPECT_TRUE(QRegularExpression("^30 games, [0-9.]+ s, [0-9]+ games/s$").match(lines.last()).hasMatch())
        << lines.last().toStdString();
    EXPECT_TRUE(run.out.contains("games with a failed check: 0"));
    EXPECT_TRUE(run.out.contains("redeals: "));
    const QStringList files = QDir(dir.path()).entryList({"*.npf"}, QDir::Files, QDir::Name);
    // One record per game, numbered from 000001; sorting by name makes first and last the two ends
    // of the range.
    ASSERT_EQ(files.size(), 30);
    EXPECT_EQ(files.first(), "000001.npf");
    EXPECT_EQ(files.last(), "000030.npf");
    for (const QString& f : files) {
        GameState s;
        // Each record must load into a fresh GameState.
        EXPECT_TRUE(FuLoad(s, QDir(dir.path()).filePath(f))) << f.toStdString();
    }
}

TEST_F(SimTool, TheSameSeedAndTimePlayTheSameSeries) {
    const QStringList args = {"--games", "50", "--seed", "8", "--time", "22:33:44"};
    const SimRun a = sim(args);
    const SimRun b = sim(args);
    ASSERT_EQ(a.exitCode, 0);
    // Equal apart from the timing lines that summaryOf removes.
    EXPECT_EQ(summaryOf(a.out), summaryOf(b.out));
    const SimRun c = sim({"--games", "50", "--seed", "9", "--time", "22:33:44"});
    // Only the seed differs from run a, and the summary must change with it.
    EXPECT_NE(summaryOf(a.out), summaryOf(c.out));
}

TEST_F(SimTool, PlaysWithTheRuleOptionsOfAConfigFile) {
    QTemporaryDir dir;
    const QString config = QDir(dir.path()).filePath("config.dat");
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // No-trump barred; the seat setting is ignored: nobody sits at the table.
    f.write("\"x\",0,1,1,1,100,100,75,75,5,10,100,3,250,0,1\r\n");
    f.close();
    // No --seed is given, so only the config's rules and the fixed time shape the run.
    const SimRun run = sim({"--games", "40", "--rules", config, "--time", "05:06:07"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The config bars no-trump, so the no-trump count in the contract table must be 0.
    EXPECT_TRUE(run.out.contains("ノートランプ 0\n")) << run.out.toStdString();
    // The contract counts by suit must not all be zero, which shows that games were bid and played
    // under these rules.
    EXPECT_FALSE(run.out.contains("contracts by trump: クラブ 0 ダイヤ 0 ハート 0 スペード 0"));
}

TEST_F(SimTool, StrongSeatsOnSeveralThreadsPlayAsOnOne) {
    // Seats 0 and 3 are strong, with 20 playouts for each decision.
    const QStringList args = {"--games", "12", "--seed", "4", "--time", "10:20:30", "--strong", "0,3", "--playouts", "20"};
    const SimRun one = sim(args + QStringList{"--jobs", "1"});
    const SimRun two = sim(args + QStringList{"--jobs", "2"});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    ASSERT_EQ(two.exitCode, 0) << two.err.toStdString();
    // Splitting the games over two jobs must not change any result.
    EXPECT_EQ(summaryOf(one.out), summaryOf(two.out));
    EXPECT_TRUE(one.out.startsWith("strong seats: 0 3 (20 playouts a decision)\n")) << one.out.toStdString();
    // One line per seat and role, and one of points per seat.
    const QRegularExpression role("^seat [0-4] as (Napoleon|adjutant|allied): [0-9]+ games, [0-9]+ won "
                                  "\\([0-9]+\\.[0-9]% \u00b1[0-9]+\\.[0-9]\\)$");
    const QRegularExpression points("^seat [0-4] points: -?[0-9]+\\.[0-9] a game$");
    // Counts the lines that match each pattern over the whole output.
    int roles = 0, pointLines = 0;
    for (const QString& line : one.out.split('\n')) {
        roles += role.match(line).hasMatch();
        pointLines += points.match(line).hasMatch();
    }
    // Five seats times three roles gives 15 role lines.
    EXPECT_EQ(roles, 15);
    EXPECT_EQ(pointLines, 5);
}

TEST_F(SimTool, RefusesBadOptionsWithAMessage) {
    // Each list is refused for a different reason: zero or non-numeric games, an hour of 25, a
    // negative seed, an unknown option, a missing value, strong seat 5, a repeated seat, a
    // trailing comma, and zero jobs or playouts.
    for (const QStringList& args : {QStringList{"--games", "0"}, QStringList{"--games", "ten"},
                                    QStringList{"--time", "25:00:00"}, QStringList{"--seed", "-1"},
                                    QStringList{"--colour", "red"}, QStringList{"--games"},
                                    QStringList{"--strong", "5"}, QStringList{"--strong", "0,0"},
                                    QStringList{"--strong", "0,"}, QStringList{"--jobs", "0"},
                                    QStringList{"--playouts", "0"}}) {
        const SimRun run = sim(args);
        // Exit code 2, together with a message prefixed by the tool name, marks a refused option
        // rather than a failed run.
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("tarvello-sim: ")) << run.err.toStdString();
    }
}

}  // namespace
}  // namespace tarvello
