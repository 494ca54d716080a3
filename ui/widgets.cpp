/*
 * Colours widgets through their palettes, converts UTF-8 text, fits label text into a pixel width
 * and places labels in twips. setFittedText wraps fittedText with the label's own font and room.
 * ActivityWindow goes back to the menu when the window manager closes it.
 */
#include "ui/widgets.h"

#include <QCloseEvent>
#include <algorithm>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>

#include "ui/app.h"
#include "ui/twips.h"

namespace tarvello::ui {

void setBackground(QWidget* w, unsigned long bgr) {
    // Without auto-fill, the Window colour in the palette is not painted behind the widget.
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

QString fittedText(const QString& text, const QFontMetrics& metrics, int room) {
    if (metrics.horizontalAdvance(text) <= room) return text;
    // Matches only plain decimals with at least one digit after the point; exponents and thousands
    // separators fall through to eliding.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.([0-9]+)$"));
    const QRegularExpressionMatch m = decimal.match(text);
    if (m.hasMatch()) {
        const double value = text.toDouble();
        // Tries one decimal fewer each round. Example: "3.14159" where only four characters fit
        // gives "3.14". At zero places the whole number is returned even if it still overflows.
        for (int places = static_cast<int>(m.capturedLength(1)) - 1; places >= 0; --places) {
            const QString shorter = QString::number(value, 'f', places);
            if (metrics.horizontalAdvance(shorter) <= room || places == 0) return shorter;
        }
    }
    return metrics.elidedText(text, Qt::ElideRight, room);
}

QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, double x, double y, double w,
                    double h, double points, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font(points, bold));
    place(l, x, y, w, h);
    return l;
}

void setFittedText(QLabel* label, const QString& text, int room) {
    // A negative room means the label is measured: its contents width less the margin and any
    // positive indent on both sides.
    if (room < 0) room = label->contentsRect().width() - 2 * label->margin() - 2 * std::max(0, label->indent());
    const QString shown = fittedText(text, QFontMetrics(label->font()), std::max(0, room));
    label->setText(shown);
    // The full text becomes the tooltip only when the text shown differs from it.
    label->setToolTip(shown == text ? QString() : text);
}

void ActivityWindow::closeEvent(QCloseEvent* e) {
    // Only a spontaneous close, one coming from the window manager, returns to the menu; a close()
    // called by the program does not.
    if (e->spontaneous()) app_.showMenu();
    QWidget::closeEvent(e);
}

}  // namespace tarvello::ui
