#pragma once
// Message boxes go through one seam so that tests can answer them.
#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace tarvello::ui {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // An OK box.
    virtual void inform(QWidget* parent, const QString& text);
    // A Yes/No box with a question icon; true for Yes.
    virtual bool ask(QWidget* parent, const QString& text);
};

// Boxes that show nothing and answer Yes to every question, for the tools
// that drive the windows unattended.
class QuietMessageBoxes final : public MessageBoxes {
public:
    void inform(QWidget*, const QString&) override {}
    bool ask(QWidget*, const QString&) override { return true; }
};

MessageBoxes& messageBoxes();
// Installs another implementation (tests); nullptr restores the real boxes.
void setMessageBoxes(MessageBoxes* boxes);

inline void inform(QWidget* parent, const QString& text) { messageBoxes().inform(parent, text); }
inline bool ask(QWidget* parent, const QString& text) { return messageBoxes().ask(parent, text); }

// The box the real implementation shows: in the type of the window it
// belongs to, scaled with it, and wide enough to show its title whole.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, bool question);

// Loads Qt's own Japanese translation (the standard buttons' はい, いいえ),
// once; false when it is not installed.
bool loadQtTranslation();

// "<path>というファイルは既に存在します。上書きしますか？"
bool askOverwrite(QWidget* parent, const QString& path);

}  // namespace tarvello::ui
