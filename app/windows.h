#pragma once
// Every window the program can open, registered with the running program;
// the ones missing here (the network game) open as a placeholder that leads
// back to the menu.
namespace tarvello {
namespace ui {
class App;
}

void registerWindows(ui::App& app);

}  // namespace tarvello
