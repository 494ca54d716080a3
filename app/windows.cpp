/*
 * Binds every window id the program knows to the function that builds that window, so that the App
 * can create a window from its id alone. Nothing is built here: registerWindow only keeps each
 * pairing until the App asks for that window.
 */
#include "app/windows.h"

#include "ui/game_window.h"
#include "net/net_window.h"
#include "records/chooser_window.h"
#include "records/npf_txt_window.h"
#include "records/record_input_window.h"
#include "records/record_window.h"
#include "records/replay_window.h"
#include "records/txt_nph_window.h"
#include "settings/config_window.h"
#include "settings/menu_window.h"
#include "settings/overall_results_window.h"
#include "settings/rule_window.h"
#include "settings/series_results_window.h"
#include "ui/app.h"

namespace tarvello {

void registerWindows(ui::App& app) {
    using ui::WindowId;
    app.registerWindow(WindowId::Menu, makeMenuWindow);
    app.registerWindow(WindowId::Game, makeGameWindow);
    app.registerWindow(WindowId::RecordWindow, makeRecordWindow);
    app.registerWindow(WindowId::RecordChooser, makeRecordChooserWindow);
    app.registerWindow(WindowId::Replay, makeReplayWindow);
    app.registerWindow(WindowId::RecordInput, makeRecordInputWindow);
    app.registerWindow(WindowId::RecordToText, makeRecordToTextWindow);
    app.registerWindow(WindowId::TextToRecord, makeTextToRecordWindow);
    app.registerWindow(WindowId::Config, makeConfigWindow);
    app.registerWindow(WindowId::Rule, makeRuleWindow);
    app.registerWindow(WindowId::SeriesResults, makeSeriesResultsWindow);
    app.registerWindow(WindowId::OverallResults, makeOverallResultsWindow);
    // The network window's builder sits in the net namespace, unlike the others, so its name is
    // qualified.
    app.registerWindow(WindowId::Network, net::makeNetWindow);
}

}  // namespace tarvello
