/*
 * Tests the record window shown when a game ends. Opening it lays out the finished game from
 * GameState, tallies the game into the series counters, updates seiseki.dat when a human seat is
 * set, and closes the game window. Command1 saves the record, Command2 starts the next game and
 * Command3 ends the game and goes to the menu. The series length rule decides whether Command2
 * stays enabled and whether the series results window opens. In the replay phase the same window
 * only shows a record. Game and Menu factories open plain widgets and count how often they are
 * opened.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWindow>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <deque>

#include "core/reset.h"
#include "core/text_file.h"
#include "records/npf_file.h"
#include "records/record_window.h"
#include "settings/overall_results_window.h"
#include "settings/results.h"
#include "settings/results_fixture.h"
#include "settings/series_results_window.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "tests/ui/recorded_boxes.h"

using namespace tarvello;
using tarvello::testing::FinishedGame;

namespace {

// Deletes windows closed with WA_DeleteOnClose, then runs pending events so opens and closes
// queued by click handlers have happened before the checks.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class RecordWindowTest : public ::testing::Test {
protected:
    // Works in its own temporary folder, where seiseki.dat and saved records land, and restores
    // the previous folder in TearDown.
    void SetUp() override {
        previousDir = QDir::currentPath();
        ASSERT_TRUE(dir.isValid());
        QDir::setCurrent(dir.path());
        boxes.answer = false;
        ui::setMessageBoxes(&boxes);
        app.registerWindow(ui::WindowId::RecordWindow, makeRecordWindow);
        app.registerWindow(ui::WindowId::SeriesResults, makeSeriesResultsWindow);
        // The table factory counts opens and names its widget so it can be told apart.
        app.registerWindow(ui::WindowId::Game, [this](ui::App&) {
            ++gamesOpened;
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("table"));
            return w;
        });
        app.registerWindow(ui::WindowId::Menu, [this](ui::App&) {
            ++menusOpened;
            return new QWidget;
        });
    }

    // Open windows are closed and deleted before the message boxes are unhooked and the folder
    // restored.
    void TearDown() override {
        for (ui::WindowId id : {ui::WindowId::RecordWindow, ui::WindowId::SeriesResults, ui::WindowId::Game,
                                ui::WindowId::Menu})
            if (QWidget* w = app.find(id)) w->close();
        settle();
        ui::setMessageBoxes(nullptr);
        QDir::setCurrent(previousDir);
    }

    // The game has just ended on the table: the game window is open and
    // the state holds the finished game, the series' counters kept.
    QWidget* finishGame(const FinishedGame& g) {
        // Copies only what one game fills in, so counters built up by earlier games of the series
        // (tallies, game count, intHyoka, rules) carry over. intTurn 10 marks all ten tricks
        // played. The table is opened only when missing, so gamesOpened counts tables opened for a
        // new game; opening the record window is what tallies the game.
        const GameState finished = g.build();
        s.view = finished.view;
        // The whole intFu table as one block of 14 rows by 6.
        std::copy(&finished.intFu[0][0], &finished.intFu[0][0] + 14 * 6, &s.intFu[0][0]);
        std::copy(std::begin(finished.intTurnWinner), std::end(finished.intTurnWinner), s.intTurnWinner);
        std::copy(std::begin(finished.intYakufuda), std::end(finished.intYakufuda), s.intYakufuda);
        std::copy(std::begin(finished.intYakusyoku), std::end(finished.intYakusyoku), s.intYakusyoku);
        s.intNapoleon = finished.intNapoleon;
        s.intSengenSuit = finished.intSengenSuit;
        s.intSengenMaisu = finished.intSengenMaisu;
        s.intFukukanCard = finished.intFukukanCard;
        s.intPlayerSeat = finished.intPlayerSeat;
        s.intPhase = finished.intPhase;
        s.intTurn = 10;
        s.strTimeText = finished.strTimeText;
        if (!app.find(ui::WindowId::Game)) app.open(ui::WindowId::Game);
        return app.open(ui::WindowId::RecordWindow);
    }

    template <class T = QLabel>
    T* control(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    QString text(QWidget* w, const QString& name) { return control(w, name)->text(); }

    // Reading must find the file whole; the values are copied into an array so the tests can index
    // them.
    std::array<int16_t, kSeisekiCount> results() {
        Seiseki c;
        EXPECT_EQ(readSeiseki(dir.filePath("seiseki.dat"), c), SeisekiRead::Whole);
        std::array<int16_t, kSeisekiCount> out;
        std::copy(std::begin(c), std::end(c), out.begin());
        return out;
    }

    // A closed window may still be found until its deferred delete runs, so visibility is checked
    // too.
    bool isOpen(ui::WindowId id) {
        QWidget* w = app.find(id);
        return w && w->isVisible();
    }

    QTemporaryDir dir;
    QString previousDir;
    tarvello::testing::RecordedBoxes boxes;
    GameState s;
    SilentSound sound;
    ui::App app{s, sound};
    int gamesOpened = 0;
    int menusOpened = 0;
};

TEST_F(RecordWindowTest, LaysOutTheRecordAndCopiesTheTable) {
    FinishedGame g;
    // Trick t is won by the seat at position t of the string: seat 1 for the first five tricks,
    // seat 3 for the last five.
    g.winners = "1111133333";
    QWidget* w = finishGame(g);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ナポレオン譜");

    // Cards: club 2 at seat 0's first trick, the Joker last (trick 9, seat 4).
    EXPECT_EQ(text(w, "lSuji0"), "2");
    // Cells run trick by trick, five to a trick; 50 to 52 are the kitty and 53 to 55 the discards.
    EXPECT_EQ(text(w, "lSuji5"), "10");
    EXPECT_EQ(text(w, "lSuji6"), "J");
    EXPECT_EQ(text(w, "lSuji49"), "Jo");
    EXPECT_EQ(text(w, "lSuji50"), "2") << "kitty club 2, 3, 4";
    EXPECT_EQ(text(w, "lSuji52"), "4");
    EXPECT_EQ(text(w, "lSuji53"), "5") << "discards club 5, 6, 7";
    EXPECT_EQ(text(w, "lSuji55"), "7");
    const QColor winner(0xFF, 0xC0, 0xC0);
    // A winning cell is tinted; cell 48 is trick 9, seat 3.
    EXPECT_EQ(control(w, "cell1")->palette().color(QPalette::Window), winner) << "trick 0 won by seat 1";
    EXPECT_EQ(control(w, "cell0")->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(control(w, "cell48")->palette().color(QPalette::Window), winner) << "trick 9 won by seat 3";

    EXPECT_EQ(text(w, "Label3"), "ナポレオン軍の勝利");
    EXPECT_EQ(text(w, "lYakusyoku1"), "ナ");
    EXPECT_EQ(text(w, "lYakusyoku3"), "副");
    EXPECT_EQ(text(w, "lYakusyoku0"), "連");
    EXPECT_EQ(control(w, "lYakusyoku3")->palette().color(QPalette::Window), QColor(0, 0xFF, 0xFF));
    EXPECT_EQ(control(w, "lYakusyoku4")->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(text(w, "lYakufuda1"), "10");
    EXPECT_EQ(text(w, "lYakufuda3"), "10");
    EXPECT_EQ(text(w, "lSengenMaisu"), "13枚");
    EXPECT_EQ(text(w, "lFukukan"), "マイティ");

    // The suggested file name, its full path under the working folder, and the results file path.
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), "21_07.npf");
    EXPECT_EQ(text(w, "Label4"), dir.filePath("21_07.npf"));
    EXPECT_EQ(text(w, "Label7"), dir.filePath("seiseki.dat"));
    EXPECT_TRUE(control<QPushButton>(w, "Command2")->isEnabled());

    // The tallies, the results file, the game window, the counter.
    EXPECT_EQ(s.intSupport[0][1], 4);
    EXPECT_EQ(s.intSupport[1][3], 4);
    const auto c = results();
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(c[3], 20);
    EXPECT_EQ(c[6], 1);
    settle();
    EXPECT_FALSE(isOpen(ui::WindowId::Game));
    EXPECT_EQ(s.intGameCount, 1);
    EXPECT_FALSE(isOpen(ui::WindowId::SeriesResults)) << "an unlimited series has no results window";
    // Nothing went wrong, so no box was shown.
    EXPECT_TRUE(boxes.texts.empty());
}

// With kNoSeat as the human there is no one to write results for, but the series counters still
// move.
TEST_F(RecordWindowTest, NoHumanSeatLeavesTheResultsFileAlone) {
    FinishedGame g;
    g.player = kNoSeat;
    finishGame(g);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("seiseki.dat")));
    EXPECT_EQ(s.intSupport[0][1], 4) << "the series tallies still count";
    EXPECT_EQ(s.intGameCount, 1);
}

// A results file that does not parse is reported once, naming the file, and left untouched, even
// when a second game finishes.
TEST_F(RecordWindowTest, ADamagedResultsFileIsKeptAndThePlayerToldOnce) {
    const QByteArray damaged = "3,1,0,40,x\r\n";
    ASSERT_TRUE(writeFileAtomic(dir.filePath("seiseki.dat"), damaged));
    QWidget* first = finishGame(FinishedGame{});
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_TRUE(boxes.texts[0].contains("seiseki.dat"));
    EXPECT_TRUE(boxes.texts[0].endsWith("(×_×)"));
    // Next game closes this record window, so the second finishGame opens a fresh one.
    control<QPushButton>(first, "Command2")->click();
    settle();
    finishGame(FinishedGame{});
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(readFileBytes(dir.filePath("seiseki.dat")).value(), damaged);
}

// A three-game series: Command2 stays enabled for the first two games and starts the next; after
// the third it is disabled and the results window opens.
TEST_F(RecordWindowTest, AFixedSeriesEndsWithTheResultsWindow) {
    s.intRule[rule::kSeriesLength] = 3;
    s.intRule[rule::kNapoleonWinPoints] = 10;  // points for a Napoleon win
    // The human (seat 1) is Napoleon and wins the first two games, then
    // loses the third as an allied seat.
    FinishedGame won;
    FinishedGame lost;
    lost.napoleon = 2;
    lost.adjutant = 4;
    lost.winners = "2222222222";
    const FinishedGame games[] = {won, won, lost};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        if (n < 2) s.intHyoka[1][hyoka::kNapoleonWins] += 1;  // what the table counts for a Napoleon win
        QWidget* w = finishGame(games[n]);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(s.intGameCount, n + 1);
        QPushButton* next = control<QPushButton>(w, "Command2");
        if (n < 2) {
            EXPECT_TRUE(next->isEnabled());
            EXPECT_FALSE(isOpen(ui::WindowId::SeriesResults));
            next->click();
            settle();
            EXPECT_EQ(gamesOpened, n + 2);
            EXPECT_EQ(s.intFu[0][0], 0) << "the next game starts from a cleared record";
            EXPECT_EQ(s.intGameCount, n + 1) << "the series goes on";
            EXPECT_FALSE(isOpen(ui::WindowId::RecordWindow));
        } else {
            EXPECT_FALSE(next->isEnabled());
        }
    }
    ASSERT_TRUE(isOpen(ui::WindowId::SeriesResults));
    QWidget* series = app.find(ui::WindowId::SeriesResults);
    EXPECT_EQ(series->windowTitle(), "成績発表");
    EXPECT_EQ(text(series, "lName1"), "seat1");
    EXPECT_EQ(text(series, "lCaption6"), "ナポ勝利(回)");
    EXPECT_EQ(text(series, "lValue6_1"), "2");
    // 20 is two Napoleon wins at 10 points each; the tooltip checked next is 8 of 12 face cards
    // kept, 66.67 percent.
    EXPECT_EQ(text(series, "lValue7_1"), "20");
    // Seat 1 played four face cards a game: as Napoleon twice (all kept),
    // then allied against seat 2 who took every trick.
    EXPECT_EQ(control(series, "lValue0_1")->toolTip(), "66.6666666666667");

    const auto c = results();
    EXPECT_EQ(c[0], 2);
    EXPECT_EQ(c[2], 1);
    EXPECT_EQ(c[6], 2);
    EXPECT_EQ(c[8], 0);
    EXPECT_EQ(c[16], 8) << "face cards played as Napoleon";
    EXPECT_EQ(c[18], 4) << "as allied";
    EXPECT_EQ(c[19], 8);
    EXPECT_EQ(c[21], 0);

    // "ゲーム終了" goes back to the menu and takes the results window along.
    control<QPushButton>(app.find(ui::WindowId::RecordWindow), "Command3")->click();
    settle();
    // Game end opens the menu once and closes both the results and record windows.
    EXPECT_EQ(menusOpened, 1);
    EXPECT_FALSE(isOpen(ui::WindowId::SeriesResults));
    EXPECT_FALSE(isOpen(ui::WindowId::RecordWindow));
}

// Seven games under the default rule: Command2 never disables, no results window opens, and
// results()[0] counts all seven.
TEST_F(RecordWindowTest, AnUnlimitedSeriesNeverEnds) {
    for (int n = 0; n < 7; ++n) {
        QWidget* w = finishGame(FinishedGame{});
        ASSERT_TRUE(control<QPushButton>(w, "Command2")->isEnabled());
        control<QPushButton>(w, "Command2")->click();
        settle();
    }
    EXPECT_FALSE(isOpen(ui::WindowId::SeriesResults));
    EXPECT_EQ(results()[14], 0);
    EXPECT_EQ(results()[16], 0);
    EXPECT_EQ(results()[0], 7);
}

// Label4 is rebuilt from the box on each change, so after each inserted character it shows the
// path of what has been typed so far.
TEST_F(RecordWindowTest, TheFileNameBoxUpdatesThePathOnEveryKeystroke) {
    QWidget* w = finishGame(FinishedGame{});
    QLineEdit* name = control<QLineEdit>(w, "Text1");
    name->clear();
    QString typed;
    for (QChar ch : QStringLiteral("対局.npf")) {
        name->insert(QString(ch));
        typed += ch;
        EXPECT_EQ(text(w, "Label4"), dir.filePath(typed));
    }
}

// One record window serves all cases; each case sets the name, scripts the overwrite answer and
// clicks Command1.
TEST_F(RecordWindowTest, SavesTheRecord) {
    struct Case {
        const char* name;
        bool exists;
        std::deque<bool> answers;
        const char* folder;  // a folder under the temporary one; "" for itself
        bool written;
        QStringList messages;
    };
    const QString overwrite = QStringLiteral("というファイルは既に存在します。上書きしますか？");
    const Case cases[] = {
        {"new file", false, {}, "", true, {"保存しました。"}},
        {"existing file, No", true, {false}, "", false, {"OVERWRITE"}},
        {"existing file, Yes", true, {true}, "", true, {"OVERWRITE", "保存しました。"}},
        {"a folder that is not there", false, {}, "missing/", false, {"ファイルエラーです(×_×)"}},
    };
    QWidget* w = finishGame(FinishedGame{});
    // Taken before any save; a written file must load back to it.
    const NpfRecord expected = recordOf(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fileName = QString::fromUtf8(c.folder) + QStringLiteral("game.npf");
        const QString path = dir.filePath(fileName);
        // Each case starts without the file, then writes old bytes when it needs an existing one.
        QFile::remove(path);
        if (c.exists) {
            ASSERT_TRUE(writeFileAtomic(path, "old\r\n"));
        }
        boxes.texts.clear();
        boxes.answers = c.answers;
        control<QLineEdit>(w, "Text1")->setText(fileName);
        control<QPushButton>(w, "Command1")->click();

        QStringList messages;
        // The question text is the file's full path followed by the overwrite sentence.
        for (const QString& m : c.messages) messages.push_back(m == "OVERWRITE" ? path + overwrite : m);
        EXPECT_EQ(boxes.texts, messages);
        if (c.written) {
            EXPECT_EQ(readNpf(path), expected) << "the saved file loads back to the same record";
        } else if (c.exists) {
            EXPECT_EQ(readFileBytes(path).value(), "old\r\n");
        } else {
            EXPECT_FALSE(QFileInfo::exists(path));
        }
        EXPECT_TRUE(w->isVisible()) << "the window stays";
    }
}

// An empty name resolves to the folder itself; the window reports a file error rather than asking
// to overwrite, and the folder is still a folder afterwards.
TEST_F(RecordWindowTest, AnEmptyFileNameIsAFileErrorNotAnOverwrite) {
    QWidget* w = finishGame(FinishedGame{});
    boxes.texts.clear();
    control<QLineEdit>(w, "Text1")->setText(QString());
    control<QPushButton>(w, "Command1")->click();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("ファイルエラーです(×_×)")});
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

// A negative length is treated like no limit: Command2 stays enabled and no results window opens.
TEST_F(RecordWindowTest, ANegativeSeriesLengthNeverEndsTheSeries) {
    s.intRule[rule::kSeriesLength] = -1;
    QWidget* w = finishGame(FinishedGame{});
    EXPECT_TRUE(control<QPushButton>(w, "Command2")->isEnabled());
    EXPECT_FALSE(isOpen(ui::WindowId::SeriesResults));
}

// Next game resets the game fields (bid, trick winners) but keeps the game count, intHyoka and
// intSupport, and opens the table a second time.
TEST_F(RecordWindowTest, NextGameResetsTheGameAndOpensTheTable) {
    s.intRule[rule::kSeriesLength] = 5;
    QWidget* w = finishGame(FinishedGame{});
    s.intHyoka[1][hyoka::kNapoleonWins] = 1;
    control<QPushButton>(w, "Command2")->click();
    settle();
    EXPECT_EQ(gamesOpened, 2);
    EXPECT_TRUE(isOpen(ui::WindowId::Game));
    EXPECT_FALSE(isOpen(ui::WindowId::RecordWindow));
    EXPECT_EQ(s.intSengenMaisu, 0);
    EXPECT_EQ(s.intTurnWinner[9], 0);
    EXPECT_EQ(s.intGameCount, 1);
    EXPECT_EQ(s.intHyoka[1][hyoka::kNapoleonWins], 1);
    EXPECT_EQ(s.intSupport[0][1], 4);
}

// A close from the window manager: what the window system delivers when the
// player clicks the title bar's close box or presses Alt+F4.
void closeFromWindowManager(QWidget* w) {
    QCloseEvent close;
    QApplication::sendEvent(w->windowHandle(), &close);
    settle();
}

// The title bar's close is "ゲーム終了": back to the menu, the series over,
// asking first while the record has not been saved.
TEST_F(RecordWindowTest, ClosingFromTheWindowManagerIsGameEndAskedWhileUnsaved) {
    struct Case {
        const char* name;
        bool saveFirst;
        std::deque<bool> answers;
        bool closes;
    };
    const Case cases[] = {
        {"unsaved, answered No: the record stays", false, {false}, false},
        {"unsaved, answered Yes: back to the menu", false, {true}, true},
        {"saved: back to the menu without a question", true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A one-game series, so the results window opens with the record window and closes along
        // with it.
        s.intRule[rule::kSeriesLength] = 1;
        // QPointer because a close that goes through deletes the window.
        QPointer<QWidget> w = finishGame(FinishedGame{});
        settle();
        ASSERT_TRUE(isOpen(ui::WindowId::SeriesResults));
        if (c.saveFirst) control<QPushButton>(w, "Command1")->click();
        boxes.asked.clear();
        boxes.answers = c.answers;
        const int menusBefore = menusOpened;
        closeFromWindowManager(w);
        EXPECT_EQ(boxes.asked, c.saveFirst ? QStringList() : QStringList{"譜を保存せずに終了しますか？"});
        EXPECT_EQ(isOpen(ui::WindowId::RecordWindow), !c.closes);
        EXPECT_EQ(isOpen(ui::WindowId::SeriesResults), !c.closes);
        EXPECT_EQ(menusOpened, menusBefore + (c.closes ? 1 : 0));
        // Game end returns to the menu without quitting the application.
        EXPECT_FALSE(app.quitting());
        if (w) w->close();
        if (QWidget* results = app.find(ui::WindowId::SeriesResults)) results->close();
        settle();
    }
}

// In the replay phase the record window closes on its own: no question and no menu.
TEST_F(RecordWindowTest, BesideTheReplayItClosesAlone) {
    putRecord(s, recordOf(FinishedGame{}.build()));
    s.intPhase = Phase::Replay;
    QWidget* w = app.open(ui::WindowId::RecordWindow);
    closeFromWindowManager(w);
    EXPECT_FALSE(isOpen(ui::WindowId::RecordWindow));
    EXPECT_TRUE(boxes.asked.isEmpty());
    EXPECT_EQ(menusOpened, 0);
}

// Loaded for a replay, the window only shows: zero kitty cells read -, the result, contract and
// button controls are hidden, and nothing is tallied, counted or written.
TEST_F(RecordWindowTest, BesideTheReplayItOnlyShowsTheRecord) {
    FinishedGame g;
    GameState loaded = g.build();
    putRecord(s, recordOf(loaded));
    for (int k = 0; k < 3; ++k) s.intFu[kFuKitty][k] = 0;  // a typed-in record knows no kitty
    s.intPhase = Phase::Replay;
    s.intPlayerSeat = 1;
    QWidget* w = app.open(ui::WindowId::RecordWindow);
    ASSERT_NE(w, nullptr);
    for (int k = 50; k <= 52; ++k) EXPECT_EQ(text(w, QStringLiteral("lSuji%1").arg(k)), "-");
    EXPECT_EQ(text(w, "lSuji49"), "Jo");
    EXPECT_TRUE(control(w, "lSuji0")->isVisible());
    EXPECT_TRUE(control(w, "iKirifuda")->isVisible());
    for (const char* hidden : {"Label3", "Label4", "Label5", "Label6", "lFukukan", "lSengenMaisu", "lYakusyoku0",
                               "lYakufuda4"})
        EXPECT_FALSE(control(w, hidden)->isVisible()) << hidden;
    for (const char* hidden : {"Command1", "Command2", "Command3"})
        EXPECT_FALSE(control<QPushButton>(w, hidden)->isVisible()) << hidden;
    EXPECT_FALSE(control<QLineEdit>(w, "Text1")->isVisible());
    EXPECT_EQ(s.intGameCount, 0);
    EXPECT_EQ(s.intSupport[0][1], 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("seiseki.dat")));
}

}  // namespace
