#include "ui/pict.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "core/cards.h"
#include "ui/card_art.h"
#include "ui/portrait_art.h"
#include "ui/suit_art.h"

namespace tarvello::ui {

Pict::Pict(GameState& s) {
    if (s.strTimeText.empty()) s.strTimeText = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString();
}

template <typename Paint>
QPixmap Pict::cached(Kind kind, int index, QSize size, double dpr, Paint paint) {
    if (dpr <= 0) dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QSize logical = size.expandedTo(QSize(1, 1));
    const Key key{kind, index, logical.width(), logical.height(), static_cast<int>(std::lround(dpr * 100))};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.pixmap;
    }
    // Rounding to whole device pixels keeps the picture's logical size the
    // one asked for; the art is then fitted to exactly those pixels.
    const QSize device(std::max(1, static_cast<int>(std::lround(logical.width() * dpr))),
                       std::max(1, static_cast<int>(std::lround(logical.height() * dpr))));
    QPixmap pixmap(device);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        paint(p, QRectF(0, 0, device.width() / dpr, device.height() / dpr));
    }
    const qint64 bytes = qint64(device.width()) * device.height() * 4;
    cache_.emplace(key, Entry{pixmap, ++uses_, bytes});
    cacheBytes_ += bytes;
    trimCache();
    return pixmap;
}

void Pict::trimCache() {
    // A table resized by dragging asks for a new size at every step; only
    // the sizes in use stay. The least recently used pictures go first.
    while (cacheBytes_ > kCacheBudgetBytes && cache_.size() > 1) {
        auto oldest = cache_.begin();
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        cacheBytes_ -= oldest->second.bytes;
        cache_.erase(oldest);
    }
}

QPixmap Pict::card(int code, QSize size, double dpr) {
    if (code < 0 || code > kCardBack) return blank(size, dpr);
    return cached(Kind::Card, code, size, dpr, [code](QPainter& p, const QRectF& r) { paintCard(p, r, code); });
}

QPixmap Pict::blank(QSize size, double dpr) {
    return cached(Kind::Blank, 0, size, dpr, [](QPainter&, const QRectF&) {});
}

QPixmap Pict::suit(int suit, QSize size, double dpr) {
    if (!isTrump(suit)) return blank(size, dpr);
    return cached(Kind::Suit, suit, size, dpr, [suit](QPainter& p, const QRectF& r) { paintSuit(p, r, suit); });
}

QPixmap Pict::portrait(int index, QSize size, double dpr) {
    if (index < 0 || index >= kPortraitCount) return blank(size, dpr);
    return cached(Kind::Portrait, index, size, dpr,
                  [index](QPainter& p, const QRectF& r) { paintPortrait(p, r, index); });
}

QPixmap Pict::balloonPointer(QSize size, double dpr) {
    return cached(Kind::Pointer, 0, size, dpr, [](QPainter& p, const QRectF& r) { paintBalloonPointer(p, r); });
}

void Pict::paintCard(QPainter& p, const QRectF& r, int code) { ui::paintCard(p, r, code); }

void Pict::paintSuit(QPainter& p, const QRectF& r, int suit) {
    // A small margin keeps the antialiased edge inside the picture.
    const double m = std::min(r.width(), r.height()) * 0.04;
    const QRectF box = r.adjusted(m, m, -m, -m);
    if (suit == kNoTrump) paintNoTrumpMark(p, box);
    else if (suit >= 0 && suit <= 3) paintSuitMark(p, suit, box);
}

void Pict::paintPortrait(QPainter& p, const QRectF& r, int index) {
    if (index < 0 || index >= kPortraitCount) return;
    ui::paintPortrait(p, r, index / 3, static_cast<Expression>(index % 3));
}

void Pict::paintBalloonPointer(QPainter& p, const QRectF& r) {
    // The tail leaves the balloon's lower edge across most of the picture's
    // width and bends to a point just left of centre at the bottom.
    const double w = r.width(), h = r.height();
    QPainterPath tail;
    tail.moveTo(r.left() + w * 0.12, r.top());
    tail.lineTo(r.left() + w * 0.88, r.top());
    tail.cubicTo(r.left() + w * 0.62, r.top() + h * 0.35, r.left() + w * 0.48, r.top() + h * 0.7,
                 r.left() + w * 0.36, r.bottom());
    tail.cubicTo(r.left() + w * 0.36, r.top() + h * 0.6, r.left() + w * 0.3, r.top() + h * 0.3,
                 r.left() + w * 0.12, r.top());
    tail.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 255));
    p.drawPath(tail);
    p.restore();
}

}  // namespace tarvello::ui
