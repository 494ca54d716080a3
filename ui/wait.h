#pragma once

namespace tarvello::ui {

// Pauses for more than `ms` milliseconds while pending window events run,
// so handlers can nest inside the pause.
void Wait(int ms);

}  // namespace tarvello::ui
