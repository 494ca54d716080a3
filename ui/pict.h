#pragma once
// The picture store: card faces, the back, suit marks, the characters'
// portraits and the balloon pointer, all drawn here in vector form and
// cached as pixmaps per size. Created once per run; creating it captures the
// time of day the deal mixes in.
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <map>
#include <tuple>

#include "core/game_state.h"

class QPainter;

namespace tarvello::ui {

class Pict {
public:
    // Stores the current time of day ("21:07:45") in s.strTimeText unless
    // it already holds one.
    explicit Pict(GameState& s);

    // Sizes are in device-independent pixels; a pixmap is rendered at
    // size × dpr device pixels and carries that ratio. A dpr of 0 takes the
    // application's. The same arguments return the same (shared) pixmap
    // while it is among those used lately (a few screens' worth).

    // 0..52 the faces, 53 the back; any other code gives the blank.
    QPixmap card(int code, QSize size, double dpr = 0);
    // A fully transparent picture: an empty hand slot.
    QPixmap blank(QSize size, double dpr = 0);
    // 0..3 the suits, 5 the no-trump mark; any other value gives the blank.
    QPixmap suit(int suit, QSize size, double dpr = 0);
    // 3 * seat + expression (0 neutral, 1 pleased, 2 dismayed), 0..14.
    QPixmap portrait(int index, QSize size, double dpr = 0);
    // The little tail under a speech balloon, pointing down at the portrait.
    QPixmap balloonPointer(QSize size, double dpr = 0);

    // The same pictures painted straight into a rectangle, for windows that
    // draw a whole scene themselves.
    static void paintCard(QPainter& p, const QRectF& r, int code);
    static void paintSuit(QPainter& p, const QRectF& r, int suit);
    static void paintPortrait(QPainter& p, const QRectF& r, int index);
    static void paintBalloonPointer(QPainter& p, const QRectF& r);

    static constexpr int kPortraitCount = 15;

    // What the cached pictures take, in bytes; bounded, however many sizes
    // were asked for.
    qint64 cachedBytes() const { return cacheBytes_; }
    static constexpr qint64 kCacheBudgetBytes = qint64(8) << 20;

private:
    enum class Kind { Blank, Card, Suit, Portrait, Pointer };
    using Key = std::tuple<Kind, int, int, int, int>;
    struct Entry {
        QPixmap pixmap;
        quint64 lastUse;
        qint64 bytes;
    };
    template <typename Paint>
    QPixmap cached(Kind kind, int index, QSize size, double dpr, Paint paint);
    void trimCache();

    std::map<Key, Entry> cache_;
    quint64 uses_ = 0;
    qint64 cacheBytes_ = 0;
};

}  // namespace tarvello::ui
