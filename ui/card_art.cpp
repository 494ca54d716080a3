/*
 * Paints one playing card, face or back, into a given rectangle with a QPainter. paintCard moves
 * the origin to the rectangle's top-left, so every helper draws in card coordinates from (0,0) to
 * (w,h). It then picks the face by code and lays the corner indices over it last. Helpers that
 * turn or clip the painter bracket that with save and restore, so the turn or clip does not reach
 * the next helper or the caller.
 */
#include "ui/card_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <vector>

#include "core/cards.h"
#include "ui/card_art_parts.h"
#include "ui/suit_art.h"

namespace tarvello::ui {

namespace {

using namespace cardart;

void paintBlankFace(const Face& c) {
    // The outline never gets thinner than one painter unit, however small the card.
    const double line = std::max(1.0, c.u() * 0.008);
    QLinearGradient paper(0, 0, c.w * 0.3, c.h);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(246, 245, 239));
    c.p.setPen(QPen(QColor(120, 120, 128), line));
    c.p.setBrush(paper);
    c.p.drawPath(outline(c, line / 2));
}


// Rank over suit in the top-left corner, and the same turned round in the
// bottom-right corner.

void paintCornerIndex(const Face& c, int code) {
    const int suit = suitOf(static_cast<Card>(code));
    const QString rank = QString::fromLatin1(rankText(rankOf(static_cast<Card>(code))).data());
    const QRectF col = indexColumn(c);
    const QRectF rankBox(col.left(), col.top(), col.width(), c.h * 0.15);
    const double markSide = col.width() * 0.74;
    const QRectF markBox(col.center().x() - markSide / 2, rankBox.bottom() + c.h * 0.02, markSide, markSide);
    const QPainterPath glyph = textPathIn(rank, indexFont(), rankBox);
    // The glyph path is built once and drawn twice. The second pass moves the origin to the
    // bottom-right corner and turns it 180 degrees, so the same top-left boxes land in the
    // bottom-right corner, upside down.
    for (int turn = 0; turn < 2; ++turn) {
        c.p.save();
        if (turn == 1) {
            c.p.translate(c.w, c.h);
            c.p.rotate(180);
        }
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(suitInk(suit));
        c.p.drawPath(glyph);
        paintSuitMark(c.p, suit, markBox);
        c.p.restore();
    }
}


void paintPip(const Face& c, int suit, QPointF centre, double side, bool turned) {
    c.p.save();
    // Translating to the centre first makes the 180-degree turn spin the mark about its own
    // middle.
    c.p.translate(centre);
    if (turned) c.p.rotate(180);
    paintSuitMark(c.p, suit, QRectF(-side / 2, -side / 2, side, side));
    c.p.restore();
}

struct Pip { double col; double row; };

void paintPips(const Face& c, int suit, int count) {
    // Indexed by pip count, so only entries 2 to 10 hold layouts. col is -1, 0 or 1 times dx from
    // the centre line, and row runs from 0 at the top band to 1 at the bottom band.
    static const std::array<std::vector<Pip>, 11> kLayouts = {{
        {}, {},
        {{0, 0}, {0, 1}},
        {{0, 0}, {0, 0.5}, {0, 1}},
        {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {-1, 1.0 / 3}, {1, 1.0 / 3}, {0, 0.5}, {-1, 2.0 / 3}, {1, 2.0 / 3}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 1.0 / 6}, {-1, 1.0 / 3}, {1, 1.0 / 3}, {-1, 2.0 / 3}, {1, 2.0 / 3}, {0, 5.0 / 6},
         {-1, 1}, {1, 1}},
    }};
    // Pips stay clear of the large corner indices: smaller than on a
    // standard pack and drawn in towards the middle.
    const double side = c.u() * (count <= 3 ? 0.22 : count >= 9 ? 0.145 : 0.16);
    // Rows map between 19% and 81% of the height. On a seven, the pip at row 0.25 sits at
    // h*(0.19+0.25*0.62) = 0.345h.
    const double top = c.h * 0.19, bottom = c.h * 0.81;
    const double mid = c.w / 2, dx = c.u() * (count >= 9 ? 0.165 : 0.15);
    for (const Pip& pip : kLayouts[count]) {
        const QPointF at(mid + pip.col * dx, top + pip.row * (bottom - top));
        // Only pips below the middle are turned, so a pip exactly on row 0.5, as on the five,
        // stays upright.
        paintPip(c, suit, at, side, pip.row > 0.5);
    }
}

void paintAce(const Face& c, int suit) {
    const double side = c.u() * 0.52;
    paintSuitMark(c.p, suit, QRectF(c.w / 2 - side / 2, c.h / 2 - side / 2, side, side));
}

// The back: a deep blue lattice inside a white margin, with a gilt oval.
void paintBack(const Face& c) {
    paintBlankFace(c);
    const double margin = c.u() * 0.055;
    const QPainterPath field = outline(c, margin);
    c.p.save();
    // The lattice and dots are clipped to the field inside the margin; the later restore lifts the
    // clip before the gilt rim is drawn.
    c.p.setClipPath(field);
    QLinearGradient blue(0, 0, c.w, c.h);
    blue.setColorAt(0, QColor(32, 58, 140));
    blue.setColorAt(1, QColor(14, 28, 84));
    c.p.fillRect(QRectF(0, 0, c.w, c.h), blue);
    const double cell = c.u() * 0.09;
    c.p.setPen(QPen(QColor(110, 140, 220, 150), std::max(0.5, c.u() * 0.006)));
    // Running d from -h to w+h lets diagonals that start off the left or right edge still cross
    // the card's corners.
    for (double d = -c.h; d < c.w + c.h; d += cell) {
        c.p.drawLine(QPointF(d, 0), QPointF(d + c.h, c.h));
        c.p.drawLine(QPointF(d, 0), QPointF(d - c.h, c.h));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(170, 190, 245, 170));
    for (double y = 0; y < c.h + cell; y += cell) {
        for (double x = 0; x < c.w + cell; x += cell) {
            const double dot = cell * 0.1;
            // y/cell counts the row, so fmod gives 0 on even rows and 1 on odd ones. Row 1
            // therefore shifts its dots by half a cell, staggering the grid.
            c.p.drawEllipse(QPointF(x + std::fmod(y / cell, 2.0) * cell / 2, y), dot, dot);
        }
    }
    c.p.restore();
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(kGold, std::max(0.8, c.u() * 0.012)));
    c.p.drawPath(outline(c, margin + c.u() * 0.03));

    const QPointF centre(c.w / 2, c.h / 2);
    const double rx = c.u() * 0.25, ry = c.h * 0.19;
    QRadialGradient oval(centre, ry);
    oval.setColorAt(0, QColor(40, 70, 160));
    oval.setColorAt(1, QColor(16, 30, 90));
    c.p.setBrush(oval);
    c.p.setPen(QPen(kGold, std::max(1.0, c.u() * 0.018)));
    c.p.drawEllipse(centre, rx, ry);
    c.p.setPen(QPen(kGoldLight, std::max(0.5, c.u() * 0.005)));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(centre, rx * 0.85, ry * 0.88);
    const double side = rx * 1.05;
    QLinearGradient gold(0, centre.y() - side / 2, 0, centre.y() + side / 2);
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(1, kGold);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(gold);
    c.p.drawPath(suitShapeIn(3, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side)));
}


}  // namespace

void paintCard(QPainter& p, const QRectF& r, int code) {
    // Rectangles under 2 units on a side and codes outside 0 to kCardBack draw nothing.
    if (r.width() < 2 || r.height() < 2 || code < 0 || code > kCardBack) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.topLeft());
    Face c{p, r.width(), r.height()};
    if (code == kCardBack) {
        paintBack(c);
    } else {
        paintBlankFace(c);
        if (code == kJoker) {
            // The joker gets no corner index.
            paintJoker(c);
        } else {
            const int suit = suitOf(static_cast<Card>(code));
            const int rank = rankOf(static_cast<Card>(code));
            // The Mighty is tested before the rank, so it gets its own face rather than the ace's.
            // Lower ranks show rank+2 pips: rank 0 gives 2 pips, and rank 8 gives 10.
            if (code == kMighty) paintMighty(c);
            else if (rank == 12) paintAce(c, suit);
            else if (rank >= 9) paintCourt(c, suit, rank);
            else paintPips(c, suit, rank + 2);
            // Drawn after the face, so the indices lie on top of it.
            paintCornerIndex(c, code);
        }
    }
    p.restore();
}

}  // namespace tarvello::ui
