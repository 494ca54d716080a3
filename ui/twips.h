#pragma once
// Windows are laid out in twips (1440 to the inch, 15 to a pixel on the
// classic screens the layout was drawn for) and drawn at one uniform scale,
// so the proportions stay the same while text and cards are comfortable on
// today's screens.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace tarvello::ui {

// How many times larger than the classic 15 twips a pixel; 2.5 by default,
// which makes the game table about 900 pixels wide.
double scale();
void setScale(double factor);

// The largest scale, up to the default, at which every window fits a screen
// of the given available size (title bars and frames allowed for), and never
// below the classic size.
double scaleToFit(QSize available);

int px(double twips);
QRect rect(double x, double y, double w, double h);
QSize size(double w, double h);

// The Japanese proportional font ("ＭＳ Ｐゴシック" on the original platform;
// IPAPGothic here) at a point size given for the classic scale.
QFont font(double points, bool bold = false, bool italic = false);

// A colour written as &H00BBGGRR.
QColor vbColor(unsigned long bgr);

// A top-level window of fixed size with a caption and no minimise or
// maximise box; the close box only where asked for.
void fixWindow(QWidget* w, double widthTwips, double heightTwips, const QString& caption, bool closeBox = false);

// Places a child widget at twip coordinates.
void place(QWidget* w, double x, double y, double width, double height);

}  // namespace tarvello::ui
