#pragma once
// "リプレイ": a loaded record shown trick by trick, one card a click, with
// the record window beside it showing the whole record.
class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

QWidget* makeReplayWindow(ui::App& app);

}  // namespace tarvello
