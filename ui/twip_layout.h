#pragma once
// The controls of a window that grows and shrinks with its frame: each one
// remembers where it stands in twips and what type size it takes, and is
// placed again at every new scale.
#include <QFont>
#include <QWidget>
#include <functional>
#include <vector>

namespace tarvello::ui {

class TwipLayout {
public:
    // Places w at twip coordinates, now and at every new scale.
    void place(QWidget* w, double x, double y, double width, double height);
    // Hands `set` the font of `points` (classic scale), now and at every new
    // scale.
    void font(std::function<void(const QFont&)> set, double points, bool bold = false);
    void font(QWidget* w, double points, bool bold = false);
    // Anything else sized in twips (outlines, rounded corners) is redone
    // here at every new scale.
    void onRescale(std::function<void()> redo);

    // Places and sizes everything at this scale; the global scale is this
    // one while it runs.
    void rescale(double factor);
    double scale() const { return scale_; }

private:
    struct Placed {
        QWidget* w;
        double x, y, width, height;
    };
    struct Sized {
        std::function<void(const QFont&)> set;
        double points;
        bool bold;
    };
    std::vector<Placed> placed_;
    std::vector<Sized> sized_;
    std::vector<std::function<void()>> redo_;
    double scale_ = 0;
};

}  // namespace tarvello::ui
