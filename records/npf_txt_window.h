#pragma once
// "*.npfからテキスト形式に変換": the record the chooser loaded, written as
// the text form for message boards and mail or as an HTML page.
class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

QWidget* makeRecordToTextWindow(ui::App& app);

}  // namespace tarvello
