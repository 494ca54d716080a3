#pragma once
// The picture store: card faces, the back, suit marks, the characters'
// portraits and the balloon pointer, all drawn here in vector form and
// cached as pixmaps per size. Created once per run; creating it captures the
// time of day the deal mixes in.
#include <QPixmap>
#include <QSize>

#include "core/game_state.h"

namespace tarvello::ui {

class Pict {
public:
    // Stores the current time of day ("21:07:45") in s.strTimeText unless
    // it already holds one.
    explicit Pict(GameState& s);

    // 0..52 the faces, 53 the back.
    QPixmap card(int code, QSize size);
    QPixmap blank(QSize size);
    // 0..3 the suits, 5 the no-trump mark.
    QPixmap suit(int suit, QSize size);
    // 3 * seat + expression (0 neutral, 1 pleased, 2 dismayed).
    QPixmap portrait(int index, QSize size);
    // The little tail under a speech balloon.
    QPixmap balloonPointer(QSize size);
};

}  // namespace tarvello::ui
