#include "ui/pict.h"

#include <QTime>

namespace tarvello::ui {

Pict::Pict(GameState& s) {
    if (s.strTimeText.empty()) s.strTimeText = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString();
}

QPixmap Pict::card(int, QSize size) { return blank(size); }
QPixmap Pict::blank(QSize size) {
    QPixmap p(size);
    p.fill(Qt::transparent);
    return p;
}
QPixmap Pict::suit(int, QSize size) { return blank(size); }
QPixmap Pict::portrait(int, QSize size) { return blank(size); }
QPixmap Pict::balloonPointer(QSize size) { return blank(size); }

}  // namespace tarvello::ui
