/*
 * Two network-game pickers: SuitDialog, the bid dialog with one button per suit (a fifth for
 * no-trump) and, under each, a count with ▲ and ▼, and AdjutantDialog, which shows cards for
 * naming the adjutant. Both place their widgets at fixed positions through ui::place and ui::size,
 * close themselves, and then pass the pick to their callback. SuitDialog leaves the counts, and
 * what a suit click is worth, to its BidDialog model. With suitOnly set, it shows the four suit
 * buttons alone.
 */
#include "net/net_game_dialogs_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/cards.h"
#include "ui/pict.h"
#include "ui/table_controls.h"
#include "ui/twips.h"

namespace tarvello::net {

namespace {

// With the customize hint set, only the title hint is added back, so the window has no close box
// and is left only through its own buttons.
constexpr Qt::WindowFlags kNoCloseBox =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QPushButton* button(QWidget* parent, const QString& text, const QString& name, double x, double y, double w, double h) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(ui::font(9));
    ui::place(b, x, y, w, h);
    return b;
}

}  // namespace

SuitDialog::SuitDialog(ui::Pict& pict, const BidDialog& model, std::function<void(int)> chosen, QWidget* parent)
    : QWidget(parent, kNoCloseBox), model_(model), chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("fSuit"));
    setWindowTitle(QStringLiteral("Tarvello2"));
    // Example: five suits give a width of 240 + 6000 = 6240, which is widened by 1200 later for
    // the pass column; suitOnly gives four suits at 5040 by 1200.
    const int suits = model_.suitOnly ? 4 : 5;
    const double width = 240 + 1200.0 * suits;
    setFixedSize(ui::size(width, model_.suitOnly ? 1200 : 2160));
    for (int i = 0; i < suits; ++i) {
        const double x = 240 + 1200.0 * i;
        auto* suit = new QPushButton(this);
        suit->setObjectName(QStringLiteral("cSuit%1").arg(i));
        suit->setIcon(QIcon(pict.suit(i == 4 ? kNoTrump : i, ui::size(600, 600))));
        suit->setIconSize(ui::size(600, 600));
        ui::place(suit, x, 180, 960, 840);
        suit->setEnabled(model_.enabled[i]);
        connect(suit, &QPushButton::clicked, this, [this, i] {
            // A negative value from the model is no choice: the dialog stays open and the callback
            // is not called.
            const int v = model_.choose(i);
            if (v < 0) return;
            close();
            chosen_(v);
        });
        if (model_.suitOnly) continue;
        tMaisu_[i] = new QLabel(this);
        tMaisu_[i]->setObjectName(QStringLiteral("tMaisu%1").arg(i));
        tMaisu_[i]->setFont(ui::font(12, true));
        tMaisu_[i]->setAlignment(Qt::AlignCenter);
        tMaisu_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::place(tMaisu_[i], x, 1110, 600, 420);
        auto* mai = new QLabel(QStringLiteral("枚"), this);
        mai->setFont(ui::font(9));
        ui::place(mai, x + 630, 1110, 330, 420);
        QPushButton* up = button(this, QStringLiteral("▲"), QStringLiteral("cUP%1").arg(i), x, 1590, 465, 360);
        QPushButton* down = button(this, QStringLiteral("▼"), QStringLiteral("cDown%1").arg(i), x + 495, 1590, 465, 360);
        // A disabled suit has its count and arrows disabled too, so its count cannot be changed.
        for (QWidget* w : {static_cast<QWidget*>(tMaisu_[i]), static_cast<QWidget*>(up), static_cast<QWidget*>(down)})
            w->setEnabled(model_.enabled[i]);
        connect(up, &QPushButton::clicked, this, [this, i] {
            model_.up(i);
            showCount(i);
        });
        connect(down, &QPushButton::clicked, this, [this, i] {
            model_.down(i);
            showCount(i);
        });
        showCount(i);
    }
    if (!model_.suitOnly) {
        // The pass button sits at x = width, just right of the last suit column, and reports 0.
        setFixedSize(ui::size(width + 1200, 2160));
        QPushButton* pass = button(this, QStringLiteral("パス"), QStringLiteral("cPass"), width, 180, 960, 840);
        connect(pass, &QPushButton::clicked, this, [this] {
            close();
            chosen_(0);
        });
    }
}

void SuitDialog::showCount(int suit) { tMaisu_[suit]->setText(QString::number(model_.count[suit])); }

AdjutantDialog::AdjutantDialog(ui::Pict& pict, int trump, std::function<void(int)> chosen, QWidget* parent)
    : QWidget(parent, kNoCloseBox) {
    setObjectName(QStringLiteral("fFukukan"));
    setWindowTitle(QStringLiteral("副官選択"));
    constexpr double kCardW = 420, kCardH = 570, kPitch = 450;
    // Thirteen columns at pitch 450 and four rows of 630 below the shortcut band: 6090 wide, 4140
    // high.
    setFixedSize(ui::size(240 + 13 * kPitch, 1500 + 4 * (kCardH + 60) + 120));
    auto card = [&](int code, const QString& name, double x, double y) {
        auto* b = new ui::PictureBox(ui::PictureBox::Kind::Card, pict, this);
        b->setObjectName(name);
        b->setPicture(code);
        b->setClickable(true);
        ui::place(b, x, y, kCardW, kCardH);
        // The lambda holds its own copy of chosen, so each card can still call it after the
        // constructor returns.
        connect(b, &ui::PictureBox::clicked, this, [this, chosen, code] {
            close();
            chosen(code);
        });
        return b;
    };
    struct Shortcut {
        const char* name;
        const char* label;
        int code;
    };
    // A trump outside 0..3, such as no-trump, leaves both bower shortcuts out.
    const bool bowers = trump >= 0 && trump <= 3;
    const Shortcut shortcuts[] = {
        {"iMyty", "マイティ", kMighty},
        {"iJoker", "ジョーカー", kJoker},
        {"iSeiJ", "正ジャック", bowers ? rightBower(trump) : -1},
        {"iUraJ", "裏ジャック", bowers ? leftBower(trump) : -1},
    };
    for (int k = 0; k < 4; ++k) {
        const Shortcut& s = shortcuts[k];
        if (s.code < 0) continue;  // no bowers without a trump
        const double x = 240 + 1500.0 * k;
        card(s.code, QString::fromLatin1(s.name), x + 240, 120);
        auto* label = new QLabel(QString::fromUtf8(s.label), this);
        label->setFont(ui::font(9, true));
        label->setAlignment(Qt::AlignCenter);
        ui::place(label, x, 120 + kCardH + 30, 900, 300);
    }
    // Card c goes to column c % 13, row c / 13. For example, c = 27 gives x = 570 and y = 2760.
    // The Joker appears only as a shortcut.
    for (int c = 0; c < 52; ++c)
        card(c, QStringLiteral("iIchiran%1").arg(c), 120 + kPitch * (c % 13), 1500 + (kCardH + 60) * (c / 13));
}

}  // namespace tarvello::net
