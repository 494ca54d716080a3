#include "ui/twips.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tarvello::ui {

namespace {
double g_scale = 2.5;
}

double scale() { return g_scale; }
void setScale(double factor) { g_scale = factor > 0.5 ? factor : 0.5; }

double scaleToFit(QSize available) {
    // The tallest window is the text-to-record window, the widest the
    // record input window.
    constexpr double kTallestTwips = 6960, kWidestTwips = 8940;
    constexpr int kFrameHeight = 48, kFrameWidth = 16;
    const double byHeight = (available.height() - kFrameHeight) * 15.0 / kTallestTwips;
    const double byWidth = (available.width() - kFrameWidth) * 15.0 / kWidestTwips;
    return std::clamp(std::min(byHeight, byWidth), 1.0, 2.5);
}

int px(double twips) { return static_cast<int>(std::lround(twips * g_scale / 15.0)); }

QRect rect(double x, double y, double w, double h) {
    // Edges are rounded separately so neighbouring controls meet exactly.
    const int left = px(x), top = px(y);
    return QRect(left, top, px(x + w) - left, px(y + h) - top);
}

QSize size(double w, double h) { return QSize(px(w), px(h)); }

QFont font(double points, bool bold, bool italic) {
    QFont f(QStringLiteral("IPAPGothic"));
    f.setStyleHint(QFont::SansSerif);
    // A point is 20 twips.
    f.setPixelSize(std::max(1, px(points * 20.0)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QColor vbColor(unsigned long bgr) {
    return QColor(static_cast<int>(bgr & 0xff), static_cast<int>((bgr >> 8) & 0xff),
                  static_cast<int>((bgr >> 16) & 0xff));
}

void fixWindow(QWidget* w, double widthTwips, double heightTwips, const QString& caption, bool closeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    w->setWindowFlags(flags);
    w->setWindowTitle(caption);
    w->setFixedSize(size(widthTwips, heightTwips));
    w->setFont(font(9));
}

void place(QWidget* w, double x, double y, double width, double height) { w->setGeometry(rect(x, y, width, height)); }

}  // namespace tarvello::ui
