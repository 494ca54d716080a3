/*
 * Builds a read-only window showing the rule values in the app state's intRule: five rows on the
 * left whose values show as あり/なし, a card name or a number, and seven point values on the right.
 * Each row is a caption label beside a white sunken value label, placed in twips with ui::place.
 * The values are read once in the constructor and are not refreshed later, and the only control is
 * a button that closes the window.
 */
#include "settings/rule_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/app.h"
#include "ui/twips.h"

namespace tarvello {

namespace {

// Row i sits at 120 + 360 i twips and is 315 tall, which leaves 45 between rows. The right block
// starts at 2550, which is 120 past the left block's end at 120 + 1215 + 1095 = 2430.
constexpr double kRowStep = 360, kRowH = 315, kTop = 120;
constexpr double kLeftCaptionX = 120, kLeftCaptionW = 1215, kLeftValueW = 1095;
constexpr double kRightCaptionX = 2550, kRightCaptionW = 1035, kRightValueW = 930;

QLabel* label(QWidget* parent, const QString& text, double x, double row, double w, bool value) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignVCenter | (value ? Qt::AlignHCenter : Qt::AlignLeft));
    if (value) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    ui::place(l, x, kTop + row * kRowStep, w, kRowH);
    return l;
}

QString onOff(bool on) { return on ? QStringLiteral("あり") : QStringLiteral("なし"); }

}  // namespace

RuleWindow::RuleWindow(ui::App& app) {
    setObjectName(QStringLiteral("fRule"));
    ui::fixWindow(this, 4635, 2805, QStringLiteral("ルール確認"), true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::vbColor(0x00E6D6FF));
    setPalette(p);
    setAutoFillBackground(true);

    const int16_t* r = app.state().intRule;
    // Rules 1 and 14 show あり when their value is zero, and rule 2 shows あり when its value is
    // nonzero. Rule 3 picks between two card names, and rule 13 is shown as a plain number.
    const std::pair<QString, QString> left[] = {
        {QStringLiteral("よろめき返し"), onOff(r[1] == 0)},
        {QStringLiteral("クラブ伝説"), onOff(r[2] != 0)},
        {QStringLiteral("Jo請求"), r[3] != 0 ? QStringLiteral("スペード３") : QStringLiteral("クラブ３")},
        {QStringLiteral("試合数"), QString::number(r[13])},
        {QStringLiteral("ノートランプ"), onOff(r[14] == 0)},
    };
    // These seven captions pair in order with intRule[4] to intRule[10] in the loop below.
    const char* right[] = {"ナポ勝利", "副官勝利", "連合勝利", "完全勝利", "台札", "カット", "サポート"};
    for (int i = 0; i < 5; ++i) {
        label(this, left[i].first, kLeftCaptionX, i, kLeftCaptionW, false);
        // Value labels get indexed object names, lLeft0..lLeft4 and lRight0..lRight6, so each can
        // be found by name.
        label(this, left[i].second, kLeftCaptionX + kLeftCaptionW, i, kLeftValueW, true)
            ->setObjectName(QStringLiteral("lLeft%1").arg(i));
    }
    for (int i = 0; i < 7; ++i) {
        label(this, QString::fromUtf8(right[i]), kRightCaptionX, i, kRightCaptionW, false);
        label(this, QString::number(r[4 + i]), kRightCaptionX + kRightCaptionW, i, kRightValueW, true)
            ->setObjectName(QStringLiteral("lRight%1").arg(i));
    }

    auto* ok = new QPushButton(QStringLiteral("了解"), this);
    ok->setObjectName(QStringLiteral("cOK"));
    ui::place(ok, 360, 2160, 1800, 405);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

// The window is created without a parent, so the caller owns it and must show and free it.
QWidget* makeRuleWindow(ui::App& app) { return new RuleWindow(app); }

}  // namespace tarvello
