/*
 * A fixed-size window where the user pastes a record's text form, sets the contract with buttons
 * and saves the result as a record file. Trump and Napoleon live in the app's shared GameState and
 * are cycled in place there. The adjutant choice is kept in the window, and the bid is read from
 * its box at save time. save hands the text, the contract and the shown path to
 * WriteRecordFromText. Only a written file returns to the menu; any other outcome leaves the
 * window open after its message.
 */
#include "records/txt_nph_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "core/cards.h"
#include "core/text_file.h"
#include "records/adjutant_choice.h"
#include "records/record_convert.h"
#include "records/text_to_record.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/pict.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace tarvello {

namespace {

// The second contract row sits one kRowPitch below kRowY, and the file row two pitches below it
// plus 120; kValueX and kRightX are the left edges of the value column and the right-hand column.
constexpr double kRowY = 4140, kRowH = 360, kRowPitch = 540, kValueX = 1260, kRightX = 3840;

class TextToRecordWindow : public ui::ActivityWindow {
public:
    explicit TextToRecordWindow(ui::App& app) : ui::ActivityWindow(app), s_(app.state()) {
        setObjectName(QStringLiteral("txt_nph"));
        ui::fixWindow(this, 8160, 6960, QStringLiteral("テキスト形式からナポレオン譜に変換"));
        // The menu has cleared the contract; anything else opens as club and A.
        if (s_.intSengenSuit < 0 || s_.intSengenSuit > 3) s_.intSengenSuit = kClub;
        // A seat outside 0..4 would index past kSeats in showContract; resetting it to seat 0 also
        // keeps the Napoleon button's cycle within the five seats.
        if (!isSeat(s_.intNapoleon)) s_.intNapoleon = 0;

        label(QStringLiteral("下のフォームに、テキスト形式のナポレオン譜を貼り付けてください。」"), 240, 120, 7680);
        recordText_ = new QPlainTextEdit(this);
        recordText_->setObjectName(QStringLiteral("Text1"));
        // A fixed-width face keeps the pasted columns lined up.
        QFont fixed = ui::font(10);
        fixed.setFamily(QStringLiteral("IPAGothic"));
        fixed.setStyleHint(QFont::Monospace);
        recordText_->setFont(fixed);
        // Without wrapping, each pasted trick line stays on one row, so its columns line up in the
        // fixed-width face.
        recordText_->setLineWrapMode(QPlainTextEdit::NoWrap);
        ui::place(recordText_, 240, 480, 7680, 3420);

        buildContract();

        const double fileY = kRowY + 2 * kRowPitch + 120;
        label(QStringLiteral("変換後のファイル名"), 240, fileY, 2040);
        fileName_ = new QLineEdit(QStringLiteral("*.npf"), this);
        fileName_->setObjectName(QStringLiteral("Text2"));
        ui::place(fileName_, 2280, fileY, 5640, kRowH);
        // Holds the full save path. save passes this label's text rather than the box's, so the
        // label must be kept in step with fileName_.
        savePath_ = label(QString(), 240, fileY + 450, 7680);
        savePath_->setObjectName(QStringLiteral("Label1"));
        savePath_->setFont(ui::font(8));
        QPalette grey = savePath_->palette();
        grey.setColor(QPalette::WindowText, ui::vbColor(0x00606060));
        savePath_->setPalette(grey);

        auto* saveButton = button("Command1", QStringLiteral("下の場所に保存する"), 4320, fileY + 1020, 2040);
        auto* cancel = button("Command2", QStringLiteral("キャンセル"), 6480, fileY + 1020, 1440);
        // Filled once before the textChanged connection, so the label is right from the start even
        // if the name is never edited.
        showPath();
        connect(fileName_, &QLineEdit::textChanged, this, [this] { showPath(); });
        connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
        connect(cancel, &QPushButton::clicked, this, [this] { leave(); });
    }


private:
    QLabel* label(const QString& text, double x, double y, double w) {
        auto* l = new QLabel(text, this);
        ui::place(l, x, y, w, kRowH);
        return l;
    }

    QPushButton* button(const char* name, const QString& text, double x, double y, double w) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        ui::place(b, x, y, w, 420);
        return b;
    }

    // A boxed, centred, white read-only field for the values that the 変更 buttons change and
    // showContract writes.
    QLabel* value(const char* name, double x, double y, double w) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(ui::font(10, true));
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        l->setPalette(p);
        ui::place(l, x, y, w, kRowH);
        return l;
    }

    // The contract in two rows: trump and bid, then Napoleon and adjutant.
    void buildContract() {
        const double second = kRowY + kRowPitch;
        label(QStringLiteral("切り札"), 240, kRowY, 1020);
        trumpPicture_ = new QLabel(this);
        trumpPicture_->setObjectName(QStringLiteral("Image1"));
        ui::place(trumpPicture_, kValueX, kRowY, kRowH, kRowH);
        auto* trump = button("Command5", QStringLiteral("変更"), kValueX + 540, kRowY - 30, 720);

        label(QStringLiteral("宣言枚数"), kRightX, kRowY, 1020);
        bid_ = new QLineEdit(QStringLiteral("13"), this);
        bid_->setObjectName(QStringLiteral("tSengenMaisu"));
        // Two characters match recordFromText, which reads only the first two and takes their
        // leading number.
        bid_->setMaxLength(2);
        bid_->setAlignment(Qt::AlignCenter);
        ui::place(bid_, kRightX + 1020, kRowY, 480, kRowH);
        label(QStringLiteral("枚"), kRightX + 1560, kRowY, 300);

        label(QStringLiteral("ナポレオン"), 240, second, 1020);
        napoleonSeat_ = value("Label5", kValueX, second, 420);
        auto* napoleon = button("Command3", QStringLiteral("変更"), kValueX + 540, second - 30, 720);

        label(QStringLiteral("副官"), kRightX, second, 1020);
        adjutantChoice_ = value("Label6", kRightX + 1020, second, 1500);
        auto* adjutant = button("Command4", QStringLiteral("変更"), kRightX + 2640, second - 30, 720);

        connect(trump, &QPushButton::clicked, this, [this] {
            // Cycles 0→1→2→3→0; the modulus leaves no no-trump choice in this window.
            s_.intSengenSuit = static_cast<int16_t>((s_.intSengenSuit + 1) % 4);
            showContract();
        });
        connect(napoleon, &QPushButton::clicked, this, [this] {
            // Seat 4 wraps to 0. The change is written to the shared state, so it outlasts the
            // window.
            s_.intNapoleon = static_cast<int16_t>((s_.intNapoleon + 1) % 5);
            showContract();
        });
        connect(adjutant, &QPushButton::clicked, this, [this] {
            // The choice is not kept in the state, so it starts at Mighty each time the window
            // opens.
            choice_ = nextAdjutantChoice(choice_, false);
            showContract();
        });
        // Called last, so every widget it writes already exists.
        showContract();
    }

    void showContract() {
        static const QString kSeats[5] = {"A", "B", "C", "D", "E"};
        // The picture is drawn to the label's current size, which ui::place set above.
        trumpPicture_->setPixmap(app_.pict().suit(s_.intSengenSuit, trumpPicture_->size()));
        napoleonSeat_->setText(kSeats[s_.intNapoleon]);
        adjutantChoice_->setText(adjutantChoiceText(choice_));
    }

    void showPath() { savePath_->setText(dataPath(fileName_->text())); }

    void save() {
        TextContract contract;
        contract.trump = s_.intSengenSuit;
        contract.bidText = bid_->text();
        contract.napoleon = s_.intNapoleon;
        contract.adjutant = choice_;
        // This window never replaces a file.
        const ConvertOutcome outcome = WriteRecordFromText(recordText_->toPlainText(), contract, savePath_->text(), false);
        // The message is shown for every outcome. Only Written leaves, so a refused text can be
        // corrected and saved again.
        ui::inform(this, outcome.message);
        if (outcome.result == ConvertResult::Written) leave();
    }

    // The menu is brought back before this window closes, on both save and cancel.
    void leave() {
        app_.showMenu();
        close();
    }

    // A reference to the app's state, so the trump and Napoleon set here remain there after the
    // window closes.
    GameState& s_;
    AdjutantChoice choice_ = AdjutantChoice::Mighty;
    QPlainTextEdit* recordText_ = nullptr;
    QLabel* trumpPicture_ = nullptr;
    QLineEdit* bid_ = nullptr;
    QLabel* napoleonSeat_ = nullptr;
    QLabel* adjutantChoice_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QLabel* savePath_ = nullptr;
};

}  // namespace

QWidget* makeTextToRecordWindow(ui::App& app) { return new TextToRecordWindow(app); }

}  // namespace tarvello
