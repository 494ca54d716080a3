/*
 * Tests how the scale is chosen: scaleToFit against a grid of screens and window sizes given in
 * twips, and the process-wide scale set through setAvailableScreen, fitScaleTo, setScale and
 * ScaleScope, which the last test restores.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/twips.h"

using namespace tarvello;

// Each window takes the largest scale at which it fits the screen: the
// table of screens against windows of every shape the program has.
TEST(ScaleToFit, EachWindowTakesTheLargestScaleAtWhichItFits) {
    struct Screen {
        const char* name;
        QSize available;
    };
    const Screen screens[] = {
        {"large desktop", {2560, 1400}},     {"full HD with a task bar", {1920, 1040}},
        {"small laptop", {1366, 728}},       {"old laptop", {1280, 770}},
        {"narrow and tall", {900, 2000}},    {"tiny", {640, 480}},
    };
    struct Window {
        const char* name;
        double width, height, largest;
    };
    const Window windows[] = {
        {"game table", 5400, 4400, 4.5},
        {"text to record, the tallest tool", 8160, 6960, ui::kLargestScale},
        {"record input, the widest tool", 8940, 5700, ui::kLargestScale},
        {"settings", 4200, 5535, ui::kLargestScale},
        {"rule check, the smallest", 4635, 2805, ui::kLargestScale},
    };
    // Title bar, frame and a menu bar.
    constexpr int kFrameWidth = 16, kFrameHeight = 72;
    for (const Screen& screen : screens) {
        for (const Window& window : windows) {
            SCOPED_TRACE(std::string(screen.name) + ", " + window.name);
            // Each window has its own cap; the game table stops at 4.5, the tools at the library's
            // largest.
            const double scale = ui::scaleToFit(screen.available, window.width, window.height, window.largest);
            EXPECT_GE(scale, 1.0) << "never below the classic size";
            EXPECT_LE(scale, window.largest);
            // At 1.0 the window may not fit a tiny screen at all, so no fit is checked.
            if (scale == 1.0) continue;
            // Twips over 15 give pixels at scale 1: the game table's 5400 by 4400 is 360 by about
            // 293 pixels before the frame.
            const double w = window.width * scale / 15 + kFrameWidth;
            const double h = window.height * scale / 15 + kFrameHeight;
            EXPECT_LE(w, screen.available.width() + 0.001);
            EXPECT_LE(h, screen.available.height() + 0.001);
            // Largest: capped, or one side as long as the screen allows.
            const bool capped = scale == window.largest;
            // Tight means one side, frame included, reaches the screen's edge, so no larger scale
            // would fit.
            const bool tight = std::abs(w - screen.available.width()) < 0.01 ||
                               std::abs(h - screen.available.height()) < 0.01;
            EXPECT_TRUE(capped || tight) << scale;
        }
    }
}

TEST(ScaleToFit, TheTableFillsMostOfCommonScreens) {
    for (QSize available : {QSize(1920, 1040), QSize(1366, 728)}) {
        const double scale = ui::scaleToFit(available, 5400, 4400, 4.5);
        // On a 1040-high screen the table must exceed 832 pixels, a scale above about 2.84.
        EXPECT_GT(4400 * scale / 15, available.height() * 0.8) << available.width();
    }
}

TEST(ScaleToFit, AWindowIsBuiltAtTheScaleThatFitsItOnceTheScreenIsKnown) {
    const double before = ui::scale();
    ui::fitScaleTo(4200, 5535);
    // With no screen known, fitScaleTo leaves the scale as it was.
    EXPECT_EQ(ui::scale(), before) << "no screen known: the scale is left as set";
    ui::setAvailableScreen(QSize(1366, 728));
    ui::fitScaleTo(4200, 5535);
    EXPECT_DOUBLE_EQ(ui::scale(), ui::scaleToFit(QSize(1366, 728), 4200, 5535));
    {
        // Inside the scope the scale is 1.5, so 150 twips are 150 times 1.5 over 15, 15 pixels;
        // leaving the scope brings back the fitted scale.
        const ui::ScaleScope scope(1.5);
        EXPECT_EQ(ui::px(150), 15);
    }
    EXPECT_DOUBLE_EQ(ui::scale(), ui::scaleToFit(QSize(1366, 728), 4200, 5535));
    // Clears the screen and restores the scale, since both are shared by every later test.
    ui::setAvailableScreen(QSize());
    ui::setScale(before);
}
