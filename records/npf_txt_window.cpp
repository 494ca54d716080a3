/*
 * Shows a small window that writes the game's record as the text form or as an HTML page. The
 * record is taken once, when the window opens. Editing the name box keeps a hidden label filled
 * with the full path from dataPath. Both convert buttons pass that path to WriteRecordForm, which
 * puts any overwrite question through ui::ask. A written file or cancel goes back to the menu and
 * closes the window. A declined overwrite keeps it open, and a refusal or failure only shows the
 * message.
 */
#include "records/npf_txt_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "core/text_file.h"
#include "records/npf_file.h"
#include "records/record_convert.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace tarvello {

namespace {

class RecordToTextWindow : public ui::ActivityWindow {
public:
    // record_ is a value copied from the state here, so changes the game makes while the window is
    // open do not reach the written file.
    explicit RecordToTextWindow(ui::App& app) : ui::ActivityWindow(app), record_(recordOf(app.state())) {
        setObjectName(QStringLiteral("npf_txt"));
        ui::fixWindow(this, 5160, 2100, QStringLiteral("*.npfからテキスト形式に変換"));

        auto* prompt = new QLabel(QStringLiteral("出力ファイル名を入力してください"), this);
        prompt->setObjectName(QStringLiteral("Label2"));
        ui::place(prompt, 240, 240, 4680, 330);
        fileName_ = new QLineEdit(QStringLiteral("*.txt"), this);
        fileName_->setObjectName(QStringLiteral("Text1"));
        ui::place(fileName_, 240, 660, 4680, 360);
        // The full path is kept out of sight, as the name box is all the
        // player needs to see.
        savePath_ = new QLabel(this);
        savePath_->setObjectName(QStringLiteral("Label1"));
        savePath_->hide();

        auto* toText = button("Command1", QStringLiteral(".txt変換"), 240);
        auto* toHtml = button("Command3", QStringLiteral(".htm変換"), 1860);
        auto* cancel = button("Command2", QStringLiteral("キャンセル"), 3480);
        // Fills the hidden path before any edit, so a button pressed at once sees dataPath of
        // "*.txt", which isUsableFilePath rejects as a pattern.
        showPath();
        connect(fileName_, &QLineEdit::textChanged, this, [this] { showPath(); });
        connect(toText, &QPushButton::clicked, this, [this] { write(TextForm::Text); });
        connect(toHtml, &QPushButton::clicked, this, [this] { write(TextForm::Html); });
        connect(cancel, &QPushButton::clicked, this, [this] { leave(); });
    }


private:
    QPushButton* button(const char* name, const QString& text, double x) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        ui::place(b, x, 1320, 1440, 480);
        return b;
    }

    // write reads the path from this label, not from the name box, so the label must follow every
    // change of the text.
    void showPath() { savePath_->setText(dataPath(fileName_->text())); }

    void write(TextForm form) {
        const ConvertOutcome outcome = WriteRecordForm(record_, form, savePath_->text(),
                                                       [this](const QString& question) { return ui::ask(this, question); });
        switch (outcome.result) {
        case ConvertResult::Written:
            ui::inform(this, outcome.message);
            leave();
            return;
        // The player would not replace the existing file; nothing was written, and the window
        // stays open for another name.
        case ConvertResult::Declined: return;
        case ConvertResult::Refused:
        // Refused and Failed both leave the window open after showing why, so the player can
        // change the name and try again.
        case ConvertResult::Failed: ui::inform(this, outcome.message); return;
        }
    }

    void leave() {
        app_.showMenu();
        close();
    }

    // The record the chooser loaded, as it was when the window opened.
    const NpfRecord record_;
    QLineEdit* fileName_ = nullptr;
    QLabel* savePath_ = nullptr;
};

}  // namespace

QWidget* makeRecordToTextWindow(ui::App& app) { return new RecordToTextWindow(app); }

}  // namespace tarvello
