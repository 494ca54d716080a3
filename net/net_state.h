#pragma once
// What the network window holds besides its controls: the seats, the names,
// the status, the message list and chat history, the settings of the host's
// commands and the last texts sent and received (shown by the debug menus).
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "net/net_game.h"
#include "net/net_status.h"
#include "net/protocol.h"

namespace tarvello::net {

// The window's eight-line message list: chat and system lines.
class MessageList {
public:
    static constexpr int kLines = 8;
    // A full list drops its first line to make room.
    void add(const QString& line);
    const std::vector<QString>& lines() const { return lines_; }

private:
    std::vector<QString> lines_;
};

// Every chat line shown, for the chat history window: the write position
// wraps at 1000 and the window lists entries 0 up to it.
struct ChatHistory {
    static constexpr int kSize = 1000;
    std::array<QString, kSize + 1> strChatLog;
    int intChatCount = 0;

    void add(const QString& line);
    // Entries 0 .. intChatCount: every line so far and an empty one at the
    // end (the place the next line takes).
    std::vector<QString> shown() const;
};

// Which menus and buttons the window offers.
struct NetMenus {
    bool connect = true;         // "接続"
    bool start = false;          // "ゲーム開始"
    bool rule = false;           // "ルール設定"
    bool serverCommand = false;  // "サーバコマンド"
    bool clientCommand = false;  // "クライアントコマンド"
    bool dealResend = false;     // "配札の再送信"
    bool bidResend = false;      // "ナポレオン宣言の再送信"
    bool adjutantResend = false; // "副官指定札の再送信"
    bool discardsResend = false; // "伏せ札の再送信"
    bool playResend = false;     // "最後に出た札の再送信"
    bool reloadVisible = false;  // cReload "最新の情報に更新"
};

enum class Role : uint8_t { None, Host, Client };

// The choices of the copies-per-broadcast menu "データ送信回数".
inline constexpr int kSetTimesChoices[] = {1, 2, 3, 5, 7, 10};
// intTaisyo: seats 0..4, or everybody.
inline constexpr int kEverybody = 5;
inline constexpr int kDefaultBasePort = 8000;
inline constexpr int kHostPorts = 4;

struct NetState {
    Role role = Role::None;
    TableGame game;
    // True for seats held by a person: seat 0 once hosting, a client's seat
    // from its acceptance until it leaves.
    std::array<bool, kSeats> bMancom{};
    std::array<QString, kSeats> names;  // tName(0..4); empty for a computer seat
    int intSetTimes = 5;
    int intTaisyo = kEverybody;
    int intPortIndex = 0;  // client: the port offset tried last
    int basePort = kDefaultBasePort;
    QString strData;             // the last message received
    QString strSendData;         // host: the last game message it sent
    QString strWhatSendClientI;  // client: the last game message it sent
    MessageList lChatLog;
    ChatHistory chat;
    NetMenus menus;

    NetStatus status() const { return game.strJokyo; }
    int localSeat() const { return game.g.intPlayerSeat; }
};

// "プレイヤー１" .. "プレイヤー５".
QString seatCaption(int seat);

// The monitor's rows: label and value, in its order.
std::vector<std::pair<QString, QString>> monitorRows(const NetState& s);

}  // namespace tarvello::net
