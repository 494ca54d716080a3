/*
 * Tests reading and writing .npf records, which hold seventy comma-separated values. It covers the
 * byte layout a save produces, the layouts a load accepts, the inputs it refuses, and that a
 * failed load or save leaves memory and disk as they were. heartGameLine is the exact file
 * expected for the heartGame fixture. busyState and sameState expose any change a refused load
 * makes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/text_file.h"
#include "records/npf_file.h"
#include "records/record_fixtures.h"

using namespace tarvello;

namespace {

// The refusal cases below index into this line: 49 is a trick card, 50 and 55 are trick winners,
// 61 the kitty, 64 a discard, 66 trump, 67 bid, 68 napoleon and 69 the adjutant. Here trump is 2,
// bid 13 and napoleon 1.
QByteArray heartGameLine() {
    return "2,17,50,10,23,31,51,5,48,16,12,34,36,28,54,21,41,40,14,24,39,22,44,37,35,11,3,20,47,27,"
           "25,19,45,0,29,42,1,46,6,15,26,43,32,30,33,7,18,4,38,9,"
           "3,4,0,1,2,0,2,4,3,4,43,52,12,13,8,49,2,13,1,36\r\n";
}

// A game after a whole series of other activity: every record field and a
// few others hold something, so a failed load that touched anything shows.
GameState busyState() {
    // intFu[13][0], intTurn and intPhase lie outside the record. A successful load must also keep
    // them, as KeepsTheCellsOutsideTheRecord checks.
    GameState s;
    putRecord(s, fixtures::noTrumpSolo());
    s.intFu[13][0] = 7;
    s.intTurn = 10;
    s.intPhase = Phase::RecordToText;
    return s;
}

// Compares the record plus exactly the three other fields that busyState sets.
bool sameState(const GameState& a, const GameState& b) {
    return recordOf(a) == recordOf(b) && a.intFu[13][0] == b.intFu[13][0] && a.intTurn == b.intTurn &&
           a.intPhase == b.intPhase;
}

// trimmed drops the CRLF before splitting, so the last field has no line end. One CRLF is added
// back after joining.
QByteArray replaceValue(QByteArray line, int index, const QByteArray& value) {
    QList<QByteArray> fields = line.trimmed().split(',');
    fields[index] = value;
    return fields.join(',') + "\r\n";
}

}  // namespace

// Saving heartGame must give heartGameLine byte for byte, with the values in file order.
TEST(RecordFile, SavesTheSeventyValuesInFileOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.npf");
    GameState s;
    putRecord(s, fixtures::heartGame());
    ASSERT_TRUE(FuSave(s, path));
    EXPECT_EQ(readFileBytes(path).value(), heartGameLine());
}

// For each fixture: save, load, compare, then save again and compare the two files. A round trip
// must lose nothing.
TEST(RecordFile, LoadsBackTheSameRecordAndSavesItByteForByte) {
    QTemporaryDir dir;
    for (auto make : {fixtures::heartGame, fixtures::noTrumpSolo, fixtures::adjutantDiscarded}) {
        const NpfRecord original = make();
        ASSERT_TRUE(FuSave(original, dir.filePath("a.npf")));
        GameState s;
        ASSERT_TRUE(FuLoad(s, dir.filePath("a.npf")));
        EXPECT_EQ(recordOf(s), original);
        ASSERT_TRUE(FuSave(s, dir.filePath("b.npf")));
        EXPECT_EQ(readFileBytes(dir.filePath("b.npf")), readFileBytes(dir.filePath("a.npf")));
    }
}

// Each variant of heartGameLine must parse to the same record. In fractions, 2.5 rounds to 2 (half
// to even), 16.5001 to 17 and 13.4 to 13. These match the original values 2, 17 and 13 at indices
// 0, 1 and 67.
TEST(RecordFile, ReadsTheLayoutsOtherWritersProduce) {
    QByteArray oneLine = heartGameLine();
    QByteArray perLine = oneLine.trimmed();
    perLine.replace(',', "\r\n");
    QByteArray blanks = oneLine;
    blanks.replace(',', " ,\t");
    QByteArray lfOnly = perLine;
    lfOnly.replace("\r\n", "\n");
    // Extra fields after the 70th, even words and empty ones, are ignored. So are trailing blank
    // lines.
    QByteArray trailing = oneLine.trimmed() + ",99,x,,\r\n\r\n";
    QByteArray commaThenBreak = oneLine;
    commaThenBreak.replace(",3,4,0,1,2,", ",3,4,0,\r\n1,2,");
    QByteArray noLineEnd = oneLine.trimmed();
    QByteArray fractions = replaceValue(replaceValue(replaceValue(oneLine, 0, "2.5"), 1, "16.5001"), 67, "13.4");

    const struct { const char* name; QByteArray bytes; } cases[] = {
        {"one value a line", perLine},  {"blanks around fields", blanks}, {"LF line ends", lfOnly},
        {"fields after the 70th", trailing}, {"comma then line break", commaThenBreak},
        {"no final line end", noLineEnd},    {"fractions round half to even", fractions},
    };
    const NpfRecord expected = fixtures::heartGame();
    for (const auto& c : cases) {
        QString why;
        const std::optional<NpfRecord> r = parseNpf(c.bytes, &why);
        ASSERT_TRUE(r) << c.name << ": " << why.toStdString();
        EXPECT_EQ(*r, expected) << c.name;
    }
}

// Each bad input is refused by parseNpf with a non-empty reason. FuLoad on the same bytes on disk
// must leave a busy state unchanged. In "rounds out of range", 4.5001 at winner index 50 rounds to
// 5, one past the highest seat.
TEST(RecordFile, RefusesBadFilesAndLeavesTheRecordInMemoryWhole) {
    const QByteArray line = heartGameLine();
    QByteArray short69 = line.trimmed();
    // Cutting at the last comma drops the 70th value and leaves 69.
    short69.truncate(short69.lastIndexOf(','));
    const struct { const char* name; QByteArray bytes; } cases[] = {
        {"empty file", ""},
        {"69 values", short69 + "\r\n"},
        {"word", replaceValue(line, 10, "ten")},
        {"empty field between commas", replaceValue(line, 30, "")},
        {"exponent", replaceValue(line, 0, "1e1")},
        {"hex", replaceValue(line, 0, "0x10")},
        {"number and text", replaceValue(line, 0, "12abc")},
        {"trick card 56", replaceValue(line, 49, "56")},
        {"trick card -1", replaceValue(line, 0, "-1")},
        {"winner 5", replaceValue(line, 55, "5")},
        {"kitty 53", replaceValue(line, 61, "53")},
        {"discard 80", replaceValue(line, 64, "80")},
        {"trump 4", replaceValue(line, 66, "4")},
        {"trump 6", replaceValue(line, 66, "6")},
        {"bid 100", replaceValue(line, 67, "100")},
        {"napoleon 5", replaceValue(line, 68, "5")},
        {"adjutant 53", replaceValue(line, 69, "53")},
        {"beyond 16 bits", replaceValue(line, 0, "65536")},
        {"rounds out of range", replaceValue(line, 50, "4.5001")},
        {"binary", QByteArray("\x00\x01\x02,", 4).repeated(70)},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.npf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_FALSE(parseNpf(c.bytes, &why));
        EXPECT_FALSE(why.isEmpty());
        ASSERT_TRUE(writeFileAtomic(path, c.bytes));
        GameState s = busyState();
        EXPECT_FALSE(FuLoad(s, path));
        EXPECT_TRUE(sameState(s, busyState()));
    }
    // A missing file is also a failed load that touches nothing.
    GameState s = busyState();
    EXPECT_FALSE(FuLoad(s, dir.filePath("missing.npf")));
    EXPECT_TRUE(sameState(s, busyState()));
}

TEST(RecordFile, RefusesAFileFarTooLargeToBeARecordAndSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.npf");
    // A valid line followed by kMaxDataFileBytes spaces is necessarily over the limit. The refusal
    // reason is then the too-large text rather than a parse error.
    ASSERT_TRUE(writeFileAtomic(path, heartGameLine() + QByteArray(kMaxDataFileBytes, ' ')));
    QString why;
    EXPECT_FALSE(readNpf(path, &why));
    EXPECT_EQ(why, fileTooLargeText());
}

TEST(RecordFile, KeepsTheCellsOutsideTheRecord) {
    QTemporaryDir dir;
    ASSERT_TRUE(writeFileAtomic(dir.filePath("a.npf"), heartGameLine()));
    GameState s = busyState();
    ASSERT_TRUE(FuLoad(s, dir.filePath("a.npf")));
    EXPECT_EQ(recordOf(s), fixtures::heartGame());
    EXPECT_EQ(s.intFu[13][0], 7);
    EXPECT_EQ(s.intPhase, Phase::RecordToText);
}

// FuHasYamafuda is true as soon as any one of the three kitty cells is nonzero. Setting only cell
// 2 to 5 is enough.
TEST(RecordFile, KittyIsKnownUnlessAllThreeCellsAreZero) {
    GameState s;
    EXPECT_FALSE(FuHasYamafuda(s));
    s.intFu[kFuKitty][2] = 5;
    EXPECT_TRUE(FuHasYamafuda(s));
    EXPECT_FALSE(FuHasYamafuda(fixtures::noTrumpSolo()));
    EXPECT_TRUE(FuHasYamafuda(fixtures::heartGame()));
}

// Saves to a missing folder and to a directory path both fail. The earlier file keeps its bytes.
TEST(RecordFile, AFailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.npf");
    ASSERT_TRUE(FuSave(fixtures::heartGame(), path));
    EXPECT_FALSE(FuSave(fixtures::noTrumpSolo(), dir.filePath("no/such/dir/a.npf")));
    EXPECT_FALSE(FuSave(fixtures::noTrumpSolo(), dir.path()));
    EXPECT_EQ(readFileBytes(path).value(), heartGameLine());
}
