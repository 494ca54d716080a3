#pragma once
// The program's icon: the Mighty (the spade ace) fanned over a card back,
// painted with the game's own card art. Small sizes, where a card face is
// too fine to read, show one plain card with a bold spade instead.
#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace tarvello::ui {

// The icon as a square image with a transparent background.
QImage appIconImage(int size);

// Every size a desktop asks for, for the windows' title bars and task bars.
QIcon appIcon();

// The same design as plain SVG text (1.1, paths only, no fonts), for the
// scalable icon of the desktop's icon theme.
QByteArray appIconSvg();

}  // namespace tarvello::ui
