/*
 * Drives the settings window through the shared window fixture: each test writes config.dat as one
 * line of sixteen comma-separated fields, opens the window, reads its controls by object name and
 * clicks its buttons. The checks look at the rule array in memory, which the change buttons edit
 * at once, at the file, which only the write button touches, and at the message boxes the fixture
 * collects. A good write closes the window and brings back the menu; a refused or failed write
 * keeps the old file and the window.
 */
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "core/text_file.h"
#include "settings/play_level.h"
#include "settings/program_settings.h"
#include "settings/window_fixture.h"

using namespace tarvello;
using tarvello::testing::WindowTest;
using ui::WindowId;

namespace {

class ConfigWindowTest : public WindowTest {
protected:
    QWidget* openConfig() { return app->open(WindowId::Config); }

    void writeConfig(const QByteArray& bytes) {
        QFile f(configPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Looks for a label first, then an edit box; a missing name is recorded as a failure and gives
    // an empty string, so the rest of the test still runs.
    static QString text(QWidget* w, const char* name) {
        if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
        ADD_FAILURE() << "no control " << name;
        return {};
    }

    // Types only when an edit box of that name is found; otherwise the call does nothing.
    static void type(QWidget* w, const char* box, const QString& value) {
        if (auto* e = child<QLineEdit>(w, box)) e->setText(value);
    }

    bool menuShown() const { return app->find(WindowId::Menu) != nullptr; }
};

TEST_F(ConfigWindowTest, ShowsTheFile) {
    // Field order: the quoted name, the music, よろめき返し, club legend and no-trump flags, seven
    // numbers for Text3 to Text9, then seat, speed, series length and Joker request. The quotes
    // let the name hold a comma.
    writeConfig(toShiftJis(QStringLiteral("\"モグタ,2号\",1,1,1,1,90,80,70,60,4,9,50,3,250,5,1\r\n")));
    QWidget* w = openConfig();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("コンフィグ設定"));
    EXPECT_EQ(text(w, "lPath"), configPath());
    const std::pair<const char*, QString> shown[] = {
        {"Text2", QStringLiteral("モグタ,2号")}, {"Label1", QStringLiteral("なし")},
        {"Label2", QStringLiteral("なし")},      {"Label3", QStringLiteral("あり")},
        {"Label6", QStringLiteral("なし")},      {"Label4", QStringLiteral("スペード３")},
        {"Text10", QStringLiteral("3")},         {"Text11", QStringLiteral("5")},
        {"Label5", QStringLiteral("速い")},      {"Text3", QStringLiteral("90")},
        {"Text4", QStringLiteral("80")},         {"Text5", QStringLiteral("70")},
        {"Text6", QStringLiteral("60")},         {"Text7", QStringLiteral("4")},
        {"Text8", QStringLiteral("9")},          {"Text9", QStringLiteral("50")},
    };
    for (const auto& [name, value] : shown) EXPECT_EQ(text(w, name), value) << name;
    // Opening also loads the file into memory, so speed and seat come from the thirteenth and
    // fourteenth fields.
    EXPECT_EQ(state.intRule[rule::kSpeed], 250);
    EXPECT_EQ(state.intRule[rule::kSeat], 3);
}

TEST_F(ConfigWindowTest, ValuesLongerThanTheBoxesAreShownWhole) {
    // Nothing is cut to the box width: five digits and the smallest 16-bit value come back as
    // written.
    writeConfig("\"a\",0,0,0,0,12345,100,75,75,-32768,10,100,1,500,0,0\r\n");
    QWidget* w = openConfig();
    EXPECT_EQ(text(w, "Text3"), QStringLiteral("12345"));
    EXPECT_EQ(text(w, "Text7"), QStringLiteral("-32768"));
}

TEST_F(ConfigWindowTest, WithoutAFileEveryRowShowsWhatWouldBeWritten) {
    // Memory as a game left it; the file has gone since.
    state.intRule[rule::kYoromekiGaeshi] = 0;
    state.intRule[rule::kJokerRequest] = 1;
    state.intRule[rule::kSeriesLength] = 2;
    state.intRule[rule::kSpeed] = 750;
    QWidget* w = openConfig();
    // With no file, the speed in memory is reset to 500. The flag, Joker and series rows keep what
    // memory holds, and the boxes show defaults: an empty name, 100 and seat 1.
    EXPECT_EQ(state.intRule[rule::kSpeed], 500);
    EXPECT_EQ(text(w, "Label2"), QStringLiteral("あり"));
    EXPECT_EQ(text(w, "Label4"), QStringLiteral("スペード３"));
    EXPECT_EQ(text(w, "Label5"), QStringLiteral("普通"));
    EXPECT_EQ(text(w, "Text11"), QStringLiteral("2"));
    EXPECT_EQ(text(w, "Text2"), QString());
    EXPECT_EQ(text(w, "Text3"), QStringLiteral("100"));
    EXPECT_EQ(text(w, "Text10"), QStringLiteral("1"));
}

// Each "変更" button: the rule it changes in memory and what its row shows
// after each press, starting from the file's defaults.
struct CycleCase {
    const char* button;
    const char* shown;
    int rule;  // -1: the button changes only its box
    std::vector<std::pair<int, const char*>> presses;
};

// Starting values come from the file written below: flags 0, speed 500, series 0 and seat 1.
// Command6 only cycles the seat box through 2 to 5, then 0 and back to 1, so its rule values are
// not checked.
const CycleCase kCycles[] = {
    {"Command3", "Label1", 0, {{1, "なし"}, {0, "あり"}}},
    {"Command4", "Label2", 1, {{1, "なし"}, {0, "あり"}}},
    {"Command10", "Label6", 14, {{1, "なし"}, {0, "あり"}}},
    {"Command9", "Label3", 2, {{1, "あり"}, {0, "なし"}}},
    {"Command5", "Label4", 3, {{1, "スペード３"}, {0, "クラブ３"}}},
    {"Command7", "Label5", 12, {{750, "遅い"}, {250, "速い"}, {500, "普通"}}},
    {"Command8", "Text11", 13, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {0, "0"}}},
    {"Command6", "Text10", -1, {{0, "2"}, {0, "3"}, {0, "4"}, {0, "5"}, {0, "0"}, {0, "1"}}},
};

TEST_F(ConfigWindowTest, ChangeButtonsCycleTheirRows) {
    writeConfig("\"a\",0,0,0,0,100,100,75,75,5,10,100,1,500,0,0\r\n");
    for (const CycleCase& c : kCycles) {
        SCOPED_TRACE(c.button);
        // Each case gets a new window, which reads the file again, and each case's presses end on
        // its starting value, so nothing carries over between cases.
        QWidget* w = openConfig();
        for (const auto& [value, shown] : c.presses) {
            click(w, c.button);
            EXPECT_EQ(text(w, c.shown), QString::fromUtf8(shown));
            if (c.rule >= 0) {
                EXPECT_EQ(state.intRule[c.rule], value);
            }
        }
        EXPECT_EQ(state.intRule[rule::kSeat], 1) << "the seat is taken from the box when writing";
        delete w;
    }
}

TEST_F(ConfigWindowTest, ASpeedTheWindowDoesNotOfferIsLeftAlone) {
    // 300 is not one of the three speeds the button cycles, so the presses must leave both memory
    // and the label alone.
    writeConfig("\"a\",0,0,0,0,100,100,75,75,5,10,100,1,300,0,0\r\n");
    QWidget* w = openConfig();
    const QString before = text(w, "Label5");
    for (int i = 0; i < 3; ++i) click(w, "Command7");
    EXPECT_EQ(state.intRule[rule::kSpeed], 300);
    EXPECT_EQ(text(w, "Label5"), before);
}

TEST_F(ConfigWindowTest, WriteStoresTheRowsAndReturnsToTheMenu) {
    writeConfig("\"a\",0,0,0,0,100,100,75,75,5,10,100,1,500,0,0\r\n");
    // QPointer, because a good write deletes the window and w must then read as null.
    QPointer<QWidget> w = openConfig();
    type(w, "Text2", QStringLiteral("ぺのり, 二世"));
    type(w, "Text5", QStringLiteral("7.5"));
    type(w, "Text8", QStringLiteral("x"));
    click(w, "Command4");  // よろめき返し off
    click(w, "Command7");  // slow
    click(w, "Command6");  // seat 2
    click(w, "Command8");  // one game
    state.intRule[rule::kNapoleonWinPoints] = 1;  // memory is not what is written for the points
    click(w, "Command1");
    flush();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("設定を書き込みました(^-^)")});
    EXPECT_EQ(readFileBytes(configPath()).value(),
              toShiftJis(QStringLiteral("\"ぺのり, 二世\",0,1,0,0,100,100,7.5,75,5,0,100,2,750,1,0\r\n")));
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(state.intRule[rule::kSeat], 1) << "the seat takes effect when the next game reads the file";
}

// The computer seats' level is kept in the program's own file; config.dat
// keeps its sixteen fields as they were.
TEST_F(ConfigWindowTest, TheLevelRowCyclesAndIsStoredApartFromConfigDat) {
    const QByteArray old = "\"a\",0,0,0,0,100,100,75,75,5,10,100,1,500,0,0\r\n";
    writeConfig(old);
    // Level settings go to a file in the working folder; the empty path at the end undoes this for
    // later tests.
    setProgramSettingsPath(QDir::current().filePath(QStringLiteral("tarvello.ini")));
    QPointer<QWidget> w = openConfig();
    EXPECT_EQ(text(w, "lLevel"), QStringLiteral("ふつう"));
    click(w, "cLevel");
    EXPECT_EQ(text(w, "lLevel"), QStringLiteral("つよい"));
    click(w, "cLevel");
    EXPECT_EQ(text(w, "lLevel"), QStringLiteral("ふつう"));
    click(w, "cLevel");
    EXPECT_EQ(readPlayLevel(), PlayLevel::Normal) << "nothing is stored before the write";
    click(w, "Command1");
    flush();
    EXPECT_EQ(readPlayLevel(), PlayLevel::Strong);
    EXPECT_EQ(readFileBytes(configPath()).value(), old);
    // The next opening shows it; cancel stores nothing.
    w = openConfig();
    EXPECT_EQ(text(w, "lLevel"), QStringLiteral("つよい"));
    click(w, "cLevel");
    // Command2 is cancel: it closes the window without storing the level the previous press chose.
    click(w, "Command2");
    flush();
    EXPECT_EQ(readPlayLevel(), PlayLevel::Strong);
    setProgramSettingsPath(QString());
}

TEST_F(ConfigWindowTest, ANameWithADoubleQuoteIsRefused) {
    const QByteArray old = "\"a\",0,0,0,0,100,100,75,75,5,10,100,1,500,0,0\r\n";
    writeConfig(old);
    QPointer<QWidget> w = openConfig();
    type(w, "Text2", QStringLiteral("\"ナポ\"レオン"));
    click(w, "Command1");
    flush();
    // There must be exactly one message, and it must name the double quote it refuses.
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("\""))) << boxes.texts[0].toStdString();
    EXPECT_EQ(readFileBytes(configPath()).value(), old);
    EXPECT_FALSE(w.isNull());
    EXPECT_FALSE(menuShown());
}

// Makes the working folder refuse new files: by its permissions, and for a
// superuser, whom permissions do not stop, by a file size limit.
class UnwritableFolder {
public:
    // Removing write permission is enough for an ordinary user. For root, the file size limit
    // drops to 8 bytes, shorter than any config line, and SIGXFSZ is ignored so that an oversized
    // write fails with an error instead of ending the process.
    explicit UnwritableFolder(const QString& path) : path_(path) {
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (geteuid() == 0) {
            getrlimit(RLIMIT_FSIZE, &saved_);
            rlimit tiny = saved_;
            tiny.rlim_cur = 8;
            setrlimit(RLIMIT_FSIZE, &tiny);
            previous_ = std::signal(SIGXFSZ, SIG_IGN);
            limited_ = true;
        }
    }
    // Restores the limit and the signal handler first, then the owner's write permission, so the
    // temporary folder can be removed afterwards.
    ~UnwritableFolder() {
        if (limited_) {
            setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, previous_);
        }
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    QString path_;
    // The limit in force before the constructor lowered it; read only when limited_ is set.
    rlimit saved_{};
    // The handler SIGXFSZ had before the constructor set it to ignore.
    void (*previous_)(int) = SIG_DFL;
    bool limited_ = false;
};

TEST_F(ConfigWindowTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
    const QByteArray old = "\"a\",0,0,0,0,100,100,75,75,5,10,100,1,500,0,0\r\n";
    writeConfig(old);
    QPointer<QWidget> w = openConfig();
    type(w, "Text2", QStringLiteral("新しい名前"));
    {
        // Locked only around the click; leaving the block unlocks the folder before the checks
        // read the file.
        UnwritableFolder locked(dir.path());
        click(w, "Command1");
    }
    flush();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("設定の書き込みに失敗しました(×_×)")});
    EXPECT_EQ(readFileBytes(configPath()).value(), old);
    EXPECT_FALSE(w.isNull()) << "the window stays open";
    EXPECT_FALSE(menuShown());
}

TEST_F(ConfigWindowTest, CancelWritesNothingAndKeepsTheChangesInMemory) {
    QPointer<QWidget> w = openConfig();
    click(w, "Command3");
    click(w, "Command2");
    flush();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(QFile::exists(configPath()));
    EXPECT_EQ(state.intRule[rule::kMusic], 1) << "changes made by the buttons stay in memory";
}

}  // namespace
