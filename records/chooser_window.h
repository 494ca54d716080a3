#pragma once
// "ナポレオン譜のロード": picks a record file and reads it, then hands the
// record over as the menu asked in intPhase: 50 the replay, 51 the text and
// HTML conversion, 53 a new game with the record's deal.
class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

QWidget* makeRecordChooserWindow(ui::App& app);

}  // namespace tarvello
