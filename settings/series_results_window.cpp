/*
 * Builds the 成績発表 window: a row of seat names, then the fifteen rows from seriesTable, each a
 * caption cell and five seat cells, all bordered labels placed in twips. Cell colours come from
 * each row's points and total flags. Outside replay it rescales the window to fit beside the
 * record window, runs HyokaFromSupport before the table is read, and fills in the names; in replay
 * the name cells stay blank. After the cells are filled it always calls SeriesEndUpdate on the
 * results file and passes the outcome to noteResultsUpdate.
 */
#include "settings/series_results_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "core/display.h"
#include "core/text_file.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/twips.h"
#include "ui/widgets.h"
#include "ui/widgets.h"

namespace tarvello {

namespace {

using namespace ui::colour;


// This is a dynamic property on the app object, and once set it stays for the program's run, which
// limits the file notice to one per run.
const char* const kNoticeShown = "tarvelloResultsNoticeShown";

// Seat columns and rows, in twips.
constexpr double kColumnX[5] = {1320, 2160, 3000, 3840, 4680};
// Seat columns step 840 twips and are 780 wide, leaving 60 between them; rows step 330 and are 300
// tall. The caption column runs from 120 to 1260, just left of the first seat column at 1320.
constexpr double kColumnW = 780;
constexpr double kCaptionX = 120;
constexpr double kCaptionW = 1140;
constexpr double kTop = 150;
constexpr double kPitch = 330;
constexpr double kRowH = 300;

// A label with a thin black border whatever colour its text is.
class Cell : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The border is drawn after the label paints, so it lies over the background fill. Shrinking
    // the rect by one pixel keeps the right and bottom lines inside the widget.
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// An empty shown name falls back to characterName for the seat.
QString seatName(const GameState& s, int seat) {
    const std::string& shown = s.view.seat[seat].name;
    return QString::fromStdString(shown.empty() ? std::string(characterName(seat)) : shown);
}

}  // namespace

QLabel* resultsCell(QWidget* parent, const QString& name, double x, double y, double w, double h, QColor back,
                    QColor text, bool bold, Qt::Alignment align) {
    auto* cell = new Cell(parent);
    cell->setObjectName(name);
    cell->setAlignment(align | Qt::AlignVCenter);
    cell->setMargin(ui::px(20));
    cell->setAutoFillBackground(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    cell->setPalette(palette);
    cell->setFont(ui::font(9, bold));
    ui::place(cell, x, y, w, h);
    return cell;
}

// QLabel's margin is not part of contentsRect, so it is taken off both sides to get the width the
// text may use.
void setCellText(QLabel* cell, const QString& text) {
    const QFont f = ui::font(9, cell->font().bold());
    cell->setFont(f);
    const int room = cell->contentsRect().width() - 2 * cell->margin();
    ui::setFittedText(cell, text, room);
}

void noteResultsUpdate(ui::App& app, QWidget* parent, ResultsUpdate outcome, const QString& path) {
    // Every other outcome returns here without a message.
    if (outcome != ResultsUpdate::FileDamaged && outcome != ResultsUpdate::FileTooLarge) return;
    if (app.property(kNoticeShown).toBool()) return;
    app.setProperty(kNoticeShown, true);
    // Shifting by 20 turns the byte limit into whole MiB, rounding down, so a 4194304-byte limit
    // prints 4.
    const QString why = outcome == ResultsUpdate::FileTooLarge ? QStringLiteral("が大きすぎる（%1MBを超える）").arg(kMaxDataFileBytes >> 20)
                                                               : QStringLiteral("を正しく読めない");
    ui::inform(parent, path + why +
                           QStringLiteral("ため、成績を記録できませんでした。"
                                          "ファイルはそのまま残してあります。直すか別の場所に移すと、"
                                          "次から記録を再開します(×_×)"));
}

QWidget* makeSeriesResultsWindow(ui::App& app) {
    GameState& s = app.state();
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("fSeiseki"));
    ui::fixWindow(w, 5490, 5565, QStringLiteral("成績発表"));

    const bool afterGame = s.intPhase != Phase::Replay;
    if (afterGame) {
        // fixWindow sized the window at the old scale, so the fixed size is set again after
        // fitScaleTo changes the scale.
        ui::fitScaleTo(kSeriesEndPairWidth, kSeriesEndPairHeight);
        w->setFixedSize(ui::size(5490, 5565));
    }
    if (afterGame) HyokaFromSupport(s);

    for (int seat = 0; seat <= 4; ++seat) {
        QLabel* name = resultsCell(w, QStringLiteral("lName%1").arg(seat), kColumnX[seat], kTop, kColumnW, kRowH,
                                   ui::vbColor(kLightYellow));
        setCellText(name, afterGame ? seatName(s, seat) : QString());
    }

    const std::array<SeriesRow, 15> rows = seriesTable(s);
    for (int r = 0; r < 15; ++r) {
        const SeriesRow& row = rows[r];
        // Grid row 0 holds the names, so table row r sits one pitch lower, at 150 + 330 (r + 1).
        const double y = kTop + kPitch * (r + 1);
        QColor captionBack = ui::vbColor(row.points ? kLightYellow : kLightRed);
        QColor valueBack = ui::vbColor(row.points ? kLightCyan : kWhite);
        QColor valueText = row.points ? ui::vbColor(kRed) : QColor(Qt::black);
        // The total row's green background overrides the cyan it would get as a points row. It is
        // also the only bold row, through the bold argument.
        if (row.total) valueBack = ui::vbColor(kLightGreen);
        QLabel* caption = resultsCell(w, QStringLiteral("lCaption%1").arg(r), kCaptionX, y, kCaptionW, kRowH,
                                      captionBack, Qt::black, row.total, Qt::AlignLeft);
        setCellText(caption, row.caption);
        for (int seat = 0; seat <= 4; ++seat) {
            QLabel* cell = resultsCell(w, QStringLiteral("lValue%1_%2").arg(r).arg(seat), kColumnX[seat], y, kColumnW,
                                       kRowH, valueBack, valueText, row.total, Qt::AlignRight);
            setCellText(cell, row.value[seat]);
        }
    }

    // The cells are filled from the state before SeriesEndUpdate is called.
    const QString path = dataPath(QString::fromLatin1(kSeisekiFile));
    const ResultsUpdate outcome = SeriesEndUpdate(s, path);
    noteResultsUpdate(app, w, outcome, path);
    return w;
}

}  // namespace tarvello
