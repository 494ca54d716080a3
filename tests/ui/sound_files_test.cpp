#include "ui/sound_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "ui/music_player.h"
#include "ui/sound_qt.h"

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

// A game whose sound folder has gone plays nothing and never waits for it.
TEST(SoundFiles, AMissingSoundFolderIsSilentAndPrompt) {
    setSoundFolder(QStringLiteral("/nonexistent/share/tarvello"));
    MusicPlayer music;
    GameState state;
    QtSoundPlayer player(music, state);
    QElapsedTimer clock;
    clock.start();
    for (int code : {0, 1, 2, 3, 50, 51, 52, 53, 55, 61, 62, 63}) {
        player.Sound(code, 2);
        EXPECT_FALSE(music.isPlaying()) << code;
    }
    EXPECT_LT(clock.elapsed(), 3000);
    setSoundFolder({});
}

}  // namespace
}  // namespace tarvello
