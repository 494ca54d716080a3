#pragma once
// Small pieces every window shares: the colours of the classic layout, the
// way a control is coloured, and a window that leads back to the menu.
#include <QString>
#include <QWidget>

class QFontMetrics;
class QLabel;
#include <string_view>

namespace tarvello::ui {

class App;

// Colours as &H00BBGGRR, the form the layout is written in.
namespace colour {
inline constexpr unsigned long kWhite = 0x00FFFFFF;
inline constexpr unsigned long kBlack = 0x00000000;
inline constexpr unsigned long kRed = 0x000000FF;
inline constexpr unsigned long kCyan = 0x00FFFF00;
inline constexpr unsigned long kGrey = 0x00606060;
inline constexpr unsigned long kRankRed = 0x002020C8;  // red suits' ranks, a little softer than kRed
inline constexpr unsigned long kLightRed = 0x00C0C0FF;
inline constexpr unsigned long kLightGreen = 0x00C0FFC0;
inline constexpr unsigned long kLightCyan = 0x00FFFFC0;
inline constexpr unsigned long kLightYellow = 0x00C0FFFF;
}  // namespace colour

void setBackground(QWidget* w, unsigned long bgr);
void setTextColour(QWidget* w, unsigned long bgr);

QString qtext(std::string_view utf8);

// Sets the text of a label, or of anything with a text and a tooltip, so that
// it fits `room` pixels in the label's font: a decimal number too long is
// rounded to as many decimals as fit, any other text is elided with "…".
// What is cut is the tooltip; a text shown whole has none.
QString fittedText(const QString& text, const QFontMetrics& metrics, int room);
void setFittedText(QLabel* label, const QString& text, int room = -1);

// A label of the window's font at a place given in twips; `name` is its
// object name, the one the classic layout gave the control.
QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, double x, double y, double w,
                    double h, double points = 9, bool bold = false);

// A window opened from the menu. It has no close box; if the window manager
// closes it all the same, it goes back to the menu as its own cancel button
// would, rather than leaving nothing on screen.
class ActivityWindow : public QWidget {
public:
    explicit ActivityWindow(App& app) : app_(app) {}

protected:
    void closeEvent(QCloseEvent* e) override;

    App& app_;
};

}  // namespace tarvello::ui
