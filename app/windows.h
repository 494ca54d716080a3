#pragma once
// Every window the program can open, registered with the running program
// (and with the screenshot tool and the memory soak, which open the same
// windows).
namespace tarvello {
namespace ui {
class App;
}

void registerWindows(ui::App& app);

}  // namespace tarvello
