// Pictures of the record tool windows for a person to look at: set
// TARVELLO_SHOTS to a folder and each window is saved there as a PNG.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

#include "records/record_fixtures.h"
#include "records/record_tools_fixture.h"
#include "records/text_form.h"

using namespace tarvello;
using tarvello::testing::RecordToolsTest;
using ui::WindowId;

namespace {

// Runs only when TARVELLO_SHOTS names a folder; the check comes before the base SetUp, so a
// skipped run sets up no folder, message boxes or App.
class RecordToolsShots : public RecordToolsTest {
protected:
    void SetUp() override {
        shots = qEnvironmentVariable("TARVELLO_SHOTS");
        if (shots.isEmpty()) GTEST_SKIP() << "TARVELLO_SHOTS is not set";
        RecordToolsTest::SetUp();
    }

    // Pending events are processed first so the window is laid out and painted before it is
    // grabbed.
    void save(QWidget* w, const char* name) {
        ASSERT_NE(w, nullptr) << name;
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
    }

    QString shots;
};

TEST_F(RecordToolsShots, SaveEveryWindow) {
    writeRecord(QStringLiteral("21_07.npf"), fixtures::heartGame());
    writeRecord(QStringLiteral("solo.npf"), fixtures::noTrumpSolo());
    QDir(dir.path()).mkdir(QStringLiteral("records"));

    state.intPhase = 50;
    QWidget* chooser = app->open(WindowId::RecordChooser);
    child<QListWidget>(chooser, QStringLiteral("File1"))->setCurrentRow(0);
    save(chooser, "fLoad");
    // With the first file selected, Command1 on the chooser leaves a replay window and a record
    // window to be found.
    click(chooser, QStringLiteral("Command1"));
    QWidget* replay = app->find(WindowId::Replay);
    for (int i = 0; i < 9; ++i) click(replay, QStringLiteral("Command1"));
    save(replay, "Replay");
    save(app->find(WindowId::RecordWindow), "Replay_Napoleonfu");
    click(replay, QStringLiteral("Command3"));
    flush();

    // putRecord puts heartGame into the state for the record-to-text window.
    putRecord(state, fixtures::heartGame());
    save(app->open(WindowId::RecordToText), "npf_txt");

    QWidget* input = app->open(WindowId::RecordInput);
    const NpfRecord r = fixtures::heartGame();
    // The first 17 cells, cell i from trick i / 5 and seat i % 5, so the picture shows a
    // half-typed record.
    for (int i = 0; i < 17; ++i) press(input, QStringLiteral("iCard%1").arg(plainCard(r.tricks[i / 5][i % 5])));
    press(input, QStringLiteral("cell7"));
    for (int i = 0; i < 7; ++i) press(input, QStringLiteral("lFukukan"));
    press(input, QStringLiteral("iYamafudaSuit1"));
    click(input, QStringLiteral("up1"));
    child<QLineEdit>(input, QStringLiteral("Text1"))->setText(QStringLiteral("typed.npf"));
    save(input, "npfInput");

    QWidget* text = app->open(WindowId::TextToRecord);
    // The record's text form less its first four lines goes in the text box.
    child<QPlainTextEdit>(text, QStringLiteral("Text1"))
        ->setPlainText(FuToText(fixtures::heartGame()).split(QLatin1Char('\n')).mid(4).join('\n'));
    child<QLineEdit>(text, QStringLiteral("Text2"))->setText(QStringLiteral("board.npf"));
    save(text, "txt_nph");
}

}  // namespace
