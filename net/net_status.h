#pragma once
// The status of the network table (strJokyo): the same values on the host
// and on every client, and the texts the monitor and the debug display show.
#include <cstdint>
#include <string_view>

namespace tarvello::net {

enum class NetStatus : uint8_t {
    None,             // ""                   window just opened
    Waiting,          // "人待ち"             waiting for players; between games
    BeforeDeal,       // "カード配布前"       a game has been asked for
    Dealing,          // "カード配布"         the deal is being shown
    Bidding,          // "ナポレオン宣言"
    NapoleonDecided,  // "副官選択"           the Napoleon is being announced
    NamingAdjutant,   // "副官指名"
    Discarding,       // "伏せ札選択"
    PickingSuit,      // "スート選択"         the local player leads the Joker
    Turn,             // "ターン"
    TrickDecision,    // "ターン内勝敗決定"
    GameDecision,     // "勝敗決定"
};

// UTF-8.
std::string_view statusText(NetStatus status);

}  // namespace tarvello::net
