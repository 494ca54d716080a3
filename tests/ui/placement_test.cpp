/*
 * Tests the window placement helpers against the primary screen's available area. keepOnScreen
 * must pull a window back inside from several off-screen starts, and placeSideBySide must separate
 * two windows that start on the same spot. placeClearOfHand is checked without any real window, as
 * a table of screens and dialog sizes with the expected top-left corner for each.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "ui/twips.h"

namespace tarvello::ui {
namespace {

// Lets the placement timers run.
void settle(int ms = 300) {
    // Spins the event loop in slices of at most 20 ms instead of sleeping, so queued moves are
    // applied before any geometry is read.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The available geometry of the primary screen excludes task bars and docks, so "on the screen"
// means inside the usable area.
QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A fixed size leaves placement only the position to change, and showing the widget gives it a
// frame geometry to measure.
std::unique_ptr<QWidget> window(QSize size, QPoint at) {
    auto w = std::make_unique<QWidget>();
    w->setFixedSize(size);
    w->move(at);
    w->show();
    return w;
}

// Wherever a window was put, it ends wholly on the screen, title bar too.
TEST(Placement, AWindowIsKeptWhollyOnTheScreen) {
    const QRect area = available();
    // The starts are off the top-left corner, hanging past the bottom-right corner, and with the
    // title bar above the top edge.
    const QPoint starts[] = {{-200, -150}, {area.right() - 50, area.bottom() - 40}, {area.left() + 20, -80}};
    for (QPoint at : starts) {
        // Half the area in each direction, so a position that fits always exists.
        auto w = window(QSize(area.width() / 2, area.height() / 2), at);
        keepOnScreen(w.get());
        settle();
        // frameGeometry includes the title bar and frame, and the streamed start names the failing
        // case.
        EXPECT_TRUE(area.contains(w->frameGeometry())) << at.x() << "," << at.y();
    }
}

TEST(Placement, TwoWindowsStandSideBySideWithoutOverlapWhenTheyFit) {
    const QRect area = available();
    auto left = window(QSize(area.width() / 3, area.height() / 2), area.topLeft());
    // Both start at the same corner, fully overlapping; together they take two thirds of the
    // width, so side by side they fit.
    auto right = window(QSize(area.width() / 3, area.height() / 2 + 20), area.topLeft());
    placeSideBySide(left.get(), right.get());
    settle();
    EXPECT_FALSE(left->frameGeometry().intersects(right->frameGeometry()));
    EXPECT_LT(left->frameGeometry().left(), right->frameGeometry().left());
    EXPECT_TRUE(area.contains(left->frameGeometry()));
    EXPECT_TRUE(area.contains(right->frameGeometry()));
}

// The bid dialog keeps the hand in sight: the window stands at the top
// left of the screen, its hand's keys from y 480 and the cards' corners
// down to 560, the cards to 630.
TEST(Placement, ADialogOpensWhereTheHandStaysInSight) {
    // The hand spans y 480 to 629, since a QRect's bottom is top plus height minus one.
    const QRect window(0, 0, 750, 1000);
    const QRect hand(0, 480, 750, 150);
    const int corners = 560;
    struct Case {
        const char* what;
        QRect screen;
        QSize dialog;
        std::optional<QPoint> at;
    };
    const Case cases[] = {
        {"room below the hand", QRect(0, 0, 1920, 1200), QSize(1240, 400), QPoint(0, 635)},
        {"low on the screen, over the cards' lower part", QRect(0, 0, 1600, 1000), QSize(1240, 405), QPoint(0, 595)},
        {"beside the window, when low would hide the corners", QRect(0, 0, 1600, 1000), QSize(800, 600),
         QPoint(756, 0)},
        {"above the keys, when the screen is narrow", QRect(0, 0, 1000, 1000), QSize(900, 470), QPoint(0, 4)},
        {"nowhere: the caller centres it", QRect(0, 0, 1000, 1000), QSize(900, 700), std::nullopt},
    };
    for (const Case& c : cases) {
        // For example, the second case puts a 405-high dialog at y 595, so its bottom row is 999,
        // the screen's last row, overlapping the cards below 560 but not the corners.
        const std::optional<QPoint> at = placeClearOfHand(c.screen, window, c.dialog, hand, corners);
        EXPECT_EQ(at, c.at) << c.what;
        // A nullopt result has no rectangle to check.
        if (!at) continue;
        const QRect placed(*at, c.dialog);
        EXPECT_TRUE(c.screen.contains(placed)) << c.what;
        // The forbidden band is the hand's width from its top down to the corners' line, so a
        // dialog may cover only the cards below it.
        EXPECT_FALSE(placed.intersects(QRect(hand.topLeft(), QPoint(hand.right(), corners)))) << c.what;
    }
}

}  // namespace
}  // namespace tarvello::ui
