/*
 * Builds a Pict on a GameState and checks the pixmaps it paints for cards, portraits, suit marks,
 * a blank slot and the balloon pointer. The tests check logical size and pixel ratio, that
 * distinct codes differ and that out-of-range codes paint nothing. They also check the colours of
 * card indices and the pointer, and that the cache reuses pixmaps and keeps to a byte budget.
 * Pictures are compared by their pixels after conversion to ARGB32.
 */
#include "ui/pict.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>
#include <utility>

#include "core/cards.h"

namespace tarvello::ui {
namespace {

// Sizes the table shows its pictures at: hand and table cards, the
// portraits, the contract's suit mark and a balloon's tail.
const QSize kCardSize(135, 185);
const QSize kPortraitSize(80, 80);
const QSize kSuitSize(40, 40);
const QSize kPointerSize(30, 24);

// Counts pixels with any alpha above zero, so a wholly transparent picture gives 0.
int opaquePixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

// Converting to one format makes pixel reads and byte comparisons independent of how each pixmap
// was stored.
QImage imageOf(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

class PictTest : public ::testing::Test {
protected:
    GameState state;
    // Members are built in declaration order, so state exists before pict is constructed on it.
    Pict pict{state};
};

TEST_F(PictTest, CapturesTheTimeOfDayOnceAndKeepsAnEarlierOne) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                    .match(QString::fromStdString(state.strTimeText))
                    .hasMatch())
        << state.strTimeText;
    // A GameState whose time is already set keeps it when a Pict is built on it.
    GameState other;
    other.strTimeText = "01:02:03";
    Pict again(other);
    EXPECT_EQ(other.strTimeText, "01:02:03");
}

TEST_F(PictTest, EveryPictureHasTheAskedSizeAtEveryPixelRatio) {
    for (double dpr : {1.0, 1.25, 2.0}) {
        const std::pair<QPixmap, QSize> cases[] = {
            {pict.card(0, kCardSize, dpr), kCardSize},
            {pict.card(kCardBack, kCardSize, dpr), kCardSize},
            {pict.suit(kNoTrump, kSuitSize, dpr), kSuitSize},
            {pict.portrait(14, kPortraitSize, dpr), kPortraitSize},
            {pict.balloonPointer(kPointerSize, dpr), kPointerSize},
            {pict.blank(kCardSize, dpr), kCardSize},
        };
        for (const auto& [pixmap, asked] : cases) {
            EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), dpr);
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), asked) << "dpr " << dpr;
        }
    }
}

TEST_F(PictTest, DistinctCodesGiveDistinctPaintedPictures) {
    std::set<QByteArray> seen;
    auto add = [&](const QPixmap& p, const char* what, int i) {
        const QImage img = imageOf(p);
        // Each picture must have more than a tenth of its pixels painted, and its bytes must be
        // new within its kind. seen is cleared between kinds.
        EXPECT_GT(opaquePixels(img), img.width() * img.height() / 10) << what << ' ' << i;
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        EXPECT_TRUE(seen.insert(bytes).second) << what << ' ' << i << " looks like another picture";
    };
    for (int c = 0; c <= kCardBack; ++c) add(pict.card(c, kCardSize, 1), "card", c);
    seen.clear();
    for (int i = 0; i < Pict::kPortraitCount; ++i) add(pict.portrait(i, kPortraitSize, 1), "portrait", i);
    seen.clear();
    for (int s : {0, 1, 2, 3, 5}) add(pict.suit(s, kSuitSize, 1), "suit", s);
    add(pict.balloonPointer(kPointerSize, 1), "pointer", 0);
}

TEST_F(PictTest, OutOfRangeCodesAndTheEmptySlotAreBlank) {
    // kEmpty, negative or too-large codes for cards, suits and portraits, and blank itself, must
    // all be wholly transparent.
    for (const QPixmap& p : {pict.card(kEmpty, kCardSize, 1), pict.card(-1, kCardSize, 1), pict.suit(4, kSuitSize, 1),
                             pict.portrait(15, kPortraitSize, 1), pict.blank(kCardSize, 1)})
        EXPECT_EQ(opaquePixels(imageOf(p)), 0);
}

TEST_F(PictTest, TheCacheHandsBackTheSamePixmapPerSizeAndRatio) {
    const QPixmap a = pict.card(51, kCardSize, 1);
    // Equal cacheKey values mean the very same pixmap came back. A different size, ratio or code
    // must give another one.
    EXPECT_EQ(pict.card(51, kCardSize, 1).cacheKey(), a.cacheKey());
    EXPECT_NE(pict.card(51, kCardSize * 2, 1).cacheKey(), a.cacheKey());
    EXPECT_NE(pict.card(51, kCardSize, 2).cacheKey(), a.cacheKey());
    EXPECT_NE(pict.card(50, kCardSize, 1).cacheKey(), a.cacheKey());
    EXPECT_EQ(pict.portrait(4, kPortraitSize, 1).cacheKey(), pict.portrait(4, kPortraitSize, 1).cacheKey());
}

// The corner index must carry the suit's colour and stay within the strip a
// fanned hand leaves visible (the next card covers all but 360 of ~810 twips).
TEST_F(PictTest, IndicesAreRedOrBlackByTheSuitAndSitInTheVisibleStrip) {
    for (int c = 0; c < 52; ++c) {
        const QImage img = imageOf(pict.card(c, kCardSize, 1));
        // 135 * 360 / 810 = 60 pixels wide. With the top third, 185 / 3 = 61 rows, the test scans
        // a 60 by 61 corner.
        const int visible = kCardSize.width() * 360 / 810;
        int red = 0, dark = 0;
        for (int y = 0; y < kCardSize.height() / 3; ++y)
            for (int x = 0; x < visible; ++x) {
                const QRgb px = img.pixel(x, y);
                if (qRed(px) > 150 && qGreen(px) < 90 && qBlue(px) < 90) ++red;
                if (qRed(px) < 70 && qGreen(px) < 70 && qBlue(px) < 70 && qAlpha(px) == 255) ++dark;
            }
        const bool redSuit = suitOf(c) == kDiamond || suitOf(c) == kHeart;
        // The suit's own colour needs over 150 pixels there, and the other colour fewer than 40.
        EXPECT_GT(redSuit ? red : dark, 150) << "card " << c;
        EXPECT_LT(redSuit ? dark : red, 40) << "card " << c;
    }
}

TEST_F(PictTest, TheBalloonPointerIsTheBalloonsCyan) {
    const QImage img = imageOf(pict.balloonPointer(kPointerSize, 1));
    int cyan = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) == 255) {
                // Every fully opaque pixel must be pure cyan. Those pixels must cover more than a
                // fifth of the 30 by 24 area, so more than 144 pixels.
                EXPECT_EQ(px & 0xffffff, 0x00ffffu) << x << ',' << y;
                ++cyan;
            }
        }
    EXPECT_GT(cyan, img.width() * img.height() / 5);
}

// Dragging the table's corner asks for every size on the way; the store
// keeps only what fits its budget, the pictures in use among them.
TEST(PictCache, StaysWithinItsBudgetWhateverSizesAreAskedFor) {
    GameState s;
    Pict pict(s);
    QPixmap inUse;
    // Twenty-one widths from 60 to 140 pixels, each at height width * 15 / 11: 60 by 81 up to 140
    // by 190. All 54 codes from 0 to 53 are asked for at each size.
    for (int width = 60; width <= 140; width += 4) {
        inUse = pict.card(51, QSize(width, width * 15 / 11), 1);
        for (int code = 0; code <= 53; ++code) pict.card(code, QSize(width, width * 15 / 11), 1);
        EXPECT_LE(pict.cachedBytes(), Pict::kCacheBudgetBytes);
    }
    // Only the last card held in inUse, at 140 pixels, is still referenced, and the cache must
    // hand back that same pixmap.
    EXPECT_EQ(pict.card(51, QSize(140, 140 * 15 / 11), 1).cacheKey(), inUse.cacheKey());
}

}  // namespace
}  // namespace tarvello::ui
