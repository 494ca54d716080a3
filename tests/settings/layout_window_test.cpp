// Every caption of the menu, settings and rule windows fits its control at
// the scale the program runs at.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "settings/config_file.h"
#include "settings/window_fixture.h"
#include "ui/twips.h"

using namespace tarvello;
using tarvello::testing::WindowTest;
using ui::WindowId;

namespace {

class LayoutTest : public WindowTest {};

// Fails for each visible control whose caption would be clipped. Labels are measured by their
// wrapped text rectangle; buttons and edit boxes by the width and height of one line of text.
void expectTextFits(QWidget* window) {
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty()) continue;
        // A label's room is its contents rectangle less its margin on all four sides.
        const QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                          label->margin(), label->margin()));
        // Uses the label's own alignment and word wrap, so wrapped text is measured by the lines
        // it really takes.
        const QRect need = label->fontMetrics().boundingRect(
            room, static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
        EXPECT_TRUE(room.contains(need)) << window->objectName().toStdString() << " "
                                         << label->text().toStdString() << ": needs " << need.width() << "x"
                                         << need.height() << ", has " << room.width() << "x" << room.height();
    }
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->isHidden()) continue;
        const QFontMetrics fm = button->fontMetrics();
        // Requires 8 pixels beyond the text width.
        EXPECT_LE(fm.horizontalAdvance(button->text()) + 8, button->width()) << button->text().toStdString();
        EXPECT_LE(fm.height(), button->height()) << button->text().toStdString();
    }
    // Edit boxes are checked even when hidden, with whatever text they hold.
    for (auto* box : window->findChildren<QLineEdit*>()) {
        const QFontMetrics fm = box->fontMetrics();
        EXPECT_LE(fm.horizontalAdvance(box->text()) + 8, box->width()) << box->text().toStdString();
        EXPECT_LE(fm.height(), box->height()) << box->text().toStdString();
    }
}

TEST_F(LayoutTest, TextFitsItsControls) {
    const std::pair<WindowId, const char*> windows[] = {
        {WindowId::Menu, "menu"}, {WindowId::Config, "config"}, {WindowId::Rule, "rule"}};
    // Loading from a missing file fills the rules with their defaults.
    LoadConfigForGame(state, configPath());  // no file: the defaults
    // Joker request 1 shows スペード３, which is longer than クラブ３, so the rule rows are measured at
    // their widest.
    state.intRule[rule::kJokerRequest] = 1;                    // the longest value of the rule rows
    for (const auto& [id, name] : windows) {
        SCOPED_TRACE(name);
        QWidget* w = app->open(id);
        ASSERT_NE(w, nullptr);
        expectTextFits(w);
    }
}

}  // namespace
