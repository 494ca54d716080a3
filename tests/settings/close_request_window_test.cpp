// A close from the window manager (the title bar's close box, Alt+F4) does
// what the window's own way out does, and ends the program only from the
// menu and the game.
#include <QCloseEvent>
#include <QWindow>

#include "records/chooser_window.h"
#include "records/npf_txt_window.h"
#include "records/record_input_window.h"
#include "records/txt_nph_window.h"
#include "settings/overall_results_window.h"
#include "settings/window_fixture.h"

namespace tarvello::testing {
namespace {

// Registers the record tool and overall results window factories so app->open can build those
// windows by id.
class CloseRequestTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        app->registerWindow(ui::WindowId::RecordChooser, makeRecordChooserWindow);
        app->registerWindow(ui::WindowId::RecordInput, makeRecordInputWindow);
        app->registerWindow(ui::WindowId::RecordToText, makeRecordToTextWindow);
        app->registerWindow(ui::WindowId::TextToRecord, makeTextToRecordWindow);
        app->registerWindow(ui::WindowId::OverallResults, makeOverallResultsWindow);
    }

    // Sends the QCloseEvent to the widget's QWindow, the route a title-bar close box takes, rather
    // than calling QWidget::close, then flushes the events that follow.
    static void closeFromWindowManager(QWidget* w) {
        QCloseEvent close;
        QApplication::sendEvent(w->windowHandle(), &close);
        flush();
    }

    // find returns null when no menu exists, which counts as not shown.
    bool menuShown() const {
        QWidget* menu = app->find(ui::WindowId::Menu);
        return menu && menu->isVisible();
    }
};

// For each tool window, a window-manager close must hide or delete it, show the menu, not start
// quitting and raise no message box. The menu is then closed with QWidget::close, so the next tool
// starts with it hidden, as the ASSERT_FALSE before each close requires.
TEST_F(CloseRequestTest, ToolWindowsGoBackToTheMenu) {
    const ui::WindowId tools[] = {ui::WindowId::Config,       ui::WindowId::RecordChooser,
                                  ui::WindowId::RecordInput,  ui::WindowId::RecordToText,
                                  ui::WindowId::TextToRecord, ui::WindowId::Network};
    for (ui::WindowId id : tools) {
        SCOPED_TRACE(ui::App::caption(id).toStdString());
        // QPointer becomes null if the window is deleted, which is why the check accepts either
        // null or hidden.
        QPointer<QWidget> w = app->open(id);
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(menuShown());
        closeFromWindowManager(w);
        EXPECT_TRUE(!w || !w->isVisible());
        EXPECT_TRUE(menuShown());
        EXPECT_FALSE(app->quitting());
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'|').toStdString();
        app->find(ui::WindowId::Menu)->close();
        flush();
    }
}

// The rule and overall results windows close by themselves and leave the menu up without quitting;
// only a window-manager close of the menu sets quitting.
TEST_F(CloseRequestTest, CompanionWindowsCloseAloneAndTheMenuEndsTheProgram) {
    QWidget* menu = app->open(ui::WindowId::Menu);
    for (ui::WindowId id : {ui::WindowId::Rule, ui::WindowId::OverallResults}) {
        SCOPED_TRACE(ui::App::caption(id).toStdString());
        QPointer<QWidget> w = app->open(id);
        closeFromWindowManager(w);
        EXPECT_TRUE(!w || !w->isVisible());
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(app->quitting());
    }
    closeFromWindowManager(menu);
    EXPECT_TRUE(app->quitting());
}

}  // namespace
}  // namespace tarvello::testing
