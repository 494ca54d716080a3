#include <gtest/gtest.h>

#include "ui/twips.h"

using namespace tarvello;

TEST(ScaleToFit, EveryWindowFitsTheScreen) {
    struct Case {
        const char* screen;
        QSize available;
        double scale;
    };
    const Case cases[] = {
        {"large desktop", {2560, 1400}, 2.5},
        {"full HD with a task bar", {1920, 1040}, (1040 - 48) * 15.0 / 6960},
        {"small laptop", {1366, 728}, (728 - 48) * 15.0 / 6960},
        {"narrow and tall", {900, 2000}, (900 - 16) * 15.0 / 8940},
        {"tiny", {640, 480}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const double scale = ui::scaleToFit(c.available);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        if (scale > 1.0) {
            EXPECT_LE(6960 * scale / 15 + 48, c.available.height() + 0.001);
            EXPECT_LE(8940 * scale / 15 + 16, c.available.width() + 0.001);
        }
    }
}
