#include "records/record_input_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "core/cards.h"
#include "core/text_file.h"
#include "records/adjutant_choice.h"
#include "records/npf_file.h"
#include "records/record_convert.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/pict.h"
#include "ui/table_controls.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace tarvello {

namespace {

using namespace ui::colour;


// The palette: four rows by suit, each card half hidden by the next.
constexpr double kPaletteX = 120, kPaletteY = 120, kPaletteW = 450, kPaletteH = 615;
constexpr double kPaletteStepX = 285, kPaletteStepY = 345;
// The fifty entry cells: ten tricks of five seats.
constexpr double kGridHeadX = 4200, kGridX = 4680, kColumnPitch = 840, kCellW = 780;
constexpr double kGridY = 420, kRowPitch = 330, kCellH = 300;
// The contract and kitty rows under the palette.
constexpr double kControlsY = 2280, kControlsPitch = 450, kValueX = 1200;

const QString kLoadQuestion =
    QStringLiteral("本当にロードしますか？ロードすると、現在入力中の情報は消えてしまいます。");

// A label that answers a click, for the cells and the pictures that step
// through their values.
class ClickLabel : public QLabel {
public:
    explicit ClickLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && onClick) onClick();
    }
};

// A card shown as a suit picture and a rank: the entry cells, the kitty and
// the "その他" adjutant. The Joker shows "Jo" with no suit picture.
struct SuitRank {
    ClickLabel* suit = nullptr;
    QLabel* rank = nullptr;
};

class RecordInputWindow : public ui::ActivityWindow {
public:
    explicit RecordInputWindow(ui::App& app) : ui::ActivityWindow(app), s_(app.state()) {
        setObjectName(QStringLiteral("npfInput"));
        ui::fixWindow(this, 8940, 5700, QStringLiteral("ナポレオン譜の入力"));
        startFresh();
        buildPalette();
        buildGrid();
        buildContract();
        buildKitty();
        buildFiles();
        NyuryokuSyoki();
        showContract();
    }


private:
    // The menu has cleared the record; a state that has not been cleared
    // still opens on an empty entry rather than on stray cards.
    void startFresh() {
        for (int t = 0; t < 10; ++t) {
            for (int seat = 0; seat < 5; ++seat) s_.intFu[t][seat] = 0;
            s_.intTurnWinner[t] = 0;
        }
        s_.intJunban = 0;
        if (s_.intNapoleon < 0 || s_.intNapoleon > 4) s_.intNapoleon = 0;
        if (s_.intSengenSuit < 0 || s_.intSengenSuit > 3) s_.intSengenSuit = kClub;
    }

    QLabel* label(const QString& text, double x, double y, double w, double h = 330) {
        auto* l = new QLabel(text, this);
        ui::place(l, x, y, w, h);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    }

    QPushButton* button(const char* name, const QString& text, double x, double y, double w, double h) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        ui::place(b, x, y, w, h);
        return b;
    }

    SuitRank suitRank(QWidget* parent, const QString& name, double x, double y, double rankW, double points) {
        SuitRank sr;
        sr.suit = new ClickLabel(parent);
        sr.suit->setObjectName(QStringLiteral("i") + name);
        ui::place(sr.suit, x, y, 300, 300);
        sr.rank = new QLabel(parent);
        sr.rank->setObjectName(QStringLiteral("l") + name);
        sr.rank->setFont(ui::font(points, true));
        sr.rank->setAlignment(Qt::AlignCenter);
        ui::place(sr.rank, x + 300, y, rankW, 300);
        return sr;
    }

    void showSuitRank(const SuitRank& sr, int card) {
        const QSize size = ui::size(240, 240);
        ui::Pict& pict = app_.pict();
        const int c = plainCard(static_cast<int16_t>(card));
        if (c == kJoker) {
            sr.suit->setPixmap(pict.blank(size));
            sr.rank->setText(QStringLiteral("Jo"));
            ui::setTextColour(sr.rank, kBlack);
        } else if (isSuited(static_cast<Card>(c))) {
            sr.suit->setPixmap(pict.suit(suitOf(static_cast<Card>(c)), size));
            sr.rank->setText(ui::qtext(rankText(rankOf(static_cast<Card>(c)))));
            const int suit = suitOf(static_cast<Card>(c));
            ui::setTextColour(sr.rank, suit == kDiamond || suit == kHeart ? kRankRed : kBlack);
        } else {
            sr.suit->setPixmap(pict.blank(size));
            sr.rank->setText(QString());
        }
    }

    void buildPalette() {
        for (int c = 0; c <= 52; ++c) {
            auto* card = new ui::PictureBox(ui::PictureBox::Kind::Card, app_.pict(), this);
            card->setObjectName(QStringLiteral("iCard%1").arg(c));
            card->setPicture(c);
            card->setClickable(true);
            // The Joker sits under the spade ace.
            const int row = c == kJoker ? 4 : suitOf(static_cast<Card>(c));
            const int column = c == kJoker ? 12 : rankOf(static_cast<Card>(c));
            ui::place(card, kPaletteX + kPaletteStepX * column, kPaletteY + kPaletteStepY * row, kPaletteW,
                      kPaletteH);
            connect(card, &ui::PictureBox::clicked, this, [this, c] { enterCard(c); });
            palette_[c] = card;
        }
    }

    void buildGrid() {
        static const QString kSeats[5] = {"A", "B", "C", "D", "E"};
        for (int seat = 0; seat < 5; ++seat) {
            QLabel* h = label(kSeats[seat], kGridX + kColumnPitch * seat, kGridY - 330, kCellW, 300);
            h->setAlignment(Qt::AlignCenter);
            h->setFont(ui::font(10, true));
        }
        for (int t = 0; t < 10; ++t) {
            QLabel* h = label(QStringLiteral("%1巡").arg(t + 1), kGridHeadX, kGridY + kRowPitch * t, 450, kCellH);
            h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            for (int seat = 0; seat < 5; ++seat) {
                const int i = t * 5 + seat;
                auto* cell = new ClickLabel(this);
                cell->setObjectName(QStringLiteral("cell%1").arg(i));
                cell->setFrameStyle(QFrame::Box | QFrame::Plain);
                ui::place(cell, kGridX + kColumnPitch * seat, kGridY + kRowPitch * t, kCellW, kCellH);
                cell->onClick = [this, i] { chooseWinner(i); };
                cell_[i] = cell;
                SuitRank sr;
                sr.suit = new ClickLabel(cell);
                sr.suit->setObjectName(QStringLiteral("iSuit%1").arg(i));
                sr.suit->setGeometry(ui::rect(60, 30, 240, 240));
                sr.suit->onClick = cell->onClick;
                sr.rank = new QLabel(cell);
                sr.rank->setObjectName(QStringLiteral("lSuji%1").arg(i));
                sr.rank->setFont(ui::font(10, true));
                sr.rank->setAlignment(Qt::AlignCenter);
                sr.rank->setAttribute(Qt::WA_TransparentForMouseEvents);
                sr.rank->setGeometry(ui::rect(300, 0, kCellW - 330, kCellH));
                entry_[i] = sr;
            }
        }
    }

    void buildContract() {
        double y = kControlsY;
        label(QStringLiteral("ナポレオン："), 120, y, 1080);
        label5_ = new ClickLabel(this);
        label5_->setObjectName(QStringLiteral("Label5"));
        label5_->setFrameStyle(QFrame::Box | QFrame::Plain);
        label5_->setAlignment(Qt::AlignCenter);
        label5_->setFont(ui::font(10, true));
        ui::setBackground(label5_, kWhite);
        ui::place(label5_, kValueX, y, 420, 330);
        label5_->onClick = [this] {
            s_.intNapoleon = static_cast<int16_t>((s_.intNapoleon + 1) % 5);
            showContract();
        };
        label(QStringLiteral("切り札："), 1920, y, 720);
        trump_ = new ClickLabel(this);
        trump_->setObjectName(QStringLiteral("iSengenSuit"));
        ui::place(trump_, 2640, y, 330, 330);
        trump_->onClick = [this] {
            // No trump cannot be chosen here.
            s_.intSengenSuit = static_cast<int16_t>((s_.intSengenSuit + 1) % 4);
            showContract();
        };

        y += kControlsPitch;
        label(QStringLiteral("宣言枚数："), 120, y, 1080);
        bid_ = new QLineEdit(QStringLiteral("13"), this);
        bid_->setObjectName(QStringLiteral("tSengenMaisu"));
        bid_->setMaxLength(2);
        bid_->setAlignment(Qt::AlignCenter);
        ui::place(bid_, kValueX, y, 420, 330);
        label(QStringLiteral("枚"), 1680, y, 300);

        y += kControlsPitch;
        label(QStringLiteral("副官の指定："), 120, y, 1080);
        fukukan_ = new ClickLabel(this);
        fukukan_->setObjectName(QStringLiteral("lFukukan"));
        fukukan_->setFrameStyle(QFrame::Box | QFrame::Plain);
        fukukan_->setAlignment(Qt::AlignCenter);
        ui::setBackground(fukukan_, kWhite);
        ui::place(fukukan_, kValueX, y, 1560, 330);
        fukukan_->onClick = [this] {
            choice_ = nextAdjutantChoice(choice_, true);
            showContract();
        };

        y += kControlsPitch;
        otherHeading_ = label(QStringLiteral("副官："), 120, y, 1080);
        otherHeading_->setObjectName(QStringLiteral("Label2_0"));
        other_ = suitRank(this, QStringLiteral("FukukanSuit"), kValueX, y, 420, 10);
        other_.rank->setObjectName(QStringLiteral("lFukukanSuji"));
        other_.suit->onClick = [this] {
            otherCard_ = cardOf((suitOf(otherCard_) + 1) % 4, rankOf(otherCard_));
            showContract();
        };
        fup_ = button("fup", QStringLiteral("▲"), kValueX + 750, y, 270, 165);
        fdown_ = button("fdown", QStringLiteral("▼"), kValueX + 750, y + 165, 270, 165);
        connect(fup_, &QPushButton::clicked, this, [this] { stepOther(1); });
        connect(fdown_, &QPushButton::clicked, this, [this] { stepOther(12); });
    }

    void buildKitty() {
        const double y = kControlsY + 4 * kControlsPitch;
        label(QStringLiteral("山札："), 120, y, 720)->setObjectName(QStringLiteral("Label2_1"));
        for (int k = 0; k < 3; ++k) {
            const double x = 840 + 1080.0 * k;
            kittyCell_[k] = suitRank(this, QStringLiteral("YamafudaSuit%1").arg(k), x, y, 390, 10);
            kittyCell_[k].rank->setObjectName(QStringLiteral("lYamafudaSuji%1").arg(k));
            kittyCell_[k].suit->onClick = [this, k] { stepKittySuit(k); };
            QPushButton* up = button("", QStringLiteral("▲"), x + 720, y, 270, 165);
            up->setObjectName(QStringLiteral("up%1").arg(k));
            QPushButton* down = button("", QStringLiteral("▼"), x + 720, y + 165, 270, 165);
            down->setObjectName(QStringLiteral("down%1").arg(k));
            connect(up, &QPushButton::clicked, this, [this, k] { stepKittyRank(k, 1); });
            connect(down, &QPushButton::clicked, this, [this, k] { stepKittyRank(k, 12); });
        }
    }

    void buildFiles() {
        label(QStringLiteral("ロードするナポレオン譜："), 120, 4560, 3960, 300);
        file1_ = new QListWidget(this);
        file1_->setObjectName(QStringLiteral("File1"));
        ui::place(file1_, 120, 4860, 2700, 720);
        file1_->addItems(QDir::current().entryList({QStringLiteral("*.npf")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
        label6_ = new QLabel(this);
        label6_->setObjectName(QStringLiteral("Label6"));
        label6_->hide();
        connect(file1_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
            if (item) label6_->setText(dataPath(item->text()));
        });
        QPushButton* loadButton = button("Command4", QStringLiteral("ロード"), 2940, 4860, 1140, 420);
        connect(loadButton, &QPushButton::clicked, this, [this] { load(); });

        label(QStringLiteral("変換後のファイル名："), kGridHeadX, 3900, 2400, 300);
        text1_ = new QLineEdit(QStringLiteral("*.npf"), this);
        text1_->setObjectName(QStringLiteral("Text1"));
        ui::place(text1_, kGridHeadX, 4200, 4620, 330);
        label1_ = new QLabel(this);
        label1_->setObjectName(QStringLiteral("Label1"));
        label1_->setFont(ui::font(8));
        ui::setTextColour(label1_, kGrey);
        ui::place(label1_, kGridHeadX, 4560, 4620, 300);
        connect(text1_, &QLineEdit::textChanged, this, [this] { label1_->setText(dataPath(text1_->text())); });

        QPushButton* undoButton = button("Command2", QStringLiteral("1つ戻す"), kGridHeadX, 5100, 1440, 420);
        QPushButton* convertButton = button("Command1", QStringLiteral("変換する"), kGridHeadX + 1590, 5100, 1440, 420);
        QPushButton* cancelButton = button("Command3", QStringLiteral("キャンセル"), kGridHeadX + 3180, 5100, 1440, 420);
        connect(undoButton, &QPushButton::clicked, this, [this] { undo(); });
        connect(convertButton, &QPushButton::clicked, this, [this] { convert(); });
        connect(cancelButton, &QPushButton::clicked, this, [this] {
            app_.showMenu();
            close();
        });
    }

    // The window as it opens: kitty and "その他" back to club, the whole
    // palette on show, the output path from the name box.
    void NyuryokuSyoki() {
        for (int16_t& card : kitty_) card = cardOf(kClub, card == kJoker ? 0 : rankOf(card));
        otherCard_ = cardOf(kClub, rankOf(otherCard_));
        for (ui::PictureBox* card : palette_) card->show();
        loadedDiscards_.reset();
        label1_->setText(dataPath(text1_->text()));
        for (int k = 0; k < 3; ++k) showSuitRank(kittyCell_[k], kitty_[k]);
    }

    void showContract() {
        static const QString kSeats[5] = {"A", "B", "C", "D", "E"};
        const int n = s_.intNapoleon >= 0 && s_.intNapoleon <= 4 ? s_.intNapoleon : 0;
        label5_->setText(kSeats[n]);
        const int trump = s_.intSengenSuit;
        const bool known = (trump >= 0 && trump <= 3) || trump == kNoTrump;
        trump_->setPixmap(known ? app_.pict().suit(trump, ui::size(330, 330)) : app_.pict().blank(ui::size(330, 330)));
        fukukan_->setText(adjutantChoiceText(choice_));
        const bool other = choice_ == AdjutantChoice::Other;
        for (QWidget* w : std::initializer_list<QWidget*>{otherHeading_, other_.suit, other_.rank, fup_, fdown_})
            w->setVisible(other);
        showSuitRank(other_, otherCard_);
        for (int i = 0; i < 50; ++i) ui::setBackground(cell_[i], s_.intTurnWinner[i / 5] == i % 5 ? kCyan : kWhite);
    }

    void enterCard(int c) {
        if (p_ >= 50) return;
        app_.sound().Sound(0, 1);
        s_.intFu[p_ / 5][p_ % 5] = static_cast<int16_t>(c);
        palette_[c]->hide();
        showSuitRank(entry_[p_], c);
        ++p_;
        s_.intJunban = static_cast<int16_t>(p_);
    }

    void undo() {
        if (p_ <= 0) return;
        --p_;
        s_.intJunban = static_cast<int16_t>(p_);
        const int c = plainCard(s_.intFu[p_ / 5][p_ % 5]);
        if (c >= 0 && c <= 52) palette_[c]->show();
        showSuitRank(entry_[p_], kEmpty);
    }

    void chooseWinner(int i) {
        s_.intTurnWinner[i / 5] = static_cast<int16_t>(i % 5);
        for (int seat = 0; seat < 5; ++seat) ui::setBackground(cell_[i / 5 * 5 + seat], seat == i % 5 ? kCyan : kWhite);
    }

    void stepOther(int by) {
        otherCard_ = cardOf(suitOf(otherCard_), (rankOf(otherCard_) + by) % 13);
        showSuitRank(other_, otherCard_);
    }

    // A kitty cell holds a suited card; only a loaded record can put the
    // Joker there, and stepping it starts again from the club 2.
    void stepKittySuit(int k) {
        kitty_[k] = kitty_[k] == kJoker ? cardOf(kClub, 0) : cardOf((suitOf(kitty_[k]) + 1) % 4, rankOf(kitty_[k]));
        showSuitRank(kittyCell_[k], kitty_[k]);
    }

    void stepKittyRank(int k, int by) {
        kitty_[k] = kitty_[k] == kJoker ? cardOf(kClub, 0) : cardOf(suitOf(kitty_[k]), (rankOf(kitty_[k]) + by) % 13);
        showSuitRank(kittyCell_[k], kitty_[k]);
    }

    // The cards nobody played, lowest first; a loaded record keeps the order
    // its Napoleon discarded them in, so that it is written back unchanged.
    std::array<int16_t, 3> discards() const {
        std::array<int16_t, 3> found = {0, 0, 0};
        int k = 0;
        for (int c = 0; c <= 52 && k < 3; ++c)
            if (!palette_[c]->isHidden()) found[k++] = static_cast<int16_t>(c);
        if (loadedDiscards_) {
            std::array<int16_t, 3> a = *loadedDiscards_, b = found;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            if (a == b) return *loadedDiscards_;
        }
        return found;
    }

    void convert() {
        if (p_ != 50) {
            ui::inform(this, QStringLiteral("全部入力し終わってから変換してください。"));
            return;
        }
        const int trump = s_.intSengenSuit;
        const bool trumpNamed = choice_ == AdjutantChoice::Mighty || choice_ == AdjutantChoice::Joker ||
                                choice_ == AdjutantChoice::HeartQueen || choice_ == AdjutantChoice::Other;
        // A loaded no-trump record has no trump jack, ace or two to name.
        if (!trumpNamed && (trump < 0 || trump > 3)) {
            ui::inform(this, kRecordConvertFailed);
            return;
        }
        s_.intFukukanCard = adjutantCard(choice_, trump, otherCard_);
        const std::array<int16_t, 3> thrown = discards();
        for (int k = 0; k < 3; ++k) {
            s_.intFu[11][k] = kitty_[k];
            s_.intFu[12][k] = thrown[k];
        }
        s_.intSengenMaisu = static_cast<int16_t>(leadingNumber(bid_->text().left(2).toStdString()));
        const QString path = label1_->text();
        if (!isUsableFilePath(path)) {
            ui::inform(this, kRecordConvertFailed);
            return;
        }
        if (QFileInfo::exists(path) && !ui::askOverwrite(this, QDir::toNativeSeparators(path))) return;
        if (!FuSave(s_, path)) {
            ui::inform(this, kRecordConvertFailed);
            return;
        }
        ui::inform(this, kRecordConvertDone);
        app_.showMenu();
        close();
    }

    // Loading replaces the entry with the record, all of it that the window
    // can show, so that converting it again writes the same record. A file
    // that does not load leaves the entry as it was.
    void load() {
        if (!ui::ask(this, kLoadQuestion)) return;
        const std::optional<NpfRecord> r = readNpf(label6_->text());
        if (!r) {
            ui::inform(this, kRecordLoadFailed);
            return;
        }
        NyuryokuSyoki();
        putRecord(s_, *r);
        p_ = 50;
        s_.intJunban = 50;
        for (int t = 0; t < 10; ++t) {
            for (int seat = 0; seat < 5; ++seat) {
                const int16_t c = r->tricks[t][seat];
                if (plainCard(c) >= 0 && plainCard(c) <= 52) palette_[plainCard(c)]->hide();
                showSuitRank(entry_[t * 5 + seat], c);
            }
        }
        for (int k = 0; k < 3; ++k) {
            kitty_[k] = FuHasYamafuda(*r) ? r->kitty[k] : cardOf(kClub, 0);
            showSuitRank(kittyCell_[k], kitty_[k]);
        }
        loadedDiscards_ = std::array<int16_t, 3>{r->discards[0], r->discards[1], r->discards[2]};
        bid_->setText(QString::number(r->bid));
        const int16_t a = r->adjutantCard;
        if (a == kMighty) choice_ = AdjutantChoice::Mighty;
        else if (a == kJoker) choice_ = AdjutantChoice::Joker;
        else if (a == rightBower(r->trump)) choice_ = AdjutantChoice::RightBower;
        else if (a == leftBower(r->trump)) choice_ = AdjutantChoice::LeftBower;
        else {
            choice_ = AdjutantChoice::Other;
            otherCard_ = a;
        }
        showContract();
    }

    GameState& s_;
    int p_ = 0;  // cards entered, 0..50 (kept in intJunban too)
    AdjutantChoice choice_ = AdjutantChoice::Mighty;
    Card otherCard_ = 0;
    int16_t kitty_[3] = {0, 0, 0};
    std::optional<std::array<int16_t, 3>> loadedDiscards_;

    ui::PictureBox* palette_[53] = {};
    ClickLabel* cell_[50] = {};
    SuitRank entry_[50];
    ClickLabel* label5_ = nullptr;
    ClickLabel* trump_ = nullptr;
    QLineEdit* bid_ = nullptr;
    ClickLabel* fukukan_ = nullptr;
    QLabel* otherHeading_ = nullptr;
    SuitRank other_;
    QPushButton* fup_ = nullptr;
    QPushButton* fdown_ = nullptr;
    SuitRank kittyCell_[3];
    QListWidget* file1_ = nullptr;
    QLabel* label6_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* label1_ = nullptr;
};

}  // namespace

QWidget* makeRecordInputWindow(ui::App& app) { return new RecordInputWindow(app); }

}  // namespace tarvello
