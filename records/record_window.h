#pragma once
// "ナポレオン譜": the record of the game just finished. Opened by the game
// window after the tenth trick, it takes over the result from the table,
// adds the game to the series tallies and to the results file, closes the
// game window and offers saving the record, the next game of the series and
// the end of play. Opened beside the replay (Phase::Replay) it only shows the
// loaded record's cards.
class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

QWidget* makeRecordWindow(ui::App& app);

}  // namespace tarvello
