#pragma once
// The four suit shapes and the no-trump emblem as vector paths, shared by the
// card faces and the stand-alone suit marks of the table and the records.
#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace tarvello::ui {

// The suit's outline filling the unit square (0,0)-(1,1), centred; suit 0..3.
QPainterPath suitShape(int suit);
// The same outline placed in a rectangle, keeping its proportions.
QPainterPath suitShapeIn(int suit, const QRectF& box);

bool isRedSuit(int suit);
// The ink of a suit on a white card: a warm red or a soft black.
QColor suitInk(int suit);

// A suit mark in box, filled with its ink and a faint sheen.
void paintSuitMark(QPainter& p, int suit, const QRectF& box);
// The no-trump emblem: "NT" in a ringed medallion.
void paintNoTrumpMark(QPainter& p, const QRectF& box);

// Text as a vector outline scaled into box: its height fills the box and it
// is squeezed sideways when wider than the box, centred otherwise.
QPainterPath textPathIn(const QString& text, const QFont& font, const QRectF& box);

}  // namespace tarvello::ui
