/*
 * Draws a replay of a loaded record, taking everything shown from a `ReplayView`. The constructor
 * closes the series results window and opens the view. It sets the replay phase, then opens the
 * record window, which reads that phase and shows only the record's cards. After drawing, it
 * closes the record chooser. Each ">>" runs one `ReplayNext` and redraws. `finish` returns to the
 * menu and closes both the record window and this one; `ending_` keeps it from running twice.
 */
#include "records/replay_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QWidget>

#include "core/cards.h"
#include "records/replay.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/table_controls.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace tarvello {

namespace {

using namespace ui::colour;

constexpr unsigned long kFelt = 0x00386818;

// Cards in twips: each seat's row overlaps by half a card.
constexpr double kCardW = 480, kCardH = 660, kRowStep = 240;
// Seat rows are 840 twips apart; seat 4's row starts at 660 + 3360 = 4020.
constexpr double kRowsTop = 660, kRowPitch = 840;
// A row's last card (k = 9) spans 3480..3960, so the played card at 4200 stands apart from the
// hand.
constexpr double kRowX = 1320, kBafudaX = 4200;
constexpr double kPanelX = 4920, kPanelStep = 540, kPanelTop = 240, kPanelPitch = 1020;

double rowY(int seat) { return kRowsTop + kRowPitch * seat; }

// Sets only the palette's `WindowText` role, which a `QLabel` uses for its text.
void textColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

class ReplayWindow : public QWidget {
public:
    explicit ReplayWindow(ui::App& app) : app_(app), s_(app.state()) {
        setObjectName(QStringLiteral("Replay"));
        ui::fixWindow(this, 6660, 5100, QStringLiteral("リプレイ"));
        ui::setBackground(this, kFelt);
        build();

        // The series results window is closed before the replay takes over the shared state.
        if (QWidget* results = app_.find(ui::WindowId::SeriesResults)) results->close();
        view_ = ReplayOpen(s_);
        // The record window stays beside the replay, showing the whole record.
        s_.intPhase = Phase::Replay;
        // The phase must already be `Replay` here, because the record window's constructor checks
        // it to hide its panel and skip the end-of-game work.
        record_ = app_.open(ui::WindowId::RecordWindow);
        draw();
        // The chooser is closed last, after the replay and record windows exist.
        if (QWidget* chooser = app_.find(ui::WindowId::RecordChooser)) chooser->close();
    }

protected:
    // Placement waits for the show event so both windows have their frames. The `QPointer` is null
    // if the record window has already gone.
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        // The record beside the replay, both wholly on the screen, once the
        // window manager has given them their frames.
        if (record_) ui::placeSideBySide(this, record_);
    }

    void closeEvent(QCloseEvent* e) override {
        // Closed from outside (it has no close box): end as "終了" does.
        if (e->spontaneous() && !ending_) finish();
        QWidget::closeEvent(e);
    }

private:
    // Card boxes are indexed seat*10 + k for the hands (0..49), 50..52 for the kitty, 53..55 for
    // the discards and 56 for the adjutant card, filling the 57 slots of `tefuda_`.
    void build() {
        ui::Pict& pict = app_.pict();
        using Kind = ui::PictureBox::Kind;
        const QColor white(255, 255, 255);

        trump_ = new ui::PictureBox(Kind::Suit, pict, this);
        trump_->setObjectName(QStringLiteral("iKirifuda"));
        ui::place(trump_, 120, 120, 360, 360);
        bid_ = text("lSengenMaisu", 540, 120, 1200, 360, 14, white);

        for (int seat = 0; seat < 5; ++seat) {
            chara_[seat] = new ui::PictureBox(Kind::Portrait, pict, this);
            chara_[seat]->setObjectName(QStringLiteral("iChara%1").arg(seat));
            ui::place(chara_[seat], 120, rowY(seat) + 30, 660, 660);

            role_[seat] = text("", 840, rowY(seat) + 45, 360, 300, 11, Qt::black);
            role_[seat]->setObjectName(QStringLiteral("lYakusyoku%1").arg(seat));
            role_[seat]->setFrameStyle(QFrame::Box | QFrame::Plain);
            count_[seat] = text("", 840, rowY(seat) + 390, 360, 300, 11, Qt::black);
            count_[seat]->setObjectName(QStringLiteral("lYakufuda%1").arg(seat));
            count_[seat]->setFrameStyle(QFrame::Box | QFrame::Plain);
            ui::setBackground(count_[seat], kWhite);

            for (int k = 0; k < 10; ++k) {
                auto* card = cardBox(seat * 10 + k);
                ui::place(card, kRowX + kRowStep * k, rowY(seat), kCardW, kCardH);
            }
            bafuda_[seat] = new ui::PictureBox(Kind::Card, pict, this);
            bafuda_[seat]->setObjectName(QStringLiteral("iBafuda%1").arg(seat));
            ui::place(bafuda_[seat], kBafudaX, rowY(seat), kCardW, kCardH);
        }

        // The panel: kitty, discards and the adjutant card, each under its
        // heading, then the step and end buttons.
        panelHeading(QStringLiteral("山札"), kPanelTop);
        panelHeading(QStringLiteral("捨札"), kPanelTop + kPanelPitch);
        for (int k = 0; k < 3; ++k) {
            ui::place(cardBox(50 + k), kPanelX + kPanelStep * k, kPanelTop + 270, kCardW, kCardH);
            ui::place(cardBox(53 + k), kPanelX + kPanelStep * k, kPanelTop + kPanelPitch + 270, kCardW, kCardH);
        }
        panelHeading(QStringLiteral("副官"), kPanelTop + 2 * kPanelPitch);
        ui::place(cardBox(56), kPanelX, kPanelTop + 2 * kPanelPitch + 270, kCardW, kCardH);

        const double stepY = kPanelTop + 3 * kPanelPitch + 120;
        panelHeading(QStringLiteral("巡送り"), stepY);
        step_ = new QPushButton(QStringLiteral(">>"), this);
        step_->setObjectName(QStringLiteral("Command1"));
        step_->setFont(ui::font(12, true));
        ui::place(step_, kPanelX, stepY + 300, 1560, 480);
        auto* end = new QPushButton(QStringLiteral("終了"), this);
        end->setObjectName(QStringLiteral("Command3"));
        // The end button lines up with the fifth seat's row, at the bottom of the panel.
        ui::place(end, kPanelX, rowY(4) + 300, 1560, 420);
        connect(step_, &QPushButton::clicked, this, [this] { next(); });
        connect(end, &QPushButton::clicked, this, [this] { finish(); });
    }

    // Stores each box under its index in `tefuda_`, so `draw` can address it by that index.
    ui::PictureBox* cardBox(int index) {
        auto* box = new ui::PictureBox(ui::PictureBox::Kind::Card, app_.pict(), this);
        box->setObjectName(QStringLiteral("iTefuda%1").arg(index));
        tefuda_[index] = box;
        return box;
    }

    QLabel* text(const char* name, double x, double y, double w, double h, double points, const QColor& c) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFont(ui::font(points, true));
        l->setAlignment(Qt::AlignCenter);
        textColour(l, c);
        ui::place(l, x, y, w, h);
        return l;
    }

    void panelHeading(const QString& caption, double y) {
        auto* l = text("", kPanelX, y, 1560, 270, 9, QColor(255, 255, 255));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setText(caption);
    }

    // Redraws every widget from `view_` on each call, so any step's changes all appear.
    void draw() {
        trump_->setPicture(view_.trumpMark);
        bid_->setText(QString::number(view_.bid) + QStringLiteral("枚"));
        for (int seat = 0; seat < 5; ++seat) {
            const ReplaySeatView& sv = view_.seat[seat];
            chara_[seat]->setPicture(portraitPicture(seat, sv.expression));
            role_[seat]->setText(QString::fromStdString(sv.role));
            ui::setBackground(role_[seat], sv.roleCyan ? kCyan : kWhite);
            count_[seat]->setText(QString::number(sv.count));
            bafuda_[seat]->setPicture(sv.table);
            for (int k = 0; k < 10; ++k) tefuda_[seat * 10 + k]->setPicture(sv.row[k]);
        }
        for (int k = 0; k < 3; ++k) {
            tefuda_[50 + k]->setPicture(view_.kitty[k]);
            tefuda_[53 + k]->setPicture(view_.discards[k]);
        }
        tefuda_[56]->setPicture(view_.adjutantCard);
    }

    // A `Finished` step still redraws first, so the settled last trick shows before the message.
    void next() {
        const ReplayStep step = ReplayNext(s_, view_, app_.sound());
        // "終了" may have been clicked while the step's sounds played.
        if (step == ReplayStep::Ignored || ending_) return;
        draw();
        if (step != ReplayStep::Finished) return;
        ui::inform(this, kReplayEnd);
        finish();
    }

    // `ending_` is set before `close()`, so the close event does not call `finish` again.
    // `record_` is checked because the record window may already be gone.
    void finish() {
        ending_ = true;
        app_.showMenu();
        if (record_) record_->close();
        close();
    }

    ui::App& app_;
    GameState& s_;
    ReplayView view_;
    // Becomes null on its own if the record window is destroyed first.
    QPointer<QWidget> record_;
    bool ending_ = false;
    ui::PictureBox* trump_ = nullptr;
    QLabel* bid_ = nullptr;
    ui::PictureBox* chara_[5] = {};
    QLabel* role_[5] = {};
    QLabel* count_[5] = {};
    ui::PictureBox* bafuda_[5] = {};
    ui::PictureBox* tefuda_[57] = {};
    QPushButton* step_ = nullptr;
};

}  // namespace

QWidget* makeReplayWindow(ui::App& app) { return new ReplayWindow(app); }

}  // namespace tarvello
