// A whole series played through the real game window, a stand-in human at
// seat 0 answering every question the table asks him.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/game_window.h"
#include "core/text_file.h"
#include "core/trick.h"
#include "cpu/hint.h"
#include "records/record_window.h"
#include "settings/config_file.h"
#include "settings/results.h"
#include "settings/series_results_window.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "tests/ui/recorded_boxes.h"

using namespace tarvello;

namespace {

// Runs pending deferred deletions, so that windows closed this way are really gone before the next
// app.find check.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class PlayedSeriesTest : public ::testing::Test {
protected:
    // The working folder becomes the temporary one, so both config.dat and seiseki.dat live there.
    // Every question a box asks is answered no.
    void SetUp() override {
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        boxes.answer = false;
        ui::setMessageBoxes(&boxes);
        // The settings' defaults, as a first start finds them.
        LoadConfigForGame(s, dir.filePath("config.dat"));
        // A fixed time text keeps whatever the windows show from depending on the clock.
        s.strTimeText = "21:07:45";
        // Each window the flow can open is registered here. The game window gets an empty quit
        // action, and the menu is a bare widget, so leaving a series opens nothing real.
        app.registerWindow(ui::WindowId::Game, [](ui::App& a) -> QWidget* {
            auto* w = new GameWindow(a, std::nullopt);
            w->setQuitAction([] {});
            return w;
        });
        app.registerWindow(ui::WindowId::RecordWindow, makeRecordWindow);
        app.registerWindow(ui::WindowId::SeriesResults, makeSeriesResultsWindow);
        app.registerWindow(ui::WindowId::Menu, [](ui::App&) { return new QWidget; });
    }

    // Every window is closed and the deletions are run before the box recorder is detached and the
    // folder restored. This way nothing is left that could still use them.
    void TearDown() override {
        for (ui::WindowId id : {ui::WindowId::RecordWindow, ui::WindowId::SeriesResults, ui::WindowId::Game,
                                ui::WindowId::Menu})
            if (QWidget* w = app.find(id)) w->close();
        settle();
        ui::setMessageBoxes(nullptr);
        QDir::setCurrent(previousDir);
    }

    // What the human at the table does when the game waits for him.
    void humanStep(GameWindow& w) {
        const int me = s.intPlayerSeat;
        switch (s.intPhase) {
        case Phase::Bidding:
            // Pass, unless nobody has bid all round: then take the lowest bid offered.
            if (s.intSengenSeat != kNobody || ++humanPasses < 2) {
                w.clickBidButton(4);
            } else {
                for (int b = 0; b <= 3; ++b)
                    if (s.view.bidButtonVisible[b]) return w.clickBidButton(b);
                w.clickBidButton(4);
            }
            return;
        case Phase::HumanNamesAdjutant: return w.clickBidButton(4);  // "ＯＫ": the Mighty names the adjutant
        case Phase::HumanNamesJokerSuit: return w.clickBidButton(0);
        case Phase::HumanDiscards:
        case Phase::HumanPlays: {
            // The hint's card when it has one (it sits the first trick
            // out), otherwise the first card the rules allow.
            const int16_t hint = s.intPhase == Phase::HumanPlays ? Itte(s).card : kEmpty;
            int pick = -1;
            for (int i = 0; i < 13 && pick < 0 && hint != kEmpty; ++i)
                if (s.intSortTefuda[me][i] == hint) pick = i;
            for (int i = 0; i < 13 && pick < 0; ++i) {
                const int16_t c = s.intSortTefuda[me][i];
                if (c != kEmpty && (s.intPhase == Phase::HumanDiscards || isLegalPlay(s, me, c))) pick = i;
            }
            if (pick >= 0) w.clickHand(pick);
            return;
        }
        default: return;
        }
    }

    // Plays the open game window to its end; the record window then opens.
    QWidget* playToTheEnd() {
        // The QPointer becomes null if the table is deleted, which ends the loop without touching
        // a dangling pointer.
        QPointer<QWidget> game = app.find(ui::WindowId::Game);
        EXPECT_TRUE(game);
        humanPasses = 0;
        // The step cap of 20000 turns a game that never ends into a failed expectation instead of
        // a hang.
        for (int step = 0; step < 20000 && game && game->isVisible(); ++step) {
            auto* w = static_cast<GameWindow*>(game.data());
            // The indicator timer runs all along; among other things it
            // lets go of a hand click that was refused.
            w->tickTimer2();
            if (!game || !game->isVisible()) break;
            // The game timer keeps running while the bid buttons wait for him.
            const bool asked = !s.timer1Enabled || (s.intPhase == Phase::Bidding && s.intJunban == s.intPlayerSeat &&
                                                    s.view.bidButtonVisible[4]);
            if (asked) humanStep(*w);
            else w->tickTimer1();
            settle();
        }
        QWidget* record = app.find(ui::WindowId::RecordWindow);
        EXPECT_TRUE(record && record->isVisible())
            << "the game did not end: phase " << s.intPhase << ", trick " << s.intTurn << ", seat to act "
            << s.intJunban << (game ? "" : ", the table closed");
        return record;
    }

    QTemporaryDir dir;
    QString previousDir;
    tarvello::testing::RecordedBoxes boxes;
    GameState s;
    SilentSound sound;
    ui::App app{s, sound};
    int humanPasses = 0;
};

TEST_F(PlayedSeriesTest, ThreeGamesThenTheSeriesResults) {
    // A series of three games with one human seat, seat 0. The counter must read 1/3 as soon as
    // the table opens.
    s.intRule[rule::kSeriesLength] = 3;
    s.intRule[rule::kSeat] = 1;
    s.intPlayerSeat = 0;
    app.open(ui::WindowId::Game);
    EXPECT_EQ(s.view.seriesCounter, "1/3");

    int roles[3] = {}, wins[3] = {}, bids[3] = {};
    std::vector<std::vector<int16_t>> deals;
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        // A copy of all five 13-card hands is taken, so the next game's deal can be compared with
        // this one.
        deals.emplace_back(&s.intTefuda[0][0], &s.intTefuda[0][0] + 5 * 13);
        if (n > 0) {
            EXPECT_NE(deals[n], deals[n - 1]) << "次の試合 deals afresh";
        }
        QWidget* record = playToTheEnd();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(s.intGameCount, n + 1);
        const QString mark = record->findChild<QLabel*>("lYakusyoku0")->text();
        const QString result = record->findChild<QLabel*>("Label3")->text();
        // The record window's mark for seat 0 gives the role index that the counters use: 連 is
        // allied (2), 副 is adjutant (1), and any other mark counts as Napoleon (0).
        const int role = mark == "連" ? 2 : mark == "副" ? 1 : 0;
        ++roles[role];
        bids[role] += s.intSengenMaisu;
        // A game counts as won when the centre message names the side of the human's role.
        if (result == (role == 2 ? "連合軍の勝利" : "ナポレオン軍の勝利")) ++wins[role];

        // The next-game button leads to a new table for the first two games. After the third game
        // it is disabled and the series results open instead.
        auto* next = record->findChild<QPushButton*>("Command2");
        if (n < 2) {
            ASSERT_TRUE(next->isEnabled());
            EXPECT_FALSE(app.find(ui::WindowId::SeriesResults));
            next->click();
            settle();
            ASSERT_TRUE(app.find(ui::WindowId::Game));
            EXPECT_EQ(s.view.seriesCounter, QStringLiteral("%1/3").arg(n + 2).toStdString());
        } else {
            EXPECT_FALSE(next->isEnabled());
        }
    }

    QWidget* series = app.find(ui::WindowId::SeriesResults);
    ASSERT_TRUE(series && series->isVisible());
    int napoleonWins = 0;
    // Each game has only one Napoleon, so three games allow at most three Napoleon wins across all
    // seats.
    for (int seat = 0; seat < 5; ++seat) napoleonWins += s.intHyoka[seat][hyoka::kNapoleonWins];
    EXPECT_LE(napoleonWins, 3);
    for (int seat = 0; seat < 5; ++seat) {
        EXPECT_EQ(series->findChild<QLabel*>(QStringLiteral("lValue6_%1").arg(seat))->text(),
                  QString::number(s.intHyoka[seat][hyoka::kNapoleonWins]));
        // The played-support figure is the sum of the three role rows of the series tallies for
        // that seat.
        int played = 0;
        for (int k = 0; k < 3; ++k) played += s.intSupport[k][seat];
        EXPECT_EQ(s.intHyoka[seat][hyoka::kSupportPlayed], played);
    }

    Seiseki c;
    // Places r, 6 + r and 22 + r hold games, wins and bids for each role, and must match what the
    // test saw on the record window.
    ASSERT_EQ(readSeiseki(dir.filePath("seiseki.dat"), c), SeisekiRead::Whole);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(c[r], roles[r]) << "games in role " << r;
        EXPECT_EQ(c[6 + r], wins[r]) << "wins in role " << r;
        EXPECT_EQ(c[22 + r], bids[r]) << "bids in role " << r;
    }
    // Places 9 to 13 split the Napoleon games by adjutant choice, so together they equal place 0.
    EXPECT_EQ(c[9] + c[10] + c[11] + c[12] + c[13], c[0]);
    EXPECT_EQ(c[14], s.intHyoka[0][hyoka::kCompleteWins]);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(c[16 + k], s.intSupport[k][0]) << k;
    // A whole run with a sound file must not raise a single message box.
    EXPECT_TRUE(boxes.texts.empty());

    // Command3 on the record window leaves the series, and both the series window and the table
    // close.
    app.find(ui::WindowId::RecordWindow)->findChild<QPushButton*>("Command3")->click();
    settle();
    EXPECT_FALSE(app.find(ui::WindowId::SeriesResults));
    EXPECT_FALSE(app.find(ui::WindowId::Game));
}

TEST_F(PlayedSeriesTest, AGameWithoutAHumanLeavesTheFileUntouched) {
    // A file of 31 distinct counters. Any write at all would change its bytes.
    const QByteArray before = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31\r\n";
    ASSERT_TRUE(writeFileAtomic(dir.filePath("seiseki.dat"), before));
    // No human seat means the game is played by computer seats only, so nothing may be written to
    // the file.
    s.intRule[rule::kSeat] = 0;
    s.intPlayerSeat = kNoSeat;
    app.open(ui::WindowId::Game);
    ASSERT_NE(playToTheEnd(), nullptr);
    EXPECT_EQ(s.intGameCount, 1);
    EXPECT_EQ(readFileBytes(dir.filePath("seiseki.dat")).value(), before);
}

}  // namespace
