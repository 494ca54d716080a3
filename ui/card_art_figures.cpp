/*
 * Paints the three faces with a picture of their own: the spade ace as the Mighty, the court cards
 * and the Joker. Every length comes from Face's w, h and u(), so the art scales to any card size.
 * The public painters draw straight onto c.p and call the anonymous helpers for the laurel, crown
 * and scroll pieces. Pens and brushes set here stay set after a call, and only turned or shifted
 * pieces are wrapped in save and restore. So a step sets the pen it needs first, and paintStar
 * outlines with whatever pen is current.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "ui/card_art_parts.h"
#include "ui/suit_art.h"

namespace tarvello::ui::cardart {

namespace {

// A laurel sprig of leaves along an arc from `from` to `to` degrees.
void paintLaurel(const Face& c, QPointF centre, double radius, double from, double to, double leaf) {
    const int leaves = 7;
    QPainterPath twig;
    // Qt arc angles run anticlockwise with y up, while onCircle's angles run clockwise on the
    // y-down painter, so both angles are negated. With from at 95, the twig and onCircle(95) both
    // start just left of straight below the centre, and the sweep follows onCircle's direction.
    twig.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -from);
    twig.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -from, -(to - from));
    c.p.setPen(QPen(kGold, leaf * 0.08));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(twig);
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < leaves; ++i) {
        // Leaves sit at the middles of seven equal steps, never at the ends: for 95 to 200 the
        // first is at 102.5 degrees and the last at 192.5.
        const double a = from + (to - from) * (i + 0.5) / leaves;
        for (int side = -1; side <= 1; side += 2) {
            c.p.save();
            // Side -1 puts a leaf 0.3 leaf inside the twig and +1 puts one outside it, so the
            // leaves pair across the twig.
            c.p.translate(onCircle(centre, radius + side * leaf * 0.3, a));
            // Each pair splays 40 degrees either way from the radial angle; a sprig running
            // towards smaller angles turns its leaves half round to mirror one running the other
            // way.
            c.p.rotate(a + side * 40 + (to < from ? 180 : 0));
            // The gradient lies in the leaf's turned frame, so its shading turns with the leaf.
            QLinearGradient g(0, -leaf / 2, 0, leaf / 2);
            g.setColorAt(0, kGoldLight);
            g.setColorAt(1, kGold);
            c.p.setBrush(g);
            c.p.drawEllipse(QRectF(-leaf * 0.22, -leaf / 2, leaf * 0.44, leaf));
            c.p.restore();
        }
    }
}


// Crowns and caps that tell the king, queen and jack apart at a glance.
void paintCrown(const Face& c, int rank, const QRectF& box, const QColor& ink) {
    const double x = box.left(), y = box.top(), bw = box.width(), bh = box.height();
    QLinearGradient gold(0, y, 0, y + bh);
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(1, kGold);
    // This pen is kept for the gilt parts of the swords, which are drawn after the steel pen; it
    // never gets thinner than 0.6.
    const QPen edge(kGoldDark, std::max(0.6, c.u() * 0.006));
    c.p.setPen(edge);
    c.p.setBrush(gold);
    // Rank 11 gets the crown, 10 the tiara, and any other rank the crossed swords.
    if (rank == 11) {
        QPainterPath crown;
        // A five-point zigzag: the outer points reach 0.3 of the box height from the top, the
        // middle one 0.12, and the two dips 0.6.
        crown.moveTo(x + bw * 0.08, y + bh);
        crown.lineTo(x + bw * 0.02, y + bh * 0.3);
        crown.lineTo(x + bw * 0.28, y + bh * 0.6);
        crown.lineTo(x + bw * 0.5, y + bh * 0.12);
        crown.lineTo(x + bw * 0.72, y + bh * 0.6);
        crown.lineTo(x + bw * 0.98, y + bh * 0.3);
        crown.lineTo(x + bw * 0.92, y + bh);
        crown.closeSubpath();
        c.p.drawPath(crown);
        const double ball = bh * 0.09;
        // Balls go only on the three tallest points.
        for (QPointF tip : {QPointF(x + bw * 0.02, y + bh * 0.3), QPointF(x + bw * 0.98, y + bh * 0.3),
                            QPointF(x + bw * 0.5, y + bh * 0.12)})
            c.p.drawEllipse(tip, ball, ball);
        c.p.setBrush(ink);
        // The band takes the suit's ink and keeps the gold edge pen.
        c.p.drawRect(QRectF(x + bw * 0.08, y + bh * 0.8, bw * 0.84, bh * 0.12));
        c.p.setBrush(QColor(255, 255, 255));
        c.p.drawEllipse(QPointF(x + bw * 0.5, y + bh * 0.62), bh * 0.08, bh * 0.08);
    } else if (rank == 10) {
        QPainterPath tiara;
        tiara.moveTo(x + bw * 0.05, y + bh);
        tiara.cubicTo(x + bw * 0.1, y + bh * 0.45, x + bw * 0.3, y + bh * 0.2, x + bw * 0.5, y + bh * 0.2);
        tiara.cubicTo(x + bw * 0.7, y + bh * 0.2, x + bw * 0.9, y + bh * 0.45, x + bw * 0.95, y + bh);
        tiara.closeSubpath();
        c.p.drawPath(tiara);
        c.p.setBrush(QColor(255, 252, 240));
        for (int i = 0; i < 5; ++i) {
            const double t = 0.2 + 0.15 * i;
            // The pearls follow a bowl. At t 0.2 and 0.8 they sit at 0.55 + 1.4 × 0.09 = 0.676 of
            // the height, at t 0.5 they sit at 0.55, so the middle pearl is highest.
            const double py = y + bh * (0.55 + 1.4 * (t - 0.5) * (t - 0.5));
            c.p.drawEllipse(QPointF(x + bw * t, py), bh * 0.07, bh * 0.07);
        }
        c.p.setBrush(ink);
        const QRectF jewel(x + bw * 0.4, y, bw * 0.2, bh * 0.34);
        // A suit-2 shape crowns the tiara, filled with ink and outlined by the edge pen.
        c.p.drawPath(suitShapeIn(2, jewel));
    } else {
        // The knave's crossed swords.
        const QPointF mid(x + bw * 0.5, y + bh * 0.55);
        // Each sword is longer than the box is high, so the crossed pair overreaches it.
        const double len = bh * 1.15, blade = bh * 0.09;
        for (int dir = -1; dir <= 1; dir += 2) {
            c.p.save();
            c.p.translate(mid);
            // Each sword is drawn upright in its own frame with the tip towards negative y, then
            // tilted 40 degrees left or right. Save and restore keep the turn from reaching the
            // second sword.
            c.p.rotate(dir * 40);
            // The steel gradient runs across the blade's width in the turned frame.
            QLinearGradient steel(-blade, 0, blade, 0);
            steel.setColorAt(0, QColor(250, 250, 255));
            steel.setColorAt(1, QColor(150, 156, 170));
            QPainterPath sword;
            sword.moveTo(-blade / 2, len * 0.3);
            sword.lineTo(-blade / 2, -len * 0.45);
            sword.lineTo(0, -len * 0.55);
            sword.lineTo(blade / 2, -len * 0.45);
            sword.lineTo(blade / 2, len * 0.3);
            sword.closeSubpath();
            c.p.setPen(QPen(QColor(80, 84, 100), std::max(0.5, c.u() * 0.004)));
            c.p.setBrush(steel);
            c.p.drawPath(sword);
            c.p.setPen(edge);
            c.p.setBrush(gold);
            // Guard, grip and pommel stack down from the blade's base: the guard at 0.28 len, the
            // grip from 0.37 to 0.51, and the pommel centred at 0.54.
            c.p.drawRoundedRect(QRectF(-blade * 2.2, len * 0.28, blade * 4.4, blade * 0.9), blade * 0.3, blade * 0.3);
            c.p.setBrush(ink);
            c.p.drawRect(QRectF(-blade * 0.55, len * 0.37, blade * 1.1, len * 0.14));
            c.p.setBrush(gold);
            c.p.drawEllipse(QPointF(0, len * 0.54), blade * 0.8, blade * 0.8);
            c.p.restore();
        }
    }
}

// Flourishes either side of the court monogram.
void paintScroll(const Face& c, QPointF from, double span, double dir, const QColor& ink) {
    QPainterPath s;
    s.moveTo(from);
    // A dir of 1 curls right and -1 mirrors it. The first curve swings out to a point 0.6 span
    // across and 0.35 span down, and the second curls back to end 0.5 span across.
    s.cubicTo(from + QPointF(dir * span * 0.5, -span * 0.6), from + QPointF(dir * span, span * 0.1),
              from + QPointF(dir * span * 0.6, span * 0.35));
    s.cubicTo(from + QPointF(dir * span * 0.35, span * 0.5), from + QPointF(dir * span * 0.3, span * 0.15),
              from + QPointF(dir * span * 0.5, span * 0.12));
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(ink, std::max(0.8, c.u() * 0.012), Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(s);
}


}  // namespace

// The spade ace is the Mighty, the strongest card of the game: a spade on a
// gilt medallion within a laurel.
void paintMighty(const Face& c) {
    const QPointF centre(c.w / 2, c.h / 2);
    const double radius = c.u() * 0.25;
    c.p.setPen(Qt::NoPen);
    // The glow fades from alpha 200 to nothing exactly at the drawn ellipse's edge, 1.5 radius, so
    // it shows no rim.
    QRadialGradient glow(centre, radius * 1.5);
    glow.setColorAt(0, QColor(255, 240, 190, 200));
    glow.setColorAt(1, QColor(255, 240, 190, 0));
    c.p.setBrush(glow);
    c.p.drawEllipse(centre, radius * 1.5, radius * 1.5);

    c.p.save();
    c.p.setPen(QPen(QColor(214, 170, 60, 150), std::max(0.6, c.u() * 0.004)));
    // 48 rays at 7.5 degrees close the circle. They start at 0.98 radius, so the disc painted next
    // hides their inner ends and only the part past its rim shows.
    for (int i = 0; i < 48; ++i) {
        const double a = i * 7.5;
        c.p.drawLine(onCircle(centre, radius * 0.98, a), onCircle(centre, radius * 1.32, a));
    }
    c.p.restore();

    // The offset focus puts the disc's highlight up and to the left.
    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
    disc.setColorAt(0, QColor(255, 250, 232));
    disc.setColorAt(1, QColor(238, 222, 178));
    c.p.setBrush(disc);
    c.p.setPen(QPen(kGold, c.u() * 0.018));
    c.p.drawEllipse(centre, radius, radius);
    c.p.setPen(QPen(kGoldDark, c.u() * 0.005));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(centre, radius * 0.9, radius * 0.9);

    // The two sprigs start either side of straight below, at 95 and 85 degrees, and climb the left
    // and right sides to 200 and -20. This leaves the top open for the star at 1.5 radius above
    // the centre.
    paintLaurel(c, centre, radius * 1.14, 95, 200, c.u() * 0.07);
    paintLaurel(c, centre, radius * 1.14, 85, -20, c.u() * 0.07);

    const double side = radius * 1.35;
    const QRectF box(centre.x() - side / 2, centre.y() - side / 2 - radius * 0.03, side, side);
    paintSuitMark(c.p, 3, box);
    // The transform scales about the box centre: a point side/2 from the centre ends 0.4 side from
    // it. The gold outline therefore falls inside the mark's own edge.
    QTransform shrink;
    shrink.translate(box.center().x(), box.center().y());
    shrink.scale(0.8, 0.8);
    shrink.translate(-box.center().x(), -box.center().y());
    c.p.setPen(QPen(kGold, std::max(0.8, c.u() * 0.01)));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(shrink.map(suitShapeIn(3, box)));

    c.p.setPen(QPen(kGoldDark, std::max(0.5, c.u() * 0.004)));
    // The star takes its outline from the kGoldDark pen set just before.
    paintStar(c.p, QPointF(centre.x(), centre.y() - radius * 1.5), c.u() * 0.05, c.u() * 0.02, 5, kGold);

    QFont f = monogramFont();
    const QRectF label(c.w * 0.3, c.h / 2 + radius * 1.5, c.w * 0.4, c.h * 0.045);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(kGoldDark);
    c.p.drawPath(textPathIn(QStringLiteral("MIGHTY"), f, label));
}


// rank must be 9, 10 or 11: it indexes the three-entry tint and letter tables, J, Q, K in that
// order.
void paintCourt(const Face& c, int suit, int rank) {
    const QColor ink = suitInk(suit);
    // The panel is inset 0.265u on both sides, just past indexColumn's right edge at 0.03u + 0.22u
    // = 0.25u, so it stays clear of that column. It runs from 0.075h to 0.925h down.
    const QRectF panel(c.u() * 0.265, c.h * 0.075, c.w - c.u() * 0.53, c.h * 0.85);
    static const QColor kTint[3] = {QColor(226, 238, 252), QColor(253, 230, 236), QColor(252, 240, 204)};
    QLinearGradient bg(panel.topLeft(), panel.bottomLeft());
    // Factors of 104 give only a faint top-to-bottom shading.
    bg.setColorAt(0, kTint[rank - 9].lighter(104));
    bg.setColorAt(1, kTint[rank - 9].darker(104));
    c.p.setBrush(bg);
    c.p.setPen(QPen(kGold, std::max(1.0, c.u() * 0.014)));
    const double round = c.u() * 0.04;
    c.p.drawRoundedRect(panel, round, round);
    c.p.setPen(QPen(ink, std::max(0.6, c.u() * 0.006)));
    c.p.setBrush(Qt::NoBrush);
    const double gap = c.u() * 0.022;
    // The inner rule sits gap inside the panel with 0.7 of its corner radius.
    c.p.drawRoundedRect(panel.adjusted(gap, gap, -gap, -gap), round * 0.7, round * 0.7);

    const double pw = panel.width();
    const QRectF crown(panel.center().x() - pw * 0.32, panel.top() + c.h * 0.07, pw * 0.64, c.h * 0.12);
    paintCrown(c, rank, crown, ink);

    static const char* kLetters[3] = {"J", "Q", "K"};
    const QRectF letterBox(panel.left() + pw * 0.15, crown.bottom() + c.h * 0.04, pw * 0.7, c.h * 0.27);
    const QPainterPath letter = textPathIn(QString::fromLatin1(kLetters[rank - 9]), monogramFont(), letterBox);
    // The letter is first stroked with a wide gold pen, then filled over it. The fill covers the
    // stroke's inner half and leaves a gold rim outside; the other order would bury the fill under
    // gold.
    c.p.setPen(QPen(kGold, std::max(1.0, c.u() * 0.03), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(letter);
    QLinearGradient fill(letterBox.topLeft(), letterBox.bottomLeft());
    // Red suits lighten by 125 at the top, other suits by 220.
    fill.setColorAt(0, ink.lighter(isRedSuit(suit) ? 125 : 220));
    fill.setColorAt(1, ink.darker(115));
    c.p.setPen(QPen(kGoldDark, std::max(0.5, c.u() * 0.005)));
    c.p.setBrush(fill);
    c.p.drawPath(letter);

    const double midY = letterBox.center().y();
    // The two scrolls start 0.1 pw in from each panel edge and curl inwards, mirrored by dir.
    paintScroll(c, QPointF(panel.left() + pw * 0.1, midY + c.h * 0.05), pw * 0.2, 1, kGold);
    paintScroll(c, QPointF(panel.right() - pw * 0.1, midY + c.h * 0.05), pw * 0.2, -1, kGold);

    const double side = pw * 0.36;
    paintSuitMark(c.p, suit, QRectF(panel.center().x() - side / 2, letterBox.bottom() + c.h * 0.045, side, side));
    c.p.setPen(Qt::NoPen);
    for (int dir = -1; dir <= 1; dir += 2) {
        // The stars sit either side of the suit mark at its vertical middle, 0.33 pw from the
        // centre, without outline since the pen is off.
        paintStar(c.p, QPointF(panel.center().x() + dir * pw * 0.33, letterBox.bottom() + c.h * 0.045 + side / 2),
                  c.u() * 0.03, c.u() * 0.012, 4, kGold);
    }
}


// The Joker: a jester's cap in four colours over a grinning mask, and the
// word spelt down the corner so it can be told apart in a fanned hand.
void paintJoker(const Face& c) {
    static const QColor kColours[5] = {QColor(220, 30, 60), QColor(245, 160, 0), QColor(40, 160, 70),
                                       QColor(30, 100, 210), QColor(140, 50, 190)};
    const QString word = QStringLiteral("JOKER");
    const QRectF col = indexColumn(c);
    const double step = c.h * 0.078;
    // Turn 0 writes the word down the top-left column. Turn 1 maps (x, y) to (w − x, h − y),
    // repeating it upside down in the bottom-right corner.
    for (int turn = 0; turn < 2; ++turn) {
        c.p.save();
        if (turn == 1) {
            c.p.translate(c.w, c.h);
            c.p.rotate(180);
        }
        c.p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            c.p.setBrush(kColours[i]);
            // Rows are 0.078h apart, and each letter is fitted into 0.88 of a step and 0.9 of the
            // column's width.
            const QRectF box(col.left(), col.top() + i * step, col.width() * 0.9, step * 0.88);
            c.p.drawPath(textPathIn(word.mid(i, 1), indexFont(), box));
        }
        c.p.restore();
    }

    const QPointF centre(c.w / 2, c.h * 0.6);
    const double r = c.u() * 0.19;
    c.p.setPen(Qt::NoPen);
    // The burst is drawn at 2.3r with a 2.4r gradient, so its edge keeps about 220 × 0.1/2.4 ≈ 9
    // of alpha.
    QRadialGradient burst(centre, r * 2.4);
    burst.setColorAt(0, QColor(255, 236, 120, 220));
    burst.setColorAt(1, QColor(255, 236, 120, 0));
    c.p.setBrush(burst);
    c.p.drawEllipse(centre, r * 2.3, r * 2.3);

    const QPen edge(QColor(40, 30, 60), std::max(0.7, c.u() * 0.008));
    // Three floppy points: the outer two arch up and droop outwards.
    const double yb = centre.y() - r * 0.45, x = centre.x();
    // from and to lie on the hat's baseline yb, and each lobe is two quadratic curves meeting at
    // tip.
    struct Lobe { QPointF from, lowBend, tip, highBend, to; QColor colour; };
    // The first two lobes mirror each other about x, red on the left and green on the right; the
    // blue middle one leans right.
    const Lobe lobes[3] = {
        {{x - r * 1.0, yb}, {x - r * 1.3, yb - r * 0.35}, {x - r * 1.7, yb - r * 0.75}, {x - r * 0.9, yb - r * 2.0},
         {x - r * 0.25, yb}, kColours[0]},
        {{x + r * 0.25, yb}, {x + r * 1.3, yb - r * 0.35}, {x + r * 1.7, yb - r * 0.75}, {x + r * 0.9, yb - r * 2.0},
         {x + r * 1.0, yb}, kColours[2]},
        {{x - r * 0.4, yb}, {x - r * 0.45, yb - r * 1.3}, {x + r * 0.15, yb - r * 2.2}, {x + r * 0.55, yb - r * 1.1},
         {x + r * 0.4, yb}, kColours[3]},
    };
    QPointF tips[3];
    for (int i = 0; i < 3; ++i) {
        const Lobe& l = lobes[i];
        QPainterPath lobe;
        lobe.moveTo(l.from);
        lobe.quadTo(l.lowBend, l.tip);
        lobe.quadTo(l.highBend, l.to);
        lobe.closeSubpath();
        // The colour lightens towards the tip and reaches full strength at the hat's base.
        QLinearGradient g(l.tip, QPointF(x, yb));
        g.setColorAt(0, l.colour.lighter(135));
        g.setColorAt(1, l.colour);
        c.p.setPen(edge);
        c.p.setBrush(g);
        c.p.drawPath(lobe);
        tips[i] = l.tip;
    }
    const QPointF hatBase(x, yb);
    // A gold bell goes on every tip, still outlined by the edge pen set in the loop.
    for (const QPointF& t : tips) {
        QRadialGradient b(t - QPointF(r * 0.06, r * 0.06), r * 0.25);
        b.setColorAt(0, kGoldLight);
        b.setColorAt(1, kGold);
        c.p.setBrush(b);
        c.p.drawEllipse(t, r * 0.17, r * 0.17);
    }
    c.p.setBrush(kColours[1]);
    // The orange band lies across the lobes' bases and hides where they meet.
    c.p.drawRoundedRect(QRectF(centre.x() - r * 1.1, hatBase.y() - r * 0.12, r * 2.2, r * 0.3), r * 0.1, r * 0.1);

    QRadialGradient skin(centre - QPointF(r * 0.3, r * 0.2), r * 1.3);
    skin.setColorAt(0, QColor(255, 255, 255));
    skin.setColorAt(1, QColor(236, 230, 244));
    c.p.setBrush(skin);
    c.p.drawEllipse(QPointF(centre.x(), centre.y() + r * 0.35), r * 0.85, r * 0.8);
    const QPointF face(centre.x(), centre.y() + r * 0.35);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(255, 150, 170, 170));
    c.p.drawEllipse(face + QPointF(-r * 0.5, r * 0.2), r * 0.16, r * 0.1);
    c.p.drawEllipse(face + QPointF(r * 0.5, r * 0.2), r * 0.16, r * 0.1);
    c.p.setPen(QPen(QColor(40, 30, 60), std::max(0.8, c.u() * 0.012), Qt::SolidLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    // Qt arcs count in sixteenths of a degree, anticlockwise from three o'clock, so 0 to 180 × 16
    // is the upper half: closed, smiling eyes.
    c.p.drawArc(QRectF(face.x() - r * 0.42, face.y() - r * 0.28, r * 0.3, r * 0.25), 0, 180 * 16);
    c.p.drawArc(QRectF(face.x() + r * 0.12, face.y() - r * 0.28, r * 0.3, r * 0.25), 0, 180 * 16);
    QPainterPath grin;
    grin.moveTo(face + QPointF(-r * 0.42, r * 0.15));
    // The control point below the corners bows the mouth downward, and closing it makes a filled
    // grin with the dark pen still set.
    grin.quadTo(face + QPointF(0, r * 0.75), face + QPointF(r * 0.42, r * 0.15));
    grin.closeSubpath();
    c.p.setBrush(QColor(200, 40, 70));
    c.p.drawPath(grin);
    c.p.setPen(Qt::NoPen);
    paintStar(c.p, face + QPointF(r * 0.27, -r * 0.45), r * 0.16, r * 0.07, 4, kColours[4]);

    // The sparkles are fractions of w and h, placed top right and bottom left, the two corners the
    // word leaves free.
    const QPointF sparkles[4] = {{0.6, 0.1}, {0.8, 0.22}, {0.4, 0.9}, {0.2, 0.78}};
    for (int i = 0; i < 4; ++i) {
        const QPointF at(c.w * sparkles[i].x(), c.h * sparkles[i].y());
        // (i + 1) % 5 picks colours 1 to 4 in turn, so no sparkle is red.
        paintStar(c.p, at, c.u() * 0.045, c.u() * 0.018, 5, kColours[(i + 1) % 5]);
    }
}

}  // namespace tarvello::ui::cardart
