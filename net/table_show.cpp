/*
 * Builds the TableShow snapshots that a window animates, each read from the TableGame as it now
 * stands. tableShow fills the fields every step shares: who acted, the local seat, the turn
 * marker, the cancel button and the table view. It also adds the cards for the deal, the adjutant
 * and the discards. pickShow, cancelShow and cardShow start from tableShow and add the moved card,
 * its hand slot and its table spot. cardBefore has to be called before a card is played, so its
 * table and hand slot show the state that cardShow later combines with the play's result.
 */
#include "net/table_show.h"

namespace tarvello::net {

int turnMarkerSeat(const TableGame& n) {
    switch (n.strJokyo) {
    case NetStatus::Bidding:
    case NetStatus::NamingAdjutant:
    case NetStatus::Discarding:
    case NetStatus::Turn:
    // A marker shows only in these five waiting statuses, and only when intJunban holds a real
    // seat; any other status, or a junban outside the seats, gives kNoSeat.
    case NetStatus::PickingSuit: return isSeat(n.g.intJunban) ? n.g.intJunban : kNoSeat;
    default: return kNoSeat;
    }
}

TableShow tableShow(const TableGame& n, TableShow::Kind kind, int seat) {
    TableShow s;
    s.kind = kind;
    s.seat = static_cast<int16_t>(seat);
    s.localSeat = n.g.intPlayerSeat;
    s.marker = static_cast<int16_t>(turnMarkerSeat(n));
    s.cancelVisible = n.cancelVisible;
    s.view = n.g.view;
    if (kind == TableShow::Kind::Deal) {
        const int local = n.g.intPlayerSeat;
        // The local hand is the ten entries of intHaifuJun starting at local*10; for example, seat
        // 2 reads entries 20..29. Without a local seat all ten are kEmpty.
        for (int i = 0; i < 10; ++i) s.dealt[i] = isSeat(local) ? n.intHaifuJun[local * 10 + i] : kEmpty;
    } else if (kind == TableShow::Kind::Adjutant) {
        for (int k = 0; k < 3; ++k) s.cards[k] = n.intHaifuJun[kKittyPosition + k];
    } else if (kind == TableShow::Kind::Discards || kind == TableShow::Kind::Card) {
        for (int k = 0; k < 3; ++k) s.cards[k] = n.intFusefuda[k];
    }
    return s;
}

std::optional<TableShow> pickShow(const TableGame& n, const HandClick& click) {
    const bool last = click.kind == HandClick::Kind::DiscardsDone;
    if (!last && click.kind != HandClick::Kind::DiscardPicked) return std::nullopt;
    // intFuseCount counts the picks already made, so the latest pick is at index count-1; after
    // the second pick k is 1 and the spot is 2. A count outside 1..3 gives nothing.
    const int k = n.intFuseCount - 1;
    if (k < 0 || k > 2) return std::nullopt;
    TableShow s = tableShow(n, last ? TableShow::Kind::Discards : TableShow::Kind::DiscardPicked, n.g.intPlayerSeat);
    s.card = n.intFusefuda[k];
    s.slot = n.intFuseSlot[k];
    s.spot = static_cast<int16_t>(k + 1);
    return s;
}

TableShow cancelShow(const TableGame& n, int card) {
    TableShow s = tableShow(n, TableShow::Kind::DiscardCancelled, n.g.intPlayerSeat);
    // Here intFuseCount itself is the index of the pick taken back, one past the picks that
    // remain; a count outside 0..2 gives slot -1.
    const int k = n.intFuseCount;
    s.card = static_cast<int16_t>(card);
    s.slot = k >= 0 && k < 3 ? n.intFuseSlot[k] : -1;
    s.spot = static_cast<int16_t>(k + 1);
    return s;
}

CardBefore cardBefore(const TableGame& n, int seat, int card) {
    CardBefore b;
    for (int s = 0; s < 5; ++s) b.table[s] = n.g.view.seat[s].table;
    if (seat != n.g.intPlayerSeat) return b;
    const int16_t c = cardOnTable(card);
    // The loop has no break, so if the card's picture sits in several slots, the last one wins.
    for (int slot = 0; slot < 13; ++slot)
        if (n.g.view.hand[slot] == c) b.slot = static_cast<int16_t>(slot);
    return b;
}

TableShow cardShow(const TableGame& n, int seat, int card, const CardBefore& before, const PlayResult& r, int trick) {
    TableShow s = tableShow(n, TableShow::Kind::Card, seat);
    s.card = cardOnTable(card);
    s.table = before.table;
    // The played card replaces only the actor's spot in the table as it stood before the play.
    if (isSeat(seat)) s.table[seat] = s.card;
    s.slot = before.slot;
    s.revealed = r.revealed;
    s.trick = r.trick;
    s.firstTrick = trick == 0;
    return s;
}

}  // namespace tarvello::net
