/*
 * Implements the window-side state helpers: the bounded message list, the wrapping chat history,
 * seat captions and the monitor's label and value rows.
 */
#include "net/net_state.h"

namespace tarvello::net {

void MessageList::add(const QString& line) {
    // Trims the list to kLines - 1 entries before appending, so it never holds more than kLines;
    // for example, eight lines become seven, and the new one makes eight.
    if (static_cast<int>(lines_.size()) >= kLines)
        lines_.erase(lines_.begin(), lines_.end() - (kLines - 1));
    lines_.push_back(line);
}

void ChatHistory::add(const QString& line) {
    strChatLog[intChatCount] = line;
    // Wraps to 0 after slot 999, so the array's last slot is never written.
    intChatCount = (intChatCount + 1) % kSize;
}

std::vector<QString> ChatHistory::shown() const {
    // Copies entries 0..intChatCount inclusive; after a wrap, older lines beyond that position are
    // not listed.
    return std::vector<QString>(strChatLog.begin(), strChatLog.begin() + intChatCount + 1);
}

QString seatCaption(int seat) {
    static const char16_t digits[] = u"１２３４５";
    // seat must be 0..4; it picks a full-width digit.
    return QStringLiteral("プレイヤー") + QChar(digits[seat]);
}

std::vector<std::pair<QString, QString>> monitorRows(const NetState& s) {
    const GameState& g = s.game.g;
    auto number = [](int v) { return QString::number(v); };
    auto truth = [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); };
    std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("strJokyo"), QString::fromUtf8(statusText(s.status()))},
        {QStringLiteral("intJunban"), number(g.intJunban)},
        {QStringLiteral("intTurn"), number(g.intTurn)},
        {QStringLiteral("intBafudaMaisu"), number(g.intBafudaMaisu)},
    };
    for (int i = 0; i < kSeats; ++i) rows.emplace_back(QStringLiteral("intBafuda(%1)").arg(i), number(g.intBafuda[i]));
    for (int i = 0; i < kSeats; ++i) rows.emplace_back(QStringLiteral("bMancom(%1)").arg(i), truth(s.bMancom[i]));
    rows.emplace_back(QStringLiteral("bClickLock"), truth(s.game.bClickLock));
    rows.emplace_back(QStringLiteral("intDaifudaSuit"), number(g.intDaifudaSuit));
    return rows;
}

}  // namespace tarvello::net
