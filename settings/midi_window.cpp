/*
 * Names the hidden fMIDI window, and on load asks ui::App to show the menu.
 */
#include "settings/midi_window.h"

#include "ui/app.h"

namespace tarvello {

MidiWindow::MidiWindow() { setObjectName(QStringLiteral("fMIDI")); }

void MidiWindow::load(ui::App& app) { app.showMenu(); }

}  // namespace tarvello
