/*
 * Tests the rule confirmation window through the shared WindowTest fixture. Rule values written
 * into state.intRule must appear in the window's numbered labels, and its OK button must close it
 * without opening the menu.
 */
#include <QLabel>

#include "settings/window_fixture.h"

using namespace tarvello;
using tarvello::testing::WindowTest;
using ui::WindowId;

namespace {

class RuleWindowTest : public WindowTest {
protected:
    // Reads the texts of the labels named prefix0 up to prefix(count-1), in order. A missing label
    // gives "?", so a list comparison fails with a visible gap instead of a null dereference.
    QStringList values(QWidget* w, const char* prefix, int count) {
        QStringList out;
        for (int i = 0; i < count; ++i) {
            auto* l = w->findChild<QLabel*>(QString::fromLatin1(prefix) + QString::number(i));
            out << (l ? l->text() : QStringLiteral("?"));
        }
        return out;
    }
};

TEST_F(RuleWindowTest, ShowsTheRulesInMemory) {
    struct Case {
        std::array<int16_t, 15> rules;
        QStringList left, right;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 100, 100, 75, 75, 5, 10, 100, 1, 500, 0, 0},
         {"あり", "なし", "クラブ３", "0", "あり"},
         {"100", "100", "75", "75", "5", "10", "100"}},
        {{1, 1, 1, 1, -5, 0, 1, 2, 3, 4, 32767, 0, 250, 6, 1},
         {"なし", "あり", "スペード３", "6", "なし"},
         {"-5", "0", "1", "2", "3", "4", "32767"}},
    };
    for (const Case& c : cases) {
        // Each case writes all 15 values into the start of intRule before opening its own window.
        // It deletes that window before the next case, so no window outlives the rules it was
        // opened with.
        std::copy(c.rules.begin(), c.rules.end(), state.intRule);
        QWidget* w = app->open(WindowId::Rule);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("ルール確認"));
        EXPECT_EQ(values(w, "lLeft", 5), c.left);
        EXPECT_EQ(values(w, "lRight", 7), c.right);
        delete w;
    }
}

TEST_F(RuleWindowTest, OkClosesIt) {
    QPointer<QWidget> w = app->open(WindowId::Rule);
    click(w, "cOK");
    // The QPointer turns null only after the deferred deletion has run, so the events must be
    // flushed before the check.
    flush();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(app->find(WindowId::Menu), nullptr) << "it returns to the game, not the menu";
}

}  // namespace
