#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "ui/message_box.h"
#include "ui/twips.h"

namespace tarvello::ui {
namespace {

// A box speaks the window's language and size: はい/いいえ, the type of the
// window it belongs to at that window's scale, and a width that shows its
// title whole.
TEST(MessageBox, MatchesItsWindow) {
    ASSERT_TRUE(loadQtTranslation()) << "Qt's Japanese translation (qt6-translations-l10n) is missing";
    QWidget window;
    const double before = scale();
    setScale(1.5);
    fixWindow(&window, 4000, 3000, QStringLiteral("ナポレオン譜"));
    setScale(before);

    auto question = makeMessageBox(&window, QStringLiteral("譜を保存せずに終了しますか？"), true);
    // With their keyboard mnemonics, as Japanese programs write them.
    EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(question->button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
    EXPECT_EQ(static_cast<QAbstractButton*>(question->defaultButton()), question->button(QMessageBox::No));
    {
        const ScaleScope scope(1.5);
        EXPECT_EQ(question->font().pixelSize(), font(9).pixelSize());
    }

    auto notice = makeMessageBox(&window, QStringLiteral("保存しました。"), false);
    EXPECT_EQ(notice->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    const QFontMetrics metrics(notice->font());
    EXPECT_GE(notice->sizeHint().width(), metrics.horizontalAdvance(notice->windowTitle()) + 5 * metrics.height());
}

}  // namespace
}  // namespace tarvello::ui
