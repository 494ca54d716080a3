/*
 * Starts each of the seven programs in the build directory with --help and then with --version,
 * with every display variable removed. Each run must exit normally with code 0 and print the
 * expected text on standard output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "tarvello_version.h"

namespace {

// Every program of the build answers --help on standard output and --version
// with its name and the project's version, and neither needs a display.
TEST(HelpAndVersion, EveryProgramAnswers) {
    const QByteArray tools = qgetenv("TARVELLO_TOOLS");
    if (tools.isEmpty()) GTEST_SKIP() << "TARVELLO_TOOLS is not set (ctest sets it to the build directory)";
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // QT_QPA_PLATFORM is removed as well, so an inherited setting cannot pick a platform plugin
    // that needs no display.
    noDisplay.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const char* name : {"tarvello", "tarvello-sim", "tarvello-convert", "tarvello-assets", "tarvello-icons",
                             "tarvello-net", "tarvello-shots"}) {
        const QString program = QDir(QString::fromLocal8Bit(tools)).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << name;
        for (const char* option : {"--help", "--version"}) {
            QProcess p;
            p.setProcessEnvironment(noDisplay);
            p.start(program, {QString::fromLatin1(option)});
            ASSERT_TRUE(p.waitForFinished(30000)) << name << " " << option;
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << name << " " << option;
            EXPECT_EQ(p.exitCode(), 0) << name << " " << option;
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            // --version must print exactly the name, a space, kVersion and a newline. --help only
            // has to mention the name and run past 40 characters.
            if (std::string(option) == "--version")
                EXPECT_EQ(out, QStringLiteral("%1 %2\n").arg(QLatin1String(name), QLatin1String(tarvello::kVersion)));
            else
                EXPECT_TRUE(out.contains(QLatin1String(name)) && out.size() > 40) << name << ": " << out.toStdString();
        }
    }
}

}  // namespace
