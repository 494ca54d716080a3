/*
 * Tests the window that writes the record held in the state out as text or HTML. openWith puts a
 * record into the state with the phase RecordToText and opens the window, and name types the
 * output name into Text1. Command1 writes the text form and Command3 the HTML form. Each file
 * written is compared with the bytes WriteRecordForm produces for the same record and form.
 */
#include <QLineEdit>

#include "records/record_convert.h"
#include "records/record_fixtures.h"
#include "records/record_tools_fixture.h"

using namespace tarvello;
using tarvello::testing::RecordToolsTest;
using ui::WindowId;

namespace {

class RecordToTextTest : public RecordToolsTest {
protected:
    QWidget* openWith(const NpfRecord& r) {
        putRecord(state, r);
        state.intPhase = Phase::RecordToText;
        return app->open(WindowId::RecordToText);
    }

    void name(QWidget* w, const QString& text) { child<QLineEdit>(w, QStringLiteral("Text1"))->setText(text); }

    // What the conversion writes for the same record and form elsewhere.
    QByteArray expected(const NpfRecord& r, TextForm form) {
        // The file is removed first, so WriteRecordForm never meets an existing file. That is why
        // it can be given an empty question callback.
        const QString other = path(QStringLiteral("expected.out"));
        QFile::remove(other);
        EXPECT_EQ(WriteRecordForm(r, form, other, {}).result, ConvertResult::Written);
        return bytesOf(other);
    }
};

// Four record and form pairs must each write exactly the conversion's bytes and show the
// completion message. The window then closes and the menu is shown.
TEST_F(RecordToTextTest, WritesTheSameBytesAsTheConversionAndGoesBackToTheMenu) {
    const struct {
        const char* button;
        TextForm form;
        const char* file;
        NpfRecord record;
    } cases[] = {
        {"Command1", TextForm::Text, "heart.txt", fixtures::heartGame()},
        {"Command3", TextForm::Html, "heart.htm", fixtures::heartGame()},
        {"Command1", TextForm::Text, "solo.txt", fixtures::noTrumpSolo()},
        {"Command3", TextForm::Html, "discarded.htm", fixtures::adjutantDiscarded()},
    };
    for (const auto& c : cases) {
        boxes.texts.clear();
        QWidget* w = openWith(c.record);
        name(w, QString::fromLatin1(c.file));
        click(w, QString::fromLatin1(c.button));
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("変換完了！（＾－＾）")}) << c.file;
        const QByteArray written = bytesOf(path(QString::fromLatin1(c.file)));
        EXPECT_FALSE(written.isEmpty()) << c.file;
        EXPECT_EQ(written, expected(c.record, c.form)) << c.file;
        // The window is gone only after queued events run, so the flush comes before the check
        // that it closed.
        flush();
        EXPECT_EQ(app->find(WindowId::RecordToText), nullptr) << c.file;
        EXPECT_NE(shown(WindowId::Menu), nullptr);
    }
}

// Without a typed name, Text1 keeps its default. Both buttons reject that default with the file
// error, and the window stays shown.
TEST_F(RecordToTextTest, TheDefaultNameIsAFileErrorAndTheWindowStays) {
    QWidget* w = openWith(fixtures::heartGame());
    for (const char* button : {"Command1", "Command3"}) {
        boxes.texts.clear();
        click(w, QString::fromLatin1(button));
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("ファイルエラーです(×_×)")}) << button;
        EXPECT_EQ(shown(WindowId::RecordToText), w);
    }
}

// "old" is written first, so the overwrite question is asked. Answering No keeps "old" and the
// window stays shown.
TEST_F(RecordToTextTest, AnExistingFileIsReplacedOnlyOnYes) {
    writeFileAtomic(path(QStringLiteral("out.txt")), "old");
    QWidget* w = openWith(fixtures::heartGame());
    name(w, QStringLiteral("out.txt"));
    boxes.answers = {false};
    click(w, QStringLiteral("Command1"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].endsWith(QStringLiteral("というファイルは既に存在します。上書きしますか？")));
    EXPECT_EQ(bytesOf(path(QStringLiteral("out.txt"))), QByteArray("old"));
    EXPECT_EQ(shown(WindowId::RecordToText), w);

    // A second click then ends with the file holding the converted text form.
    click(w, QStringLiteral("Command1"));
    EXPECT_EQ(bytesOf(path(QStringLiteral("out.txt"))), expected(fixtures::heartGame(), TextForm::Text));
}

}  // namespace
