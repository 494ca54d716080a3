#pragma once
// The pieces the portraits are built from: the mood-lit tile, faces, eyes,
// mouths and the manga signs of feeling (sweat, gloom, a vein, a tear).
// Everything works in a unit square; the caller scales the painter to the
// picture, so lengths and pen widths are fractions of the portrait's side.
#include <QColor>
#include <QPen>
#include <QPointF>

#include "ui/portrait_art.h"

class QPainter;

namespace tarvello::ui::portrait {

inline const QColor kLine(58, 40, 44);
inline constexpr double kStroke = 0.018;

QPen line(double width = kStroke, const QColor& colour = kLine);
QColor mix(const QColor& a, const QColor& b, double t);
void star(QPainter& p, QPointF c, double outer, double inner, int points, const QColor& colour);

// The rounded tile behind a face. Its light tells the mood even where the
// face itself is only a few pixels: warm and sparkling when pleased, dimmed
// with falling lines when dismayed.
void tile(QPainter& p, const QColor& base, Expression mood);

void face(QPainter& p, QPointF c, double rx, double ry, const QColor& skin);
void blush(QPainter& p, QPointF c, double w, int alpha = 150);

// A large anime eye: dark outline, coloured iris fading down, two glints.
void openEye(QPainter& p, QPointF c, double rx, double ry, const QColor& iris);
// Closed, smiling eye: an arch.
void happyEye(QPainter& p, QPointF c, double w);
// Screwed-shut eye: ">" on the left, "<" on the right.
void squeezedEye(QPainter& p, QPointF c, double w, bool left);

void smile(QPainter& p, QPointF c, double w, double depth);
// A wide-open laughing mouth with a tongue.
void laugh(QPainter& p, QPointF c, double w, double h);
void wavyMouth(QPainter& p, QPointF c, double w);

void sweat(QPainter& p, QPointF top, double size);
// Blue shade down from the brow, inside the face ellipse (c, rx, ry): the
// manga sign of a sinking heart.
void gloom(QPainter& p, QPointF c, double rx, double ry);
void angerMark(QPainter& p, QPointF c, double s);
void tear(QPainter& p, QPointF from, double len);

}  // namespace tarvello::ui::portrait
