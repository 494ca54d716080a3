#pragma once
// The card faces and the back, painted as vector art into any rectangle.
// Indices are large and sit in the left third of the card, so a hand whose
// cards overlap still shows every rank and suit.
#include <QRectF>

class QPainter;

namespace tarvello::ui {

// code 0..51 the suited cards, 52 the Joker, 53 the back.
void paintCard(QPainter& p, const QRectF& r, int code);

}  // namespace tarvello::ui
