/*
 * Builds the four suit outlines as vector paths in the unit square and caches them once, in the
 * order club, diamond, heart, spade. The other functions place an outline in a rectangle, choose
 * its ink (suits 1 and 2 are red) and paint it with a diagonal gradient. The club and the spade
 * are unions of several parts with a shared stem. The no-trump emblem stacks a gold disc and a
 * navy disc and puts a vector "NT" on them through textPathIn, which fits any text to a box.
 */
#include "ui/suit_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>

namespace tarvello::ui {

namespace {

// Starts at the bottom point and runs up one side and down the other, so the two lobes meet in a
// notch at (0.5, 0.22); the outline is mirror-symmetric about x = 0.5.
QPainterPath heart() {
    QPainterPath h;
    h.moveTo(0.5, 0.96);
    h.cubicTo(0.36, 0.80, 0.02, 0.60, 0.02, 0.33);
    h.cubicTo(0.02, 0.14, 0.15, 0.04, 0.28, 0.04);
    h.cubicTo(0.39, 0.04, 0.47, 0.11, 0.5, 0.22);
    h.cubicTo(0.53, 0.11, 0.61, 0.04, 0.72, 0.04);
    h.cubicTo(0.85, 0.04, 0.98, 0.14, 0.98, 0.33);
    h.cubicTo(0.98, 0.60, 0.64, 0.80, 0.5, 0.96);
    h.closeSubpath();
    return h;
}

// The quadratic control points sit inside the straight line between the corners, so the sides bow
// inwards; the points reach 0.02 and 0.98 vertically but only 0.14 and 0.86 sideways.
QPainterPath diamond() {
    QPainterPath d;
    d.moveTo(0.5, 0.02);
    d.quadTo(0.66, 0.28, 0.86, 0.5);
    d.quadTo(0.66, 0.72, 0.5, 0.98);
    d.quadTo(0.34, 0.72, 0.14, 0.5);
    d.quadTo(0.34, 0.28, 0.5, 0.02);
    d.closeSubpath();
    return d;
}

// The flared foot shared by the club and the spade.
QPainterPath stem(double top) {
    // `top` is where the neck begins, and it lies inside the shape above (0.62 for the spade, 0.55
    // for the club), so the union overlaps and leaves no seam; the foot spans x 0.29 to 0.71 along
    // y = 0.98.
    QPainterPath s;
    s.moveTo(0.465, top);
    s.cubicTo(0.46, 0.80, 0.40, 0.92, 0.29, 0.98);
    s.lineTo(0.71, 0.98);
    s.cubicTo(0.60, 0.92, 0.54, 0.80, 0.535, top);
    s.closeSubpath();
    return s;
}

// Scaling by 1000 and then by 0.001 brings a path back to unit coordinates; the pair only brackets
// the united() calls.
QPainterPath large(const QPainterPath& unit) { return QTransform::fromScale(1000, 1000).map(unit); }
QPainterPath small(const QPainterPath& big) { return QTransform::fromScale(0.001, 0.001).map(big); }

// An inverted heart whose lower lobes meet at (0.5, 0.70), above the stem's top of 0.62, so the
// stem starts inside the body.
QPainterPath spade() {
    QPainterPath b;
    b.moveTo(0.5, 0.02);
    b.cubicTo(0.64, 0.22, 0.98, 0.38, 0.98, 0.60);
    b.cubicTo(0.98, 0.76, 0.86, 0.84, 0.73, 0.84);
    b.cubicTo(0.63, 0.84, 0.55, 0.79, 0.5, 0.70);
    b.cubicTo(0.45, 0.79, 0.37, 0.84, 0.27, 0.84);
    b.cubicTo(0.14, 0.84, 0.02, 0.76, 0.02, 0.60);
    b.cubicTo(0.02, 0.38, 0.36, 0.22, 0.5, 0.02);
    b.closeSubpath();
    return small(large(b).united(large(stem(0.62))));
}

QPainterPath club() {
    QPainterPath c;
    // With winding fill, the overlapping circles count as inside rather than cancelling where they
    // cross.
    c.setFillRule(Qt::WindingFill);
    const double r = 0.225;
    c.addEllipse(QPointF(0.5, 0.25), r, r);
    c.addEllipse(QPointF(0.255, 0.585), r, r);
    c.addEllipse(QPointF(0.745, 0.585), r, r);
    // The small centre disc fills the gap left between the three lobes of radius 0.225.
    c.addEllipse(QPointF(0.5, 0.52), 0.12, 0.12);
    return small(large(c).united(large(stem(0.55))));
}

}  // namespace

QPainterPath suitShape(int suit) {
    // Qt flattens curves to straight segments when it unites paths, with a
    // tolerance fixed in path units; the shapes are therefore united at a
    // thousand times their size and only then brought to the unit square.
    static const QPainterPath shapes[4] = {club(), diamond(), heart(), spade()};
    // The table is built on the first call only. An out-of-range suit is clamped, so -1 draws a
    // club and 5 draws a spade.
    return shapes[std::clamp(suit, 0, 3)];
}

QPainterPath suitShapeIn(int suit, const QRectF& box) {
    // The square's side is the shorter edge: a 40×20 box gives a 20×20 square centred in it, and
    // the unit point (1,1) lands at its lower-right corner.
    const double side = std::min(box.width(), box.height());
    QTransform t;
    t.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    t.scale(side, side);
    return t.map(suitShape(suit));
}

bool isRedSuit(int suit) { return suit == 1 || suit == 2; }

QColor suitInk(int suit) { return isRedSuit(suit) ? QColor(206, 17, 38) : QColor(24, 24, 30); }

void paintSuitMark(QPainter& p, int suit, const QRectF& box) {
    const QPainterPath shape = suitShapeIn(suit, box);
    const QRectF b = shape.boundingRect();
    const QColor ink = suitInk(suit);
    QLinearGradient g(b.topLeft(), b.bottomRight());
    // The black ink is lightened far more (260 against 135) because a near-black colour barely
    // changes at a small factor.
    g.setColorAt(0.0, ink.lighter(isRedSuit(suit) ? 135 : 260));
    g.setColorAt(0.45, ink);
    g.setColorAt(1.0, ink.darker(130));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
    p.restore();
}

// Uses the same centred square as suitShapeIn. The gold disc is inset 2% of the side and the navy
// disc 10%, which leaves a gold ring about 8% wide. Both gradient centres are shifted up and left.
void paintNoTrumpMark(QPainter& p, const QRectF& box) {
    const double side = std::min(box.width(), box.height());
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient gold(r.center() - QPointF(side * 0.15, side * 0.2), side * 0.7);
    gold.setColorAt(0, QColor(255, 236, 160));
    gold.setColorAt(0.6, QColor(214, 164, 40));
    gold.setColorAt(1, QColor(150, 100, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(r.adjusted(side * 0.02, side * 0.02, -side * 0.02, -side * 0.02));
    QRadialGradient navy(r.center() - QPointF(side * 0.1, side * 0.15), side * 0.5);
    navy.setColorAt(0, QColor(60, 90, 170));
    navy.setColorAt(1, QColor(16, 32, 92));
    p.setBrush(navy);
    const QRectF inner = r.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1);
    p.drawEllipse(inner);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The text takes the middle 66% of the navy disc's width and 38% of its height.
    const QRectF textBox(inner.left() + inner.width() * 0.17, inner.top() + inner.height() * 0.31,
                         inner.width() * 0.66, inner.height() * 0.38);
    p.setBrush(Qt::white);
    p.drawPath(textPathIn(QStringLiteral("NT"), f, textBox));
    p.restore();
}

// Lays the text out at 100 px, then maps its bounds onto the box. For a 60×30 box and bounds of
// 120×70: sy = 30/70 ≈ 0.43 and sx = min(0.43, 0.5) = 0.43, so the text is 51 px wide and centred.
// For bounds of 200×70, sx = 0.3 and the text is squeezed.
QPainterPath textPathIn(const QString& text, const QFont& font, const QRectF& box) {
    QFont f(font);
    f.setPixelSize(100);
    QPainterPath raw;
    raw.addText(0, 0, f, text);
    const QRectF b = raw.boundingRect();
    // Empty bounds (no text, or only spaces) would make both scales divide by zero, so the path
    // comes back unscaled.
    if (b.isEmpty()) return raw;
    const double sy = box.height() / b.height();
    const double sx = std::min(sy, box.width() / b.width());
    QTransform t;
    // Subtracting the scaled left and top of the bounds aligns the glyphs' own box, rather than
    // the text origin on the baseline, with the box.
    t.translate(box.center().x() - b.width() * sx / 2 - b.left() * sx, box.top() - b.top() * sy);
    t.scale(sx, sy);
    return t.map(raw);
}

}  // namespace tarvello::ui
