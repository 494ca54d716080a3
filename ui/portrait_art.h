#pragma once
// The five characters' faces, each with three expressions, painted as
// vector art into any square.
#include <QRectF>

class QPainter;

namespace tarvello::ui {

enum class Expression { Neutral = 0, Pleased = 1, Dismayed = 2 };

// seat 0..4: ルル＝ララ, モグタ, ドルメ, ぷにこ, クロボウ.
void paintPortrait(QPainter& p, const QRectF& r, int seat, Expression mood);

}  // namespace tarvello::ui
