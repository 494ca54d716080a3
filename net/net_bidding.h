#pragma once
// Bidding at the network table: the bid dialog, the bids of people and
// computer seats, and the Napoleon they make.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "net/net_game.h"

namespace tarvello::net {

// The bid dialog fSuit as a model: per suit 0..4 (club..spade, no trump) the
// lowest count that beats the highest bid, the count shown and whether the
// suit can be chosen. The suit form (a led Joker's suit) offers the four
// suits only.
struct BidDialog {
    int16_t intSaiteiMaisu[5] = {};
    int16_t count[5] = {};
    bool enabled[5] = {};
    bool suitOnly = false;

    void up(int suit);    // "▲": one more, from 20 back to the minimum
    void down(int suit);  // "▼": one less, from the minimum round to 20
    // The bid a suit button makes; kPass for "パス". -1 when the suit is
    // not offered.
    int16_t choose(int suit) const;
};
BidDialog openBidDialog(const TableGame& n);
BidDialog openSuitDialog();

// Whether seat may make bid v now: its turn, and v a pass or a bid above the
// highest that the rules allow. Anything else is ignored on every machine.
bool acceptsBid(const TableGame& n, int seat, int v);
// Records and shows a bid or pass of seat intJunban (labels, comment,
// history). Does not pass the turn on.
void ManSengen(TableGame& n, int v);
// acceptsBid, ManSengen and the turn passed on; false when ignored.
bool applyBid(TableGame& n, int seat, int v);

// A computer seat's bid against the highest so far, from its limit: the
// fewest cards of its suit that still beat `current`, else a pass.
int16_t intCPUSengen(const TableGame& n, int seat, int current);
// The limit of a seat from its evaluation points (intCpuParam: columns 0..3
// the suits, 4 no trump): its best contract, no trump only when allowed,
// up to the count its points are worth; 0 below 300 points.
int16_t cpuSengenMax(const int16_t (&points)[6], bool noTrumpAllowed);
// Every seat's limit from the bid evaluation of its ten dealt cards.
void computeCpuSengenMax(TableGame& n);
// The bid the host makes for a computer seat: intCPUSengen, except that a
// computer at the host's seat ends a whole round of passes with the lowest
// bid in its best suit, so that bidding always ends.
int16_t computerBid(const TableGame& n, int seat);

// The bid a seat's labels show (its suit mark and count), for resending it;
// a pass when they show none.
int16_t bidFromLabels(const TableGame& n, int seat);

// Whether the turn has come back to the highest bidder.
bool biddingOver(const TableGame& n);
// The Napoleon, his trump and count; status "副官指名".
bool NapoleonKettei(TableGame& n);

}  // namespace tarvello::net
