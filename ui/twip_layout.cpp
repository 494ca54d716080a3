/*
 * Applies each placement, font and redo step at once and records it; rescale replays all three
 * lists in the order they were recorded. Places come first, then fonts, then redo steps, so a redo
 * step sees its widgets already at their new geometry and font.
 */
#include "ui/twip_layout.h"

#include "ui/twips.h"

namespace tarvello::ui {

void TwipLayout::place(QWidget* w, double x, double y, double width, double height) {
    placed_.push_back({w, x, y, width, height});
    ui::place(w, x, y, width, height);
}

void TwipLayout::font(std::function<void(const QFont&)> set, double points, bool bold) {
    set(ui::font(points, bold));
    // `set` is called before it is moved into the list; moving it first would leave the call with
    // an empty function.
    sized_.push_back({std::move(set), points, bold});
}

void TwipLayout::font(QWidget* w, double points, bool bold) {
    font([w](const QFont& f) { w->setFont(f); }, points, bold);
}

void TwipLayout::onRescale(std::function<void()> redo) {
    redo();
    redo_.push_back(std::move(redo));
}

void TwipLayout::rescale(double factor) {
    scale_ = factor;
    const ScaleScope scope(factor);
    for (const Placed& p : placed_) ui::place(p.w, p.x, p.y, p.width, p.height);
    for (const Sized& s : sized_) s.set(ui::font(s.points, s.bold));
    for (const auto& redo : redo_) redo();
}

}  // namespace tarvello::ui
