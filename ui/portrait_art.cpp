/*
 * Draws the five characters' portraits as vector paths in a unit square. paintPortrait takes the
 * largest square centred in the rectangle, maps it to 0..1 coordinates, paints the seat's tile
 * with the mood, clips to a slightly inset square and calls the painter for that seat. Each
 * painter lays down back hair or body first, then the face, then accessories on top. It then
 * branches on Expression for the eyes and mouth, using the shared helpers from the parts header.
 * Positions, radii and pen widths are all fractions of the side, so one drawing serves any size.
 */
#include "ui/portrait_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "ui/portrait_art_parts.h"

namespace tarvello::ui {

namespace {

using namespace portrait;

// Seat 0, ルル＝ララ: a sunny prankster who cannot stop making puns; orange
// bob, a stray lock and a star clip.
void paintLulu(QPainter& p, Expression mood) {
    const QColor hair(240, 130, 40), skin(255, 228, 206);
    // The highlight sits above and left of the hair's middle, so the hair darkens toward its lower
    // and outer edges.
    QRadialGradient hg(QPointF(0.42, 0.3), 0.6);
    hg.setColorAt(0, hair.lighter(125));
    hg.setColorAt(1, hair.darker(115));
    p.setPen(line());
    p.setBrush(hg);
    // The back hair goes first so the face covers its middle; the bob runs from (0.16, 0.82) over
    // the crown at y 0.13 to (0.84, 0.82) and closes with a curve sagging toward y 0.9.
    QPainterPath back;
    back.moveTo(0.16, 0.82);
    back.cubicTo(0.05, 0.4, 0.2, 0.13, 0.5, 0.13);
    back.cubicTo(0.8, 0.13, 0.95, 0.4, 0.84, 0.82);
    back.quadTo(0.5, 0.9, 0.16, 0.82);
    p.drawPath(back);
    face(p, QPointF(0.5, 0.58), 0.29, 0.28, skin);
    // The bangs arch over the forehead from x 0.19 to 0.81, then zigzag back between y 0.37 and
    // 0.49, so points hang over the face drawn just before.
    QPainterPath bangs;
    bangs.moveTo(0.19, 0.6);
    bangs.cubicTo(0.16, 0.3, 0.3, 0.18, 0.5, 0.18);
    bangs.cubicTo(0.7, 0.18, 0.84, 0.3, 0.81, 0.6);
    bangs.lineTo(0.74, 0.42);
    bangs.lineTo(0.66, 0.49);
    bangs.lineTo(0.6, 0.38);
    bangs.lineTo(0.5, 0.47);
    bangs.lineTo(0.42, 0.37);
    bangs.lineTo(0.33, 0.48);
    bangs.lineTo(0.26, 0.4);
    bangs.closeSubpath();
    // Pen and brush are set again so the bangs do not depend on what face() leaves on the painter.
    p.setPen(line());
    p.setBrush(hg);
    p.drawPath(bangs);
    // The stray lock is an open path; its fill lies between the two curves, above the crown up to
    // about y 0.02.
    QPainterPath lock;
    lock.moveTo(0.48, 0.19);
    lock.cubicTo(0.44, 0.06, 0.58, 0.02, 0.62, 0.07);
    lock.cubicTo(0.56, 0.06, 0.52, 0.1, 0.53, 0.18);
    p.drawPath(lock);
    star(p, QPointF(0.75, 0.33), 0.07, 0.03, 5, QColor(255, 215, 40));
    p.setPen(line(kStroke * 0.6));
    p.setBrush(Qt::NoBrush);

    // The eyes are 0.22 apart at y 0.6, and the mouth is 0.13 below them.
    const QPointF le(0.39, 0.6), re(0.61, 0.6), mouth(0.5, 0.73);
    blush(p, QPointF(0.3, 0.7), 0.06);
    blush(p, QPointF(0.7, 0.7), 0.06);
    // Neutral and Pleased have their own branches; every other value falls to the dismayed
    // drawing.
    if (mood == Expression::Neutral) {
        openEye(p, le, 0.05, 0.07, QColor(40, 160, 90));
        openEye(p, re, 0.05, 0.07, QColor(40, 160, 90));
        // The cat-like "ω" grin of someone about to tell a joke.
        p.setPen(line());
        p.setBrush(Qt::NoBrush);
        // Two quadratic dips, each pulled down to 0.04 below the mouth point, meet at its centre;
        // their outer ends sit 0.01 above it.
        QPainterPath w;
        w.moveTo(mouth + QPointF(-0.07, -0.01));
        w.quadTo(mouth + QPointF(-0.035, 0.04), mouth + QPointF(0, 0));
        w.quadTo(mouth + QPointF(0.035, 0.04), mouth + QPointF(0.07, -0.01));
        p.drawPath(w);
    } else if (mood == Expression::Pleased) {
        happyEye(p, le, 0.05);
        happyEye(p, re, 0.05);
        laugh(p, mouth + QPointF(0, -0.01), 0.08, 0.08);
    } else {
        // gloom gets the same centre and radii as the face() call, so it lies over the face and
        // under the eyes drawn next.
        gloom(p, QPointF(0.5, 0.58), 0.29, 0.28);
        squeezedEye(p, le, 0.045, true);
        squeezedEye(p, re, 0.045, false);
        wavyMouth(p, mouth + QPointF(0, 0.01), 0.07);
        sweat(p, QPointF(0.8, 0.45), 0.08);
    }
}

// Seat 1, モグタ: a timid baby mole in a miner's helmet who squeaks "でちゅう".
void paintMoguta(QPainter& p, Expression mood) {
    const QColor fur(138, 92, 62);
    QRadialGradient fg(QPointF(0.42, 0.45), 0.5);
    fg.setColorAt(0, fur.lighter(130));
    fg.setColorAt(1, fur.darker(110));
    p.setPen(line());
    p.setBrush(fur.darker(115));
    // The ears come before the head so only their outer halves show.
    p.drawEllipse(QPointF(0.19, 0.4), 0.07, 0.07);
    p.drawEllipse(QPointF(0.81, 0.4), 0.07, 0.07);
    p.setBrush(fg);
    p.drawEllipse(QPointF(0.5, 0.6), 0.35, 0.33);
    p.setBrush(QColor(238, 208, 170));
    p.drawEllipse(QPointF(0.5, 0.73), 0.2, 0.15);
    // The gloom is laid over head and muzzle before the helmet, so the helmet is not darkened.
    if (mood == Expression::Dismayed) gloom(p, QPointF(0.5, 0.6), 0.35, 0.33);

    // The dome spans x 0.2 to 0.8 at y 0.4 with its control points at y 0.12; the brim below runs
    // from 0.14 to 0.86.
    QPainterPath helmet;
    helmet.moveTo(0.2, 0.4);
    helmet.cubicTo(0.2, 0.12, 0.8, 0.12, 0.8, 0.4);
    helmet.closeSubpath();
    QLinearGradient yg(0, 0.15, 0, 0.4);
    yg.setColorAt(0, QColor(255, 226, 90));
    yg.setColorAt(1, QColor(235, 170, 20));
    p.setBrush(yg);
    p.drawPath(helmet);
    p.drawRoundedRect(QRectF(0.14, 0.37, 0.72, 0.06), 0.03, 0.03);
    // The lamp is lit in every mood except Dismayed: an unoutlined glow fading from alpha 220 to 0
    // at radius 0.14, and a pale lens; when unlit the lens is grey.
    const bool lampOn = mood != Expression::Dismayed;
    if (lampOn) {
        QRadialGradient glow(QPointF(0.5, 0.25), 0.14);
        glow.setColorAt(0, QColor(255, 255, 220, 220));
        glow.setColorAt(1, QColor(255, 255, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(0.5, 0.25), 0.14, 0.14);
    }
    p.setPen(line());
    p.setBrush(lampOn ? QColor(255, 255, 235) : QColor(150, 150, 150));
    p.drawEllipse(QPointF(0.5, 0.26), 0.055, 0.055);

    const QPointF le(0.37, 0.55), re(0.63, 0.55);
    blush(p, QPointF(0.26, 0.7), 0.06);
    blush(p, QPointF(0.74, 0.7), 0.06);
    if (mood == Expression::Pleased) {
        happyEye(p, le, 0.04);
        happyEye(p, re, 0.04);
        laugh(p, QPointF(0.5, 0.76), 0.07, 0.07);
        p.setPen(line(kStroke * 0.6));
        p.setBrush(Qt::white);
        // Two front teeth, each 0.03 square, one on each side of x 0.5.
        p.drawRect(QRectF(0.47, 0.755, 0.03, 0.03));
        p.drawRect(QRectF(0.5, 0.755, 0.03, 0.03));
        star(p, QPointF(0.86, 0.2), 0.07, 0.028, 5, QColor(255, 230, 40));
    } else if (mood == Expression::Dismayed) {
        squeezedEye(p, le, 0.04, true);
        squeezedEye(p, re, 0.04, false);
        wavyMouth(p, QPointF(0.5, 0.78), 0.06);
        sweat(p, QPointF(0.84, 0.5), 0.08);
    } else {
        // Neutral: solid dark eyes with a white highlight up and to the left, and one tooth 0.05
        // wide under the smile.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 18, 14));
        p.drawEllipse(le, 0.035, 0.04);
        p.drawEllipse(re, 0.035, 0.04);
        p.setBrush(Qt::white);
        p.drawEllipse(le + QPointF(-0.01, -0.014), 0.012, 0.012);
        p.drawEllipse(re + QPointF(-0.01, -0.014), 0.012, 0.012);
        smile(p, QPointF(0.5, 0.76), 0.035, 0.025);
        p.setPen(line(kStroke * 0.6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0.475, 0.765, 0.05, 0.025));
    }
    // The nose is drawn after the mouth so it sits over the muzzle; its gradient centre is 0.02
    // left of and 0.02 above the nose centre.
    QRadialGradient nose(QPointF(0.48, 0.64), 0.07);
    nose.setColorAt(0, QColor(255, 190, 200));
    nose.setColorAt(1, QColor(235, 100, 130));
    p.setPen(line());
    p.setBrush(nose);
    p.drawEllipse(QPointF(0.5, 0.66), 0.07, 0.05);
    p.setPen(line(kStroke * 0.6, fur.darker(180)));
    // s = −1 and +1 give the two sides and i gives two whiskers per side: e.g. left, i = 1 runs
    // from (0.3, 0.74) to (0.18, 0.75).
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 2; ++i)
            p.drawLine(QPointF(0.5 + s * 0.2, 0.7 + i * 0.04), QPointF(0.5 + s * 0.32, 0.68 + i * 0.07));
    p.setPen(line());
    p.setBrush(QColor(250, 190, 190));
    p.drawEllipse(QPointF(0.22, 0.9), 0.08, 0.05);
    p.drawEllipse(QPointF(0.78, 0.9), 0.08, 0.05);
}

// Seat 2, ドルメ: a clay haniwa figure dancing with one arm up, "└|∵|┐".
void paintDolme(QPainter& p, Expression mood) {
    const QColor clay(214, 132, 80);
    // A horizontal gradient across x 0.25 to 0.75, lightest at 40 %, gives the clay a rounded
    // look.
    QLinearGradient cg(0.25, 0, 0.75, 0);
    cg.setColorAt(0, clay.darker(112));
    cg.setColorAt(0.4, clay.lighter(115));
    cg.setColorAt(1, clay.darker(120));
    p.setPen(line());
    p.setBrush(cg);
    // The left arm always hangs the same way: out from the body at x 0.3 to 0.07, then up to y
    // 0.56.
    QPainterPath leftArm;
    leftArm.moveTo(0.3, 0.8);
    leftArm.lineTo(0.12, 0.8);
    leftArm.quadTo(0.07, 0.8, 0.07, 0.74);
    leftArm.lineTo(0.07, 0.56);
    leftArm.quadTo(0.11, 0.52, 0.15, 0.56);
    leftArm.lineTo(0.15, 0.72);
    leftArm.lineTo(0.3, 0.72);
    p.drawPath(leftArm);
    // cheer chooses the right arm's pose here and, further down, the eyes.
    const bool cheer = mood == Expression::Pleased;
    QPainterPath rightArm;
    rightArm.moveTo(0.7, 0.6);
    rightArm.lineTo(0.88, 0.6);
    // Raised: the arm bends up from y 0.6 to a tip near 0.36. Otherwise it drops to a tip near
    // 0.88.
    rightArm.quadTo(0.93, 0.6, 0.93, cheer ? 0.54 : 0.66);
    rightArm.lineTo(0.93, cheer ? 0.4 : 0.84);
    rightArm.quadTo(0.89, cheer ? 0.36 : 0.88, 0.85, cheer ? 0.4 : 0.84);
    rightArm.lineTo(0.85, cheer ? 0.52 : 0.68);
    rightArm.lineTo(0.7, 0.68);
    p.drawPath(rightArm);
    // The body goes after the arms so it covers their inner ends at x 0.3 and 0.7.
    QPainterPath body;
    body.moveTo(0.27, 0.98);
    body.lineTo(0.3, 0.32);
    body.cubicTo(0.3, 0.1, 0.7, 0.1, 0.7, 0.32);
    body.lineTo(0.73, 0.98);
    p.setBrush(cg);
    p.drawPath(body);
    p.setBrush(clay.darker(125));
    QPainterPath cap;
    cap.moveTo(0.31, 0.24);
    cap.cubicTo(0.33, 0.08, 0.67, 0.08, 0.69, 0.24);
    cap.quadTo(0.5, 0.2, 0.31, 0.24);
    p.drawPath(cap);
    // Side loops of hair (mizura), the haniwa's old-fashioned style.
    p.setBrush(clay.darker(140));
    // Two loops per side, at x 0.25 and 0.75, the lower one slightly smaller.
    for (int s = -1; s <= 1; s += 2) {
        p.drawEllipse(QPointF(0.5 + s * 0.25, 0.4), 0.05, 0.065);
        p.drawEllipse(QPointF(0.5 + s * 0.25, 0.53), 0.045, 0.06);
    }
    // A string of green beads round the neck.
    p.setBrush(QColor(70, 170, 120));
    // Worked: i = 0 and 4 sit at y 0.8, i = 1 and 3 at 0.8125, and i = 2 at 0.825, so the string
    // sags in the middle.
    for (int i = 0; i < 5; ++i) {
        const double x = 0.36 + i * 0.07;
        p.drawEllipse(QPointF(x, 0.8 + 0.025 * (1 - std::abs(i - 2) / 2.0)), 0.03, 0.03);
    }
    // The cheek marks' pen width of 0.02 is in unit coordinates, so it scales with the portrait.
    p.setPen(QPen(QColor(200, 50, 40, 160), 0.02, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.34, 0.5), QPointF(0.37, 0.56));
    p.drawLine(QPointF(0.66, 0.5), QPointF(0.63, 0.56));

    // The haniwa's features are holes: dark fills with no outline.
    const QColor hole(48, 22, 16);
    const QPointF le(0.41, 0.42), re(0.59, 0.42), mouth(0.5, 0.65);
    p.setPen(Qt::NoPen);
    p.setBrush(hole);
    if (mood == Expression::Neutral) {
        p.drawEllipse(le, 0.05, 0.062);
        p.drawEllipse(re, 0.05, 0.062);
        p.drawEllipse(mouth, 0.05, 0.068);
    } else if (cheer) {
        // Each pleased eye is the area between two upward arcs, with controls 0.07 and 0.03 above
        // the eye point: a filled crescent.
        for (const QPointF& e : {le, re}) {
            QPainterPath arc;
            arc.moveTo(e + QPointF(-0.05, 0.02));
            arc.quadTo(e + QPointF(0, -0.07), e + QPointF(0.05, 0.02));
            arc.quadTo(e + QPointF(0, -0.03), e + QPointF(-0.05, 0.02));
            p.drawPath(arc);
        }
        p.drawEllipse(mouth + QPointF(0, 0.01), 0.07, 0.075);
        // A white four-point star with a smaller yellow one on the same centre.
        star(p, QPointF(0.8, 0.16), 0.09, 0.022, 4, QColor(255, 255, 255));
        star(p, QPointF(0.8, 0.16), 0.05, 0.012, 4, QColor(255, 230, 90));
    } else {
        // save/restore limits each rotation to its eye: the left slit turns −25°, the right +25°.
        for (int s = -1; s <= 1; s += 2) {
            p.save();
            p.translate(s < 0 ? le : re);
            p.rotate(s * 25);
            p.drawEllipse(QPointF(0, 0), 0.05, 0.03);
            p.restore();
        }
        // A tall hole 0.04 by 0.1, lowered by 0.04.
        p.drawEllipse(mouth + QPointF(0, 0.04), 0.04, 0.1);
        p.setPen(line(kStroke * 0.8, QColor(90, 40, 20)));
        p.setBrush(Qt::NoBrush);
        QPainterPath crack;
        crack.moveTo(0.6, 0.15);
        crack.lineTo(0.57, 0.22);
        crack.lineTo(0.62, 0.26);
        crack.lineTo(0.58, 0.32);
        p.drawPath(crack);
        sweat(p, QPointF(0.77, 0.25), 0.08);
    }
}

// Seat 3, ぷにこ: a proud young lady with golden drill curls and a red
// bow, quick to take offence ("覚えときなさいよ！").
void paintPuniko(QPainter& p, Expression mood) {
    const QColor hair(246, 204, 80), skin(255, 232, 216);
    QRadialGradient hg(QPointF(0.45, 0.3), 0.7);
    hg.setColorAt(0, hair.lighter(120));
    hg.setColorAt(1, hair.darker(118));
    p.setPen(line());
    p.setBrush(hg);
    // For each side the curls go from i = 3 (y 0.83) up to i = 0 (y 0.5), so each upper ellipse
    // overlaps the one below. Lower curls are narrower and sit further in: the offset is 0.33 with
    // rx 0.1 at i = 0, and 0.294 with rx 0.064 at i = 3.
    for (int s = -1; s <= 1; s += 2) {
        for (int i = 3; i >= 0; --i) {
            const QPointF c(0.5 + s * (0.33 - i * 0.012), 0.5 + i * 0.11);
            p.drawEllipse(c, 0.1 - i * 0.012, 0.07);
        }
    }
    // The head's hair circle covers the curls' upper ends before the face goes on.
    p.drawEllipse(QPointF(0.5, 0.47), 0.33, 0.32);
    face(p, QPointF(0.5, 0.6), 0.26, 0.26, skin);
    // The fringe arches across, then curves back up to a parting near (0.5, 0.48).
    QPainterPath bangs;
    bangs.moveTo(0.22, 0.6);
    bangs.cubicTo(0.18, 0.3, 0.32, 0.2, 0.5, 0.2);
    bangs.cubicTo(0.68, 0.2, 0.82, 0.3, 0.78, 0.6);
    bangs.quadTo(0.72, 0.42, 0.58, 0.4);
    bangs.quadTo(0.55, 0.46, 0.5, 0.48);
    bangs.quadTo(0.46, 0.42, 0.44, 0.4);
    bangs.quadTo(0.28, 0.42, 0.22, 0.6);
    p.setBrush(hg);
    p.drawPath(bangs);
    // The bow.
    p.setBrush(QColor(220, 30, 60));
    // Each loop is mirrored by s from the knot at (0.5, 0.17), and the knot is drawn over both.
    for (int s = -1; s <= 1; s += 2) {
        QPainterPath loop;
        loop.moveTo(0.5, 0.17);
        loop.cubicTo(0.5 + s * 0.1, 0.02, 0.5 + s * 0.22, 0.08, 0.5 + s * 0.2, 0.18);
        loop.cubicTo(0.5 + s * 0.18, 0.26, 0.5 + s * 0.08, 0.22, 0.5, 0.17);
        p.drawPath(loop);
    }
    p.drawEllipse(QPointF(0.5, 0.17), 0.035, 0.035);

    const QPointF le(0.4, 0.6), re(0.6, 0.6), mouth(0.5, 0.74);
    blush(p, QPointF(0.31, 0.7), 0.055);
    blush(p, QPointF(0.69, 0.7), 0.055);
    p.setPen(line(kStroke * 0.8));
    if (mood == Expression::Neutral) {
        openEye(p, le, 0.045, 0.065, QColor(50, 110, 220));
        openEye(p, re, 0.045, 0.065, QColor(50, 110, 220));
        // The outward flick at each eye's upper outer corner: s × 0.05 puts it on the eye's outer
        // side.
        for (int s = -1; s <= 1; s += 2) {
            const QPointF e = s < 0 ? le : re;
            p.setPen(line(kStroke));
            p.drawLine(e + QPointF(s * 0.05, -0.045), e + QPointF(s * 0.08, -0.065));
        }
        p.setPen(line());
        p.setBrush(Qt::NoBrush);
        // One-sided smirk: the right end rises to 0.02 above the mouth point while the left stays
        // level.
        QPainterPath smirk;
        smirk.moveTo(mouth + QPointF(-0.05, 0.0));
        smirk.quadTo(mouth + QPointF(0.0, 0.02), mouth + QPointF(0.05, -0.02));
        p.drawPath(smirk);
    } else if (mood == Expression::Pleased) {
        happyEye(p, le, 0.045);
        happyEye(p, re, 0.045);
        laugh(p, mouth + QPointF(0, -0.01), 0.06, 0.07);
        p.setPen(line(kStroke * 0.8));
        p.setBrush(Qt::NoBrush);
        star(p, QPointF(0.86, 0.45), 0.06, 0.02, 4, QColor(255, 255, 255));
    } else {
        // Offended: brows down, teeth set, a vein standing out.
        openEye(p, le, 0.04, 0.05, QColor(50, 110, 220));
        openEye(p, re, 0.04, 0.05, QColor(50, 110, 220));
        // Thick brows run from y 0.49 at the outer end down to 0.53 at the inner end, so they
        // frown.
        p.setPen(line(kStroke * 1.6));
        p.drawLine(QPointF(0.32, 0.49), QPointF(0.45, 0.53));
        p.drawLine(QPointF(0.68, 0.49), QPointF(0.55, 0.53));
        p.setPen(line());
        p.setBrush(Qt::white);
        // Set teeth: a white rounded bar with a line along its middle.
        p.drawRoundedRect(QRectF(0.43, 0.72, 0.14, 0.05), 0.015, 0.015);
        p.drawLine(QPointF(0.43, 0.745), QPointF(0.57, 0.745));
        angerMark(p, QPointF(0.76, 0.34), 0.06);
        tear(p, QPointF(0.34, 0.66), 0.06);
    }
}

// Seat 4, クロボウ: a gloomy, polite youth under a black hat, one eye hidden
// by his fringe ("生まれてすみません").
void paintKurobou(QPainter& p, Expression mood) {
    const QColor hair(40, 36, 60), skin(242, 234, 236);
    p.setPen(line());
    p.setBrush(hair);
    QPainterPath back;
    back.moveTo(0.2, 0.85);
    back.cubicTo(0.12, 0.45, 0.25, 0.3, 0.5, 0.3);
    back.cubicTo(0.75, 0.3, 0.88, 0.45, 0.8, 0.85);
    back.closeSubpath();
    p.drawPath(back);
    face(p, QPointF(0.5, 0.62), 0.25, 0.26, skin);
    // The fringe sweeps from the left temple across to the right cheek and down to y 0.66. Only
    // the eye at x 0.38 is ever drawn.
    QPainterPath fringe;
    fringe.moveTo(0.25, 0.55);
    fringe.cubicTo(0.26, 0.38, 0.4, 0.33, 0.55, 0.34);
    fringe.cubicTo(0.7, 0.35, 0.78, 0.45, 0.76, 0.6);
    fringe.cubicTo(0.72, 0.7, 0.64, 0.7, 0.5, 0.66);
    fringe.cubicTo(0.56, 0.58, 0.5, 0.48, 0.45, 0.45);
    fringe.cubicTo(0.38, 0.48, 0.32, 0.5, 0.25, 0.55);
    QLinearGradient hg(0, 0.3, 0, 0.7);
    hg.setColorAt(0, hair.lighter(160));
    hg.setColorAt(1, hair);
    p.setBrush(hg);
    p.drawPath(fringe);
    // The hat.
    QLinearGradient black(0, 0.05, 0, 0.4);
    black.setColorAt(0, QColor(70, 66, 80));
    black.setColorAt(1, QColor(18, 16, 22));
    p.setBrush(black);
    p.drawEllipse(QPointF(0.5, 0.33), 0.44, 0.08);
    QPainterPath crown;
    crown.moveTo(0.28, 0.34);
    crown.lineTo(0.3, 0.1);
    crown.quadTo(0.5, 0.03, 0.7, 0.1);
    crown.lineTo(0.72, 0.34);
    crown.quadTo(0.5, 0.38, 0.28, 0.34);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 60, 150));
    QPainterPath band;
    band.moveTo(0.285, 0.27);
    band.quadTo(0.5, 0.31, 0.715, 0.27);
    band.lineTo(0.72, 0.33);
    band.quadTo(0.5, 0.37, 0.28, 0.33);
    p.drawPath(band);

    // The single eye and the mouth both sit left of centre.
    const QPointF eye(0.38, 0.6), mouth(0.47, 0.77);
    if (mood == Expression::Pleased) {
        blush(p, QPointF(0.33, 0.7), 0.06, 170);
        blush(p, QPointF(0.62, 0.72), 0.05, 120);
        happyEye(p, eye, 0.045);
        smile(p, mouth, 0.04, 0.03);
        // A small note: a filled oval head, a stem up to y 0.43, and a short flag.
        p.setPen(line(kStroke * 0.9, QColor(110, 60, 150)));
        p.setBrush(QColor(110, 60, 150));
        p.drawEllipse(QPointF(0.84, 0.55), 0.03, 0.022);
        p.drawLine(QPointF(0.87, 0.55), QPointF(0.87, 0.43));
        p.drawLine(QPointF(0.87, 0.43), QPointF(0.91, 0.46));
    } else {
        // Neutral and Dismayed share a half-closed eye. It has a filled lower lid, a small pupil
        // set low and a heavy lid line whose outer end drops 0.01 when dismayed and rises 0.005
        // otherwise.
        if (mood == Expression::Dismayed) gloom(p, QPointF(0.5, 0.62), 0.25, 0.26);
        p.setPen(line(kStroke * 0.8));
        p.setBrush(QColor(120, 110, 150));
        QPainterPath lower;
        lower.moveTo(eye + QPointF(-0.05, 0));
        lower.quadTo(eye + QPointF(0, 0.07), eye + QPointF(0.05, 0));
        lower.closeSubpath();
        p.drawPath(lower);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 16, 24));
        p.drawEllipse(eye + QPointF(0, 0.02), 0.018, 0.018);
        p.setPen(line(kStroke * 1.5));
        p.drawLine(eye + QPointF(-0.055, 0), eye + QPointF(0.055, mood == Expression::Dismayed ? 0.01 : -0.005));
        p.setPen(line(kStroke * 0.7, QColor(150, 120, 170)));
        p.setBrush(Qt::NoBrush);
        QPainterPath bag;
        bag.moveTo(eye + QPointF(-0.04, 0.07));
        bag.quadTo(eye + QPointF(0, 0.1), eye + QPointF(0.04, 0.07));
        p.drawPath(bag);
        // Neutral keeps a short, nearly flat mouth line.
        if (mood == Expression::Dismayed) {
            wavyMouth(p, mouth, 0.045);
            tear(p, eye + QPointF(0.02, 0.06), 0.1);
            sweat(p, QPointF(0.2, 0.5), 0.07);
        } else {
            p.setPen(line());
            p.drawLine(mouth + QPointF(-0.03, 0), mouth + QPointF(0.03, 0.005));
        }
    }
}

}  // namespace

void paintPortrait(QPainter& p, const QRectF& r, int seat, Expression mood) {
    // A seat outside 0..4, or a rectangle under 2 units on either side, draws nothing.
    if (seat < 0 || seat > 4 || r.width() < 2 || r.height() < 2) return;
    static const QColor kTiles[5] = {QColor(255, 214, 140), QColor(176, 214, 244), QColor(196, 232, 226),
                                     QColor(255, 196, 216), QColor(206, 198, 232)};
    // Example: r = 100 × 80 at the origin gives side 80, a translation of (10, 0) and a scale of
    // 80, so the unit square covers x 10..90.
    const double side = std::min(r.width(), r.height());
    // The painters change pen, brush, transform and clip without undoing them; the restore below
    // hands the caller's painter back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    p.scale(side, side);
    // The tile is painted before the clip. The characters are then held inside a square inset by
    // 0.025 per side (2 px at side 80).
    tile(p, kTiles[seat], mood);
    p.setClipRect(QRectF(0.025, 0.025, 0.95, 0.95));
    switch (seat) {
        case 0: paintLulu(p, mood); break;
        case 1: paintMoguta(p, mood); break;
        case 2: paintDolme(p, mood); break;
        case 3: paintPuniko(p, mood); break;
        // Only seat 4 reaches the default, since the check above rejects every other value.
        default: paintKurobou(p, mood); break;
    }
    p.restore();
}

}  // namespace tarvello::ui
