#include "ui/widgets.h"

#include <QCloseEvent>
#include <QPalette>

#include "ui/app.h"
#include "ui/twips.h"

namespace tarvello::ui {

void setBackground(QWidget* w, unsigned long bgr) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColor(bgr));
    w->setPalette(p);
}

void setTextColour(QWidget* w, unsigned long bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, vbColor(bgr));
    w->setPalette(p);
}

QString qtext(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void ActivityWindow::closeEvent(QCloseEvent* e) {
    if (e->spontaneous()) app_.showMenu();
    QWidget::closeEvent(e);
}

}  // namespace tarvello::ui
