#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace tarvello::ui {

namespace {
MessageBoxes g_real;
MessageBoxes* g_current = &g_real;

QString title() { return QApplication::applicationDisplayName(); }
}  // namespace

void MessageBoxes::inform(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, title(), text, QMessageBox::Ok);
}

bool MessageBoxes::ask(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, title(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

MessageBoxes& messageBoxes() { return *g_current; }
void setMessageBoxes(MessageBoxes* boxes) { g_current = boxes ? boxes : &g_real; }

bool askOverwrite(QWidget* parent, const QString& path) {
    return ask(parent, path + QStringLiteral("というファイルは既に存在します。上書きしますか？"));
}

}  // namespace tarvello::ui
