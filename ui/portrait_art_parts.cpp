/*
 * Drawing helpers that build up portraits in unit-square coordinates. The tile comes first, then
 * the face ellipse, then eyes, mouth and the signs of feeling, each painted over the last. Every
 * helper sets the pen and brush it needs before drawing, and leaves them changed afterwards. The
 * helpers that clip (laugh, gloom) or transform (angerMark) wrap that work in save/restore, so the
 * caller's clip and transform survive the call.
 */
#include "ui/portrait_art_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

namespace tarvello::ui::portrait {

// Round caps and joins keep short strokes and sharp path corners soft at any scale.
QPen line(double width, const QColor& colour) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Blends every channel, alpha included, straight from a (t=0) to b (t=1); for example t=0.25 keeps
// three quarters of a.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                            a.blueF() * (1 - t) + b.blueF() * t, a.alphaF() * (1 - t) + b.alphaF() * t);
}

// Builds 2*points vertices that alternate between the outer and inner radius. The first tip points
// straight up.
void star(QPainter& p, QPointF c, double outer, double inner, int points, const QColor& colour) {
    QPainterPath s;
    for (int i = 0; i < points * 2; ++i) {
        // Vertices are 180/points degrees apart, so tips come every 360/points; with 4 points the
        // tips land at -90, 0, 90 and 180 degrees.
        const double a = qDegreesToRadians(-90 + 180.0 * i / points);
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0) s.moveTo(pt); else s.lineTo(pt);
    }
    s.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
}

void tile(QPainter& p, const QColor& base, Expression mood) {
    // A neutral mood, and any mood other than Pleased or Dismayed, gets only a slightly lighter
    // centre.
    QColor centre = base.lighter(118), edge = base;
    if (mood == Expression::Pleased) {
        centre = mix(base, QColor(255, 250, 215), 0.6);
        edge = mix(base, QColor(255, 190, 90), 0.25);
    } else if (mood == Expression::Dismayed) {
        centre = mix(base, QColor(150, 165, 200), 0.45);
        edge = mix(base, QColor(70, 80, 130), 0.5);
    }
    // The light centre sits a little above the middle, and a radius of 0.75 reaches the corners.
    QRadialGradient g(QPointF(0.5, 0.42), 0.75);
    g.setColorAt(0, centre);
    g.setColorAt(1, edge);
    p.setPen(QPen(QColor(255, 255, 255), 0.03));
    p.setBrush(g);
    // An inset of 0.025 keeps the 0.03 outline, half of which lies outside the rect, inside the
    // unit square.
    p.drawRoundedRect(QRectF(0.025, 0.025, 0.95, 0.95), 0.16, 0.16);
    if (mood == Expression::Pleased) {
        star(p, QPointF(0.13, 0.2), 0.07, 0.02, 4, QColor(255, 255, 255, 230));
        star(p, QPointF(0.88, 0.14), 0.05, 0.015, 4, QColor(255, 255, 255, 230));
        star(p, QPointF(0.9, 0.8), 0.04, 0.012, 4, QColor(255, 255, 255, 200));
    } else if (mood == Expression::Dismayed) {
        p.setPen(QPen(QColor(60, 60, 120, 110), 0.014, Qt::SolidLine, Qt::RoundCap));
        // The two left lines fall to 0.4 and the two right lines stop shorter, at 0.34.
        for (double x : {0.1, 0.15, 0.85, 0.9}) p.drawLine(QPointF(x, 0.12), QPointF(x, x < 0.5 ? 0.4 : 0.34));
    }
}

void face(QPainter& p, QPointF c, double rx, double ry, const QColor& skin) {
    // Offsetting the highlight up-left, with a radius 1.3 times the larger half-axis, shades the
    // lower right.
    QRadialGradient g(c - QPointF(rx * 0.3, ry * 0.35), std::max(rx, ry) * 1.3);
    g.setColorAt(0, skin.lighter(106));
    g.setColorAt(1, skin.darker(104));
    p.setPen(line());
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
}

void blush(QPainter& p, QPointF c, double w, int alpha) {
    p.setPen(Qt::NoPen);
    // The gradient ends fully transparent at radius w, so the flattened ellipse has no visible
    // edge.
    QRadialGradient g(c, w);
    g.setColorAt(0, QColor(255, 120, 140, alpha));
    g.setColorAt(1, QColor(255, 120, 140, 0));
    p.setBrush(g);
    p.drawEllipse(c, w, w * 0.6);
}

void openEye(QPainter& p, QPointF c, double rx, double ry, const QColor& iris) {
    // The iris is dark at the top and light at the bottom, across exactly the eye's height.
    QLinearGradient g(c.x(), c.y() - ry, c.x(), c.y() + ry);
    g.setColorAt(0, iris.darker(160));
    g.setColorAt(0.5, iris);
    g.setColorAt(1, iris.lighter(150));
    p.setPen(line(kStroke * 0.8));
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 24));
    // The pupil is nudged below centre so the upper lid area reads as shadow.
    p.drawEllipse(c + QPointF(0, ry * 0.1), rx * 0.4, ry * 0.45);
    p.setBrush(Qt::white);
    // The large glint goes upper left and the small one lower right; both are drawn without a pen.
    p.drawEllipse(c + QPointF(-rx * 0.35, -ry * 0.4), rx * 0.38, ry * 0.3);
    p.drawEllipse(c + QPointF(rx * 0.35, ry * 0.45), rx * 0.16, ry * 0.12);
    p.setPen(line(kStroke * 1.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath lid;
    lid.moveTo(c + QPointF(-rx * 1.1, -ry * 0.5));
    // The lid arc is drawn last and a little wider than the eye (1.1 rx), so it overlays the
    // outline.
    lid.quadTo(c + QPointF(0, -ry * 1.3), c + QPointF(rx * 1.1, -ry * 0.55));
    p.drawPath(lid);
}

void happyEye(QPainter& p, QPointF c, double w) {
    p.setPen(line(kStroke * 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(c + QPointF(-w, w * 0.35));
    // The curve's highest point is a quarter of the way to the control point: 0.25*0.35w*2 -
    // 0.5*0.9w = -0.275w above c.
    arc.quadTo(c + QPointF(0, -w * 0.9), c + QPointF(w, w * 0.35));
    p.drawPath(arc);
}

void squeezedEye(QPainter& p, QPointF c, double w, bool left) {
    // When left is true, s=1 and the vertex points right (">"); s=-1 mirrors it to "<".
    const double s = left ? 1 : -1;
    p.setPen(line(kStroke * 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath v;
    v.moveTo(c + QPointF(-w * s, -w * 0.7));
    v.lineTo(c + QPointF(w * s, 0));
    v.lineTo(c + QPointF(-w * s, w * 0.7));
    p.drawPath(v);
}

void smile(QPainter& p, QPointF c, double w, double depth) {
    p.setPen(line());
    p.setBrush(Qt::NoBrush);
    QPainterPath m;
    m.moveTo(c + QPointF(-w, 0));
    // With y pointing down, a positive depth bows the line downward into a smile; its lowest point
    // is depth/2 below c.
    m.quadTo(c + QPointF(0, depth), c + QPointF(w, 0));
    p.drawPath(m);
}

void laugh(QPainter& p, QPointF c, double w, double h) {
    QPainterPath m;
    m.moveTo(c + QPointF(-w, 0));
    m.quadTo(c + QPointF(0, -h * 0.15), c + QPointF(w, 0));
    // Two quads run from the right corner down to the bottom at (0, h) and back to the left
    // corner, closing the mouth.
    m.quadTo(c + QPointF(w * 0.9, h * 1.2), c + QPointF(0, h));
    m.quadTo(c + QPointF(-w * 0.9, h * 1.2), c + QPointF(-w, 0));
    p.setPen(line());
    p.setBrush(QColor(150, 30, 50));
    p.drawPath(m);
    p.save();
    // The clip keeps the tongue ellipse inside the mouth; restore removes the clip again.
    p.setClipPath(m);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 110, 120));
    p.drawEllipse(c + QPointF(0, h * 0.95), w * 0.6, h * 0.45);
    p.restore();
}

void wavyMouth(QPainter& p, QPointF c, double w) {
    p.setPen(line());
    p.setBrush(Qt::NoBrush);
    QPainterPath m;
    m.moveTo(c + QPointF(-w, 0));
    const int waves = 4;
    for (int i = 0; i < waves; ++i) {
        const double x0 = -w + 2 * w * i / waves, x1 = -w + 2 * w * (i + 1) / waves;
        // Each of the four segments is w/2 wide, with its control alternating above and below. For
        // w=0.1 the controls sit at ±0.035, so each crest is 0.0175 high.
        m.quadTo(c + QPointF((x0 + x1) / 2, (i % 2 == 0 ? -1 : 1) * w * 0.35), c + QPointF(x1, 0));
    }
    p.drawPath(m);
}

void sweat(QPainter& p, QPointF top, double size) {
    QPainterPath d;
    d.moveTo(top);
    // Two mirrored cubics make a drop that hangs 1.3*size below its tip.
    d.cubicTo(top + QPointF(size * 0.5, size * 0.7), top + QPointF(size * 0.55, size * 1.3), top + QPointF(0, size * 1.3));
    d.cubicTo(top + QPointF(-size * 0.55, size * 1.3), top + QPointF(-size * 0.5, size * 0.7), top);
    QLinearGradient g(top, top + QPointF(0, size * 1.3));
    g.setColorAt(0, QColor(220, 245, 255));
    g.setColorAt(1, QColor(90, 170, 240));
    p.setPen(QPen(QColor(40, 110, 200), kStroke * 0.7));
    p.setBrush(g);
    p.drawPath(d);
}

void gloom(QPainter& p, QPointF c, double rx, double ry) {
    p.save();
    QPainterPath faceArea;
    faceArea.addEllipse(c, rx, ry);
    // IntersectClip narrows any clip the caller already set, rather than replacing it.
    p.setClipPath(faceArea, Qt::IntersectClip);
    const double top = c.y() - ry;
    // The shade fades out just below the face centre, at c.y + 0.05 ry.
    QLinearGradient g(0, top, 0, c.y() + ry * 0.05);
    g.setColorAt(0, QColor(70, 80, 190, 170));
    g.setColorAt(1, QColor(70, 80, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(c.x() - rx, top, 2 * rx, ry * 1.1));
    p.setPen(QPen(QColor(50, 50, 150, 190), kStroke * 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        // Five lines are spread over ±0.6 rx in steps of 0.3 rx; the even-numbered ones run longer
        // (0.75 ry against 0.55 ry).
        const double x = c.x() - rx * 0.6 + i * rx * 0.3;
        p.drawLine(QPointF(x, top), QPointF(x, top + ry * (i % 2 ? 0.55 : 0.75)));
    }
    p.restore();
}

void angerMark(QPainter& p, QPointF c, double s) {
    p.setPen(QPen(QColor(225, 30, 40), kStroke * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int q = 0; q < 4; ++q) {
        p.save();
        p.translate(c);
        // One curved stroke is rotated to four right angles around c, giving the cross-shaped
        // vein.
        p.rotate(90 * q);
        QPainterPath a;
        a.moveTo(s * 0.2, -s);
        a.quadTo(s * 0.2, -s * 0.2, s, -s * 0.2);
        p.drawPath(a);
        p.restore();
    }
}

void tear(QPainter& p, QPointF from, double len) {
    p.setPen(QPen(QColor(120, 190, 255, 220), kStroke * 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, from + QPointF(0, len));
}

}  // namespace tarvello::ui::portrait
