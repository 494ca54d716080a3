#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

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
