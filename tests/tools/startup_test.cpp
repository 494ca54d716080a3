#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace tarvello {
namespace {

// Started where no display can be opened, the game says what it needs and
// ends with a plain failure instead of aborting.
TEST(Startup, WithoutADisplayTheGameSaysItNeedsADesktopSession) {
    const QString tools = qEnvironmentVariable("TARVELLO_TOOLS");
    if (tools.isEmpty()) GTEST_SKIP() << "TARVELLO_TOOLS is not set";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QDir::tempPath());
    p.start(QDir(tools).filePath("tarvello"), {});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.contains("needs a graphical desktop session")) << err.toStdString();
    EXPECT_FALSE(err.contains("Reinstalling")) << err.toStdString();
}

}  // namespace
}  // namespace tarvello
