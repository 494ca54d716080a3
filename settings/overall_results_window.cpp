/*
 * Builds the overall results window. It reads the results file chosen by the mode into
 * s.intSeiseki, turns the counters into display strings with overallFigures, and lays them out
 * through Sheet. The layout has four role blocks, an adjutant-choice block and two single rows,
 * all at fixed positions. A file that is too large gets a notice, and the window is still built,
 * from the zeroed counters.
 */
#include "settings/overall_results_window.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "core/text_file.h"
#include "settings/results.h"
#include "settings/series_results_window.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace tarvello {

namespace {

using namespace ui::colour;


// A row under a heading starts at the heading's y + 330 * (r + 1) + 60; for a heading at 240, row
// 0 is at 630 and row 1 at 960.
constexpr double kPitch = 330;
constexpr double kRowH = 300;
constexpr double kCaptionW = 1980;
constexpr double kValueW = 1380;

// Sheet keeps only the parent window. Each call creates labels named from the given name with "h",
// "c" or "v" in front, so one name yields a matching heading or caption and its value.
class Sheet {
public:
    explicit Sheet(QWidget* w) : w_(w) {}

    // A block heading with the game count beside it.
    void heading(const char* name, const QString& text, double x, double y, const QString& count, unsigned long back) {
        QLabel* h = resultsCell(w_, QStringLiteral("h%1").arg(QLatin1String(name)), x, y, kCaptionW, kRowH,
                                ui::vbColor(back), Qt::black, true);
        setCellText(h, text);
        // A null count, which the choice block passes, leaves the heading without a value cell.
        // Otherwise the count sits on the heading's own line, beside it.
        if (!count.isNull()) value(QStringLiteral("%1Count").arg(QLatin1String(name)), x, y, count);
    }

    // A caption and its value, row r under the heading at y.
    void row(const QString& name, const QString& caption, double x, double y, int r, const QString& text) {
        const double top = y + kPitch * (r + 1) + 60;
        QLabel* c = resultsCell(w_, QStringLiteral("c%1").arg(name), x, top, kCaptionW, kRowH,
                                ui::vbColor(kLightGreen), Qt::black, false, Qt::AlignLeft);
        setCellText(c, caption);
        value(name, x, top, text);
    }

private:
    void value(const QString& name, double x, double y, const QString& text) {
        // A value cell starts 60 past the 1980-wide caption, at x + 2040, and its text is
        // right-aligned.
        QLabel* v = resultsCell(w_, QStringLiteral("v%1").arg(name), x + kCaptionW + 60, y, kValueW, kRowH,
                                ui::vbColor(kWhite), Qt::black, false, Qt::AlignRight);
        setCellText(v, text);
    }

    QWidget* w_;
};

// These four captions are shared by the all-games block and the three role blocks.
const QString kBid = QStringLiteral("平均宣言枚数　（枚）");
const QString kTaken = QStringLiteral("平均獲得枚数　（枚）");
const QString kWinRate = QStringLiteral("勝率　（％）");
const QString kSupport = QStringLiteral("役札サポート率（％）");

void roleBlock(Sheet& sheet, const char* name, const char* title, double x, double y,
               const OverallFigures::Block& b) {
    const QString n = QLatin1String(name);
    sheet.heading(name, QString::fromUtf8(title), x, y, b.count, kLightCyan);
    sheet.row(n + QStringLiteral("Bid"), kBid, x, y, 0, b.bid);
    sheet.row(n + QStringLiteral("Taken"), kTaken, x, y, 1, b.taken);
    sheet.row(n + QStringLiteral("WinRate"), kWinRate, x, y, 2, b.winRate);
    sheet.row(n + QStringLiteral("Support"), kSupport, x, y, 3, b.support);
}

// Any mode other than 71 or 70 gets the plain caption.
QString captionFor(int mode) {
    if (mode == 71) return QStringLiteral("総合成績(通常プレイ)");
    if (mode == 70) return QStringLiteral("総合成績(ネットワーク対戦)");
    return QStringLiteral("総合成績");
}

}  // namespace

QWidget* makeOverallResultsWindow(ui::App& app) {
    GameState& s = app.state();
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("fSSeiseki"));
    ui::fixWindow(w, 7650, 6525, captionFor(s.intSeisekiMode));

    // Only 71 selects seiseki.dat; every other mode, not just 70, reads Nseiseki.dat.
    const char* file = s.intSeisekiMode == 71 ? kSeisekiFile : kNetSeisekiFile;
    const QString path = dataPath(QString::fromLatin1(file));
    // Only TooLarge is reported. A missing or damaged file shows what was read, or zeros, with no
    // notice.
    if (readSeiseki(path, s.intSeiseki) == SeisekiRead::TooLarge) ui::inform(w, fileTooLargeNotice(path));
    const OverallFigures f = overallFigures(s.intSeiseki);

    Sheet sheet(w);
    // Two columns at x 240 and 3990, and three block tops at y 240, 2160 and 4140.
    const double left = 240, right = 3990;
    const double top = 240, lower = 2160, bottom = 4140;

    sheet.heading("All", QStringLiteral("全ゲーム回数"), left, top, f.all.count, kLightCyan);
    sheet.row(QStringLiteral("AllBid"), kBid, left, top, 0, f.all.bid);
    sheet.row(QStringLiteral("AllWinRate"), kWinRate, left, top, 1, f.all.winRate);
    roleBlock(sheet, "Napoleon", "ナポレオンゲーム回数", right, top, f.napoleon);
    roleBlock(sheet, "Adjutant", "副官ゲーム回数", left, lower, f.adjutant);
    roleBlock(sheet, "Allied", "連合軍ゲーム回数", right, lower, f.allied);

    sheet.heading("Choice", QStringLiteral("副官選択"), left, bottom, QString(), kLightRed);
    static const char* const kChoices[5] = {"マイティ　（％）", "ジョーカー　（％）", "正ジャック　（％）",
                                            "裏ジャック　（％）", "その他　（％）"};
    // The five rows follow the order of adjutantChoice: Mighty, Joker, right bower, left bower,
    // other.
    for (int k = 0; k < 5; ++k)
        sheet.row(QStringLiteral("Choice%1").arg(k), QString::fromUtf8(kChoices[k]), left, bottom, k,
                  f.adjutantChoice[k]);
    sheet.row(QStringLiteral("Complete"), QStringLiteral("完全勝利　（回）"), right, bottom, 0, f.completeWins);
    sheet.row(QStringLiteral("Solo"), QStringLiteral("独り立ち　（回）"), right, bottom, 1, f.soloGames);

    auto* close = new QPushButton(QStringLiteral("閉じる"), w);
    close->setObjectName(QStringLiteral("cClose"));
    ui::place(close, 5760, 5760, 1650, 480);
    QObject::connect(close, &QPushButton::clicked, w, &QWidget::close);
    return w;
}

}  // namespace tarvello
