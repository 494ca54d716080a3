#pragma once
// "成績発表": the scores of the five seats at the end of a series of a fixed
// number of games. Opening it adds the series to the results file. It has
// no button of its own; the record window's "ゲーム終了" closes it.
#include <QColor>
#include <QString>

#include "settings/results.h"

class QLabel;
class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

QWidget* makeSeriesResultsWindow(ui::App& app);

// At the end of a series 成績発表 and the record window stand side by side,
// both at the scale at which the two fit the screen together.
inline constexpr double kSeriesEndPairWidth = 5490 + 7440 + 120;
inline constexpr double kSeriesEndPairHeight = 5565;

// Tells the player, once per run, that the results file could not be read
// whole and is left as it is. Any other outcome says nothing: a failed write
// leaves the old file and the game goes on.
void noteResultsUpdate(ui::App& app, QWidget* parent, ResultsUpdate outcome, const QString& path);

// A bordered table cell of the results windows, in the window's normal type.
// A number too long for its cell shows as many decimals as fit, a text is
// elided; either way the whole value is the cell's tooltip.
QLabel* resultsCell(QWidget* parent, const QString& name, double x, double y, double w, double h, QColor back,
                    QColor text = Qt::black, bool bold = false, Qt::Alignment align = Qt::AlignCenter);
void setCellText(QLabel* cell, const QString& text);

}  // namespace tarvello
