#include "ui/sound_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvello {
namespace {

// An installed game finds share/tarvello beside bin/, a build its assets
// folder, and a program with neither finds nothing (and stays silent).
TEST(SoundFiles, IsFoundBesideTheProgram) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath("prefix/bin") && top.mkpath("prefix/share/tarvello"));
    ASSERT_TRUE(top.mkpath("build/assets"));
    ASSERT_TRUE(top.mkpath("bare/bin"));
    EXPECT_EQ(findSoundFolder(top.filePath("prefix/bin")), top.filePath("prefix/share/tarvello"));
    EXPECT_EQ(findSoundFolder(top.filePath("build")), top.filePath("build/assets"));
    EXPECT_EQ(findSoundFolder(top.filePath("bare/bin")), QString());
}

TEST(SoundFiles, NamesFilesInTheChosenFolderOrTheWorkingFolder) {
    setSoundFolder(QStringLiteral("/opt/sounds"));
    EXPECT_EQ(soundPath(QStringLiteral("card.wav")), QStringLiteral("/opt/sounds/card.wav"));
    setSoundFolder({});
    EXPECT_EQ(soundPath(QStringLiteral("card.wav")), QDir::current().filePath(QStringLiteral("card.wav")));
}

}  // namespace
}  // namespace tarvello
