/*
 * Drives the text-to-record window through its named widgets. fill puts the paste and a file name
 * in Text1 and Text2, button clicks step the trump, Napoleon and adjutant settings, and Command1
 * writes the file. A successful write must produce the same bytes as WriteRecordFromText given the
 * same text and contract, after which the window closes and the menu shows. An existing file or an
 * incomplete text leaves the window open with a single message and writes nothing.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "records/record_convert.h"
#include "records/record_fixtures.h"
#include "records/record_tools_fixture.h"
#include "records/text_form.h"

using namespace tarvello;
using tarvello::testing::RecordToolsTest;
using ui::WindowId;

namespace {

// Each test starts with the text-to-record window open; fill and clickTimes act on it.
class TextToRecordTest : public RecordToolsTest {
protected:
    void SetUp() override {
        RecordToolsTest::SetUp();
        window = app->open(WindowId::TextToRecord);
        ASSERT_NE(window, nullptr);
    }

    // The role line and the trick lines of a record's text form, as a
    // player pastes them.
    static QString pasted(const NpfRecord& r) { return FuToText(r).split(QLatin1Char('\n')).mid(4).join('\n'); }

    void fill(const QString& text, const QString& file) {
        child<QPlainTextEdit>(window, QStringLiteral("Text1"))->setPlainText(text);
        child<QLineEdit>(window, QStringLiteral("Text2"))->setText(file);
    }

    // Buttons step through their choices one click at a time, so a setting is reached by a click
    // count.
    void clickTimes(const char* name, int times) {
        for (int i = 0; i < times; ++i) click(window, QString::fromLatin1(name));
    }

    QWidget* window = nullptr;
};

TEST_F(TextToRecordTest, WritesTheSameBytesAsTheConversion) {
    const NpfRecord r = fixtures::heartGame();
    fill(pasted(r), QStringLiteral("back.npf"));
    clickTimes("Command5", 2);  // heart
    clickTimes("Command3", 1);  // Napoleon B
    clickTimes("Command4", 6);  // "ハートＱ"
    // Labels 5 and 6 echo the chosen Napoleon and adjutant before the write.
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("Label5"))->text(), QStringLiteral("B"));
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("Label6"))->text(), QStringLiteral("ハートＱ"));
    click(window, QStringLiteral("Command1"));

    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("変換に成功しました(^-^)")});
    TextContract contract;
    contract.trump = kHeart;
    contract.napoleon = 1;
    contract.adjutant = AdjutantChoice::HeartQueen;
    // Writes the same paste with the contract the clicks set into a second file, so the window's
    // output can be compared byte for byte with the direct conversion.
    ASSERT_EQ(WriteRecordFromText(pasted(r), contract, path(QStringLiteral("expected.npf")), false).result,
              ConvertResult::Written);
    EXPECT_EQ(bytesOf(path(QStringLiteral("back.npf"))), bytesOf(path(QStringLiteral("expected.npf"))));
    const std::optional<NpfRecord> back = readNpf(path(QStringLiteral("back.npf")));
    ASSERT_TRUE(back);
    // Winners and plain cards must survive the round trip through the written file.
    for (int t = 0; t < 10; ++t) {
        EXPECT_EQ(back->winners[t], r.winners[t]);
        for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(back->tricks[t][seat], plainCard(r.tricks[t][seat]));
    }
    // flush lets the window's close take effect before the checks that it is gone and the menu is
    // shown.
    flush();
    EXPECT_EQ(app->find(WindowId::TextToRecord), nullptr);
    EXPECT_NE(shown(WindowId::Menu), nullptr);
}

// An existing kept.npf must keep its "old" content; the window shows one message ending with the
// file-exists text and stays open.
TEST_F(TextToRecordTest, NeverReplacesAFile) {
    writeFileAtomic(path(QStringLiteral("kept.npf")), "old");
    fill(pasted(fixtures::heartGame()), QStringLiteral("kept.npf"));
    click(window, QStringLiteral("Command1"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].endsWith(
        QStringLiteral("というファイルは既に存在します。ファイル名を変更するか、もとのファイルを消去してください。")));
    EXPECT_EQ(bytesOf(path(QStringLiteral("kept.npf"))), QByteArray("old"));
    EXPECT_EQ(shown(WindowId::TextToRecord), window);
}

// Three cards cannot make a record. The message starts with the failure line and its newline, no
// file is created, and the window stays shown.
TEST_F(TextToRecordTest, ATextThatIsNotAWholeRecordWritesNothing) {
    fill(QStringLiteral("▲A◎ ▲K　 ▲Q　 "), QStringLiteral("part.npf"));
    click(window, QStringLiteral("Command1"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("変換に失敗しました(×_×)\n")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("part.npf"))));
    EXPECT_EQ(shown(WindowId::TextToRecord), window);
}

}  // namespace
