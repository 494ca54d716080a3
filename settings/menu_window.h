#pragma once
// First: the main menu, the hub every activity starts from. Showing it
// starts afresh: the game and the series around it are cleared. Every button
// opens its activity and closes the menu; activities show it again when they
// end.
#include <QWidget>
#include <cstdint>

#include "ui/app.h"

namespace tarvello {

class MenuWindow : public QWidget {
public:
    explicit MenuWindow(ui::App& app);

    // The load step, run every time the menu is shown.
    void load();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void launch(ui::WindowId id);
    void launchRecord(Phase phase);
    void launchNetwork();
    void showResults(int16_t mode, const QString& caption);
    void endProgram();

    ui::App& app_;
};

// Shows the one menu: an open menu is loaded again rather than doubled.
QWidget* makeMenuWindow(ui::App& app);

}  // namespace tarvello
