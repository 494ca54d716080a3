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
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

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
    const QPoint starts[] = {{-200, -150}, {area.right() - 50, area.bottom() - 40}, {area.left() + 20, -80}};
    for (QPoint at : starts) {
        auto w = window(QSize(area.width() / 2, area.height() / 2), at);
        keepOnScreen(w.get());
        settle();
        EXPECT_TRUE(area.contains(w->frameGeometry())) << at.x() << "," << at.y();
    }
}

TEST(Placement, TwoWindowsStandSideBySideWithoutOverlapWhenTheyFit) {
    const QRect area = available();
    auto left = window(QSize(area.width() / 3, area.height() / 2), area.topLeft());
    auto right = window(QSize(area.width() / 3, area.height() / 2 + 20), area.topLeft());
    placeSideBySide(left.get(), right.get());
    settle();
    EXPECT_FALSE(left->frameGeometry().intersects(right->frameGeometry()));
    EXPECT_LT(left->frameGeometry().left(), right->frameGeometry().left());
    EXPECT_TRUE(area.contains(left->frameGeometry()));
    EXPECT_TRUE(area.contains(right->frameGeometry()));
}

}  // namespace
}  // namespace tarvello::ui
