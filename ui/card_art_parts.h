#pragma once
// What the card painters share: the gilt colours, the fonts, the card's
// working units and the corner column the indices live in.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <algorithm>

class QPainter;

namespace tarvello::ui::cardart {

inline const QColor kGold(201, 152, 38);
inline const QColor kGoldLight(250, 224, 140);
inline const QColor kGoldDark(128, 88, 16);

QFont indexFont();
QFont monogramFont();

// A card being painted: w wide and h high with its top-left corner at the
// origin of the painter.
struct Face {
    QPainter& p;
    double w;
    double h;
    double u() const { return std::min(w, h * 0.72); }  // one card width at standard proportions
};

QPainterPath outline(const Face& c, double inset);
// The strip along the left edge that a fanned hand leaves in view; the
// indices stay inside it.
QRectF indexColumn(const Face& c);

QPointF onCircle(QPointF centre, double radius, double degrees);
void paintStar(QPainter& p, QPointF centre, double outer, double inner, int points, const QBrush& brush);

// The cards with a picture of their own.
void paintMighty(const Face& c);
void paintCourt(const Face& c, int suit, int rank);  // rank 9..11: J, Q, K
void paintJoker(const Face& c);

}  // namespace tarvello::ui::cardart
