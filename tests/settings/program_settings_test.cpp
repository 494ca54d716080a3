#include "settings/program_settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvello {
namespace {

// Values survive the handle that wrote them, in the file a test chose, and
// the default file is the working folder's.
TEST(ProgramSettings, KeepsValuesInTheChosenFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("chosen.ini");
    setProgramSettingsPath(path);
    programSettings()->setValue("cpu/level", 1);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(programSettings()->value("cpu/level").toInt(), 1);
    setProgramSettingsPath({});
    EXPECT_EQ(programSettingsPath(), QDir::current().filePath("tarvello.ini"));
}

}  // namespace
}  // namespace tarvello
