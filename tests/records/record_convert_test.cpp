/*
 * Tests the conversions behind the record windows. WriteRecordForm writes a record as Shift JIS
 * text or HTML with CRLF line ends, and asks through a callback before replacing a file.
 * WriteRecordFromText builds a record from pasted text plus a contract, and refuses to replace a
 * file unless its last argument is true. Asked records each question it is given and answers with
 * a fixed bool.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/text_file.h"
#include "records/record_convert.h"
#include "records/record_fixtures.h"
#include "records/text_form.h"

using namespace tarvello;

namespace {

QString pastedPart(const NpfRecord& r) {
    // mid(4, 11) keeps eleven lines of FuToText's output, starting at the fifth. That part is the
    // text given back to WriteRecordFromText.
    return FuToText(r).split(QLatin1Char('\n')).mid(4, 11).join(QLatin1Char('\n'));
}

struct Asked {
    bool answer;
    QStringList questions;
    // The returned lambda captures this, so the Asked object must outlive every call of it.
    OverwriteQuestion ask() {
        return [this](const QString& q) {
            questions << q;
            return answer;
        };
    }
};

}  // namespace

// The text form has 15 CRLF line ends and decodes back to FuToText with each newline turned into
// CRLF. The HTML form has a single CRLF, at the end after </html>. Writing a new file asks
// nothing.
TEST(RecordConvert, WritesTheTextFormAsShiftJisWithCrLf) {
    QTemporaryDir dir;
    const QString path = outputPath(dir.path(), QStringLiteral("game.txt"));
    Asked asked{true, {}};
    const ConvertOutcome out = WriteRecordForm(fixtures::heartGame(), TextForm::Text, path, asked.ask());
    EXPECT_EQ(out.result, ConvertResult::Written);
    EXPECT_EQ(out.message, QStringLiteral("変換完了！（＾－＾）"));
    EXPECT_TRUE(asked.questions.isEmpty());
    const QByteArray bytes = readFileBytes(path).value();
    EXPECT_TRUE(bytes.startsWith("\x81\xa4" "13\x96\x87\x81\x40\x81\xa4" "12\r\n"));  // "▽13枚　▽12"
    EXPECT_EQ(bytes.count("\r\n"), 15);
    EXPECT_EQ(fromShiftJis(bytes).value(), QString(FuToText(fixtures::heartGame())).replace("\n", "\r\n"));

    const QString htm = outputPath(dir.path(), QStringLiteral("game.htm"));
    ASSERT_EQ(WriteRecordForm(fixtures::heartGame(), TextForm::Html, htm, asked.ask()).result, ConvertResult::Written);
    const QByteArray page = readFileBytes(htm).value();
    EXPECT_EQ(page.count("\r\n"), 1);
    EXPECT_TRUE(page.endsWith("</html>\r\n"));
    EXPECT_EQ(fromShiftJis(page).value(), QString(FuToHtml(fixtures::heartGame())).replace("\n", "\r\n"));
}

// Declining gives Declined after exactly one question, which names the native path, and the file
// keeps "keep". Accepting writes the HTML form over it.
TEST(RecordConvert, AsksBeforeReplacingAFile) {
    QTemporaryDir dir;
    const QString path = outputPath(dir.path(), QStringLiteral("game.txt"));
    ASSERT_TRUE(writeFileAtomic(path, "keep"));

    Asked no{false, {}};
    const ConvertOutcome declined = WriteRecordForm(fixtures::heartGame(), TextForm::Text, path, no.ask());
    EXPECT_EQ(declined.result, ConvertResult::Declined);
    ASSERT_EQ(no.questions.size(), 1);
    EXPECT_EQ(no.questions[0], QDir::toNativeSeparators(path) + QStringLiteral("というファイルは既に存在します。上書きしますか？"));
    EXPECT_EQ(readFileBytes(path).value(), QByteArray("keep"));

    Asked yes{true, {}};
    EXPECT_EQ(WriteRecordForm(fixtures::heartGame(), TextForm::Html, path, yes.ask()).result, ConvertResult::Written);
    EXPECT_TRUE(readFileBytes(path).value().startsWith("<html>"));
}

// Wildcard, empty and reserved-character names fail in both forms. WriteRecordFromText fails on
// them too, even with replacing allowed. No file appears in the folder, and a missing folder is
// also a file error.
TEST(RecordConvert, TheWindowsDefaultNamesAreNoFileNames) {
    QTemporaryDir dir;
    Asked yes{true, {}};
    for (const char* name : {"*.txt", "*.npf", "", "a?.txt", "a|b.htm"}) {
        const QString path = outputPath(dir.path(), QString::fromUtf8(name));
        for (TextForm form : {TextForm::Text, TextForm::Html}) {
            const ConvertOutcome out = WriteRecordForm(fixtures::heartGame(), form, path, yes.ask());
            EXPECT_EQ(out.result, ConvertResult::Failed) << name;
            EXPECT_EQ(out.message, QStringLiteral("ファイルエラーです(×_×)"));
        }
        const ConvertOutcome fromText =
            WriteRecordFromText(pastedPart(fixtures::heartGame()), TextContract{}, path, true);
        EXPECT_EQ(fromText.result, ConvertResult::Failed) << name;
        EXPECT_EQ(fromText.message, QStringLiteral("変換に失敗しました(×_×)"));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(WriteRecordForm(fixtures::heartGame(), TextForm::Text, dir.filePath("no/dir/a.txt"), yes.ask()).message,
              QStringLiteral("ファイルエラーです(×_×)"));
}

// The contract matches heartGame's trump 2, bid 13 and napoleon 1. A second write without
// replacing is refused, even with the bid changed to 15, and the file stays as first written.
// Allowing replacement writes bid 15.
TEST(RecordConvert, TextToRecordWritesTheRecordAndNeverReplacesAFile) {
    QTemporaryDir dir;
    const QString path = outputPath(dir.path(), QStringLiteral("game.npf"));
    TextContract contract;
    contract.trump = 2;
    contract.bidText = QStringLiteral("13");
    contract.napoleon = 1;
    contract.adjutant = AdjutantChoice::HeartQueen;
    const QString text = pastedPart(fixtures::heartGame());

    const ConvertOutcome out = WriteRecordFromText(text, contract, path, false);
    EXPECT_EQ(out.result, ConvertResult::Written);
    EXPECT_EQ(out.message, QStringLiteral("変換に成功しました(^-^)"));
    NpfRecord expected = fixtures::heartGame();
    // The record rebuilt from text differs from the fixture here. The fifth card of trick 3 is the
    // Joker, the kitty cells are 0, and the discards are the three named cards.
    expected.tricks[2][4] = kJoker;
    for (int k = 0; k < 3; ++k) expected.kitty[k] = 0;
    expected.discards[0] = fixtures::card("CT");
    expected.discards[1] = fixtures::card("D2");
    expected.discards[2] = fixtures::card("SQ");
    EXPECT_EQ(readFileBytes(path).value(), npfBytes(expected));

    const ConvertOutcome again = WriteRecordFromText(text, contract, path, false);
    EXPECT_EQ(again.result, ConvertResult::Refused);
    EXPECT_EQ(again.message, QDir::toNativeSeparators(path) +
                                 QStringLiteral("というファイルは既に存在します。ファイル名を変更するか、もとのファイルを消去してください。"));
    contract.bidText = QStringLiteral("15");
    EXPECT_EQ(WriteRecordFromText(text, contract, path, false).result, ConvertResult::Refused);
    EXPECT_EQ(readFileBytes(path).value(), npfBytes(expected));
    EXPECT_EQ(WriteRecordFromText(text, contract, path, true).result, ConvertResult::Written);
    EXPECT_EQ(readNpf(path)->bid, 15);
}

// Text with two suits, two numbers and one winner mark is no record. The message's first line is
// the failure text and the rest reports those counts. No file is created.
TEST(RecordConvert, TextThatIsNoRecordWritesNothingAndSaysWhatWasFound) {
    QTemporaryDir dir;
    const QString path = outputPath(dir.path(), QStringLiteral("game.npf"));
    const ConvertOutcome out = WriteRecordFromText(QStringLiteral("▲A◎ ▲K　 "), TextContract{}, path, false);
    EXPECT_EQ(out.result, ConvertResult::Failed);
    EXPECT_EQ(out.message.section(QLatin1Char('\n'), 0, 0), QStringLiteral("変換に失敗しました(×_×)"));
    EXPECT_TRUE(out.message.section(QLatin1Char('\n'), 1).contains(QStringLiteral("スート2個、数字2個、勝者の印1個")));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(RecordConvert, CrLfAndLfTextsConvertAlike) {
    QTemporaryDir dir;
    const QString text = pastedPart(fixtures::heartGame());
    ASSERT_EQ(WriteRecordFromText(text, TextContract{}, dir.filePath("lf.npf"), false).result, ConvertResult::Written);
    ASSERT_EQ(WriteRecordFromText(QString(text).replace("\n", "\r\n"), TextContract{}, dir.filePath("crlf.npf"), false)
                  .result,
              ConvertResult::Written);
    // LF and CRLF versions of the same text must give identical files.
    EXPECT_EQ(readFileBytes(dir.filePath("lf.npf")), readFileBytes(dir.filePath("crlf.npf")));
}
