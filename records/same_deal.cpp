#include "records/same_deal.h"

#include "records/npf_file.h"
#include "records/record_convert.h"

namespace tarvello {

namespace {

bool isCell(int16_t c) { return c >= 0 && c <= 55; }

// The record can be dealt again only if the fifty trick cards and the three
// discards are the whole pack once each, and the kitty is three different
// cards from among the thirteen the Napoleon held after taking it.
bool dealable(const GameState& s) {
    const int n = s.intNapoleon;
    if (!isSeat(n)) return false;
    int16_t count[53] = {};
    bool napoleonHeld[53] = {};
    for (int t = 0; t < 10; ++t) {
        for (int seat = 0; seat < 5; ++seat) {
            const int16_t c = s.intFu[t][seat];
            if (!isCell(c)) return false;
            ++count[plainCard(c)];
            if (seat == n) napoleonHeld[plainCard(c)] = true;
        }
    }
    for (int k = 0; k < 3; ++k) {
        const int16_t c = s.intFu[kFuDiscards][k];
        if (c < 0 || c > 52) return false;
        ++count[c];
        napoleonHeld[c] = true;
    }
    for (int16_t c : count)
        if (c != 1) return false;
    for (int k = 0; k < 3; ++k) {
        const int16_t c = s.intFu[kFuKitty][k];
        if (c < 0 || c > 52 || !napoleonHeld[c]) return false;
        for (int j = 0; j < k; ++j)
            if (s.intFu[kFuKitty][j] == c) return false;
    }
    return true;
}

void deal(GameState& s, int seat, int slot, int16_t card) {
    s.intTefuda[seat][slot] = card;
    s.intHaifu[card] = 1;
    if (card != kJoker) ++s.intSuitMaisu[seat][suitOf(card)];
}

}  // namespace

SameDealResult TefudaSaigen(GameState& s) {
    if (!FuHasYamafuda(s)) return SameDealResult::NoKitty;
    if (!dealable(s)) return SameDealResult::Corrupt;

    const int n = s.intNapoleon;
    for (int seat = 0; seat <= 4; ++seat) {
        for (auto& slot : s.intTefuda[seat]) slot = kEmpty;
        for (int suit = 0; suit <= 3; ++suit) s.intSuitMaisu[seat][suit] = 0;
    }
    for (auto& h : s.intHaifu) h = 0;
    // A hand holds the Joker as 52, however the network game recorded its lead.
    for (int seat = 0; seat <= 4; ++seat)
        for (int t = 0; t < 10; ++t) deal(s, seat, t, plainCard(s.intFu[t][seat]));
    for (int k = 0; k < 3; ++k) deal(s, n, 10 + k, s.intFu[kFuDiscards][k]);

    // The Napoleon's thirteen cards less the kitty he took are his deal,
    // whether he kept the kitty cards to play or discarded them again.
    for (int16_t& slot : s.intTefuda[n]) {
        for (int k = 0; k < 3; ++k) {
            if (slot != s.intFu[kFuKitty][k]) continue;
            s.intHaifu[slot] = 0;
            if (slot != kJoker) --s.intSuitMaisu[n][suitOf(slot)];
            slot = kEmpty;
            break;
        }
    }
    int to = 0;
    for (int from = 0; from < 13; ++from)
        if (s.intTefuda[n][from] != kEmpty) s.intTefuda[n][to++] = s.intTefuda[n][from];
    for (; to < 13; ++to) s.intTefuda[n][to] = kEmpty;
    return SameDealResult::Rebuilt;
}

QString sameDealMessage(SameDealResult result) {
    switch (result) {
    case SameDealResult::Rebuilt: return {};
    case SameDealResult::NoKitty:
        return QStringLiteral("このナポレオン譜には、山札の情報が含まれていないので、手札を再現する事ができません。"
                              "手札再現の機能を使う時は、山札の情報も含まれたナポレオン譜を指定してください。");
    case SameDealResult::Corrupt: return kRecordLoadFailed;
    }
    return {};
}

}  // namespace tarvello
