#pragma once
// The five characters' faces, each with three expressions, painted as
// vector art into any square.
#include <QRectF>

#include "core/table_view.h"

class QPainter;

namespace tarvello::ui {

using tarvello::Expression;

// seat 0..4: ルル＝ララ, モグタ, ドルメ, ぷにこ, クロボウ.
void paintPortrait(QPainter& p, const QRectF& r, int seat, Expression mood);

}  // namespace tarvello::ui
