#include "ui/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <utility>

#include "core/cards.h"
#include "ui/card_art.h"
#include "ui/card_art_parts.h"
#include "ui/suit_art.h"

namespace tarvello::ui {

namespace {

// Below this many pixels a card face turns to mud; one bold card reads better.
constexpr int kPlainBelow = 48;

// Both designs are laid out on a 100-unit square.
constexpr double kUnits = 100;

// The fanned pair: card rectangles at standard proportions, turned about
// their centres.
struct Placed {
    QRectF rect;
    double degrees;
};
constexpr double kCardW = 56, kCardH = kCardW / 0.72;
const Placed kBack{QRectF(12, 10, kCardW, kCardH), -14};
const Placed kFront{QRectF(32, 10, kCardW, kCardH), 10};

QTransform turned(const Placed& c, double scale) {
    QTransform t;
    t.scale(scale, scale);
    t.translate(c.rect.center().x(), c.rect.center().y());
    t.rotate(c.degrees);
    t.translate(-c.rect.width() / 2, -c.rect.height() / 2);
    return t;
}

void paintShadow(QPainter& p, const Placed& c, double scale) {
    p.save();
    p.setTransform(turned(c, scale));
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 22));
        const double d = i * 0.9;
        p.drawRoundedRect(QRectF(d * 0.6, d, c.rect.width(), c.rect.height()), 4 + d, 4 + d);
    }
    p.restore();
}

void paintFanned(QPainter& p, int size) {
    const double scale = size / kUnits;
    const std::pair<const Placed*, int> cards[] = {{&kBack, kCardBack}, {&kFront, kMighty}};
    for (const auto& [c, code] : cards) {
        paintShadow(p, *c, scale);
        p.save();
        p.setTransform(turned(*c, scale));
        paintCard(p, QRectF(QPointF(0, 0), c->rect.size()), code);
        p.restore();
    }
}

// The small design: an upright white card, a gilt rim and a spade that
// fills it; the card's edges fall on whole pixels at 16 and 32.
const QRectF kPlainCard(18.75, 0, 62.5, 100);
const QRectF kPlainSpade(25, 24, 50, 50);
constexpr double kPlainRim = 6.25;

void paintPlain(QPainter& p, int size) {
    p.scale(size / kUnits, size / kUnits);
    p.setPen(QPen(cardart::kGoldDark, kPlainRim));
    p.setBrush(Qt::white);
    const double half = kPlainRim / 2;
    p.drawRoundedRect(kPlainCard.adjusted(half, half, -half, -half), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(suitInk(3));
    p.drawPath(suitShapeIn(3, kPlainSpade));
}

// A number for SVG: two decimals are finer than any screen shows.
QString n(double v) { return QString::number(v, 'f', 2); }

// SVG path data of a painter path, in the 100-unit square.
QString svgPath(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0) d += QLatin1Char('Z');
            d += QStringLiteral("M%1 %2").arg(n(e.x), n(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2").arg(n(e.x), n(e.y));
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6").arg(n(e.x), n(e.y), n(c2.x), n(c2.y), n(to.x), n(to.y));
            i += 2;
        }
    }
    return d + QLatin1Char('Z');
}

// A filled path element, with the fill rule Qt paints it with.
QString svgPathElement(const QPainterPath& path, const QColor& fill) {
    const QString rule = path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd") : QStringLiteral("nonzero");
    return QStringLiteral("    <path d=\"%1\" fill=\"%2\" fill-rule=\"%3\"/>\n").arg(svgPath(path), fill.name(), rule);
}

// A card of the fanned pair: its shadow, its paper and what is on it.
QString svgCard(const Placed& c, const QString& face) {
    const QTransform t = turned(c, 1);
    return QStringLiteral("  <g transform=\"matrix(%1 %2 %3 %4 %5 %6)\">\n")
               .arg(QString::number(t.m11(), 'f', 4), QString::number(t.m12(), 'f', 4),
                    QString::number(t.m21(), 'f', 4), QString::number(t.m22(), 'f', 4), n(t.dx()), n(t.dy())) +
           QStringLiteral("    <rect x=\"1\" y=\"1.8\" width=\"%1\" height=\"%2\" rx=\"5\" fill=\"#000000\" "
                          "fill-opacity=\"0.18\"/>\n")
               .arg(n(kCardW), n(kCardH)) +
           QStringLiteral("    <rect x=\"0.3\" y=\"0.3\" width=\"%1\" height=\"%2\" rx=\"3.9\" fill=\"url(#paper)\" "
                          "stroke=\"#787880\" stroke-width=\"0.6\"/>\n")
               .arg(n(kCardW - 0.6), n(kCardH - 0.6)) +
           face + QStringLiteral("  </g>\n");
}

// The back: the blue field in its gilt rim, and a gilt spade in an oval.
QString svgBack() {
    const double w = kCardW, h = kCardH, m = w * 0.055;
    const QString gold = cardart::kGold.name();
    return QStringLiteral("    <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" rx=\"%4\" fill=\"url(#back)\" "
                          "stroke=\"%5\" stroke-width=\"0.8\"/>\n")
               .arg(n(m), n(w - 2 * m), n(h - 2 * m), n(w * 0.07 - m), gold) +
           QStringLiteral("    <ellipse cx=\"%1\" cy=\"%2\" rx=\"14\" ry=\"14.8\" fill=\"#1a2f78\" stroke=\"%3\" "
                          "stroke-width=\"1\"/>\n")
               .arg(n(w / 2), n(h / 2), gold) +
           svgPathElement(suitShapeIn(3, QRectF(w / 2 - 8, h / 2 - 8, 16, 16)), cardart::kGoldLight);
}

// The Mighty: a great spade in a gilt medallion, and "A" over a spade in two
// corners.
QString svgMighty() {
    const double w = kCardW, h = kCardH, r = w * 0.25;
    const QPointF centre(w / 2, h / 2);
    const QColor ink = suitInk(3);
    const QRectF rankBox(w * 0.04, h * 0.035, w * 0.2, h * 0.14);
    const QRectF markBox(w * 0.05, rankBox.bottom() + h * 0.015, w * 0.17, w * 0.17);
    const QPainterPath rank = textPathIn(QStringLiteral("A"), cardart::indexFont(), rankBox);
    const QPainterPath mark = suitShapeIn(3, markBox);
    QTransform turnedRound;
    turnedRound.translate(w, h);
    turnedRound.rotate(180);
    return QStringLiteral("    <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#fbf3da\" stroke=\"%4\" "
                          "stroke-width=\"1\"/>\n")
               .arg(n(centre.x()), n(centre.y()), n(r), cardart::kGold.name()) +
           svgPathElement(suitShapeIn(3, QRectF(centre.x() - r * 0.7, centre.y() - r * 0.72, r * 1.4, r * 1.4)), ink) +
           svgPathElement(rank, ink) + svgPathElement(mark, ink) + svgPathElement(turnedRound.map(rank), ink) +
           svgPathElement(turnedRound.map(mark), ink);
}

}  // namespace

QImage appIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (size < kPlainBelow) paintPlain(p, size);
    else paintFanned(p, size);
    return image;
}

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    return icon;
}

QByteArray appIconSvg() {
    const QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"256\" height=\"256\" "
                       "viewBox=\"0 0 100 100\">\n"
                       "  <defs>\n"
                       "    <linearGradient id=\"back\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
                       "      <stop offset=\"0\" stop-color=\"#203a8c\"/><stop offset=\"1\" stop-color=\"#0e1c54\"/>\n"
                       "    </linearGradient>\n"
                       "    <linearGradient id=\"paper\" x1=\"0\" y1=\"0\" x2=\"0.3\" y2=\"1\">\n"
                       "      <stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#f6f5ef\"/>\n"
                       "    </linearGradient>\n"
                       "  </defs>\n") +
        svgCard(kBack, svgBack()) + svgCard(kFront, svgMighty()) + QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace tarvello::ui
