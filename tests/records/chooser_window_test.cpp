/*
 * Drives the record chooser window through its controls. Each test sets the phase in the shared
 * state, opens the chooser through the app, picks a file in the list and presses OK (Command1) or
 * Cancel (Command2). It then checks which window is shown next and what the state or the recorded
 * message boxes hold. The phase decides where OK leads: the replay, the text conversion, or a new
 * game dealt from the record. The chooser lists the folder the fixture writes records into.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <set>

#include "records/record_convert.h"
#include "records/record_fixtures.h"
#include "records/record_tools_fixture.h"

using namespace tarvello;
using tarvello::testing::RecordToolsTest;
using ui::WindowId;

namespace {

class ChooserTest : public RecordToolsTest {
protected:
    // The phase goes into the shared state before the window opens, and the per-phase tests below
    // depend on it to decide where OK leads.
    QWidget* openChooser(Phase phase) {
        state.intPhase = phase;
        return app->open(WindowId::RecordChooser);
    }

    // Picks the file in the chooser's file list, as a click would.
    void choose(QWidget* chooser, const QString& name) {
        // Setting the current item stands in for a click. The tests expect the path label and the
        // OK action to follow the current item.
        auto* files = child<QListWidget>(chooser, QStringLiteral("File1"));
        const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
        // Exactly one match is required. Zero means the chooser left the file out, and two would
        // make the pick ambiguous.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found.front());
    }
};

// Two records are written out of name order, next to a text file and a subfolder. Only the two
// .npf files are listed, sorted a before b, and the path label stays empty until a file is picked.
TEST_F(ChooserTest, ListsOnlyRecordsAndShowsTheChosenPath) {
    writeRecord(QStringLiteral("b.npf"), fixtures::heartGame());
    writeRecord(QStringLiteral("a.npf"), fixtures::heartGame());
    writeFileAtomic(path(QStringLiteral("note.txt")), "x");
    QDir(dir.path()).mkdir(QStringLiteral("older"));
    QWidget* chooser = openChooser(Phase::Replay);

    auto* files = child<QListWidget>(chooser, QStringLiteral("File1"));
    // Neither note.txt nor the folder "older" is counted, so two entries remain.
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), QStringLiteral("a.npf"));
    EXPECT_EQ(files->item(1)->text(), QStringLiteral("b.npf"));
    EXPECT_TRUE(child<QLabel>(chooser, QStringLiteral("Label1"))->text().isEmpty());
    choose(chooser, QStringLiteral("b.npf"));
    EXPECT_EQ(child<QLabel>(chooser, QStringLiteral("Label1"))->text(), path(QStringLiteral("b.npf")));

    // The drive list offers the root that holds the working folder, and the
    // folder list opens a folder inside it.
    auto* drives = child<QComboBox>(chooser, QStringLiteral("Drive1"));
    ASSERT_GT(drives->count(), 0);
    // The drive list's current entry must be a prefix of the working folder's path.
    EXPECT_TRUE(QDir::currentPath().startsWith(drives->currentText()));
    auto* folders = child<QListWidget>(chooser, QStringLiteral("Dir1"));
    // MatchEndsWith lets the folder entry carry text before the bare folder name.
    const QList<QListWidgetItem*> older = folders->findItems(QStringLiteral("older"), Qt::MatchEndsWith);
    ASSERT_EQ(older.size(), 1);
    // Emitting itemActivated acts as opening the entry. The new folder is empty, so the file list
    // drops to zero.
    emit folders->itemActivated(older.front());
    EXPECT_EQ(files->count(), 0);
}

// In each of the three phases, OK with nothing chosen shows only the load-failure message. The
// chooser stays shown and none of the follow-on windows open.
TEST_F(ChooserTest, OkWithoutAFileReportsTheLoadFailureAndStaysOpen) {
    for (const Phase phase : {Phase::Replay, Phase::RecordToText, Phase::SameDeal}) {
        // The recorded texts are cleared on each round, so each phase is checked only against its
        // own message box.
        boxes.texts.clear();
        QWidget* chooser = openChooser(phase);
        click(chooser, QStringLiteral("Command1"));
        EXPECT_EQ(boxes.texts, QStringList{kRecordLoadFailed}) << phase;
        EXPECT_EQ(shown(WindowId::RecordChooser), chooser) << phase;
        EXPECT_EQ(app->find(WindowId::Replay), nullptr);
        EXPECT_EQ(app->find(WindowId::RecordToText), nullptr);
        EXPECT_EQ(app->find(WindowId::Game), nullptr);
        // Closing and flushing means each phase starts with no chooser left open.
        chooser->close();
        flush();
    }
}

// The dealt record must put every seat's ten cards and the kitty into the state. The chooser must
// close once the game window is shown.
TEST_F(ChooserTest, SameDealPlayOpensTheGameWithTheRecordsDealtHands) {
    writeRecord(QStringLiteral("deal.npf"), tarvello::testing::dealtRecord());
    QWidget* chooser = openChooser(Phase::SameDeal);
    choose(chooser, QStringLiteral("deal.npf"));
    click(chooser, QStringLiteral("Command1"));
    flush();

    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(shown(WindowId::Game), nullptr);
    EXPECT_EQ(app->find(WindowId::RecordChooser), nullptr);
    // Seat s was dealt 10s..10s+9; the kitty (50, 51, the Joker) is waiting.
    for (int seat = 0; seat < 5; ++seat) {
        // Hands are compared as sets, so the order of cards in intTefuda does not matter and
        // kEmpty slots are skipped. For example, seat 2 must hold exactly 20 through 29.
        std::set<int> hand;
        for (const int16_t c : state.intTefuda[seat])
            if (c != kEmpty) hand.insert(c);
        std::set<int> dealt;
        for (int k = 0; k < 10; ++k) dealt.insert(10 * seat + k);
        EXPECT_EQ(hand, dealt) << "seat " << seat;
    }
    // A card c counts as kitty when intHaifu[c] is 0. The loop covers 0 to 52, which is the 53
    // cards including the Joker.
    std::set<int> kitty;
    for (int c = 0; c <= 52; ++c)
        if (state.intHaifu[c] == 0) kitty.insert(c);
    EXPECT_EQ(kitty, (std::set<int>{50, 51, 52}));
}

// Two records cannot be dealt: noTrumpSolo has no kitty cells (FuHasYamafuda is false for it), and
// the corrupt copy repeats a card in the fourth trick. Each gives its own message, keeps the
// chooser shown and opens no game.
TEST_F(ChooserTest, SameDealPlayRefusesRecordsThatCannotBeDealt) {
    NpfRecord corrupt = tarvello::testing::dealtRecord();
    corrupt.tricks[3][1] = corrupt.tricks[3][0];  // one card twice, another never
    const struct {
        const char* file;
        NpfRecord record;
        QString message;
    } cases[] = {
        {"typed.npf", fixtures::noTrumpSolo(),
         QStringLiteral("このナポレオン譜には、山札の情報が含まれていないので、手札を再現する事ができません。"
                        "手札再現の機能を使う時は、山札の情報も含まれたナポレオン譜を指定してください。")},
        {"corrupt.npf", corrupt, kRecordLoadFailed},
    };
    for (const auto& c : cases) {
        boxes.texts.clear();
        writeRecord(QString::fromLatin1(c.file), c.record);
        QWidget* chooser = openChooser(Phase::SameDeal);
        choose(chooser, QString::fromLatin1(c.file));
        click(chooser, QStringLiteral("Command1"));
        EXPECT_EQ(boxes.texts, QStringList{c.message}) << c.file;
        EXPECT_EQ(shown(WindowId::RecordChooser), chooser) << c.file;
        EXPECT_EQ(app->find(WindowId::Game), nullptr) << c.file;
        // Every hand slot is still 0, which proves no part of a refused deal reached the state.
        for (int seat = 0; seat < 5; ++seat)
            for (const int16_t slot : state.intTefuda[seat]) EXPECT_EQ(slot, 0) << c.file;
        chooser->close();
        flush();
    }
}

// Loading for text conversion copies the chosen record into the state. recordOf(state) must then
// equal the fixture field for field.
TEST_F(ChooserTest, TextConversionTakesTheLoadedRecord) {
    writeRecord(QStringLiteral("heart.npf"), fixtures::heartGame());
    QWidget* chooser = openChooser(Phase::RecordToText);
    choose(chooser, QStringLiteral("heart.npf"));
    click(chooser, QStringLiteral("Command1"));
    flush();
    EXPECT_NE(shown(WindowId::RecordToText), nullptr);
    EXPECT_EQ(app->find(WindowId::RecordChooser), nullptr);
    EXPECT_EQ(recordOf(state), fixtures::heartGame());
}

// Command2 closes the chooser and returns to the menu window.
TEST_F(ChooserTest, CancelGoesBackToTheMenu) {
    QWidget* chooser = openChooser(Phase::Replay);
    click(chooser, QStringLiteral("Command2"));
    flush();
    EXPECT_EQ(app->find(WindowId::RecordChooser), nullptr);
    EXPECT_NE(shown(WindowId::Menu), nullptr);
}

}  // namespace
