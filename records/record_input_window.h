#pragma once
// "ナポレオン譜の入力": a game played elsewhere typed in card by card and
// written as a record file; an existing record can be loaded for correction.
class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

QWidget* makeRecordInputWindow(ui::App& app);

}  // namespace tarvello
