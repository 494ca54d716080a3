/*
 * Checks the config file. WriteConfigFile writes a quoted Shift_JIS name and the numbers on one
 * CRLF line, and ReadConfigFile returns a ConfigRead with the name, numbers, count of fields read
 * and a tooLarge flag. LoadConfigForGame spreads a read into a GameState and falls back to
 * defaults for a missing or broken file and for seat or speed values it cannot use.
 * LoadConfigForSettings keeps the speed in intRule and applies only the speed default.
 * LeadingNumber, which reads a box's number, and ConfigNameProblem, which vets a name, are checked
 * on their own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/text_file.h"
#include "settings/config_file.h"

using namespace tarvello;

namespace {

using Numbers = std::array<double, kConfigFields - 1>;

// intRule 0..3, the seven points, seat setting, speed, games, no-trump.
const Numbers kDefaults = {0, 0, 0, 0, 100, 100, 75, 75, 5, 10, 100, 1, 500, 0, 0};

// Each test gets a fresh temporary directory. writeBytes puts raw bytes in config.dat there, and
// bytes returns the file's content, or an empty array when it cannot be read.
class ConfigFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("config.dat")); }
    void writeBytes(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() const { return readFileBytes(path()).value_or(QByteArray()); }

    QTemporaryDir dir;
};

// The defaults line is the quoted default name as Shift_JIS bytes, then the fifteen numbers as
// plain integers, then CRLF.
TEST_F(ConfigFileTest, DefaultsLineIsWrittenByteForByte) {
    ASSERT_TRUE(WriteConfigFile(path(), kDefaultPlayerName, kDefaults));
    EXPECT_EQ(bytes(), QByteArray("\"\x83\x8b\x83\x8b\x81\x81\x83\x89\x83\x89\",0,0,0,0,100,100,75,75,5,10,100,1,500,0,0\r\n"));
}

// A comma or spaces inside the quotes, and an empty name, all read back unchanged, and the numbers
// after the name stay in place: index 11 holds the seat setting 1 and index 12 the speed 500.
TEST_F(ConfigFileTest, NamesReadBackAsWritten) {
    const QString names[] = {
        QStringLiteral("ナポ,レオン"),   // a comma inside the quotes is part of the name
        QStringLiteral(" 空白 あり "),   // so are spaces
        QStringLiteral("ぺのり＝No.1"),
        QString(),
    };
    for (const QString& name : names) {
        ASSERT_TRUE(WriteConfigFile(path(), name, kDefaults));
        const ConfigRead r = ReadConfigFile(path());
        EXPECT_TRUE(r.complete()) << name.toStdString();
        EXPECT_EQ(r.name, name);
        EXPECT_EQ(r.numbers[11], 1);
        EXPECT_EQ(r.numbers[12], 500);
    }
    ASSERT_TRUE(WriteConfigFile(path(), QStringLiteral("ナポ,レオン"), kDefaults));
    EXPECT_TRUE(bytes().startsWith(toShiftJis(QStringLiteral("\"ナポ,レオン\",0,"))));
}

// The writer keeps 7.5 and 0.25 as written, while ReadConfigFile rounds half to even: 7.5 gives 8,
// 6.5 gives 6, −2.5 gives −2 and 0.25 gives 0.
TEST_F(ConfigFileTest, FractionsAreWrittenAsTheyAreAndReadRoundedHalfToEven) {
    Numbers n = kDefaults;
    n[4] = 7.5;
    n[5] = 6.5;
    n[6] = -2.5;
    n[7] = 0.25;
    ASSERT_TRUE(WriteConfigFile(path(), QStringLiteral("a"), n));
    EXPECT_TRUE(bytes().startsWith("\"a\",0,0,0,0,7.5,6.5,-2.5,0.25,5,"));
    const ConfigRead r = ReadConfigFile(path());
    ASSERT_TRUE(r.complete());
    EXPECT_EQ(r.numbers[4], 8);
    EXPECT_EQ(r.numbers[5], 6);
    EXPECT_EQ(r.numbers[6], -2);
    EXPECT_EQ(r.numbers[7], 0);
}

// Worked mapping: the path goes to strConfig[9] and the name to strConfig[0]. The numbers 11 to 17
// go to intRule[4] to intRule[10], and seat setting 3 gives intRule[kSeat] 3 and intPlayerSeat 2.
// Speed 750 goes to intInterval, while intRule[kSpeed] stays 0.
TEST_F(ConfigFileTest, GameReadPutsEveryFieldInItsPlace) {
    writeBytes(toShiftJis(QStringLiteral("\"ドルメ\",1,1,1,1,11,12,13,14,15,16,17,3,750,4,1\r\n")));
    GameState s;
    LoadConfigForGame(s, path());
    EXPECT_EQ(s.strConfig[9], path().toStdString());
    EXPECT_EQ(s.strConfig[0], "ドルメ");
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(s.intRule[i], 1) << i;
    for (int i = 4; i <= 10; ++i) EXPECT_EQ(s.intRule[i], 7 + i) << i;
    EXPECT_EQ(s.intRule[rule::kSeat], 3);
    EXPECT_EQ(s.intPlayerSeat, 2);
    EXPECT_EQ(s.intInterval, 750);
    EXPECT_EQ(s.intRule[rule::kSpeed], 0) << "the game keeps the speed in intInterval";
    EXPECT_EQ(s.intRule[rule::kSeriesLength], 4);
    EXPECT_EQ(s.intRule[rule::kNoTrumpBid], 1);
}

// Setting 0 gives intPlayerSeat 5, whereas settings 1 and 3 give 0 and 2 elsewhere in these tests.
TEST_F(ConfigFileTest, SeatSettingZeroMeansNoHuman) {
    writeBytes("\"a\",0,0,0,0,100,100,75,75,5,10,100,0,500,0,0\r\n");
    GameState s;
    LoadConfigForGame(s, path());
    EXPECT_EQ(s.intPlayerSeat, 5);
}

// Without a file the defaults apply; intRule[12] is 0 because the speed of 500 sits in
// intInterval.
TEST_F(ConfigFileTest, WithoutAFileTheGameStartsWithTheDefaults) {
    GameState s;
    LoadConfigForGame(s, path());
    EXPECT_EQ(s.strConfig[0], "ルル＝ララ");
    EXPECT_EQ(s.intPlayerSeat, 0);
    EXPECT_EQ(s.intInterval, 500);
    const int16_t expected[15] = {0, 0, 0, 0, 100, 100, 75, 75, 5, 10, 100, 1, 0, 0, 0};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(s.intRule[i], expected[i]) << i;
}

// A broken file: the sound fields are read, the broken ones passed over, and
// then the defaults replace the name, the points, the seat and the speed;
// the other options keep what they had unless a later field gave them.
struct BrokenCase {
    const char* what;
    QByteArray bytes;
    // Leading fields ReadConfigFile accepted before the first broken one, with the name counting
    // as one: "X",1,1 gives 3, and in the "not a number" row the name and two numbers give 3.
    int fieldsRead;
    // True when fields after the broken one exist; they then set the games and no-trump options to
    // the 0 they hold.
    bool laterFieldsRead;
    int16_t rule2;  // "クラブ伝説" after the read; 7 is what memory held
};

// The rows with 40000, −32769, 32767.5 (which rounds to 32768) and 1e999 break at the fifth
// number, so 5 fields are read and rule2 is the 1 already read. In the empty-field row the third
// number, 0, comes after the broken field and still sets rule2.
const BrokenCase kBroken[] = {
    {"empty", "", 0, false, 7},
    {"blank line", "\r\n", 1, false, 7},
    {"name only", "\"X\"\r\n", 1, false, 7},
    {"short", "\"X\",1,1\r\n", 3, false, 7},
    {"unterminated name", "\"X,1,1,1", 0, false, 7},
    {"not a number", "\"X\",1,1,a,0,100,100,75,75,5,10,100,1,500,0,0\r\n", 3, true, 7},
    {"number and text", "\"X\",1,1,1,0,1OO,100,75,75,5,10,100,1,500,0,0\r\n", 5, true, 1},
    {"empty field", "\"X\",1,,0,0,100,100,75,75,5,10,100,1,500,0,0\r\n", 2, true, 0},
    {"too big for 16 bits", "\"X\",1,1,1,1,40000,100,75,75,5,10,100,1,500,0,0\r\n", 5, true, 1},
    {"too small for 16 bits", "\"X\",1,1,1,1,-32769,100,75,75,5,10,100,1,500,0,0\r\n", 5, true, 1},
    {"rounds past 16 bits", "\"X\",1,1,1,1,32767.5,100,75,75,5,10,100,1,500,0,0\r\n", 5, true, 1},
    {"infinity", "\"X\",1,1,1,1,1e999,100,75,75,5,10,100,1,500,0,0\r\n", 5, true, 1},
    {"not Shift_JIS", "\"\x83\xff\x83\",1,1,1,1,100,100,75,75,5,10,100,1,500,0,0\r\n", 0, false, 7},
};

// ReadConfigFile gives the field count. LoadConfigForGame is then applied over a state preset with
// 7, 3, 1 and 250, so the test can tell kept values from replaced ones.
TEST_F(ConfigFileTest, BrokenFilesGiveTheDefaultsAndKeepWhatWasReadBefore) {
    for (const BrokenCase& c : kBroken) {
        SCOPED_TRACE(c.what);
        writeBytes(c.bytes);
        EXPECT_EQ(ReadConfigFile(path()).fields, c.fieldsRead);

        GameState s;
        s.intRule[rule::kClubLegend] = 7;
        s.intRule[rule::kSeriesLength] = 3;
        s.intRule[rule::kNoTrumpBid] = 1;
        s.intInterval = 250;
        LoadConfigForGame(s, path());
        // Name, interval, seat and the seven points fall back to the defaults in every broken
        // case.
        EXPECT_EQ(s.strConfig[0], "ルル＝ララ");
        EXPECT_EQ(s.intInterval, 500);
        EXPECT_EQ(s.intRule[rule::kSeat], 1);
        EXPECT_EQ(s.intPlayerSeat, 0);
        const int16_t points[7] = {100, 100, 75, 75, 5, 10, 100};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(s.intRule[4 + i], points[i]);
        // The first number is the music option, and every row that reads it holds 1 there.
        EXPECT_EQ(s.intRule[rule::kMusic], c.fieldsRead > 1 ? 1 : 0);
        EXPECT_EQ(s.intRule[rule::kClubLegend], c.rule2);
        EXPECT_EQ(s.intRule[rule::kSeriesLength], c.laterFieldsRead ? 0 : 3);
        EXPECT_EQ(s.intRule[rule::kNoTrumpBid], c.laterFieldsRead ? 0 : 1);
    }
}

// 2 << 20 is 2,097,152 spaces after a valid line. Such a file is refused whole, with no field
// read, while the same line alone is not flagged.
TEST_F(ConfigFileTest, AFileFarTooLargeIsNotRead) {
    writeBytes("\"X\",1,1,1,1,100,100,75,75,5,10,100,1,500,0,0\r\n" + QByteArray(2 << 20, ' '));
    const ConfigRead r = ReadConfigFile(path());
    EXPECT_EQ(r.fields, 0);
    EXPECT_TRUE(r.tooLarge);
    writeBytes("\"X\",1,1,1,1,100,100,75,75,5,10,100,1,500,0,0\r\n");
    EXPECT_FALSE(ReadConfigFile(path()).tooLarge);
}

// 1e-400, and 0. followed by 400 zeros and a 1, are below the smallest double; they read as 0
// without breaking the line.
TEST_F(ConfigFileTest, NumbersTooSmallForADoubleReadAsZero) {
    writeBytes("\"X\",1e-400,1,0." + QByteArray(400, '0') + "1,1,100,100,75,75,5,10,100,1,500,0,0\r\n");
    const ConfigRead r = ReadConfigFile(path());
    ASSERT_TRUE(r.complete());
    EXPECT_EQ(r.numbers[0], 0);
    EXPECT_EQ(r.numbers[2], 0);
    EXPECT_EQ(r.numbers[12], 500);
}

// Seat settings 9, −1 and 6 fall back to 1, and speeds 0 and −250 fall back to 500, while 5 and
// 300 are kept. The rest of the line still applies, so the fifth number, 1, lands in
// kNapoleonWinPoints and the games value 2 in kSeriesLength. The settings read makes the same seat
// and speed choices, with the speed in intRule[kSpeed].
TEST_F(ConfigFileTest, SeatAndSpeedNoGameCanUseReadAsTheDefaults) {
    struct Case {
        const char* seatAndSpeed;
        int16_t seatSetting, interval;
    };
    const Case cases[] = {
        {"9,500", 1, 500}, {"-1,500", 1, 500}, {"6,500", 1, 500}, {"5,500", 5, 500},
        {"2,0", 2, 500},   {"2,-250", 2, 500}, {"2,300", 2, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seatAndSpeed);
        writeBytes(QByteArray("\"P\",0,0,0,0,1,2,3,4,5,6,7,") + c.seatAndSpeed + ",2,0\r\n");
        GameState s;
        LoadConfigForGame(s, path());
        EXPECT_EQ(s.intRule[rule::kSeat], c.seatSetting);
        EXPECT_EQ(s.intInterval, c.interval);
        EXPECT_EQ(s.strConfig[0], "P") << "the rest of the file still counts";
        EXPECT_EQ(s.intRule[rule::kNapoleonWinPoints], 1);
        EXPECT_EQ(s.intRule[rule::kSeriesLength], 2);

        GameState w;
        EXPECT_TRUE(LoadConfigForSettings(w, path()));
        EXPECT_EQ(w.intRule[rule::kSeat], c.seatSetting);
        EXPECT_EQ(w.intRule[rule::kSpeed], c.interval);
    }
}

TEST_F(ConfigFileTest, ToleratesWhatHandEditingLeaves) {
    // Spaces around numbers, LF or no line end, fields on several lines,
    // text after the closing quote and after the last field.
    writeBytes("\"Q\"x , 1 ,0,0,0,100,100,75,75,5,10,100\n2\r\n500,0,0,extra");
    const ConfigRead r = ReadConfigFile(path());
    ASSERT_TRUE(r.complete());
    EXPECT_EQ(r.name, QStringLiteral("Q"));
    EXPECT_EQ(r.numbers[0], 1);
    // numbers[11] comes from the line after the LF and numbers[12] from the line after the CRLF.
    EXPECT_EQ(r.numbers[11], 2);
    EXPECT_EQ(r.numbers[12], 500);
}

// The settings read puts speed 750 in intRule[kSpeed] and leaves intInterval at 0. A short file
// makes it return false, yet it still applies the name and numbers it read; only the speed falls
// back to 500.
TEST_F(ConfigFileTest, SettingsReadKeepsTheSpeedInTheRulesAndFallsBackTo500) {
    writeBytes("\"S\",1,0,1,0,100,100,75,75,5,10,100,4,750,6,1\r\n");
    GameState s;
    EXPECT_TRUE(LoadConfigForSettings(s, path()));
    EXPECT_EQ(s.strConfig[0], "S");
    EXPECT_EQ(s.intRule[rule::kSpeed], 750);
    EXPECT_EQ(s.intRule[rule::kSeriesLength], 6);
    EXPECT_EQ(s.intInterval, 0);

    writeBytes("\"T\",1,1,1");
    GameState t;
    t.intRule[rule::kSpeed] = 250;
    EXPECT_FALSE(LoadConfigForSettings(t, path()));
    EXPECT_EQ(t.strConfig[0], "T");
    EXPECT_EQ(t.intRule[rule::kClubLegend], 1);
    EXPECT_EQ(t.intRule[rule::kSpeed], 500);
    EXPECT_EQ(t.intRule[rule::kNapoleonWinPoints], 0) << "the settings read applies no other default";
}

// LeadingNumber reads a number from the start of a box after leading spaces and ignores what
// follows. Text with no leading number, a lone minus sign and full-width digits all give 0.
TEST(ConfigNumbers, LeadingNumberOfABox) {
    const std::pair<const char*, double> cases[] = {
        {"100", 100}, {"7.5", 7.5}, {" 12", 12}, {"-3", -3}, {".5", 0.5}, {"1e2", 100},
        {"7.5点", 7.5}, {"", 0}, {"abc", 0}, {"-", 0}, {"１２", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(QString::fromUtf8(text)), value) << text;
}

// A name is accepted only when it reads back unchanged. Commas, full-width letters and spaces, and
// the empty name pass; a double quote, a line break, a tab and the emoji here are refused.
TEST(ConfigNames, OnlyNamesThatReadBackUnchangedAreAccepted) {
    for (const char* good : {"ルル＝ララ", "a,b", "", "ＡＢＣ　全角"})
        EXPECT_TRUE(ConfigNameProblem(QString::fromUtf8(good)).isEmpty()) << good;
    for (const char* bad : {"say \"hi\"", "two\nlines", "tab\there", "絵文字😀"})
        EXPECT_FALSE(ConfigNameProblem(QString::fromUtf8(bad)).isEmpty()) << bad;
}

}  // namespace
