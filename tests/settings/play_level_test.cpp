// The computer seats' level and the count of games at "つよい", kept in the
// program's own settings file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/play_level.h"
#include "settings/program_settings.h"

namespace tarvello {
namespace {

class PlayLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("tarvello.ini"));
        setProgramSettingsPath(path);
    }
    void TearDown() override { setProgramSettingsPath(QString()); }

    QTemporaryDir dir;
    QString path;
};

TEST_F(PlayLevelTest, NormalUntilStrongIsStored) {
    EXPECT_EQ(readPlayLevel(), PlayLevel::Normal);
    EXPECT_EQ(levelCaption(PlayLevel::Normal), QStringLiteral("ふつう"));
    ASSERT_TRUE(writePlayLevel(PlayLevel::Strong));
    EXPECT_EQ(readPlayLevel(), PlayLevel::Strong);
    EXPECT_EQ(levelCaption(readPlayLevel()), QStringLiteral("つよい"));
    ASSERT_TRUE(writePlayLevel(PlayLevel::Normal));
    EXPECT_EQ(readPlayLevel(), PlayLevel::Normal);
}

TEST_F(PlayLevelTest, AnUnknownValueIsNormal) {
    programSettings()->setValue(QStringLiteral("computer/level"), QStringLiteral("godlike"));
    EXPECT_EQ(readPlayLevel(), PlayLevel::Normal);
}

TEST_F(PlayLevelTest, StrongGamesAreCountedAndKept) {
    EXPECT_EQ(strongGamesPlayed(), 0);
    ASSERT_TRUE(countStrongGame());
    ASSERT_TRUE(countStrongGame());
    EXPECT_EQ(strongGamesPlayed(), 2);
    // A damaged count starts again from nothing rather than going negative.
    programSettings()->setValue(QStringLiteral("computer/strongGames"), QStringLiteral("-7x"));
    EXPECT_EQ(strongGamesPlayed(), 0);
    ASSERT_TRUE(countStrongGame());
    EXPECT_EQ(strongGamesPlayed(), 1);
    // Other settings in the file are left as they were.
    programSettings()->setValue(QStringLiteral("window/scale"), 2);
    ASSERT_TRUE(countStrongGame());
    EXPECT_EQ(programSettings()->value(QStringLiteral("window/scale")).toInt(), 2);
}

}  // namespace
}  // namespace tarvello
