/*
 * Shared geometry for the card painters: bold fonts by family, the rounded card outline, the index
 * column, and points on a circle and stars, all sized from Face.
 */
#include "ui/card_art_parts.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

namespace tarvello::ui::cardart {

QFont indexFont() {
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setBold(true);
    return f;
}

QFont monogramFont() {
    QFont f(QStringLiteral("C059"));
    f.setBold(true);
    return f;
}


QPainterPath outline(const Face& c, double inset) {
    QPainterPath path;
    // The corner radius shrinks by the inset, so nested outlines stay concentric: u 100 and inset
    // 2 give radius 5.
    const double radius = c.u() * 0.07 - inset;
    path.addRoundedRect(QRectF(inset, inset, c.w - 2 * inset, c.h - 2 * inset), radius, radius);
    return path;
}


QRectF indexColumn(const Face& c) { return QRectF(c.u() * 0.03, c.h * 0.03, c.u() * 0.22, c.h * 0.32); }

QPointF onCircle(QPointF centre, double radius, double degrees) {
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}


void paintStar(QPainter& p, QPointF centre, double outer, double inner, int points, const QBrush& brush) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        // Points alternate outer and inner radius every 180/points degrees, starting straight up
        // at -90: five points put tips at -90, -18 and 54.
        const QPointF pt = onCircle(centre, radius, -90 + 180.0 * i / points);
        if (i == 0) star.moveTo(pt); else star.lineTo(pt);
    }
    star.closeSubpath();
    p.setBrush(brush);
    p.drawPath(star);
}


}  // namespace tarvello::ui::cardart
