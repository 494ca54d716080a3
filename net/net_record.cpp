/*
 * Copies the table's stored previous game into record form. The ten tricks of five cards and their
 * winners come from rows 0..9, the kitty and discards from rows 11 and 12, and trump, bid,
 * Napoleon and adjutant card from row 13.
 */
#include "net/net_record.h"

namespace tarvello::net {

std::optional<PreviousNetGame> previousGame(const TableGame& n) {
    if (!n.hasPreviousGame) return std::nullopt;
    PreviousNetGame p;
    NpfRecord& r = p.record;
    for (int t = 0; t < 10; ++t) {
        for (int s = 0; s < 5; ++s) r.tricks[t][s] = plainCard(n.intMaeFu[t][s]);
        r.winners[t] = n.intMaeTurnWinner[t];
    }
    for (int k = 0; k < 3; ++k) {
        r.kitty[k] = plainCard(n.intMaeFu[11][k]);
        r.discards[k] = plainCard(n.intMaeFu[12][k]);
    }
    r.trump = n.intMaeFu[13][0];
    r.bid = n.intMaeFu[13][1];
    r.napoleon = n.intMaeFu[13][2];
    r.adjutantCard = plainCard(n.intMaeFu[13][3]);
    // Column 1 of each bid-history row holds the bid value.
    for (int i = 0; i < 50; ++i) p.bids[i] = n.intSengenRireki[i][1];
    for (int s = 0; s < 5; ++s) p.faceCards[s] = n.intMaeYakufuda[s];
    return p;
}

}  // namespace tarvello::net
