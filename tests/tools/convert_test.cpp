/*
 * Drives the built tarvello-convert program as a child process and checks its exit codes, messages
 * and output files against the library calls the program's windows use on the same fixture game.
 * Before each test the fixture writes that game to game.npf in a fresh temporary directory. Every
 * run works in that directory, so relative file names in the arguments land there. Exit code 0
 * marks success, 1 a failed load, save or conversion, and 2 a refused command line. In each
 * failing case the tests also check that no output file was created or that an existing one kept
 * its bytes.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "core/text_file.h"
#include "records/record_convert.h"
#include "records/record_fixtures.h"
#include "records/text_form.h"

using namespace tarvello;

namespace {

// -1 stands for a run that timed out or did not exit normally, so it never equals a code the tool
// returns.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ConvertTool : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray tools = qgetenv("TARVELLO_TOOLS");
        if (tools.isEmpty()) GTEST_SKIP() << "TARVELLO_TOOLS is not set (ctest sets it to the build directory)";
        tool_ = QDir(QString::fromLocal8Bit(tools)).filePath(QStringLiteral("tarvello-convert"));
        // When the variable is set but the program is absent, the test fails instead of skipping,
        // so a missing build target shows up.
        ASSERT_TRUE(QFileInfo(tool_).isExecutable()) << tool_.toStdString() << " is not built";
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(FuSave(fixtures::heartGame(), path("game.npf")));
    }

    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    // fileSizeLimit: the tool's ulimit -f, in bytes (0: none).
    ToolRun run(const QStringList& args, rlim_t fileSizeLimit = 0) const {
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        if (fileSizeLimit > 0) {
            // The modifier runs in the child between fork and exec, so the limit binds only the
            // tool. Soft and hard limits are equal, so the tool cannot raise its own limit.
            p.setChildProcessModifier([fileSizeLimit] {
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        p.start(tool_, args);
        ToolRun r;
        // After 30 seconds the run is abandoned and the default ToolRun comes back: exit code -1
        // with empty output.
        if (!p.waitForFinished(30000)) return r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // A file that cannot be read reads as the text <missing>, so comparing it with expected bytes
    // fails instead of matching an empty result.
    QByteArray bytes(const char* name) const { return readFileBytes(path(name)).value_or(QByteArray("<missing>")); }

    // What the conversion windows write for the same request.
    QByteArray windowForm(TextForm form) const {
        const QString out = dir_.filePath(QStringLiteral("window.out"));
        // The old output is removed first, so a failed write cannot leave an earlier file that
        // still compares equal.
        QFile::remove(out);
        EXPECT_EQ(WriteRecordForm(fixtures::heartGame(), form, out, {}).result, ConvertResult::Written);
        return readFileBytes(out).value_or(QByteArray());
    }

    // The role line and trick lines of the text form: what players paste.
    QString pastedPart() const {
        // mid(4, 11) keeps eleven lines starting at the fifth. The header lines before them and
        // anything after are dropped.
        return FuToText(fixtures::heartGame()).split(QLatin1Char('\n')).mid(4, 11).join(QLatin1Char('\n'));
    }

    QTemporaryDir dir_;
    QString tool_;
};

// The from-text command needs these four options. ReadsPastedTextInShiftJisOrUtf8AsTheWindowDoes
// checks that they give the same record as a TextContract with trump 2, napoleon 1 and the
// heart-queen adjutant.
const QStringList kContract = {"--trump", "heart", "--bid", "13", "--napoleon", "B", "--adjutant", "heart-queen"};

}  // namespace

TEST_F(ConvertTool, WritesTheTextAndHtmlFormsTheWindowsWrite) {
    const ToolRun text = run({"to-text", "game.npf", "game.txt"});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_EQ(text.out.trimmed(), QStringLiteral("変換完了！（＾－＾）"));
    EXPECT_EQ(bytes("game.txt"), windowForm(TextForm::Text));

    const ToolRun html = run({"to-html", "game.npf", "game.htm"});
    EXPECT_EQ(html.exitCode, 0) << html.err.toStdString();
    EXPECT_EQ(bytes("game.htm"), windowForm(TextForm::Html));
}

TEST_F(ConvertTool, ReplacesAFileOnlyWithForce) {
    // A placeholder file stands for an earlier output. Without --force the tool must leave its
    // bytes alone, for both to-text and from-text.
    ASSERT_TRUE(writeFileAtomic(path("game.txt"), "keep"));
    const ToolRun refused = run({"to-text", "game.npf", "game.txt"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--force")));
    EXPECT_EQ(bytes("game.txt"), QByteArray("keep"));

    EXPECT_EQ(run({"to-text", "game.npf", "game.txt", "--force"}).exitCode, 0);
    EXPECT_EQ(bytes("game.txt"), windowForm(TextForm::Text));

    ASSERT_TRUE(writeShiftJisFile(path("pasted.txt"), pastedPart()));
    ASSERT_TRUE(writeFileAtomic(path("back.npf"), "keep"));
    EXPECT_NE(run(QStringList{"from-text", "pasted.txt", "back.npf"} + kContract).exitCode, 0);
    EXPECT_EQ(bytes("back.npf"), QByteArray("keep"));
    EXPECT_EQ(run(QStringList{"from-text", "pasted.txt", "back.npf", "--force"} + kContract).exitCode, 0);
    EXPECT_TRUE(readNpf(path("back.npf")));
}

TEST_F(ConvertTool, ReadsPastedTextInShiftJisOrUtf8AsTheWindowDoes) {
    ASSERT_TRUE(writeShiftJisFile(path("sjis.txt"), pastedPart()));
    // The three bytes EF BB BF are the UTF-8 byte order mark, so this file and the Shift JIS one
    // cover both encodings.
    ASSERT_TRUE(writeFileAtomic(path("utf8.txt"), "\xEF\xBB\xBF" + pastedPart().toUtf8()));
    const ToolRun a = run(QStringList{"from-text", "sjis.txt", "a.npf"} + kContract);
    EXPECT_EQ(a.exitCode, 0) << a.err.toStdString();
    EXPECT_EQ(a.out.trimmed(), QStringLiteral("変換に成功しました(^-^)"));
    EXPECT_EQ(run(QStringList{"from-text", "utf8.txt", "b.npf"} + kContract).exitCode, 0);

    TextContract contract;
    contract.trump = 2;
    contract.napoleon = 1;
    contract.adjutant = AdjutantChoice::HeartQueen;
    // The window's own conversion of the same text and contract is the reference that both tool
    // outputs must match byte for byte.
    ASSERT_EQ(WriteRecordFromText(pastedPart(), contract, path("window.npf"), false).result, ConvertResult::Written);
    EXPECT_EQ(bytes("a.npf"), bytes("window.npf"));
    EXPECT_EQ(bytes("b.npf"), bytes("window.npf"));
}

TEST_F(ConvertTool, RefusesTextThatIsNoRecord) {
    // The whole text form with one more line appended is not the pasted part, so from-text must
    // fail with exit 1 and create nothing.
    ASSERT_TRUE(writeShiftJisFile(path("whole.txt"), FuToText(fixtures::heartGame()) + QStringLiteral("▽5\n")));
    const ToolRun r = run(QStringList{"from-text", "whole.txt", "x.npf"} + kContract);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("変換に失敗しました(×_×)")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("スート51個")));
    EXPECT_FALSE(QFileInfo::exists(path("x.npf")));
}

TEST_F(ConvertTool, CheckPrintsTheRecordOrWhyItDoesNotLoad) {
    const ToolRun good = run({"check", "game.npf"});
    EXPECT_EQ(good.exitCode, 0);
    const QStringList lines = good.out.split(QLatin1Char('\n'));
    // %1 with field width 2 right-aligns the trick number, so trick 1 is padded to " 1" and trick
    // 10 is "10". Each of the ten lines must appear whole in the output.
    for (int t = 0; t < 10; ++t)
        EXPECT_TRUE(lines.contains(QStringLiteral("%1巡目：").arg(t + 1, 2) + trickLineText(fixtures::heartGame(), t)))
            << t;

    // A line of three comma-separated values is not a record. The error must name the count 3, and
    // nothing may reach standard output.
    ASSERT_TRUE(writeFileAtomic(path("bad.npf"), "1,2,3\r\n"));
    const ToolRun bad = run({"check", "bad.npf"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.contains(QStringLiteral("ナポレオン譜のロードに失敗しました(×_×)")));
    EXPECT_TRUE(bad.err.contains(QStringLiteral("3個")));

    const ToolRun missing = run({"to-html", "missing.npf", "out.htm"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(path("out.htm")));
}

TEST_F(ConvertTool, RefusesInputFarTooLargeAndSaysSo) {
    // Padding of kMaxDataFileBytes spaces makes each file larger than that limit, whatever the
    // record before it holds.
    const QByteArray padding(kMaxDataFileBytes, ' ');
    ASSERT_TRUE(writeFileAtomic(path("big.txt"), pastedPart().toUtf8() + padding));
    ASSERT_TRUE(writeFileAtomic(path("big.npf"), bytes("game.npf") + padding));
    const ToolRun runs[] = {run(QStringList{"from-text", "big.txt", "x.npf"} + kContract),
                            run({"check", "big.npf"}), run({"to-text", "big.npf", "x.txt"})};
    for (const ToolRun& r : runs) {
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(fileTooLargeText())) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("x.npf")));
    EXPECT_FALSE(QFileInfo::exists(path("x.txt")));
}

TEST_F(ConvertTool, ASaveOverTheFileSizeLimitFailsWithItsMessage) {
    ASSERT_TRUE(writeFileAtomic(path("out.htm"), "old"));
    // With a 1024-byte RLIMIT_FSIZE the HTML write goes past the limit, and by default the kernel
    // then sends SIGXFSZ. run() would report that signal as -1, so exit code 1 requires the tool
    // to handle the failed write itself.
    const ToolRun r = run({"to-html", "game.npf", "out.htm", "--force"}, 1024);
    EXPECT_EQ(r.exitCode, 1) << "the tool must end by itself, not by SIGXFSZ";
    EXPECT_TRUE(r.err.contains(kFileError)) << r.err.toStdString();
    // The old contents must survive the failed save, so the target may not be truncated before the
    // write succeeds.
    EXPECT_EQ(bytes("out.htm"), "old");
}

TEST_F(ConvertTool, WrongCommandsAreRefusedWithUsageAndWriteNothing) {
    ASSERT_TRUE(writeShiftJisFile(path("pasted.txt"), pastedPart()));
    // Each case is a command line the tool must refuse with usage code 2. They cover no command,
    // an unknown command and a missing output file. They also cover contract options or an unknown
    // option on to-text, and check without a file. The from-text cases give no contract, contract
    // values the tool rejects, or an option missing its value.
    const QStringList cases[] = {
        {},
        {"frob"},
        {"to-text", "game.npf"},
        {"to-text", "game.npf", "out.txt", "--trump", "heart"},
        {"to-text", "game.npf", "out.txt", "--verbose"},
        {"check"},
        {"from-text", "pasted.txt", "out.npf"},
        {"from-text", "pasted.txt", "out.npf", "--trump", "hearts", "--bid", "13", "--napoleon", "B", "--adjutant", "mighty"},
        {"from-text", "pasted.txt", "out.npf", "--trump", "heart", "--bid", "21", "--napoleon", "B", "--adjutant", "mighty"},
        {"from-text", "pasted.txt", "out.npf", "--trump", "heart", "--bid", "13", "--napoleon", "F", "--adjutant", "mighty"},
        {"from-text", "pasted.txt", "out.npf", "--trump", "heart", "--bid", "13", "--napoleon", "B", "--adjutant", "king"},
        {"from-text", "pasted.txt", "out.npf", "--trump", "heart", "--bid", "13", "--napoleon", "B", "--adjutant"},
    };
    for (const QStringList& args : cases) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    // Neither output name may exist afterwards, so no refused command line wrote a file.
    EXPECT_FALSE(QFileInfo::exists(path("out.txt")));
    EXPECT_FALSE(QFileInfo::exists(path("out.npf")));
}
