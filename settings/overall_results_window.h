#pragma once
// "総合成績": the lifetime results of ordinary play ("seiseki.dat") or of
// network play ("Nseiseki.dat") as averages and percentages, by the
// results-view mode the menu leaves in intSeisekiMode (71 ordinary, 70
// network). It only reads.
class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

QWidget* makeOverallResultsWindow(ui::App& app);

}  // namespace tarvello
