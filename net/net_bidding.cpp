/*
 * Implements bidding on a TableGame in five columns, the four suits and then no trump. The dialog
 * model offers each column the least count that beats the highest bid. acceptsBid and applyBid
 * gate and record a seat's bid or pass and then move the turn. Computer seats bid from per-seat
 * limits computed once from SengenTensu's evaluation, and NapoleonKettei closes the bidding once
 * the turn is back at the highest bidder.
 */
#include "net/net_bidding.h"

#include "core/display.h"
#include "cpu/bid_eval.h"

namespace tarvello::net {

namespace {

// NapoleonKettei maps this column to kNoTrump for the trump suit.
constexpr int kNoTrumpColumn = 4;
constexpr std::string_view kSuitMark[5] = {"ク", "ダ", "ハ", "ス", "ノ"};
constexpr std::string_view kSuitWord[5] = {"クラブ", "ダイヤ", "ハート", "スペード", "ノートランプ"};

// A rule value of 0 allows no-trump bids; any other value forbids them.
bool noTrumpAllowed(const GameState& g) { return g.intRule[rule::kNoTrumpBid] == 0; }

// The best contract of an evaluation: clubs first, a later suit only when
// strictly better, no trump only when the rules allow it.
int bestSuit(const int16_t (&points)[6], bool noTrump) {
    const int last = noTrump ? kNoTrumpColumn : 3;
    int best = 0;
    // Ties keep the earlier column, so equal points in clubs and hearts choose clubs.
    for (int suit = 1; suit <= last; ++suit)
        if (points[suit] > points[best]) best = suit;
    return best;
}
int bestSuit(const GameState& g, int seat) { return bestSuit(g.intCpuParam[seat], noTrumpAllowed(g)); }

// The highest count a computer seat bids for its best contract's points.
int countLimit(int points) {
    // For example, 520 points give 15 cards, 299 give none, and 800 or more give the top count of
    // 20.
    if (points < 300) return 0;
    if (points < 350) return 12;
    if (points < 400) return 13;
    if (points < 500) return 14;
    if (points < 550) return 15;
    if (points < 600) return 16;
    if (points < 700) return 17;
    if (points < 780) return 18;
    if (points < 800) return 19;
    return 20;
}

}  // namespace

BidDialog openBidDialog(const TableGame& n) {
    BidDialog d;
    const int highest = n.intSaikoSengen;
    for (int suit = 0; suit < 5; ++suit) {
        // A suit at or below the highest bid's suit needs one card more.
        const int least = highest / 5 + 10 + (suit <= highest % 5 ? 1 : 0);
        d.intSaiteiMaisu[suit] = static_cast<int16_t>(least);
        d.count[suit] = static_cast<int16_t>(least);
        // A count over 20 disables the column. With highest 52, columns 0 to 2 would need 21 and
        // are disabled, while columns 3 and 4 need 20.
        d.enabled[suit] = least <= 20;
    }
    if (!noTrumpAllowed(n.g)) d.enabled[kNoTrumpColumn] = false;
    return d;
}

BidDialog openSuitDialog() {
    BidDialog d;
    d.suitOnly = true;
    // The no-trump column stays disabled, and choose returns the column number itself instead of a
    // bid.
    for (int suit = 0; suit < 4; ++suit) d.enabled[suit] = true;
    return d;
}

void BidDialog::up(int suit) {
    if (suit < 0 || suit > 4 || !enabled[suit] || suitOnly) return;
    // Wraps past 20 back to the column's minimum, so with minimum 14 the counts cycle from 14 to
    // 20.
    count[suit] = count[suit] < 20 ? static_cast<int16_t>(count[suit] + 1) : intSaiteiMaisu[suit];
}

void BidDialog::down(int suit) {
    if (suit < 0 || suit > 4 || !enabled[suit] || suitOnly) return;
    // Wraps below the minimum round to 20, the reverse of up.
    count[suit] = count[suit] <= intSaiteiMaisu[suit] ? int16_t{20} : static_cast<int16_t>(count[suit] - 1);
}

int16_t BidDialog::choose(int suit) const {
    if (suit < 0 || suit > 4 || !enabled[suit]) return -1;
    if (suitOnly) return static_cast<int16_t>(suit);
    return bidValue(count[suit], suit);
}

bool biddingOver(const TableGame& n) {
    return n.strJokyo == NetStatus::Bidding && n.g.intJunban == n.intSengensya;
}

bool acceptsBid(const TableGame& n, int seat, int v) {
    if (n.strJokyo != NetStatus::Bidding || seat != n.g.intJunban || biddingOver(n)) return false;
    if (v == kPass) return true;
    // A bid must exceed the highest so far and lie within kLowestBid to kHighestBid. A no-trump
    // bid also needs the rule to allow it.
    if (v <= n.intSaikoSengen || v < kLowestBid || v > kHighestBid) return false;
    return bidSuit(v) != kNoTrumpColumn || noTrumpAllowed(n.g);
}

void ManSengen(TableGame& n, int v) {
    GameState& g = n.g;
    const int seat = g.intJunban;
    if (!isSeat(seat)) return;
    SeatView& label = g.view.seat[seat];
    // A pass leaves intSaikoSengen and intSengensya unchanged, so a pass never becomes the highest
    // bid.
    if (v == kPass) {
        label.role.clear();
        label.count = "-";
        g.view.centreMessage = "パス";
    } else {
        const int suit = bidSuit(v);
        const int count = bidCount(v);
        label.role.assign(kSuitMark[suit]);
        label.count.assign(smallNumber(count));
        g.view.centreMessage.assign(kSuitWord[suit]).append("で").append(smallNumber(count)).append("枚");
        n.intSaikoSengen = static_cast<int16_t>(v);
        n.intSengensya = static_cast<int16_t>(seat);
    }
    n.intSengen = static_cast<int16_t>(v);
    // The history is a ring of 70 entries, and after entry 69 the count wraps to 0.
    n.intSengenRireki[n.intRirekiCount][0] = static_cast<int16_t>(v);
    n.intRirekiCount = static_cast<int16_t>((n.intRirekiCount + 1) % 70);
}

bool applyBid(TableGame& n, int seat, int v) {
    if (!acceptsBid(n, seat, v)) return false;
    ManSengen(n, v);
    // Seats go 0 to 4 in order, so after seat 4 the turn passes to seat 0.
    n.g.intJunban = static_cast<int16_t>((n.g.intJunban + 1) % 5);
    return true;
}

int16_t cpuSengenMax(const int16_t (&points)[6], bool noTrump) {
    const int best = bestSuit(points, noTrump);
    // For example, 560 points in the best column give a limit of 16, and the bid is bidValue(16,
    // best). Below 300 points the limit is 0.
    const int limit = countLimit(points[best]);
    return limit == 0 ? int16_t{0} : bidValue(limit, best);
}

void computeCpuSengenMax(TableGame& n) {
    GameState& g = n.g;
    // SengenTensu runs first because the limits are read from the intCpuParam it leaves.
    SengenTensu(g);
    for (int seat = 0; seat < 5; ++seat) n.intCpuSengenMax[seat] = cpuSengenMax(g.intCpuParam[seat], noTrumpAllowed(g));
}

int16_t intCPUSengen(const TableGame& n, int seat, int current) {
    if (!isSeat(seat)) return kPass;
    const int most = n.intCpuSengenMax[seat];
    if (most <= current) return kPass;
    // The same suit with the fewest cards that still beats the highest bid.
    for (int v = most - 50; v <= most; v += 5)
        if (v > current) return static_cast<int16_t>(v);
    return kPass;
}

int16_t computerBid(const TableGame& n, int seat) {
    const int16_t v = intCPUSengen(n, seat, n.intSaikoSengen);
    // A computer at the host's seat that sees a whole round pass without a
    // bid opens with the lowest bid in its best suit: a table of computers
    // would otherwise pass for ever.
    if (v == kPass && seat == 0 && n.intSaikoSengen == kNoBidYet && n.intRirekiCount >= 5)
        return bidValue(11, bestSuit(n.g, seat));
    return v;
}

// Matches the role label against the suit marks and reads the count with leadingNumber. A cleared
// pass label matches no mark and gives kPass.
int16_t bidFromLabels(const TableGame& n, int seat) {
    if (!isSeat(seat)) return kPass;
    const SeatView& v = n.g.view.seat[seat];
    for (int suit = 0; suit < 5; ++suit)
        if (v.role == kSuitMark[suit]) return bidValue(leadingNumber(v.count), suit);
    return kPass;
}

// Acts only once the turn is back at the highest bidder, so intJunban is the Napoleon. Every
// seat's role label becomes "？" and its card count 0 before the Napoleon's own label is set. The
// status passes through NapoleonDecided and ends at NamingAdjutant within the one call.
bool NapoleonKettei(TableGame& n) {
    if (!biddingOver(n)) return false;
    GameState& g = n.g;
    g.view.centreMessage = "ナポレオン決定";
    n.strJokyo = NetStatus::NapoleonDecided;
    for (int seat = 0; seat < 5; ++seat) {
        g.view.seat[seat].role = "？";
        g.view.seat[seat].roleCyan = false;
        setMaisu(g, seat, 0);
    }
    const int napoleon = g.intJunban;
    g.intNapoleon = static_cast<int16_t>(napoleon);
    const int suit = bidSuit(n.intSaikoSengen);
    // Column 4 becomes kNoTrump. Columns 0 to 3 are the trump suit itself.
    g.intSengenSuit = static_cast<int16_t>(suit == kNoTrumpColumn ? kNoTrump : suit);
    g.intSengenMaisu = static_cast<int16_t>(bidCount(n.intSaikoSengen));
    g.view.seat[napoleon].role = "ナ";
    g.view.seat[napoleon].roleCyan = true;
    g.view.trumpMark = g.intSengenSuit;
    g.view.bidCount.assign(smallNumber(g.intSengenMaisu)).append("枚");
    n.strJokyo = NetStatus::NamingAdjutant;
    return true;
}

}  // namespace tarvello::net
