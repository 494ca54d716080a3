#include "net/table_show.h"

namespace tarvello::net {

int turnMarkerSeat(const TableGame& n) {
    switch (n.strJokyo) {
    case NetStatus::Bidding:
    case NetStatus::NamingAdjutant:
    case NetStatus::Discarding:
    case NetStatus::Turn:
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
    return s;
}

}  // namespace tarvello::net
