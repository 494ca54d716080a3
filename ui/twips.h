#pragma once
// Windows are laid out in twips (1440 to the inch, 15 to a pixel on the
// classic screens the layout was drawn for) and drawn at one uniform scale,
// so the proportions stay the same while text and cards are comfortable on
// today's screens.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace tarvello::ui {

// How many times larger than the classic 15 twips a pixel; 2.5 by default,
// which makes the game table about 900 pixels wide. Each window is built at
// its own scale (fixWindow chooses it), so this is the scale of the window
// being built or painted.
double scale();
void setScale(double factor);

// The largest scale of a tool window: larger only makes the text coarse.
inline constexpr double kLargestScale = 2.5;

// The largest scale, up to `largest` and never below the classic size, at
// which a window whose client area is widthTwips × heightTwips fits a screen
// of the given available size, title bar and frame allowed for.
double scaleToFit(QSize available, double widthTwips, double heightTwips, double largest = kLargestScale);

// The desktop area windows are fitted to. Until it is set (tests) windows
// keep whatever scale was set.
void setAvailableScreen(QSize available);
QSize availableScreen();
// Makes the scale the one at which a window of this client size fits the
// available screen, when that is known.
void fitScaleTo(double widthTwips, double heightTwips, double largest = kLargestScale);

// The scale a window was built at (fixWindow and the game table keep it on
// the window), for what it opens later: message boxes, menus. The current
// scale for a widget without one.
void rememberScale(QWidget* window, double factor);
double windowScale(const QWidget* widget);

// Sets the scale for as long as it lives: a window painting in twips
// outside its construction.
class ScaleScope {
public:
    explicit ScaleScope(double factor) : saved_(scale()) { setScale(factor); }
    ~ScaleScope() { setScale(saved_); }
    ScaleScope(const ScaleScope&) = delete;
    ScaleScope& operator=(const ScaleScope&) = delete;

private:
    double saved_;
};

int px(double twips);
QRect rect(double x, double y, double w, double h);
QSize size(double w, double h);

// The Japanese proportional font ("ＭＳ Ｐゴシック" on the original platform;
// IPAPGothic here) at a point size given for the classic scale.
QFont font(double points, bool bold = false, bool italic = false);

// A colour written as &H00BBGGRR.
QColor vbColor(unsigned long bgr);

// A top-level window of fixed size with a caption and no minimise or
// maximise box; the close box only where asked for. The window gets the
// largest scale at which it fits the screen; its controls are built after.
void fixWindow(QWidget* w, double widthTwips, double heightTwips, const QString& caption, bool closeBox = false);

// Moves a shown window so that all of it, frame and title bar included,
// lies on the available part of its screen. Done once the window manager
// has mapped it and the frame is known.
void keepOnScreen(QWidget* window);

// Places two shown windows side by side, centred on the screen, once the
// window manager has mapped them; where the screen is too narrow for both,
// the right one is pushed to the screen's edge and the left one kept on top.
void placeSideBySide(QWidget* left, QWidget* right);

// Where a dialog of frame size `dialog` opens beside a window (frame
// `window`) so that the hand stays in sight, all in screen coordinates:
// below the hand; else low on the screen over the lower part of the cards,
// leaving the keys and the cards' corners (rank and suit, down to
// `cornersBottom`) clear; else beside the window, right then left; else
// above the hand. Nothing when the screen's `area` has room for none.
std::optional<QPoint> placeClearOfHand(const QRect& area, const QRect& window, const QSize& dialog, const QRect& hand,
                                       int cornersBottom);

// Places a child widget at twip coordinates.
void place(QWidget* w, double x, double y, double width, double height);

}  // namespace tarvello::ui
