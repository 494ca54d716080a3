/*
 * Shows the record of a game as a grid of ten tricks by five seats, with the kitty and discards
 * below it and a panel on the right. The constructor builds the grid and panel and names the file
 * from the stored time text. It then draws the cards from `s_.intFu`. In the replay phase it stops
 * after setting the trump picture. Otherwise `finishGame` copies the table's result, tallies the
 * game, updates the results file and closes the game window. The `GameState` is the app's own,
 * held by reference. `saved_` and `ending_` decide what a close from the window manager does. The
 * buttons save with `FuSave`, reset for the next game, or return to the menu.
 */
#include "records/record_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "core/cards.h"
#include "core/display.h"
#include "core/reset.h"
#include "core/series.h"
#include "core/text_file.h"
#include "records/npf_file.h"
#include "records/record_convert.h"
#include "settings/results.h"
#include "settings/series_results_window.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/pict.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace tarvello {

namespace {

using namespace ui::colour;

constexpr unsigned long kWinnerBack = 0x00C0C0FF;

// The card grid, in twips: a heading column, then one column per seat.
constexpr double kHeadX = 120, kHeadW = 660;
// Columns sit 900 twips apart and cells are 840 wide, so a 60-twip gap separates neighbours;
// `columnX(4)` is 840 + 3600 = 4440.
constexpr double kGridX = 840, kColumnPitch = 900, kCellW = 840;
constexpr double kNamesY = 720, kRolesY = 1020, kTricksY = 1380, kRowPitch = 285, kCellH = 270;
// The last trick row (t = 9) starts at 1380 + 2565 = 3945 and ends at 4215. So the kitty starts at
// 4335, 120 below it, and the discards start at 4650.
constexpr double kKittyY = kTricksY + 10 * kRowPitch + 105;
constexpr double kDiscardY = kKittyY + 315;
// The panel on the right: contract, saving and the two ways on.
constexpr double kPanelX = 5520, kPanelW = 1800;

double columnX(int seat) { return kGridX + kColumnPitch * seat; }

// Falls back to `characterName(seat)` when the table view has no name for the seat.
QString seatName(const GameState& s, int seat) {
    const std::string& shown = s.view.seat[seat].name;
    return QString::fromStdString(shown.empty() ? std::string(characterName(seat)) : shown);
}

class RecordWindow : public QWidget {
public:
    // `buildGrid` and `buildPanel` must run before anything below, which writes into the labels
    // they create.
    explicit RecordWindow(ui::App& app) : app_(app), s_(app.state()) {
        setObjectName(QStringLiteral("Napoleonfu"));
        ui::fixWindow(this, 7440, 5100, QStringLiteral("ナポレオン譜"));
        // Runs before the widgets are placed, so that every later `ui::size` and `ui::place` uses
        // the scale set by `fitScaleTo`. The fixed size is computed again because `fixWindow` used
        // the earlier scale.
        if (s_.intPhase != Phase::Replay && seriesEndsWithThisGame(s_)) {
            ui::fitScaleTo(kSeriesEndPairWidth, kSeriesEndPairHeight);
            setFixedSize(ui::size(7440, 5100));
        }
        buildGrid();
        buildPanel();

        const bool replay = s_.intPhase == Phase::Replay;
        if (replay) hideForReplay();

        // The picture store captures the time of day when it first loads.
        if (s_.strTimeText.empty()) app_.pict();
        const std::string& time = s_.strTimeText;
        // The default name is two `timeLabel` parts of the stored time joined by "_", plus the
        // ".npf" extension.
        fileName_->setText(QString::fromStdString(timeLabel(time, 2) + "_" + timeLabel(time, 3)) +
                        QStringLiteral(".npf"));
        // The `textChanged` connection made in `buildPanel` already fires for the `setText` above.
        // This call shows the path even if that signal does not fire.
        showPath();
        // Both modes draw the grid from `s_.intFu`, the loaded or just-played record.
        FuHyoji();
        // In a replay the trump comes from the record's `intSengenSuit`, and `finishGame` is
        // skipped, so no tallies, results file or window changes happen.
        if (replay) {
            setTrumpPicture(s_.intSengenSuit);
            return;
        }
        finishGame();
    }

protected:
    // Closed from the window manager: beside a replay the window only goes;
    // after a game it is "ゲーム終了", asked first while the record is unsaved.
    void closeEvent(QCloseEvent* e) override {
        // Closes started by code (`close()` in `nextGame`, `endPlay` or elsewhere) pass straight
        // through. So does a close once `ending_` is set, so `leaveForMenu` is never run twice.
        if (!e->spontaneous() || s_.intPhase == Phase::Replay || ending_) {
            QWidget::closeEvent(e);
            return;
        }
        // The question is asked only while no save has succeeded; answering no keeps the window
        // open.
        if (!saved_ && !ui::ask(this, QStringLiteral("譜を保存せずに終了しますか？"))) {
            e->ignore();
            return;
        }
        leaveForMenu();
        QWidget::closeEvent(e);
    }

private:
    // Cells are indexed t*5 + seat for the ten tricks (0..49), 50..52 for the kitty and 53..55 for
    // the discards, which fills the 56 slots of `cell_`, `suit_` and `rank_`.
    void buildGrid() {
        for (int seat = 0; seat <= 4; ++seat) {
            QLabel* name = ui::placedLabel(this, QStringLiteral("lName%1").arg(seat), QString(), columnX(seat), kNamesY,
                                 kCellW, kCellH);
            name->setAlignment(Qt::AlignCenter);
            ui::setFittedText(name, seatName(s_, seat));

            // Within each 840-wide column, the role box spans 60..360 and the count box 420..780.
            role_[seat] = ui::placedLabel(this, QStringLiteral("lYakusyoku%1").arg(seat), QString(), columnX(seat) + 60, kRolesY,
                                300, kCellH, 9, true);
            role_[seat]->setAlignment(Qt::AlignCenter);
            role_[seat]->setFrameStyle(QFrame::Box | QFrame::Plain);
            count_[seat] = ui::placedLabel(this, QStringLiteral("lYakufuda%1").arg(seat), QString(), columnX(seat) + 420, kRolesY,
                                 360, kCellH);
            count_[seat]->setAlignment(Qt::AlignCenter);
            count_[seat]->setFrameStyle(QFrame::Box | QFrame::Plain);
            ui::setBackground(count_[seat], kWhite);
        }
        roleHeading_ = ui::placedLabel(this, QStringLiteral("lRoleHeading"), QStringLiteral("役／役札"), kHeadX, kRolesY, kHeadW, kCellH, 8);
        // Row captions count from one: row t = 0 reads "1巡" and row 9 reads "10巡".
        for (int t = 0; t <= 9; ++t) {
            ui::placedLabel(this, QStringLiteral("lTurn%1").arg(t), QStringLiteral("%1巡").arg(t + 1), kHeadX,
                  kTricksY + kRowPitch * t, kHeadW, kCellH);
            for (int seat = 0; seat <= 4; ++seat) makeCell(t * 5 + seat, columnX(seat), kTricksY + kRowPitch * t);
        }
        ui::placedLabel(this, QStringLiteral("lYamafudaHeading"), QStringLiteral("山札"), kHeadX, kKittyY, kHeadW, kCellH);
        ui::placedLabel(this, QStringLiteral("lSutefudaHeading"), QStringLiteral("捨札"), kHeadX, kDiscardY, kHeadW, kCellH);
        // Kitty and discard cells take only the first three columns.
        for (int k = 0; k < 3; ++k) {
            makeCell(50 + k, columnX(k), kKittyY);
            makeCell(53 + k, columnX(k), kDiscardY);
        }
    }

    // The suit picture and rank label are children of the cell, so their rectangles are relative
    // to it. The suit sits at 45,30 (210 square), and the rank spans 300..780 at full cell height.
    void makeCell(int index, double x, double y) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("cell%1").arg(index));
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        ui::setBackground(cell, kWhite);
        ui::place(cell, x, y, kCellW, kCellH);
        cell_[index] = cell;
        suit_[index] = new QLabel(cell);
        suit_[index]->setObjectName(QStringLiteral("iSuit%1").arg(index));
        suit_[index]->setGeometry(ui::rect(45, 30, 210, 210));
        rank_[index] = new QLabel(cell);
        rank_[index]->setObjectName(QStringLiteral("lSuji%1").arg(index));
        rank_[index]->setFont(ui::font(10, true));
        rank_[index]->setAlignment(Qt::AlignCenter);
        rank_[index]->setGeometry(ui::rect(300, 0, 480, kCellH));
    }

    void buildPanel() {
        // The result line runs from 120 to 5280, ending before the panel at 5520.
        result_ = ui::placedLabel(this, QStringLiteral("Label3"), QString(), kHeadX, 120, 5160, 480, 14, true);
        result_->setAlignment(Qt::AlignCenter);
        ui::setTextColour(result_, kRed);

        trump_ = new QLabel(this);
        trump_->setObjectName(QStringLiteral("iKirifuda"));
        ui::place(trump_, kPanelX, 150, 360, 360);
        bid_ = ui::placedLabel(this, QStringLiteral("lSengenMaisu"), QString(), kPanelX + 480, 180, kPanelW - 480, 300, 12, true);
        adjutantHeading_ = ui::placedLabel(this, QStringLiteral("lFukukanHeading"), QStringLiteral("副官："), kPanelX, 630, 600, 300);
        adjutant_ = ui::placedLabel(this, QStringLiteral("lFukukan"), QString(), kPanelX + 600, 630, kPanelW - 600, 300, 9, true);

        saveHint_ = ui::placedLabel(this, QStringLiteral("Label5"), QStringLiteral("ファイル名を入力して譜を保存する事ができます。"), kPanelX, 1080,
                        kPanelW, 720, 8);
        saveHint_->setWordWrap(true);
        fileNameCaption_ = ui::placedLabel(this, QStringLiteral("Label6"), QStringLiteral("ファイル名："), kPanelX, 1860, kPanelW, 270);
        fileName_ = new QLineEdit(this);
        fileName_->setObjectName(QStringLiteral("Text1"));
        ui::place(fileName_, kPanelX, 2160, kPanelW, 330);
        savePath_ = ui::placedLabel(this, QStringLiteral("Label4"), QString(), kPanelX, 2550, kPanelW, 840, 8);
        savePath_->setWordWrap(true);
        savePath_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::setTextColour(savePath_, kGrey);
        // Holds the results file path set by `finishGame`. It has zero size and stays hidden.
        resultsPath_ = ui::placedLabel(this, QStringLiteral("Label7"), QString(), 0, 0, 0, 0);
        resultsPath_->hide();

        save_ = button("Command1", QStringLiteral("保存する"), 3450);
        next_ = button("Command2", QStringLiteral("次の試合"), 4020);
        end_ = button("Command3", QStringLiteral("ゲーム終了"), 4500);
        // `save` reads the path from `savePath_`, so it always writes to the path last shown here.
        connect(fileName_, &QLineEdit::textChanged, this, [this] { showPath(); });
        connect(save_, &QPushButton::clicked, this, [this] { save(); });
        connect(next_, &QPushButton::clicked, this, [this] { nextGame(); });
        connect(end_, &QPushButton::clicked, this, [this] { endPlay(); });
    }

    // All panel buttons share the panel's x and width; only the y differs.
    QPushButton* button(const char* name, const QString& text, double y) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        ui::place(b, kPanelX, y, kPanelW, 420);
        return b;
    }

    void hideForReplay() {
        for (int seat = 0; seat <= 4; ++seat) {
            role_[seat]->hide();
            count_[seat]->hide();
        }
        for (QWidget* w : std::initializer_list<QWidget*>{roleHeading_, result_, savePath_, saveHint_, fileNameCaption_, fileName_, save_,
                                                           next_, end_, adjutantHeading_, adjutant_, bid_})
            w->hide();
        // Without the panel the window is just the grid, the trump above it.
        ui::place(trump_, kHeadX, 150, 360, 360);
        // The width is 840 + 3600 + 840 + 120 = 5400 twips: the grid with a right margin equal to
        // the left one.
        setFixedSize(ui::size(kGridX + kColumnPitch * 4 + kCellW + kHeadX, 5100));
    }

    // The path the record will be written to, as the name box reads now.
    void showPath() { savePath_->setText(dataPath(fileName_->text())); }

    // Narrows the code to `int16_t` and reduces it with `plainCard`. A Joker shows a blank picture
    // and "Jo". A suited card shows its suit picture and rank text, red for diamonds and hearts.
    // Any other value shows a blank picture and no text.
    void showCard(int index, int code) {
        const QSize size = ui::size(210, 210);
        const int card = plainCard(static_cast<int16_t>(code));
        if (card == kJoker) {
            suit_[index]->setPixmap(app_.pict().blank(size));
            rank_[index]->setText(QStringLiteral("Jo"));
        } else if (isSuited(static_cast<Card>(card))) {
            suit_[index]->setPixmap(app_.pict().suit(suitOf(static_cast<Card>(card)), size));
            rank_[index]->setText(ui::qtext(rankText(rankOf(static_cast<Card>(card)))));
            const int suit = suitOf(static_cast<Card>(card));
            ui::setTextColour(rank_[index], suit == kDiamond || suit == kHeart ? kRankRed : kBlack);
        } else {
            suit_[index]->setPixmap(app_.pict().blank(size));
            rank_[index]->setText(QString());
        }
    }

    // Each trick's winning cell takes `kWinnerBack`, chosen from `intTurnWinner[t]`; every other
    // cell is white.
    void FuHyoji() {
        for (int t = 0; t <= 9; ++t) {
            for (int seat = 0; seat <= 4; ++seat) {
                showCard(t * 5 + seat, s_.intFu[t][seat]);
                ui::setBackground(cell_[t * 5 + seat], s_.intTurnWinner[t] == seat ? kWinnerBack : kWhite);
            }
        }
        // A record without the kitty shows "-" in its cells, while the discards are always drawn.
        const bool kittyKnown = FuHasYamafuda(s_);
        for (int k = 0; k < 3; ++k) {
            if (kittyKnown) {
                showCard(50 + k, s_.intFu[kFuKitty][k]);
            } else {
                suit_[50 + k]->setPixmap(app_.pict().blank(ui::size(210, 210)));
                rank_[50 + k]->setText(QStringLiteral("-"));
            }
            showCard(53 + k, s_.intFu[kFuDiscards][k]);
        }
    }

    void setTrumpPicture(int mark) {
        const QSize size = ui::size(360, 360);
        // A mark that `isTrump` rejects shows a blank picture instead of a suit.
        const bool known = isTrump(mark);
        trump_->setPixmap(known ? app_.pict().suit(mark, size) : app_.pict().blank(size));
    }

    // What the end of a real game does, in this order: everything after the
    // copy reads the copied marks.
    void finishGame() {
        // Reads `s_.view`, the game table's view, which the game window still holds at this point.
        const TableView& v = s_.view;
        result_->setText(QString::fromStdString(v.centreMessage));
        for (int seat = 0; seat <= 4; ++seat) {
            role_[seat]->setText(QString::fromStdString(v.seat[seat].role));
            ui::setBackground(role_[seat], v.seat[seat].roleCyan ? kCyan : kWhite);
            count_[seat]->setText(QString::number(v.maisu[seat]));
        }
        setTrumpPicture(v.trumpMark);
        bid_->setText(QString::fromStdString(v.bidCount));
        adjutant_->setText(QString::fromStdString(v.adjutant));

        // Tallies the game into the series before the results file is updated.
        SupportTally(s_);

        const QString results = dataPath(QString::fromLatin1(kSeisekiFile));
        resultsPath_->setText(results);
        // The results file is updated only when a player seat is set (`intPlayerSeat` is not
        // `kNoSeat`).
        if (s_.intPlayerSeat != kNoSeat) noteResultsUpdate(app_, this, GameEndUpdate(s_, results), results);

        // On the series' last game, "次の試合" is disabled and the series results window is opened and
        // placed beside this one.
        if (seriesEndsWithThisGame(s_)) {
            next_->setEnabled(false);
            if (QWidget* results = app_.open(ui::WindowId::SeriesResults)) ui::placeSideBySide(results, this);
        }
        // The game window is closed only after its view has been copied above.
        if (QWidget* game = app_.find(ui::WindowId::Game)) game->close();
        // This comes after `seriesEndsWithThisGame`, so that check sees the count as it was during
        // this game.
        addCounter(s_.intGameCount, 1);
    }

    // Both an unusable path and a failed write give the same error message. Declining to overwrite
    // returns silently. `saved_` is set only after `FuSave` succeeds.
    void save() {
        const QString path = savePath_->text();
        // An empty or impossible name would name the folder itself.
        if (!isUsableFilePath(path)) {
            ui::inform(this, QStringLiteral("ファイルエラーです(×_×)"));
            return;
        }
        if (QFileInfo::exists(path) && !ui::askOverwrite(this, path)) return;
        if (!FuSave(s_, path)) {
            ui::inform(this, QStringLiteral("ファイルエラーです(×_×)"));
            return;
        }
        saved_ = true;
        ui::inform(this, QStringLiteral("保存しました。"));
    }

    // `NextGameReset` runs before the game window opens, so the new game starts from the reset
    // state. `ending_` is set first so a later close cannot run `leaveForMenu`.
    void nextGame() {
        ending_ = true;
        NextGameReset(s_);
        app_.open(ui::WindowId::Game);
        close();
    }

    void endPlay() {
        leaveForMenu();
        close();
    }

    // Shared by "ゲーム終了" and a close from the window manager. It shows the menu, then closes the
    // series results and game windows if they are open.
    void leaveForMenu() {
        ending_ = true;
        app_.showMenu();
        if (QWidget* results = app_.find(ui::WindowId::SeriesResults)) results->close();
        if (QWidget* game = app_.find(ui::WindowId::Game)) game->close();
    }

    ui::App& app_;
    GameState& s_;
    bool saved_ = false;
    bool ending_ = false;
    // 50 trick cells plus three kitty and three discard cells.
    QLabel* cell_[56] = {};
    QLabel* suit_[56] = {};
    QLabel* rank_[56] = {};
    QLabel* role_[5] = {};
    QLabel* count_[5] = {};
    QLabel* roleHeading_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* trump_ = nullptr;
    QLabel* bid_ = nullptr;
    QLabel* adjutantHeading_ = nullptr;
    QLabel* adjutant_ = nullptr;
    QLabel* savePath_ = nullptr;
    QLabel* saveHint_ = nullptr;
    QLabel* fileNameCaption_ = nullptr;
    QLabel* resultsPath_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* end_ = nullptr;
};

}  // namespace

// Returns a new window built from the app's current state.
QWidget* makeRecordWindow(ui::App& app) { return new RecordWindow(app); }

}  // namespace tarvello
