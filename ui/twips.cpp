/*
 * Converts twip layout measures to pixels at one shared scale and places windows on the screen.
 * fixWindow fits the scale to the available screen set earlier, stores it in g_scale and keeps it
 * on the window as a property, so later dialogs can read it back through windowScale. px, rect,
 * size and font all read g_scale at the moment they are called, so a window's controls must be
 * built after fixWindow has set it. The screen-placement helpers wait on single-shot timers,
 * keepOnScreen for 50 ms and placeSideBySide for 120 ms, so the second runs after the first.
 */
#include "ui/twips.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tarvello::ui {

namespace {
double g_scale = 2.5;
// Stays an invalid QSize until setAvailableScreen is called, and while it is invalid fitScaleTo
// leaves the scale as it was.
QSize g_available;
// Title bar and frame of a window manager's decoration, and a menu bar.
constexpr int kFrameHeight = 72, kFrameWidth = 16;
}

double scale() { return g_scale; }
// Factors at or below 0.5, zero and negative ones included, become 0.5.
void setScale(double factor) { g_scale = factor > 0.5 ? factor : 0.5; }

double scaleToFit(QSize available, double widthTwips, double heightTwips, double largest) {
    // Example: a 1920×1080 area and a 13500×9000 twip window give byHeight = 1008 × 15 / 9000 =
    // 1.68 and byWidth = 1904 × 15 / 13500 ≈ 2.12, so the scale is 1.68.
    const double byHeight = (available.height() - kFrameHeight) * 15.0 / heightTwips;
    const double byWidth = (available.width() - kFrameWidth) * 15.0 / widthTwips;
    // The upper bound is raised to 1 when largest is below it, because std::clamp needs low ≤
    // high. The classic scale of 1 wins over fitting, so on a small screen the window can come out
    // larger than the screen.
    return std::clamp(std::min(byHeight, byWidth), 1.0, std::max(1.0, largest));
}

namespace {
const char* const kScaleProperty = "tarvelloScale";
}

void rememberScale(QWidget* window, double factor) { window->setProperty(kScaleProperty, factor); }

double windowScale(const QWidget* widget) {
    // Reads the property from the widget's top-level window, so any child finds the scale its
    // window was built at. A null widget, or a window without the property, falls back to the
    // current shared scale.
    const QVariant kept = widget ? widget->window()->property(kScaleProperty) : QVariant();
    return kept.isValid() ? kept.toDouble() : g_scale;
}

void setAvailableScreen(QSize available) { g_available = available; }
QSize availableScreen() { return g_available; }

void fitScaleTo(double widthTwips, double heightTwips, double largest) {
    if (g_available.isValid()) setScale(scaleToFit(g_available, widthTwips, heightTwips, largest));
}

// Example: 1440 twips at scale 2.5 gives 1440 × 2.5 / 15 = 240 pixels; halves round away from
// zero.
int px(double twips) { return static_cast<int>(std::lround(twips * g_scale / 15.0)); }

QRect rect(double x, double y, double w, double h) {
    // Edges are rounded separately so neighbouring controls meet exactly.
    const int left = px(x), top = px(y);
    return QRect(left, top, px(x + w) - left, px(y + h) - top);
}

QSize size(double w, double h) { return QSize(px(w), px(h)); }

QFont font(double points, bool bold, bool italic) {
    // The sans-serif style hint lets Qt substitute another face when this family is not installed.
    QFont f(QStringLiteral("IPAPGothic"));
    f.setStyleHint(QFont::SansSerif);
    // A point is 20 twips.
    f.setPixelSize(std::max(1, px(points * 20.0)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Red is taken from the low byte, green from the next and blue from the third; the top byte is
// ignored.
QColor vbColor(unsigned long bgr) {
    return QColor(static_cast<int>(bgr & 0xff), static_cast<int>((bgr >> 8) & 0xff),
                  static_cast<int>((bgr >> 16) & 0xff));
}

void fixWindow(QWidget* w, double widthTwips, double heightTwips, const QString& caption, bool closeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    w->setWindowFlags(flags);
    w->setWindowTitle(caption);
    // The scale must be fitted and remembered before setFixedSize, because size reads g_scale.
    fitScaleTo(widthTwips, heightTwips);
    rememberScale(w, g_scale);
    w->setFixedSize(size(widthTwips, heightTwips));
    w->setFont(font(9));
}

void keepOnScreen(QWidget* window) {
    QPointer<QWidget> w(window);
    // The frame is known only once the window manager has mapped the window.
    QTimer::singleShot(50, window, [w] {
        if (!w || !w->isVisible()) return;
        const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        const QRect frame = w->frameGeometry();
        QPoint to = frame.topLeft();
        // The right edge is clamped first and the left edge last, so the left edge stays visible
        // when the frame is wider than the area. Example: area 0–1919 and frame width 2000 at x
        // 100 give min(100, −80) = −80, then max(0, −80) = 0.
        to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - frame.width())));
        to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - frame.height())));
        if (to != frame.topLeft()) w->move(to);
    });
}

void placeSideBySide(QWidget* left, QWidget* right) {
    QPointer<QWidget> l(left), r(right);
    // After keepOnScreen has had its turn.
    QTimer::singleShot(120, left, [l, r] {
        if (!l || !r) return;
        const QScreen* screen = l->screen() ? l->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        const QRect lf = l->frameGeometry(), rf = r->frameGeometry();
        constexpr int kGap = 8;
        // Centres the pair with the gap between them; when both are wider than the area, the spare
        // width is negative and max keeps x at the area's left edge.
        const int x = area.left() + std::max(0, (area.width() - lf.width() - kGap - rf.width()) / 2);
        const int top = area.top() + std::max(0, (area.height() - std::max(lf.height(), rf.height())) / 2);
        l->move(x, top);
        // The right window is clamped so that its right edge stays on the screen, which can make
        // it overlap the left one; raise keeps the left one in front.
        r->move(std::max(area.left(), std::min(x + lf.width() + kGap, area.right() + 1 - rf.width())), top);
        l->raise();
    });
}

std::optional<QPoint> placeClearOfHand(const QRect& area, const QRect& window, const QSize& dialog, const QRect& hand,
                                       int cornersBottom) {
    constexpr int kGap = 6;
    const int middle =
        std::max(area.left(), std::min(window.center().x() - dialog.width() / 2, area.right() + 1 - dialog.width()));
    const int low = area.bottom() + 1 - dialog.height();
    const QPoint tries[] = {
        {middle, hand.bottom() + kGap},
        {middle, low >= cornersBottom + kGap ? low : area.bottom() + 1},
        {window.right() + 1 + kGap, window.top()},
        {window.left() - kGap - dialog.width(), window.top()},
        {middle, hand.top() - kGap - dialog.height()},
    };
    // Candidates are tried in order, and the first one whose whole rectangle lies inside area is
    // used.
    for (const QPoint& at : tries)
        if (area.contains(QRect(at, dialog))) return at;
    return std::nullopt;
}

void place(QWidget* w, double x, double y, double width, double height) { w->setGeometry(rect(x, y, width, height)); }

}  // namespace tarvello::ui
