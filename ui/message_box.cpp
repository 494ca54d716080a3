/*
 * Builds the real message boxes and sends every inform and ask through one replaceable
 * implementation. makeMessageBox makes a QMessageBox titled with the application's display name,
 * sets its font under the parent window's scale and widens it so the title fits; inform and ask
 * run that box modally. setMessageBoxes swaps what messageBoxes returns, and nullptr goes back to
 * the built-in one. loadQtTranslation installs Qt's Japanese strings once, for the standard
 * buttons.
 */
#include "ui/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTranslator>

#include "ui/twips.h"

namespace tarvello::ui {

namespace {
MessageBoxes g_real;
// Never null: setMessageBoxes maps nullptr back to g_real.
MessageBoxes* g_current = &g_real;

QString title() { return QApplication::applicationDisplayName(); }
}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, bool question) {
    auto box = std::make_unique<QMessageBox>(question ? QMessageBox::Question : QMessageBox::Information, title(),
                                             text,
                                             question ? QMessageBox::Yes | QMessageBox::No
                                                      : QMessageBox::StandardButtons(QMessageBox::Ok),
                                             parent);
    // Pressing Enter on a question answers No.
    if (question) box->setDefaultButton(QMessageBox::No);
    {
        // The 9-point font is taken while a scope holding the parent's window scale is alive, so
        // the box's text is sized like its window's.
        const ScaleScope scope(windowScale(parent));
        box->setFont(font(9));
    }
    // Window managers cut the caption of a narrow box ("Tar…llo"): room for
    // the title and the title bar's buttons.
    const QFontMetrics metrics(box->font());
    // Example: a title 80 px wide with a line height of 15 gives 80 + 6 × 15 = 170 px.
    const int titleRoom = metrics.horizontalAdvance(box->windowTitle()) + 6 * metrics.height();
    // A zero-height spacer across the new bottom row sets only a minimum width; a layout that is
    // not a grid is left as it is.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                      1, grid->columnCount());
    return box;
}

void MessageBoxes::inform(QWidget* parent, const QString& text) { makeMessageBox(parent, text, false)->exec(); }

bool MessageBoxes::ask(QWidget* parent, const QString& text) {
    // Any result other than Yes gives false.
    return makeMessageBox(parent, text, true)->exec() == QMessageBox::Yes;
}

bool loadQtTranslation() {
    // Once a load succeeds the translator stays installed and is never deleted, and later calls
    // return true at once; a failed load leaves this null, so the next call tries again.
    static QTranslator* installed = nullptr;
    if (installed) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The unique_ptr deletes the translator when loading fails; release only follows a success.
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    return true;
}

MessageBoxes& messageBoxes() { return *g_current; }
void setMessageBoxes(MessageBoxes* boxes) { g_current = boxes ? boxes : &g_real; }

bool askOverwrite(QWidget* parent, const QString& path) {
    return ask(parent, path + QStringLiteral("というファイルは既に存在します。上書きしますか？"));
}

}  // namespace tarvello::ui
