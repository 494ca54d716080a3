// The first start of an installed game: an empty home folder, no data
// folder yet. The game makes the per-user folder and works in it, so the
// settings window writes config.dat there.
#include <QFileInfo>
#include <QLineEdit>

#include "core/text_file.h"
#include "settings/data_folder.h"
#include "settings/window_fixture.h"

using namespace tarvello;
using tarvello::testing::WindowTest;
using ui::WindowId;

namespace {

// Gives each test an empty home folder, points HOME and XDG_DATA_HOME into it, and sets the
// application name to Tarvello, the last part of the expected data path.
class FirstStart : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        home = dir.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(home));
        // An unset variable reads as a null QByteArray, which TearDown uses to unset it again
        // instead of setting it empty.
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) saved.push_back({name, qgetenv(name)});
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_DATA_HOME", QDir(home).filePath(QStringLiteral(".local/share")).toLocal8Bit());
        previousName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Tarvello"));
    }
    // Undoes SetUp before the fixture's own teardown.
    void TearDown() override {
        QCoreApplication::setApplicationName(previousName);
        for (const auto& [name, value] : saved) {
            if (value.isNull()) qunsetenv(name);
            else qputenv(name, value);
        }
        WindowTest::TearDown();
    }

    QString home;
    QString previousName;
    std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(FirstStart, MakesTheDataFolderAndTheSettingsWindowWritesThere) {
    const QString expected = QDir(home).filePath(QStringLiteral(".local/share/Tarvello"));
    ASSERT_EQ(defaultDataFolder(), expected);
    const DataFolder data(defaultDataFolder());
    ASSERT_TRUE(data.isUsable());
    ASSERT_TRUE(QFileInfo(expected).isDir());
    // The window writes config.dat in the working folder, so the test moves into the data folder
    // as the game does.
    QDir::setCurrent(data.path());

    QWidget* w = app->open(WindowId::Config);
    child<QLineEdit>(w, "Text2")->setText(QStringLiteral("ルル＝ララ"));
    click(w, "Command1");

    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("設定を書き込みました(^-^)")});
    // Every field but the typed name keeps its default.
    EXPECT_EQ(readFileBytes(QDir(expected).filePath(QStringLiteral("config.dat"))),
              toShiftJis(QStringLiteral("\"ルル＝ララ\",0,0,0,0,100,100,75,75,5,10,100,1,500,0,0\r\n")));
}

}  // namespace
