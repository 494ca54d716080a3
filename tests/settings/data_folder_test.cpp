/*
 * Checks how a data folder is chosen and prepared: the wanted path is made absolute and created.
 * When it cannot be written, the object offers a temporary folder for the run, reported through
 * isUsable and problemText. A readable folder lends copies of config.dat and seiseki.dat to that
 * temporary folder, which is gone once the object is destroyed.
 */
#include "settings/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/text_file.h"

namespace tarvello {
namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }
    QString at(const QString& relative) const { return QDir(home_.path()).filePath(relative); }
    // Each test's home, removed along with the fixture.
    QTemporaryDir home_;
};

TEST_F(DataFolderTest, CreatesAMissingFolderOnFirstStart) {
    const DataFolder data(at("share/Tarvello"));
    EXPECT_TRUE(data.isUsable());
    EXPECT_EQ(data.path(), at("share/Tarvello"));
    EXPECT_TRUE(QFileInfo(data.path()).isDir());
    // The probe leaves nothing behind.
    EXPECT_TRUE(QDir(data.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(DataFolderTest, MakesARelativeFolderAbsolute) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(home_.path());
    const DataFolder data(QStringLiteral("play"));
    QDir::setCurrent(previous);
    EXPECT_EQ(data.path(), at("play"));
}

TEST_F(DataFolderTest, AFolderThatCannotBeCreatedGetsAStandInForThisRun) {
    // A plain file sits where a folder is wanted, so creating file/Tarvello must fail.
    ASSERT_TRUE(writeFileAtomic(at("file"), "not a folder"));
    QString standIn;
    {
        const DataFolder data(at("file/Tarvello"));
        EXPECT_FALSE(data.isUsable());
        standIn = data.path();
        EXPECT_NE(standIn, data.wanted());
        EXPECT_TRUE(canWriteIn(standIn));
        // The message names the wanted folder with the platform's separators.
        EXPECT_TRUE(data.problemText().contains(QDir::toNativeSeparators(at("file/Tarvello")))) << data.problemText().toStdString();
        EXPECT_TRUE(data.problemText().endsWith(QStringLiteral("(×_×)")));
    }
    // Checked after the block, once the object has been destroyed.
    EXPECT_FALSE(QFileInfo::exists(standIn)) << "the stand-in outlived the run";
}

// A folder that can be read but not written: the run starts with the
// player's settings and results, and what it writes never reaches them.
TEST_F(DataFolderTest, AReadOnlyFolderLendsItsFilesAndKeepsThemUntouched) {
    const QString wanted = at("ro");
    ASSERT_TRUE(QDir().mkpath(wanted));
    const QByteArray config = "\"\x83\x8b\x83\x8b\",1,0,0,0,100,100,75,75,5,10,100,1,500,0,0\r\n";
    const QByteArray results = "1,0,0,3,0,0,1,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,13,0,0,0,0,0,0,0,0\r\n";
    ASSERT_TRUE(writeFileAtomic(QDir(wanted).filePath("config.dat"), config));
    ASSERT_TRUE(writeFileAtomic(QDir(wanted).filePath("seiseki.dat"), results));
    ASSERT_TRUE(writeFileAtomic(QDir(wanted).filePath("game.npf"), "record"));

    // The check passed in answers no for any path, so the existing folder counts as unwritable.
    const DataFolder data(wanted, [](const QString&) { return false; });
    ASSERT_FALSE(data.isUsable());
    const QDir standIn(data.path());
    EXPECT_EQ(readFileBytes(standIn.filePath("config.dat")), config);
    EXPECT_EQ(readFileBytes(standIn.filePath("seiseki.dat")), results);
    // Nseiseki.dat is absent from the wanted folder too, and none appears.
    EXPECT_FALSE(standIn.exists("Nseiseki.dat"));
    EXPECT_FALSE(standIn.exists("game.npf")) << "records stay where they are";

    ASSERT_TRUE(writeFileAtomic(standIn.filePath("config.dat"), "changed"));
    // Writing the copy leaves the player's own file unchanged.
    EXPECT_EQ(readFileBytes(QDir(wanted).filePath("config.dat")), config);
}

}  // namespace
}  // namespace tarvello
