/*
 * Drives the record input window through its named controls. Palette pictures iCard<n> enter
 * cards, Command2 takes one back and cell<n> marks trick winners. Label5, iSengenSuit and lFukukan
 * cycle Napoleon, trump and adjutant card, iYamafudaSuit<n> with up<n>/down<n> set the kitty, and
 * Text1 and tSengenMaisu hold the file name and bid. Command1 converts, writing the npf file, and
 * Command4 loads the file selected in File1. Message box texts are recorded in boxes.texts and
 * answered from boxes.answers.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "records/record_convert.h"
#include "records/record_fixtures.h"
#include "records/record_tools_fixture.h"

using namespace tarvello;
using tarvello::testing::RecordToolsTest;
using ui::WindowId;

namespace {

// Expected box texts: the first when Command1 is clicked before all fifty cells are in, the second
// asked before any load.
const QString kNotFinished = QStringLiteral("全部入力し終わってから変換してください。");
const QString kLoadQuestion = QStringLiteral("本当にロードしますか？ロードすると、現在入力中の情報は消えてしまいます。");

class RecordInputTest : public RecordToolsTest {
protected:
    void SetUp() override {
        RecordToolsTest::SetUp();
        window = app->open(WindowId::RecordInput);
        ASSERT_NE(window, nullptr);
    }

    // A card goes in by pressing its palette picture, named by the plain card value.
    void enter(int16_t cell) { press(window, QStringLiteral("iCard%1").arg(plainCard(cell))); }

    void pressTimes(const QString& name, int times) {
        for (int i = 0; i < times; ++i) press(window, name);
    }

    void clickTimes(const QString& name, int times) {
        for (int i = 0; i < times; ++i) click(window, name);
    }

    // A cell label shows the rank or Jo, and is empty while the cell is not yet filled.
    QString cellText(int i) { return child<QLabel>(window, QStringLiteral("lSuji%1").arg(i))->text(); }

    // Entered cards are hidden on the palette; a shown picture is one still to enter.
    bool paletteShows(int card) { return !child<QWidget>(window, QStringLiteral("iCard%1").arg(card))->isHidden(); }

    void setText(const char* name, const QString& text) {
        child<QLineEdit>(window, QString::fromLatin1(name))->setText(text);
    }

    // Reopens the file list on the folder as it is now and picks a file.
    void loadFile(const QString& name) {
        auto* files = child<QListWidget>(window, QStringLiteral("File1"));
        // Clearing first leaves the given name as the only and selected item, whether it is a bare
        // name or a full path.
        files->clear();
        files->addItem(name);
        files->setCurrentRow(0);
        click(window, QStringLiteral("Command4"));
    }

    QWidget* window = nullptr;
};

TEST_F(RecordInputTest, EnterUndoAndConvertATypedRecord) {
    // Spade trump, 16 bid, Napoleon E, the left bower (club J) as adjutant
    // card, which he discarded; kitty diamond 3, heart A, club 2.
    const NpfRecord r = fixtures::adjutantDiscarded();
    for (int t = 0; t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) enter(r.tricks[t][seat]);
    EXPECT_EQ(state.intJunban, 50);
    // One count of sound code 0 for each card entered.
    EXPECT_EQ(sound.total(0), 50);
    EXPECT_EQ(cellText(1), QStringLiteral("Jo"));
    EXPECT_EQ(cellText(2), QStringLiteral("A"));
    EXPECT_FALSE(paletteShows(r.tricks[9][4]));

    // Taking the last card back makes it available again and conversion waits.
    click(window, QStringLiteral("Command2"));
    EXPECT_TRUE(paletteShows(r.tricks[9][4]));
    EXPECT_TRUE(cellText(49).isEmpty());
    setText("Text1", QStringLiteral("typed.npf"));
    click(window, QStringLiteral("Command1"));
    // Conversion stops at one message and writes nothing.
    EXPECT_EQ(boxes.texts, QStringList{kNotFinished});
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("typed.npf"))));
    enter(r.tricks[9][4]);

    // Trick winners are marked on cell t * 5 + seat.
    for (int t = 0; t < 10; ++t) press(window, QStringLiteral("cell%1").arg(t * 5 + r.winners[t]));
    // Four presses of Label5 reach Napoleon E, three of iSengenSuit reach spades, three of
    // lFukukan the left bower.
    pressTimes(QStringLiteral("Label5"), 4);
    pressTimes(QStringLiteral("iSengenSuit"), 3);
    pressTimes(QStringLiteral("lFukukan"), 3);
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("lFukukan"))->text(), QStringLiteral("裏ジャック"));
    // Kitty: diamonds and up for D3; hearts twice and down from 2, wrapping to A; the third slot
    // left at C2.
    press(window, QStringLiteral("iYamafudaSuit0"));
    click(window, QStringLiteral("up0"));
    pressTimes(QStringLiteral("iYamafudaSuit1"), 2);
    click(window, QStringLiteral("down1"));
    setText("tSengenMaisu", QStringLiteral("16"));
    boxes.texts.clear();
    click(window, QStringLiteral("Command1"));

    // A finished conversion writes the same record, and after the deferred delete the window is
    // gone and the menu shows.
    EXPECT_EQ(boxes.texts, QStringList{kRecordConvertDone});
    EXPECT_EQ(readNpf(path(QStringLiteral("typed.npf"))), r);
    flush();
    EXPECT_EQ(app->find(WindowId::RecordInput), nullptr);
    EXPECT_NE(shown(WindowId::Menu), nullptr);
}

TEST_F(RecordInputTest, ALoadedRecordConvertsBackToTheSameFile) {
    // A network Joker lead (54), the Joker in the kitty, discards out of
    // order and a heart Q adjutant; a typed record without kitty under no
    // trump; and the spade 3 as adjutant card.
    const struct {
        const char* name;
        NpfRecord record;
        const char* adjutantText;
    } cases[] = {
        {"heart", fixtures::heartGame(), "その他"},
        {"solo", fixtures::noTrumpSolo(), "その他"},
        {"dealt", tarvello::testing::dealtRecord(), "その他"},
        {"discarded", fixtures::adjutantDiscarded(), "裏ジャック"},
    };
    // Each record is written, loaded and converted back onto the same file name; the box texts are
    // the load question, the overwrite question and the done message.
    for (const auto& c : cases) {
        const QString file = QString::fromLatin1(c.name) + QStringLiteral(".npf");
        const QString original = writeRecord(file, c.record);
        const QByteArray before = bytesOf(original);
        boxes.texts.clear();
        loadFile(original);
        ASSERT_EQ(boxes.texts, QStringList{kLoadQuestion}) << c.name;
        EXPECT_EQ(state.intJunban, 50) << c.name;
        EXPECT_EQ(child<QLabel>(window, QStringLiteral("lFukukan"))->text(), QString::fromUtf8(c.adjutantText));
        for (int t = 0; t < 10; ++t)
            for (int seat = 0; seat < 5; ++seat) {
                // Any Joker cell, heartGame's 54 lead included, shows Jo after loading.
                if (plainCard(c.record.tricks[t][seat]) == kJoker) {
                    EXPECT_EQ(cellText(t * 5 + seat), QStringLiteral("Jo")) << c.name;
                }
            }

        setText("Text1", file);
        click(window, QStringLiteral("Command1"));
        EXPECT_EQ(boxes.texts.size(), 3) << c.name;
        EXPECT_TRUE(boxes.texts.value(1).endsWith(QStringLiteral("というファイルは既に存在します。上書きしますか？")));
        EXPECT_EQ(boxes.texts.value(2), kRecordConvertDone);
        // The overwritten file has the bytes it had before, so loading and converting reproduces
        // it exactly.
        EXPECT_EQ(bytesOf(original), before) << c.name;
        flush();
        // Conversion closed the window, so the next case opens a fresh one.
        window = app->open(WindowId::RecordInput);
    }
}

TEST_F(RecordInputTest, AFailedLoadSaysSoAndChangesNothing) {
    // Three values are not a whole record, so the load fails after the question.
    writeFileAtomic(path(QStringLiteral("short.npf")), "1,2,3\r\n");
    // 51 is the spade A in the fixtures' notation (3 × 13 + 12), shown in cell 0 as A.
    enter(51);
    enter(kJoker);
    loadFile(path(QStringLiteral("short.npf")));
    EXPECT_EQ(boxes.texts, (QStringList{kLoadQuestion, kRecordLoadFailed}));
    // The failed load leaves the two typed cells and their palette state as they were.
    EXPECT_EQ(state.intJunban, 2);
    EXPECT_EQ(cellText(0), QStringLiteral("A"));
    EXPECT_EQ(cellText(1), QStringLiteral("Jo"));
    EXPECT_TRUE(cellText(2).isEmpty());
    EXPECT_FALSE(paletteShows(51));
    EXPECT_FALSE(paletteShows(kJoker));

    // Answering No to the question does not even read the file.
    boxes.texts.clear();
    boxes.answers = {false};
    writeRecord(QStringLiteral("good.npf"), fixtures::heartGame());
    loadFile(path(QStringLiteral("good.npf")));
    EXPECT_EQ(boxes.texts, QStringList{kLoadQuestion});
    EXPECT_EQ(state.intJunban, 2);
}

// The name the file box holds when the window opens is refused for conversion; an existing file
// answered No keeps its bytes, and the window stays open.
TEST_F(RecordInputTest, ConvertingRefusesThePatternNameAndKeepsAFileOnNo) {
    const NpfRecord r = fixtures::adjutantDiscarded();
    for (int t = 0; t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) enter(r.tricks[t][seat]);
    click(window, QStringLiteral("Command1"));
    EXPECT_EQ(boxes.texts, QStringList{kRecordConvertFailed});

    writeFileAtomic(path(QStringLiteral("kept.npf")), "old");
    setText("Text1", QStringLiteral("kept.npf"));
    boxes.texts.clear();
    boxes.answers = {false};
    click(window, QStringLiteral("Command1"));
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(bytesOf(path(QStringLiteral("kept.npf"))), QByteArray("old"));
    EXPECT_EQ(shown(WindowId::RecordInput), window);
}

}  // namespace
