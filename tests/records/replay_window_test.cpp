/*
 * Drives the replay through its Qt windows. A record is written to disk and picked in the record
 * chooser with the phase set to Replay; the replay window that opens is then read back through its
 * named child widgets. The fixture's helpers read a PictureBox's picture, a label's text and
 * whether a role label is cyan. They return -99, an empty string or false when the widget is
 * missing, so a wrong name fails an assertion instead of crashing. Tests check the opening layout,
 * a full 51-click run with its end message and sound totals, a record without a kitty, and closing
 * with the end button.
 */
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include "core/cards.h"
#include "records/record_fixtures.h"
#include "records/record_tools_fixture.h"
#include "ui/table_controls.h"

using namespace tarvello;
using tarvello::testing::RecordToolsTest;
using ui::WindowId;

namespace {

class ReplayWindowTest : public RecordToolsTest {
protected:
    // Loads the record through the chooser, as "リプレイ" does.
    QWidget* openReplay(const NpfRecord& r) {
        // Writes the record as the only file, so row 0 of the list selects it, then confirms it
        // with Command1.
        writeRecord(QStringLiteral("game.npf"), r);
        state.intPhase = Phase::Replay;
        QWidget* chooser = app->open(WindowId::RecordChooser);
        auto* files = child<QListWidget>(chooser, QStringLiteral("File1"));
        files->setCurrentRow(0);
        click(chooser, QStringLiteral("Command1"));
        // flush lets pending events run, so the window opened by the click can be found.
        flush();
        return app->find(WindowId::Replay);
    }

    static int picture(QWidget* replay, const QString& name) {
        auto* box = child<ui::PictureBox>(replay, name);
        return box ? box->picture() : -99;
    }

    static QString text(QWidget* replay, const QString& name) {
        auto* l = child<QLabel>(replay, name);
        return l ? l->text() : QString();
    }

    static bool cyan(QWidget* replay, int seat) {
        auto* l = child<QLabel>(replay, QStringLiteral("lYakusyoku%1").arg(seat));
        // A seat counts as cyan only when its role label's Window palette colour is exactly RGB 0,
        // 255, 255.
        return l && l->palette().color(QPalette::Window) == QColor(0, 255, 255);
    }
};

TEST_F(ReplayWindowTest, OpensBesideThePassiveRecordWindowAndClosesTheChooser) {
    QWidget* replay = openReplay(tarvello::testing::dealtRecord());
    ASSERT_NE(replay, nullptr);
    EXPECT_TRUE(replay->isVisible());
    EXPECT_EQ(app->find(WindowId::RecordChooser), nullptr);
    QWidget* record = shown(WindowId::RecordWindow);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(child<QWidget>(record, QStringLiteral("Command1"))->isVisible());  // no saving here

    // The trump picture, the bid text and the adjutant card picture (iTefuda56) all come from the
    // dealt record.
    EXPECT_EQ(picture(replay, QStringLiteral("iKirifuda")), kSpade);
    EXPECT_EQ(text(replay, QStringLiteral("lSengenMaisu")), QStringLiteral("13枚"));
    EXPECT_EQ(picture(replay, QStringLiteral("iTefuda56")), tarvello::testing::card("S3"));
    const std::vector<Card> kitty = tarvello::testing::cards("SK SA Jo");
    // Slots 50 to 52 show the kitty and slots 53 to 55 the three discards, in record order.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(picture(replay, QStringLiteral("iTefuda%1").arg(50 + k)), kitty[k]);
        EXPECT_EQ(picture(replay, QStringLiteral("iTefuda%1").arg(53 + k)), tarvello::testing::dealtRecord().discards[k]);
    }
    // C's row holds what he played, lowest first.
    const std::vector<Card> napoleonRow = tarvello::testing::cards(tarvello::testing::kDealtNapoleonPlays);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(picture(replay, QStringLiteral("iTefuda%1").arg(20 + k)), napoleonRow[k]);
    // At the start only the Napoleon (seat 2) is marked and cyan, every face-card count is 0, and
    // each seat's character picture is 3 * seat. The pleased face later raises that picture by
    // one.
    for (int seat = 0; seat < 5; ++seat) {
        EXPECT_EQ(text(replay, QStringLiteral("lYakusyoku%1").arg(seat)), seat == 2 ? "ナ" : "?");
        EXPECT_EQ(cyan(replay, seat), seat == 2);
        EXPECT_EQ(text(replay, QStringLiteral("lYakufuda%1").arg(seat)), QStringLiteral("0"));
        EXPECT_EQ(picture(replay, QStringLiteral("iChara%1").arg(seat)), 3 * seat);
    }
}

TEST_F(ReplayWindowTest, StepsThroughTheWholeRecordIn51Clicks) {
    const NpfRecord r = tarvello::testing::dealtRecord();
    QPointer<QWidget> replay = openReplay(r);
    QPointer<QWidget> record = app->find(WindowId::RecordWindow);
    ASSERT_TRUE(replay && record);

    // The Napoleon (C) leads: C, D, then E shows the adjutant card.
    click(replay, QStringLiteral("Command1"));
    // After the first click, C's lead is shown in iBafuda2 and its row slot iTefuda20 is blank.
    EXPECT_EQ(picture(replay, QStringLiteral("iBafuda2")), tarvello::testing::card("D9"));
    EXPECT_EQ(picture(replay, QStringLiteral("iTefuda20")), kPicBlank);
    click(replay, QStringLiteral("Command1"));
    EXPECT_EQ(text(replay, QStringLiteral("lYakusyoku4")), QStringLiteral("?"));
    click(replay, QStringLiteral("Command1"));
    EXPECT_EQ(picture(replay, QStringLiteral("iBafuda4")), tarvello::testing::card("S3"));
    // E's play is S3, the card shown in iTefuda56. E becomes 副 in cyan, and the three remaining
    // seats become 連 without cyan.
    EXPECT_EQ(text(replay, QStringLiteral("lYakusyoku4")), QStringLiteral("副"));
    EXPECT_TRUE(cyan(replay, 4));
    for (const int seat : {0, 1, 3}) {
        EXPECT_EQ(text(replay, QStringLiteral("lYakusyoku%1").arg(seat)), QStringLiteral("連"));
        EXPECT_FALSE(cyan(replay, seat));
    }
    click(replay, QStringLiteral("Command1"));
    click(replay, QStringLiteral("Command1"));
    // The trick is complete: its winner (B) looks pleased until it is settled.
    EXPECT_EQ(picture(replay, QStringLiteral("iChara1")), 3 * 1 + 1);
    EXPECT_EQ(text(replay, QStringLiteral("lYakufuda1")), QStringLiteral("0"));
    click(replay, QStringLiteral("Command1"));
    // Settled: the diamond 10 and the diamond A laid away go to B with the
    // trick and its club Q; B now leads.
    EXPECT_EQ(text(replay, QStringLiteral("lYakufuda1")), QStringLiteral("3"));
    // After settling, B's face returns to its base picture, B's lead of trick 1 is shown and the
    // other table slots are cleared.
    EXPECT_EQ(picture(replay, QStringLiteral("iChara1")), 3);
    EXPECT_EQ(picture(replay, QStringLiteral("iBafuda1")), r.tricks[1][1]);
    EXPECT_EQ(picture(replay, QStringLiteral("iBafuda2")), kPicBlank);

    // Clicks 7 to 50 play the rest without any message box; click 51 ends the replay.
    for (int i = 6; i < 50; ++i) click(replay, QStringLiteral("Command1"));
    EXPECT_TRUE(boxes.texts.isEmpty());
    click(replay, QStringLiteral("Command1"));

    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("リプレイ終了です")});
    // The expected counts are rebuilt from the record: the discards go to the winner of trick 0,
    // and each trick's cards go to its winner.
    int expected[5] = {};
    for (int k = 0; k < 3; ++k) expected[r.winners[0]] += isFaceCard(r.discards[k]);
    for (int t = 0; t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) expected[r.winners[t]] += isFaceCard(r.tricks[t][seat]);
    for (int seat = 0; seat < 5; ++seat)
        EXPECT_EQ(text(replay, QStringLiteral("lYakufuda%1").arg(seat)), QString::number(expected[seat])) << seat;
    // Code 0 sounds once for each card played, and the totals for codes 1 and 2 together come to
    // the 20 face cards.
    EXPECT_EQ(sound.total(0), 50);
    EXPECT_EQ(sound.total(1) + sound.total(2), 20);
    // Finishing hides both windows and shows the menu.
    EXPECT_FALSE(replay->isVisible());
    EXPECT_FALSE(record->isVisible());
    EXPECT_NE(shown(WindowId::Menu), nullptr);
}

TEST_F(ReplayWindowTest, ARecordWithoutKittyShowsBacksAndStillPlays) {
    QWidget* replay = openReplay(fixtures::noTrumpSolo());
    ASSERT_NE(replay, nullptr);
    // With no kitty information, the three kitty slots show card backs and the trump box shows the
    // no-trump picture.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(picture(replay, QStringLiteral("iTefuda%1").arg(50 + k)), kCardBack);
    EXPECT_EQ(picture(replay, QStringLiteral("iKirifuda")), kNoTrump);
    click(replay, QStringLiteral("Command1"));
    EXPECT_EQ(picture(replay, QStringLiteral("iBafuda0")), fixtures::noTrumpSolo().tricks[0][0]);
    // A solo Napoleon plays his own adjutant card: he stays "ナ", the others
    // are the allied forces.
    EXPECT_EQ(text(replay, QStringLiteral("lYakusyoku0")), QStringLiteral("ナ"));
    for (int seat = 1; seat < 5; ++seat)
        EXPECT_EQ(text(replay, QStringLiteral("lYakusyoku%1").arg(seat)), QStringLiteral("連"));
}

TEST_F(ReplayWindowTest, EndClosesBothWindowsAndOpensTheMenu) {
    QPointer<QWidget> replay = openReplay(fixtures::heartGame());
    QPointer<QWidget> record = app->find(WindowId::RecordWindow);
    ASSERT_TRUE(replay && record);
    // Command3 ends the replay. flush lets the pending deletions run, so both QPointers become
    // null.
    click(replay, QStringLiteral("Command3"));
    flush();
    EXPECT_TRUE(replay.isNull());
    EXPECT_TRUE(record.isNull());
    EXPECT_NE(shown(WindowId::Menu), nullptr);
}

}  // namespace
