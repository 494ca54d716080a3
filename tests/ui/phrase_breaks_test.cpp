/*
 * Checks withPhraseBreaks, which inserts U+2060 word joiners between characters that must stay on
 * one line. The first test reads the phrases back out of its result. The second lays the result
 * out with Qt at a range of widths and requires the word wrap never to break next to a joiner.
 * Text between joiner-free boundaries counts as one phrase.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QTextLayout>

#include "ui/table_controls.h"
#include "ui/twips.h"

namespace tarvello::ui {
namespace {

// U+2060 WORD JOINER forbids a line break on either side of it.
constexpr QChar kJoiner(0x2060);

// The phrases of a text: the pieces between the places a line may break.
QStringList phrases(const QString& text) {
    // Characters joined to the next one belong to the same phrase.
    QStringList merged;
    const QString wrapped = withPhraseBreaks(text);
    QString current;
    for (qsizetype i = 0; i < wrapped.size(); ++i) {
        if (wrapped[i] == kJoiner) continue;
        current += wrapped[i];
        // Example: for A, joiner, B the loop adds A and sees the joiner next, so it keeps going.
        // It then skips the joiner, adds B and pushes AB as one phrase.
        const bool joined = i + 1 < wrapped.size() && wrapped[i + 1] == kJoiner;
        if (!joined) {
            merged << current;
            current.clear();
        }
    }
    return merged;
}

TEST(PhraseBreaks, ALineEndsOnlyWhereAPhraseDoes) {
    struct Case {
        const char* text;
        QStringList phrases;
    };
    const Case cases[] = {
        {"クラブで12枚宣言します", {"クラブで", "12枚", "宣言します"}},
        {"ノートランプで11枚宣言します", {"ノートランプで", "11枚", "宣言します"}},
        {"パスします", {"パスします"}},
        {"副官どれにしようかな", {"副官どれにしようかな"}},
        {"台札どれにしようかな", {"台札どれにしようかな"}},
        {"マイティなんてちょろいもんよ！", {"マイティなんてちょろいもんよ！"}},
        {"２だからって、甘く見ないでよ！", {"２だからって、", "甘く", "見ないでよ！"}},
        {"よろめけ！ぐるぐる温泉！", {"よろめけ！", "ぐるぐる", "温泉！"}},
        {"セイム２です", {"セイム２です"}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(phrases(text), c.phrases) << c.text;
        EXPECT_EQ(withPhraseBreaks(text).remove(kJoiner), text) << "nothing but the joiners added";
    }
}

// Qt's line breaking keeps to the joiners: at every width, no line starts
// or ends beside one.
TEST(PhraseBreaks, TheTextLayoutBreaksOnlyBetweenPhrases) {
    const QString wrapped = withPhraseBreaks(QStringLiteral("ノートランプで11枚宣言します"));
    QFont font = ui::font(9);
    font.setPixelSize(20);
    // Eleven widths, from 160 to 360 pixels in steps of 20.
    for (int width = 160; width <= 360; width += 20) {
        QTextLayout layout(wrapped, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const int start = line.textStart();
            // The first line starts at 0 with nothing before it, so only later line starts are
            // checked on both sides.
            if (start > 0) {
                EXPECT_NE(wrapped[start - 1], kJoiner) << width;
                EXPECT_NE(wrapped[start], kJoiner) << width;
            }
            ++lines;
        }
        layout.endLayout();
        EXPECT_GE(lines, 1);
    }
}

}  // namespace
}  // namespace tarvello::ui
