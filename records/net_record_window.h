#pragma once
// "今の試合のナポレオン譜": the previous network game, opened from the network
// window's menu. It shows the tricks with each trick's winner, the kitty,
// the discards, the bids five to a row, the seats' names and face cards,
// the contract and the adjutant card, and saves the record as a .npf file.
#include <QString>
#include <array>

#include "net/net_record.h"

class QWidget;

namespace tarvello::ui {
class App;
}

namespace tarvello {

// An ordinary window with a close box; it deletes itself when closed.
QWidget* makeNetRecordWindow(ui::App& app, const net::PreviousNetGame& game, const std::array<QString, 5>& names);

}  // namespace tarvello
