#pragma once
// "ナポレオン譜のロード": picks a record file and reads it, then hands the
// record over as the menu asked in intPhase: Phase::Replay the replay,
// Phase::RecordToText the text and HTML conversion, Phase::SameDeal a new
// game with the record's deal.
class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

QWidget* makeRecordChooserWindow(ui::App& app);

}  // namespace tarvello
