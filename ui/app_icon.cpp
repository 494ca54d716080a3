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

// SVG path data of a painter path, in the 100-unit square.
QByteArray svgPath(const QPainterPath& path) {
    QByteArray d;
    const auto num = [](double v) { return QByteArray::number(v, 'f', 2); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0) d += "Z";
            d += "M" + num(e.x) + " " + num(e.y);
        } else if (e.isLineTo()) {
            d += "L" + num(e.x) + " " + num(e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            d += "C" + num(e.x) + " " + num(e.y) + " " + num(c2.x) + " " + num(c2.y) + " " + num(to.x) + " " +
                 num(to.y);
            i += 2;
        }
    }
    return d + "Z";
}

// A filled path element, with the fill rule Qt paints it with.
QByteArray svgPathElement(const QPainterPath& path, const QByteArray& fill) {
    const QByteArray rule = path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
    return "    <path d=\"" + svgPath(path) + "\" fill=\"" + fill + "\" fill-rule=\"" + rule + "\"/>\n";
}

QByteArray svgTransform(const Placed& c) {
    const QTransform t = turned(c, 1);
    return "matrix(" + QByteArray::number(t.m11(), 'f', 4) + " " + QByteArray::number(t.m12(), 'f', 4) + " " +
           QByteArray::number(t.m21(), 'f', 4) + " " + QByteArray::number(t.m22(), 'f', 4) + " " +
           QByteArray::number(t.dx(), 'f', 3) + " " + QByteArray::number(t.dy(), 'f', 3) + ")";
}

QByteArray colour(const QColor& c) { return c.name().toLatin1(); }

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
    // The fanned pair drawn simply: a blue back with its gilt rim and spade,
    // and the Mighty's white face with its corner index and great spade in a
    // gilt medallion.
    const QByteArray gold = colour(cardart::kGold), goldLight = colour(cardart::kGoldLight);
    const QByteArray ink = colour(suitInk(3));
    const double w = kCardW, h = kCardH;
    const QByteArray W = QByteArray::number(w, 'f', 2), H = QByteArray::number(h, 'f', 2);
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 100 100\">\n"
        "  <defs>\n"
        "    <linearGradient id=\"back\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
        "      <stop offset=\"0\" stop-color=\"#203a8c\"/><stop offset=\"1\" stop-color=\"#0e1c54\"/>\n"
        "    </linearGradient>\n"
        "    <linearGradient id=\"paper\" x1=\"0\" y1=\"0\" x2=\"0.3\" y2=\"1\">\n"
        "      <stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#f6f5ef\"/>\n"
        "    </linearGradient>\n"
        "  </defs>\n";
    const auto card = [&](const Placed& c, const QByteArray& body) {
        return "  <g transform=\"" + svgTransform(c) + "\">\n" +
               "    <rect x=\"1\" y=\"1.8\" width=\"" + W + "\" height=\"" + H +
               "\" rx=\"5\" fill=\"#000000\" fill-opacity=\"0.18\"/>\n" +
               "    <rect x=\"0.3\" y=\"0.3\" width=\"" + QByteArray::number(w - 0.6, 'f', 2) + "\" height=\"" +
               QByteArray::number(h - 0.6, 'f', 2) +
               "\" rx=\"3.9\" fill=\"url(#paper)\" stroke=\"#787880\" stroke-width=\"0.6\"/>\n" + body + "  </g>\n";
    };
    const double m = w * 0.055;
    const QRectF backSpade(w / 2 - 8, h / 2 - 8, 16, 16);
    svg += card(kBack, "    <rect x=\"" + QByteArray::number(m, 'f', 2) + "\" y=\"" + QByteArray::number(m, 'f', 2) +
                           "\" width=\"" + QByteArray::number(w - 2 * m, 'f', 2) + "\" height=\"" +
                           QByteArray::number(h - 2 * m, 'f', 2) + "\" rx=\"" +
                           QByteArray::number(w * 0.07 - m, 'f', 2) + "\" fill=\"url(#back)\" stroke=\"" + gold +
                           "\" stroke-width=\"0.8\"/>\n" + "    <ellipse cx=\"" +
                           QByteArray::number(w / 2, 'f', 2) + "\" cy=\"" + QByteArray::number(h / 2, 'f', 2) +
                           "\" rx=\"14\" ry=\"14.8\" fill=\"#1a2f78\" stroke=\"" + gold +
                           "\" stroke-width=\"1\"/>\n" + svgPathElement(suitShapeIn(3, backSpade), goldLight));
    const QPointF centre(w / 2, h / 2);
    const double r = w * 0.25;
    const QRectF spade(centre.x() - r * 0.7, centre.y() - r * 0.72, r * 1.4, r * 1.4);
    const QRectF rankBox(w * 0.04, h * 0.035, w * 0.2, h * 0.14);
    const QRectF markBox(w * 0.05, rankBox.bottom() + h * 0.015, w * 0.17, w * 0.17);
    const QPainterPath rank = textPathIn(QStringLiteral("A"), cardart::indexFont(), rankBox);
    const QPainterPath mark = suitShapeIn(3, markBox);
    QTransform half;
    half.translate(w, h);
    half.rotate(180);
    const QByteArray corners = svgPathElement(rank, ink) + svgPathElement(mark, ink) +
                               svgPathElement(half.map(rank), ink) + svgPathElement(half.map(mark), ink);
    svg += card(kFront, "    <circle cx=\"" + QByteArray::number(centre.x(), 'f', 2) + "\" cy=\"" +
                            QByteArray::number(centre.y(), 'f', 2) + "\" r=\"" + QByteArray::number(r, 'f', 2) +
                            "\" fill=\"#fbf3da\" stroke=\"" + gold + "\" stroke-width=\"1\"/>\n" +
                            svgPathElement(suitShapeIn(3, spade), ink) + corners);
    return svg + "</svg>\n";
}

}  // namespace tarvello::ui
