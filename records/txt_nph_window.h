#pragma once
// "テキスト形式からナポレオン譜に変換": a pasted text form read back into a
// record file, with the contract set by buttons.
class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

QWidget* makeTextToRecordWindow(ui::App& app);

}  // namespace tarvello
