/*
 * Shows the previous network game as a sheet and saves its record as .npf. The game is held by
 * value in game_, so the window keeps its own copy apart from the caller's object. The constructor
 * lays out two five-column grids from the layout constants: tricks with winners, kitty and
 * discards on the left, bids on the right. Every cell comes from cell(), a framed label holding a
 * suit picture and a text. showCard or bidCell then fills that cell. The save row writes
 * game_.record through FuSave.
 */
#include "records/net_record_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QWidget>

#include "core/cards.h"
#include "core/text_file.h"
#include "records/npf_file.h"
#include "net/net_state.h"
#include "records/record_convert.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/pict.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace tarvello {

namespace {

using namespace ui::colour;

// All geometry is in the units ui::place and ui::fixWindow take. Rows and columns are derived from
// the pitch constants below.
constexpr double kWindowW = 7440, kWindowH = 5580;
// Two grids of five columns: the tricks on the left, the bids on the right.
constexpr double kHeadX = 120, kHeadW = 540;
// Columns are 630 apart and cells are 600 wide, leaving a gap of 30. For example, the bid column
// for seat 3 starts at 4170 + 3×630 = 6060.
constexpr double kTricksX = 720, kBidsX = 4170, kPitchX = 630, kCellW = 600, kCellH = 270;
constexpr double kNamesY = 180, kCountsY = 480, kRowsY = 840, kPitchY = 285;
// The kitty row sits below the ten trick rows: 840 + 10×285 + 120 = 3810. The discards row follows
// at 4125, the contract at 4575 and the save row at 5055.
constexpr double kKittyY = kRowsY + 10 * kPitchY + 120;
constexpr double kDiscardY = kKittyY + 315;
constexpr double kContractY = kDiscardY + 450;
constexpr double kSaveY = kContractY + 480;

class NetRecordWindow : public QWidget {
public:
    NetRecordWindow(ui::App& app, const net::PreviousNetGame& game, const std::array<QString, 5>& names)
        : app_(app), game_(game) {
        setObjectName(QStringLiteral("fNetNapofu"));
        setAttribute(Qt::WA_DeleteOnClose);
        ui::fixWindow(this, kWindowW, kWindowH, QStringLiteral("今の試合のナポレオン譜"), true);
        ui::setBackground(this, kWhite);
        const NpfRecord& r = game_.record;

        for (int seat = 0; seat < 5; ++seat) {
            // Each name appears twice, over the tricks and over the bids, as tName0..4 and
            // tName5..9.
            for (int grid = 0; grid < 2; ++grid) {
                const double x = (grid == 0 ? kTricksX : kBidsX) + kPitchX * seat;
                // A computer seat has no name: its caption stands in.
                const QString shown = names[seat].isEmpty() ? net::seatCaption(seat) : names[seat];
                QLabel* name = ui::placedLabel(this, QStringLiteral("tName%1").arg(seat + 5 * grid), shown, x, kNamesY, kCellW,
                                     kCellH, 8);
                name->setAlignment(Qt::AlignCenter);
                name->setFrameStyle(QFrame::Box | QFrame::Plain);
            }
            // The face-card counts appear only under the tricks grid. The Napoleon's count is
            // tinted light cyan.
            QLabel* count = ui::placedLabel(this, QStringLiteral("lYakufuda%1").arg(seat), QString::number(game_.faceCards[seat]),
                                  kTricksX + kPitchX * seat, kCountsY, kCellW, kCellH, 9, true);
            count->setAlignment(Qt::AlignCenter);
            count->setFrameStyle(QFrame::Box | QFrame::Plain);
            ui::setBackground(count, seat == r.napoleon ? kLightCyan : kWhite);
        }
        ui::placedLabel(this, QStringLiteral("lCountHeading"), QStringLiteral("役札"), kHeadX, kCountsY, kHeadW, kCellH, 8);
        ui::placedLabel(this, QStringLiteral("lBidHeading"), QStringLiteral("宣言の順"), kBidsX, kCountsY, kCellW * 2, kCellH, 8);

        for (int t = 0; t < 10; ++t) {
            ui::placedLabel(this, QStringLiteral("lTurnHeading%1").arg(t), QStringLiteral("%1巡").arg(t + 1), kHeadX,
                  kRowsY + kPitchY * t, kHeadW, kCellH, 8);
            for (int seat = 0; seat < 5; ++seat) {
                // A winner that matches no seat 0..4 tints no cell in that trick.
                const bool won = r.winners[t] == seat;
                // Cells are named by trick and seat; trick 3, seat 2 is Turn17.
                cardCell(QStringLiteral("Turn%1").arg(t * 5 + seat), kTricksX + kPitchX * seat, kRowsY + kPitchY * t,
                         r.tricks[t][seat], won ? kLightCyan : kWhite);
            }
        }
        ui::placedLabel(this, QStringLiteral("lYamafudaHeading"), QStringLiteral("山札："), kHeadX, kKittyY, kHeadW, kCellH, 8);
        ui::placedLabel(this, QStringLiteral("lSutefudaHeading"), QStringLiteral("捨札："), kHeadX, kDiscardY, kHeadW, kCellH, 8);
        for (int k = 0; k < 3; ++k) {
            cardCell(QStringLiteral("Yamafuda%1").arg(k), kTricksX + kPitchX * k, kKittyY, r.kitty[k], kWhite);
            cardCell(QStringLiteral("Sutefuda%1").arg(k), kTricksX + kPitchX * k, kDiscardY, r.discards[k], kWhite);
        }
        // Fifty bids fill ten rows of five in the order they were made. Bid 7 sits in column 2 of
        // row 1.
        for (int i = 0; i < 50; ++i)
            bidCell(i, kBidsX + kPitchX * (i % 5), kRowsY + kPitchY * (i / 5), game_.bids[i]);

        buildContract(r);
        buildSave();
    }

private:
    QSize suitSize() const { return ui::size(180, 180); }

    // A cell: a frame with a suit picture and a text beside it.
    QLabel* cell(const QString& name, double x, double y, unsigned long back, QLabel*& picture, QLabel*& text) {
        auto* frame = new QLabel(this);
        frame->setObjectName(QStringLiteral("c") + name);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        ui::setBackground(frame, back);
        ui::place(frame, x, y, kCellW, kCellH);
        picture = new QLabel(frame);
        picture->setObjectName(QStringLiteral("i") + name);
        picture->setGeometry(ui::rect(45, 45, 180, 180));
        text = new QLabel(frame);
        text->setObjectName(QStringLiteral("l") + name);
        text->setFont(ui::font(9, true));
        text->setAlignment(Qt::AlignCenter);
        text->setGeometry(ui::rect(225, 0, kCellW - 240, kCellH));
        return frame;
    }

    // Suit picture and rank; the Joker (52, or a led Joker's 53..55) is "Jo"
    // with no picture.
    void showCard(QLabel* picture, QLabel* text, int code) {
        const int c = plainCard(static_cast<int16_t>(code));
        if (isSuited(static_cast<Card>(c))) {
            const int suit = suitOf(static_cast<Card>(c));
            picture->setPixmap(app_.pict().suit(suit, suitSize()));
            text->setText(ui::qtext(rankText(rankOf(static_cast<Card>(c)))));
            // Diamonds and hearts take the red rank colour; the other suits take black.
            ui::setTextColour(text, suit == kDiamond || suit == kHeart ? kRankRed : kBlack);
        } else {
            picture->setPixmap(app_.pict().blank(suitSize()));
            // Any other unsuited code leaves the cell blank.
            text->setText(c == kJoker ? QStringLiteral("Jo") : QString());
        }
    }

    void cardCell(const QString& name, double x, double y, int code, unsigned long back) {
        QLabel* picture = nullptr;
        QLabel* text = nullptr;
        cell(name, x, y, back, picture, text);
        showCard(picture, text, code);
    }

    // A bid: its suit's picture (the no-trump mark for 4) and its count; a
    // pass "-".
    void bidCell(int i, double x, double y, int v) {
        QLabel* picture = nullptr;
        QLabel* text = nullptr;
        cell(QStringLiteral("Sengen%1").arg(i), x, y, kWhite, picture, text);
        // Zero, negative values and values above kHighestBid all show as a pass.
        if (v <= 0 || v > net::kHighestBid) {
            picture->setPixmap(app_.pict().blank(suitSize()));
            text->setText(QStringLiteral("-"));
            return;
        }
        const int suit = net::bidSuit(v);
        // Bids keep their own no-trump value, which is turned into the picture code kNoTrump here.
        picture->setPixmap(app_.pict().suit(suit == net::kNoTrumpSuit ? kNoTrump : suit, suitSize()));
        text->setText(QString::number(net::bidCount(v)));
    }

    void buildContract(const NpfRecord& r) {
        auto* trump = new QLabel(this);
        trump->setObjectName(QStringLiteral("iKirifuda"));
        ui::place(trump, kTricksX, kContractY, 300, 300);
        // Only trump 0..3 or kNoTrump gets a picture; any other value shows a blank.
        const bool known = (r.trump >= 0 && r.trump <= 3) || r.trump == kNoTrump;
        trump->setPixmap(known ? app_.pict().suit(r.trump, ui::size(300, 300)) : app_.pict().blank(ui::size(300, 300)));
        ui::placedLabel(this, QStringLiteral("lSengenMaisu"), QString::number(r.bid), kTricksX + 360, kContractY, 360, 300, 12, true)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::placedLabel(this, QStringLiteral("lMai"), QStringLiteral("枚"), kTricksX + 750, kContractY, 300, 300, 10);

        ui::placedLabel(this, QStringLiteral("lFukukanHeading"), QStringLiteral("副官："), kTricksX + 1500, kContractY, 600, 300, 10);
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("iFukukan"));
        ui::place(picture, kTricksX + 2100, kContractY + 30, 240, 240);
        QLabel* rank = ui::placedLabel(this, QStringLiteral("lFukukan"), QString(), kTricksX + 2400, kContractY, 600, 300, 12, true);
        const int c = r.adjutantCard;
        // The adjutant card follows the same rule as showCard but is not passed through plainCard,
        // and it uses a larger picture.
        if (isSuited(static_cast<Card>(c))) {
            picture->setPixmap(app_.pict().suit(suitOf(static_cast<Card>(c)), ui::size(240, 240)));
            rank->setText(ui::qtext(rankText(rankOf(static_cast<Card>(c)))));
        } else {
            picture->setPixmap(app_.pict().blank(ui::size(240, 240)));
            rank->setText(c == kJoker ? QStringLiteral("Jo") : QString());
        }
    }

    void buildSave() {
        savePath_ = new QLineEdit(this);
        savePath_->setObjectName(QStringLiteral("Text1"));
        ui::place(savePath_, kHeadX, kSaveY, 5400, 360);
        // The default name comes from the current time in the data folder; 14:05:09 gives
        // "140509.npf".
        savePath_->setText(dataPath(QTime::currentTime().toString(QStringLiteral("hhmmss")) + QStringLiteral(".npf")));
        ui::placedLabel(this, QStringLiteral("lNiFuwo"), QStringLiteral("に譜を"), kHeadX + 5460, kSaveY, 700, 360, 9);
        auto* save = new QPushButton(QStringLiteral("保存"), this);
        save->setObjectName(QStringLiteral("Command1"));
        save->setFont(ui::font(9));
        ui::place(save, kHeadX + 6060, kSaveY - 15, 1080, 390);
        connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    }

    // The path as typed; a bare name goes to the data folder.
    QString path() const {
        const QString typed = savePath_->text().trimmed();
        // An empty entry stays empty so that isUsableFilePath rejects it; an absolute path is kept
        // as typed.
        if (typed.isEmpty() || QDir::isAbsolutePath(typed)) return typed;
        return dataPath(typed);
    }

    void save() {
        const QString target = path();
        if (!isUsableFilePath(target)) {
            ui::inform(this, QStringLiteral("ファイルエラーです(×_×)"));
            return;
        }
        // Declining to overwrite ends the save without a message.
        if (QFileInfo::exists(target) && !ui::askOverwrite(this, target)) return;
        // Only the window's copy of the record is written; the app's GameState is not touched.
        if (!FuSave(game_.record, target)) {
            ui::inform(this, QStringLiteral("ファイルエラーです(×_×)"));
            return;
        }
        ui::inform(this, QStringLiteral("保存しました。"));
    }

    ui::App& app_;
    net::PreviousNetGame game_;
    QLineEdit* savePath_ = nullptr;
};

}  // namespace

// The caller shows the window; WA_DeleteOnClose frees it when it is closed.
QWidget* makeNetRecordWindow(ui::App& app, const net::PreviousNetGame& game, const std::array<QString, 5>& names) {
    return new NetRecordWindow(app, game, names);
}

}  // namespace tarvello
