/*
 * Builds the record input window on top of RecordEntry. Clicking a palette card enters it in the
 * next cell, and clicking a cell marks its seat as that trick's winner. Clicking the Napoleon,
 * trump, adjutant and kitty pictures steps their values. Each action updates entry_ first and then
 * redraws only the widgets it touched; showEntry redraws everything at start and after a load.
 * Convert runs RecordEntry::finish with the bid box, checks the output path, asks before replacing
 * a file and writes with FuSave. Load replaces the entry only when the chosen file parses.
 */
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
#include <functional>
#include <optional>

#include "core/cards.h"
#include "core/text_file.h"
#include "records/adjutant_choice.h"
#include "records/npf_file.h"
#include "records/record_convert.h"
#include "records/record_entry.h"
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
// The steps (285 across, 345 down) are smaller than a card (450 by 615), so each card overlaps the
// next one in its row and the row below.
constexpr double kPaletteStepX = 285, kPaletteStepY = 345;
// The fifty entry cells: ten tricks of five seats.
constexpr double kGridHeadX = 4200, kGridX = 4680, kColumnPitch = 840, kCellW = 780;
// Rows are 330 apart for 300-high cells and columns 840 apart for 780-wide cells, leaving a small
// gap around each cell.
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
    // Only a left press fires, and only when onClick is set. Labels without a handler ignore
    // clicks.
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
    // s_ is declared before entry_, so it is bound first. Both refer to the same game state, and
    // entry_'s constructor clears the trick table before any widget draws it.
    explicit RecordInputWindow(ui::App& app) : ui::ActivityWindow(app), s_(app.state()), entry_(app.state()) {
        setObjectName(QStringLiteral("npfInput"));
        ui::fixWindow(this, 8940, 5700, QStringLiteral("ナポレオン譜の入力"));
        buildPalette();
        buildGrid();
        buildContract();
        buildKitty();
        buildFiles();
        // Runs last, once every widget it draws exists.
        showEntry();
    }

private:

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

    // The suit picture is a 300 square at (x, y). The rank label follows it, rankW wide. Their
    // object names get the "i" and "l" prefixes.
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
        // Cells of a loaded network record may hold 53..55; plainCard draws them as the Joker.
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
            // Each of the 53 pictures shows its own card, and the hand is shown by which pictures
            // are visible.
            card->setPicture(c);
            card->setClickable(true);
            // The Joker sits under the spade ace.
            const int row = c == kJoker ? 4 : suitOf(static_cast<Card>(c));
            const int column = c == kJoker ? 12 : rankOf(static_cast<Card>(c));
            ui::place(card, kPaletteX + kPaletteStepX * column, kPaletteY + kPaletteStepY * row, kPaletteW,
                      kPaletteH);
            // c is captured by value, so each picture enters its own card.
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
                // Matches RecordEntry's numbering: trick 3, seat 4 is cell 19.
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
                // The suit picture shares the cell's handler, so a click over it still picks the
                // winner. The rank label lets presses through to the cell.
                sr.suit->onClick = cell->onClick;
                sr.rank = new QLabel(cell);
                sr.rank->setObjectName(QStringLiteral("lSuji%1").arg(i));
                sr.rank->setFont(ui::font(10, true));
                sr.rank->setAlignment(Qt::AlignCenter);
                sr.rank->setAttribute(Qt::WA_TransparentForMouseEvents);
                sr.rank->setGeometry(ui::rect(300, 0, kCellW - 330, kCellH));
                cellCard_[i] = sr;
            }
        }
    }

    void buildContract() {
        double y = kControlsY;
        label(QStringLiteral("ナポレオン："), 120, y, 1080);
        napoleon_ = new ClickLabel(this);
        napoleon_->setObjectName(QStringLiteral("Label5"));
        napoleon_->setFrameStyle(QFrame::Box | QFrame::Plain);
        napoleon_->setAlignment(Qt::AlignCenter);
        napoleon_->setFont(ui::font(10, true));
        ui::setBackground(napoleon_, kWhite);
        ui::place(napoleon_, kValueX, y, 420, 330);
        // Every stepping click changes entry_ and then redraws the contract, which also repaints
        // the winner cells.
        napoleon_->onClick = [this] {
            entry_.nextNapoleon();
            showContract();
        };
        label(QStringLiteral("切り札："), 1920, y, 720);
        trump_ = new ClickLabel(this);
        trump_->setObjectName(QStringLiteral("iSengenSuit"));
        ui::place(trump_, 2640, y, 330, 330);
        trump_->onClick = [this] {
            entry_.nextTrump();
            showContract();
        };

        y += kControlsPitch;
        label(QStringLiteral("宣言枚数："), 120, y, 1080);
        // Starts at 13 and takes at most two characters; convert reads only the leading number.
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
            entry_.nextChoice();
            showContract();
        };

        y += kControlsPitch;
        otherHeading_ = label(QStringLiteral("副官："), 120, y, 1080);
        otherHeading_->setObjectName(QStringLiteral("Label2_0"));
        // The "その他" card uses the same picture and rank pair as the cells; clicking its suit steps
        // the suit.
        other_ = suitRank(this, QStringLiteral("FukukanSuit"), kValueX, y, 420, 10);
        other_.rank->setObjectName(QStringLiteral("lFukukanSuji"));
        other_.suit->onClick = [this] {
            entry_.nextOtherSuit();
            showContract();
        };
        otherUp_ = button("fup", QStringLiteral("▲"), kValueX + 750, y, 270, 165);
        otherDown_ = button("fdown", QStringLiteral("▼"), kValueX + 750, y + 165, 270, 165);
        connect(otherUp_, &QPushButton::clicked, this, [this] { stepOther(1); });
        // Down passes 12, which modulo 13 is one rank down.
        connect(otherDown_, &QPushButton::clicked, this, [this] { stepOther(12); });
    }

    void buildKitty() {
        // The kitty row is the fifth control row, under the "その他" row.
        const double y = kControlsY + 4 * kControlsPitch;
        label(QStringLiteral("山札："), 120, y, 720)->setObjectName(QStringLiteral("Label2_1"));
        for (int k = 0; k < 3; ++k) {
            const double x = 840 + 1080.0 * k;
            kittyCell_[k] = suitRank(this, QStringLiteral("YamafudaSuit%1").arg(k), x, y, 390, 10);
            kittyCell_[k].rank->setObjectName(QStringLiteral("lYamafudaSuji%1").arg(k));
            // Only this kitty cell is redrawn after its suit steps.
            kittyCell_[k].suit->onClick = [this, k] {
                entry_.nextKittySuit(k);
                showSuitRank(kittyCell_[k], entry_.kitty(k));
            };
            // Each kitty cell gets its own pair of steppers, named by index instead of by the name
            // argument.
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
        files_ = new QListWidget(this);
        files_->setObjectName(QStringLiteral("File1"));
        ui::place(files_, 120, 4860, 2700, 720);
        // Lists the .npf files of the current directory once, when the window is built, sorted by
        // name ignoring case.
        files_->addItems(QDir::current().entryList({QStringLiteral("*.npf")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
        QPushButton* loadButton = button("Command4", QStringLiteral("ロード"), 2940, 4860, 1140, 420);
        connect(loadButton, &QPushButton::clicked, this, [this] { load(); });

        label(QStringLiteral("変換後のファイル名："), kGridHeadX, 3900, 2400, 300);
        outputName_ = new QLineEdit(QStringLiteral("*.npf"), this);
        outputName_->setObjectName(QStringLiteral("Text1"));
        ui::place(outputName_, kGridHeadX, 4200, 4620, 330);
        outputPath_ = new QLabel(this);
        outputPath_->setObjectName(QStringLiteral("Label1"));
        outputPath_->setFont(ui::font(8));
        ui::setTextColour(outputPath_, kGrey);
        ui::place(outputPath_, kGridHeadX, 4560, 4620, 300);
        // Set once here so the grey path is right before any edit.
        outputPath_->setText(dataPath(outputName_->text()));
        connect(outputName_, &QLineEdit::textChanged, this,
                [this] { outputPath_->setText(dataPath(outputName_->text())); });

        QPushButton* undoButton = button("Command2", QStringLiteral("1つ戻す"), kGridHeadX, 5100, 1440, 420);
        QPushButton* convertButton = button("Command1", QStringLiteral("変換する"), kGridHeadX + 1590, 5100, 1440, 420);
        QPushButton* cancelButton = button("Command3", QStringLiteral("キャンセル"), kGridHeadX + 3180, 5100, 1440, 420);
        connect(undoButton, &QPushButton::clicked, this, [this] { undo(); });
        connect(convertButton, &QPushButton::clicked, this, [this] { convert(); });
        // Leaves without writing. Cards entered so far stay in the game's record table, because
        // entry writes there directly.
        connect(cancelButton, &QPushButton::clicked, this, [this] {
            app_.showMenu();
            close();
        });
    }

    // Draws the whole entry: the palette, the fifty cells, the kitty and
    // the contract.
    void showEntry() {
        // The palette shows only unused cards. Cells at or past entered() are drawn empty even
        // when intFu still holds an undone card.
        for (int c = 0; c <= kJoker; ++c) palette_[c]->setVisible(entry_.onPalette(c));
        for (int i = 0; i < RecordEntry::kCells; ++i)
            showSuitRank(cellCard_[i], i < entry_.entered() ? s_.intFu[i / 5][i % 5] : kEmpty);
        for (int k = 0; k < 3; ++k) showSuitRank(kittyCell_[k], entry_.kitty(k));
        showContract();
    }

    void showContract() {
        static const QString kSeats[5] = {"A", "B", "C", "D", "E"};
        // A Napoleon outside 0..4 is shown as A.
        const int n = isSeat(s_.intNapoleon) ? s_.intNapoleon : 0;
        napoleon_->setText(kSeats[n]);
        const int trump = s_.intSengenSuit;
        // Clubs to spades and kNoTrump are drawn with the suit picture; any other value gets a
        // blank.
        const bool known = (trump >= 0 && trump <= 3) || trump == kNoTrump;
        trump_->setPixmap(known ? app_.pict().suit(trump, trump_->size()) : app_.pict().blank(trump_->size()));
        fukukan_->setText(adjutantChoiceText(entry_.choice()));
        const bool other = entry_.choice() == AdjutantChoice::Other;
        // The "その他" heading, card and steppers appear only when that choice is made.
        for (QWidget* w : std::initializer_list<QWidget*>{otherHeading_, other_.suit, other_.rank, otherUp_, otherDown_})
            w->setVisible(other);
        showSuitRank(other_, entry_.otherCard());
        showWinners();
    }

    void showWinners() {
        for (int i = 0; i < RecordEntry::kCells; ++i)
            ui::setBackground(cell_[i], s_.intTurnWinner[i / 5] == i % 5 ? kCyan : kWhite);
    }

    void enterCard(int c) {
        // Read before enter moves on, so it is the cell the card lands in.
        const int cell = entry_.entered();
        if (!entry_.enter(static_cast<Card>(c))) return;
        app_.sound().Sound(0, 1);
        palette_[c]->hide();
        showSuitRank(cellCard_[cell], c);
    }

    void undo() {
        if (!entry_.undo()) return;
        // After undo, entered() is the cell just taken back. Its card is still in intFu, so the
        // palette picture can be shown again.
        const int cell = entry_.entered();
        const int c = plainCard(s_.intFu[cell / 5][cell % 5]);
        if (entry_.onPalette(c)) palette_[c]->show();
        showSuitRank(cellCard_[cell], kEmpty);
    }

    void chooseWinner(int i) {
        entry_.chooseWinner(i);
        showWinners();
    }

    void stepOther(int by) {
        entry_.stepOtherRank(by);
        showSuitRank(other_, entry_.otherCard());
    }

    void stepKittyRank(int k, int by) {
        entry_.stepKittyRank(k, by);
        showSuitRank(kittyCell_[k], entry_.kitty(k));
    }

    void convert() {
        const RecordEntry::Finish finished =
            entry_.finish(leadingNumber(bid_->text().left(2).toStdString()));
        if (finished == RecordEntry::Finish::NotFinished) {
            ui::inform(this, QStringLiteral("全部入力し終わってから変換してください。"));
            return;
        }
        // finish returns this before writing anything, so the entry can still be changed.
        if (finished == RecordEntry::Finish::NoTrumpToName) {
            ui::inform(this, kRecordConvertFailed);
            return;
        }
        // By this point finish has completed the table, so a refused name still leaves the
        // finished record in the game state. The default "*.npf" is refused as a pattern.
        const QString path = dataPath(outputName_->text());
        if (!isUsableFilePath(path)) {
            ui::inform(this, kRecordConvertFailed);
            return;
        }
        // Declining keeps the window open with the entry unchanged.
        if (QFileInfo::exists(path) && !ui::askOverwrite(this, QDir::toNativeSeparators(path))) return;
        // FuSave writes from the game state that finish has just completed.
        if (!FuSave(s_, path)) {
            ui::inform(this, kRecordConvertFailed);
            return;
        }
        ui::inform(this, kRecordConvertDone);
        app_.showMenu();
        close();
    }

    // A file that does not load leaves the entry as it was.
    void load() {
        // Asked before anything is read, even when no file is selected.
        if (!ui::ask(this, kLoadQuestion)) return;
        const QListWidgetItem* item = files_->currentItem();
        // With nothing selected the path stays empty, so the plain failure text is shown.
        const QString path = item ? dataPath(item->text()) : QString();
        const std::optional<NpfRecord> r = item ? readNpf(path) : std::nullopt;
        if (!r) {
            ui::inform(this, recordLoadFailedText(path));
            return;
        }
        entry_.load(*r);
        // The bid is not held by RecordEntry, so the box is set from the record here.
        bid_->setText(QString::number(r->bid));
        showEntry();
    }

    GameState& s_;
    RecordEntry entry_;

    // Indexed by card 0..52, the same numbering the palette uses.
    ui::PictureBox* palette_[53] = {};
    ClickLabel* cell_[50] = {};
    SuitRank cellCard_[50];
    ClickLabel* napoleon_ = nullptr;
    ClickLabel* trump_ = nullptr;
    QLineEdit* bid_ = nullptr;
    ClickLabel* fukukan_ = nullptr;
    QLabel* otherHeading_ = nullptr;
    SuitRank other_;
    QPushButton* otherUp_ = nullptr;
    QPushButton* otherDown_ = nullptr;
    SuitRank kittyCell_[3];
    QListWidget* files_ = nullptr;
    QLineEdit* outputName_ = nullptr;
    QLabel* outputPath_ = nullptr;
};

}  // namespace

QWidget* makeRecordInputWindow(ui::App& app) { return new RecordInputWindow(app); }

}  // namespace tarvello
