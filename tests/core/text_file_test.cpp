#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/text_file.h"

using namespace tarvello;

TEST(ShiftJis, RoundTripsJapaneseAsShiftJisBytes) {
    const QString name = QStringLiteral("ルル＝ララ");
    const QByteArray bytes = toShiftJis(name);
    EXPECT_EQ(bytes, QByteArray("\x83\x8b\x83\x8b\x81\x81\x83\x89\x83\x89"));
    EXPECT_EQ(fromShiftJis(bytes).value(), name);
}

TEST(ShiftJis, WritesCrlfLinesAtomically) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(writeShiftJisFile(path, QStringLiteral("一\n二\n")));
    EXPECT_EQ(readFileBytes(path).value(), QByteArray("\x88\xea\r\n\x93\xf1\r\n"));
    EXPECT_FALSE(writeShiftJisFile(dir.filePath("missing/dir/a.txt"), "x"));
}

namespace {

void makeFile(const QString& path, qint64 size) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));  // sparse: no disk is spent on the zeros
}

}  // namespace

TEST(ReadFile, ReadsUpToTheLimitAndRefusesLargerFilesAsTooLarge) {
    QTemporaryDir dir;
    const struct { const char* name; qint64 size; FileReadError error; } cases[] = {
        {"empty", 0, FileReadError::None},
        {"at the limit", kMaxDataFileBytes, FileReadError::None},
        {"one byte over", kMaxDataFileBytes + 1, FileReadError::TooLarge},
        {"three gibibytes", qint64{3} << 30, FileReadError::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        makeFile(path, c.size);
        FileReadError error = FileReadError::CannotRead;
        const std::optional<QByteArray> bytes = readFileBytes(path, &error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(bytes.has_value(), c.error == FileReadError::None);
        if (bytes) {
            EXPECT_EQ(bytes->size(), c.size);
        }
    }
    FileReadError error = FileReadError::None;
    EXPECT_FALSE(readFileBytes(dir.filePath("missing"), &error));
    EXPECT_EQ(error, FileReadError::CannotRead);
    EXPECT_TRUE(readFileBytes(dir.filePath("one byte over"), nullptr, kMaxSoundFileBytes));
}

TEST(ReadFile, StopsAtTheLimitOnAFileWithoutASize) {
    FileReadError error = FileReadError::None;
    EXPECT_FALSE(readFileBytes(QStringLiteral("/dev/zero"), &error));
    EXPECT_EQ(error, FileReadError::TooLarge);
}

// A save killed between writing its temporary copy and renaming it over the
// file leaves the copy behind, named by QSaveFile's own rule.
TEST(AtomicWrite, RemovesTheCutOffCopiesOfThatFileOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("seiseki.dat");
    QTemporaryFile cutOff(path);  // the name QSaveFile's temporary gets
    cutOff.setAutoRemove(false);
    ASSERT_TRUE(cutOff.open());
    cutOff.close();
    const QStringList removed = {"seiseki.dat.a1B2c3", QFileInfo(cutOff.fileName()).fileName()};
    const QStringList kept = {"seiseki.dat.a1B2c",  "seiseki.dat.a1B2c3d", "seiseki.dat.a1B2-3",
                              "seiseki.dat.bak",    "Nseiseki.dat.a1B2c3", "seiseki.dat",
                              "xseiseki.dat.a1B2c3", "SEISEKI.DAT.a1B2c3", "config.dat.a1B2c3"};
    for (const QString& name : removed + kept)
        if (!QFileInfo::exists(dir.filePath(name))) makeFile(dir.filePath(name), 10);
    ASSERT_TRUE(QDir(dir.path()).mkdir("seiseki.dat.Folder"));
    ASSERT_TRUE(QFile::link(dir.filePath("seiseki.dat.bak"), dir.filePath("seiseki.dat.Link12")));

    ASSERT_TRUE(writeFileAtomic(path, "1,2\r\n"));
    for (const QString& name : removed) EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept + QStringList{"seiseki.dat.Folder", "seiseki.dat.Link12"})
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_EQ(readFileBytes(path).value(), "1,2\r\n");
}

namespace {

bool saveUnderFileSizeLimit(const QString& path) {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    return writeFileAtomic(path, QByteArray(64 * 1024, '1'));
}

}  // namespace

// Under a file-size limit the kernel would end the program with SIGXFSZ in
// the middle of the save; the save must fail instead and keep the old file.
TEST(AtomicWriteDeathTest, ASaveOverTheFileSizeLimitFailsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("seiseki.dat");
    ASSERT_TRUE(writeFileAtomic(path, "old\r\n"));
    EXPECT_EXIT(std::_Exit(saveUnderFileSizeLimit(path) ? 1 : 0), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFileBytes(path).value(), "old\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"seiseki.dat"});
}

namespace {

// Permissions do not stop root, and the suite may run as root (it does on
// the build machines). These steps run as an ordinary user: in this process
// when it is one, otherwise in a child process that gives up root for
// "nobody" before it runs the step.
struct OrdinaryUser {
    uid_t uid = getuid();
    gid_t gid = getgid();
    bool switches = geteuid() == 0;

    static OrdinaryUser find() {
        OrdinaryUser user;
        if (!user.switches) return user;
        if (const passwd* pw = getpwnam("nobody")) {
            user.uid = pw->pw_uid;
            user.gid = pw->pw_gid;
        } else {
            user.uid = user.gid = 65534;
        }
        return user;
    }

    // Hands the path to the user who will run the step.
    void give(const QString& path) const {
        if (switches) ASSERT_EQ(chown(QFile::encodeName(path).constData(), uid, gid), 0) << path.toStdString();
    }

    // True when the step returned true.
    bool run(const std::function<bool()>& step) const {
        if (!switches) return step();
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const bool dropped = setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0 && getuid() != 0;
            _exit(!dropped ? 2 : step() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "the step did not run as an ordinary user";
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

void setMode(const QString& path, mode_t mode) { ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0); }

QStringList entries(const QString& dir) { return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

}  // namespace

// The new content goes to a file of its own beside the old one, which is
// then renamed over it. When that last rename is refused, the old file
// stays whole, the caller hears of it and nothing is left behind. A rename
// is refused here by a shared folder with the sticky bit (as /tmp has) whose
// file belongs to another user: anyone may add a file to the folder, but only
// the owner may replace that one, however writable it is.
TEST(AtomicWrite, AFinalRenameThatFailsKeepsTheOldFile) {
    const OrdinaryUser user = OrdinaryUser::find();
    if (!user.switches) GTEST_SKIP() << "needs a file of another user: run the suite as root to take this case";
    QTemporaryDir dir;
    const QString path = dir.filePath("seiseki.dat");
    ASSERT_TRUE(writeFileAtomic(path, "old\r\n"));
    setMode(path, 0666);
    setMode(dir.path(), 01777);
    EXPECT_FALSE(user.run([&path] { return writeFileAtomic(path, "new\r\n"); }));
    EXPECT_EQ(readFileBytes(path).value(), QByteArray("old\r\n"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("seiseki.dat")});
    // The same folder takes a new file: the write itself was never the problem.
    EXPECT_TRUE(user.run([&dir] { return writeFileAtomic(dir.filePath("other.dat"), "new\r\n"); }));
}

// A folder the user may not write to cannot take the new file beside the
// old one; the old file is not written over in place instead, even though it
// is writable itself.
TEST(AtomicWrite, AReadOnlyFolderKeepsItsWritableFile) {
    const OrdinaryUser user = OrdinaryUser::find();
    QTemporaryDir dir;
    const QString path = dir.filePath("config.dat");
    ASSERT_TRUE(writeFileAtomic(path, "old\r\n"));
    user.give(path);
    user.give(dir.path());
    setMode(path, 0666);
    setMode(dir.path(), 0555);
    EXPECT_FALSE(user.run([&path] { return writeFileAtomic(path, "new\r\n"); }));
    setMode(dir.path(), 0755);
    EXPECT_EQ(readFileBytes(path).value(), QByteArray("old\r\n"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("config.dat")});
}
