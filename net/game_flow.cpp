// The game at the table as the host and the clients run it: the host deals,
// takes every move (its own player's, its computer seats', its clients'),
// broadcasts it and waits out the table's showing of it before its next
// step; a client applies what the host broadcasts and sends its own moves.
#include "net/net_bidding.h"
#include "net/net_session.h"
#include "net/net_timing.h"
#include "net/net_tricks.h"

namespace tarvello::net {

namespace {

// Any seat outside 0 to kSeats-1 never counts as a computer seat.
bool isComputer(const NetState& s, int seat) { return seat >= 0 && seat < kSeats && !s.bMancom[seat]; }

}  // namespace

// On a host, bMancom[0] is the host's own seat, and clearing it lets whatDoServer play that seat
// as a computer. On a client only the flag is kept; clientGameMessage reads it after each applied
// message.
void NetSession::setComputerPlaysLocalSeat(bool on) {
    computerLocal_ = on;
    if (s_.role == Role::Host) s_.bMancom[0] = !on;
}

// ---- Host --------------------------------------------------------------------

Task NetSession::whatDoServer() {
    // The host's driver: every host step ends by awaiting this again, so the game runs step after
    // step until a person's move or a local dialog is awaited. Then the chain stops, and
    // hostGameMessage or a local move starts it again.
    const HostStep step = WhatDoServer(s_.game, s_.bMancom);
    switch (step.kind) {
    case HostStep::Kind::Deal: co_await hostDeal(); break;
    case HostStep::Kind::DecideNapoleon: co_await hostDecidesNapoleon(); break;
    case HostStep::Kind::Computer: co_await computerMove(step.action, step.seat); break;
    case HostStep::Kind::Local:    // the window opens its dialog from the state
    case HostStep::Kind::Nothing:  // a person's move is awaited
        break;
    }
}

Task NetSession::hostDeal() {
    TableGame& n = s_.game;
    // Only from BeforeDeal, so a second call for the same game does nothing.
    if (n.strJokyo != NetStatus::BeforeDeal) co_return;
    arrayHaifu(n);
    Dealing(n);
    showStep(TableShow::Kind::Deal, kNoSeat);
    DealMsg deal;
    // Clients receive the deal order rather than the hands and deal by it themselves through
    // takeDeal and Dealing.
    std::copy(std::begin(n.intHaifuJun), std::end(n.intHaifuJun), deal.haifuJun.begin());
    co_await broadcast(encode(deal));
    co_await sched_.pause(dealShowMs());
    co_await whatDoServer();
}

Task NetSession::hostDecidesNapoleon() {
    if (!NapoleonKettei(s_.game)) co_return;
    showStep(TableShow::Kind::Napoleon, s_.game.g.intNapoleon);
    co_await sched_.pause(kBlinkMs);
    co_await whatDoServer();
}

// Other events run during each pause, so every case checks the status, the seat and that the seat
// is still a computer before it moves. Discards have no pause and are checked at once.
Task NetSession::computerMove(SeatAction action, int seat) {
    TableGame& n = s_.game;
    switch (action) {
    case SeatAction::Bid: {
        co_await sched_.pause(kComputerMs);
        // Other events ran during the pause: the bid is made only if the
        // table still waits for this computer seat's bid.
        int awaited = kNoSeat;
        if (awaitedAction(n, awaited) != SeatAction::Bid || awaited != seat || !isComputer(s_, seat)) co_return;
        co_await hostBid(seat, computerBid(n, seat));
        break;
    }
    case SeatAction::Adjutant: {
        co_await sched_.pause(kAdjutantMessageMs);
        // A changed Napoleon, a finished naming or a person taking over the seat ends the task
        // without a move.
        if (n.strJokyo != NetStatus::NamingAdjutant || n.g.intNapoleon != seat || !isComputer(s_, seat)) co_return;
        co_await hostAdjutant(intCPUFukukanSentaku(n));
        break;
    }
    case SeatAction::Discards: {
        if (n.strJokyo != NetStatus::Discarding || n.g.intNapoleon != seat || !isComputer(s_, seat)) co_return;
        co_await hostDiscards(ArrayComFusefuda(n));
        break;
    }
    case SeatAction::Card: {
        co_await sched_.pause(kComputerMs);
        int awaited = kNoSeat;
        if (awaitedAction(n, awaited) != SeatAction::Card || awaited != seat || !isComputer(s_, seat)) co_return;
        co_await hostPlays(seat, computerCard(n));
        break;
    }
    case SeatAction::None: break;
    }
}

Task NetSession::hostBid(int seat, int value) {
    // A false return from applyBid ends the task before anything is shown or broadcast, and the
    // chain waits for the next valid bid.
    if (!applyBid(s_.game, seat, value)) co_return;
    showStep(TableShow::Kind::Bid, seat);
    co_await broadcast(encode(BidMsg{seat, value}));
    co_await whatDoServer();
}

Task NetSession::hostAdjutant(int card) {
    TableGame& n = s_.game;
    if (!FukukanKettei(n, card)) co_return;
    showStep(TableShow::Kind::Adjutant, n.g.intNapoleon);
    co_await broadcast(encode(AdjutantMsg{card}));
    // The pause differs when the Napoleon is this host's own seat.
    co_await sched_.pause(adjutantShowMs(n.g.intNapoleon == s_.localSeat()));
    co_await whatDoServer();
}

Task NetSession::hostDiscards(std::array<int16_t, 3> cards) {
    TableGame& n = s_.game;
    // Computer and client discards come through here. The host player's own discards go from
    // localMove straight to broadcastDiscards.
    if (!acceptsDiscards(n, n.g.intNapoleon, cards)) co_return;
    arrayFusefudaHyoji(n, cards);
    showStep(TableShow::Kind::Discards, n.g.intNapoleon);
    co_await broadcastDiscards(cards);
}

Task NetSession::broadcastDiscards(std::array<int16_t, 3> cards) {
    co_await broadcast(encode(DiscardsMsg{cards}));
    // Waits out the showing of the discards, plus kAfterDiscardsMs, before the first lead.
    co_await sched_.pause(discardsShowMs(s_.game.g.intNapoleon == s_.localSeat()) + kAfterDiscardsMs);
    co_await whatDoServer();
}

Task NetSession::hostPlays(int seat, int card) {
    TableGame& n = s_.game;
    // The trick is read before any await, so the record, the broadcast and the table all use the
    // trick the card was played to.
    const int trick = n.g.intTurn;
    // The record takes the card first: the gate is closed to any other
    // card of this seat in this trick while the broadcast goes out.
    if (!recordCard(n, trick, seat, card)) co_return;
    co_await broadcast(encode(PlayMsg{trick, seat, card}));
    // Taken before arrayBafudaHyoji changes the table, so showCard can show the card moving from
    // where it was.
    const CardBefore before = cardBefore(n, seat, card);
    const PlayResult r = arrayBafudaHyoji(n, trick, seat, card);
    showCard(seat, card, before, r, trick);
    if (r.game) gameEnded(*r.game);
    // The pause depends on the play's result, on whether the seat is this host's own, and on
    // whether this is the first trick.
    co_await sched_.pause(playShowMs(r, seat == s_.localSeat(), trick == 0));
    co_await whatDoServer();
}

void NetSession::gameEnded(const GameResult& r) {
    // gamesFinished_ goes into the key of maybeComputerMovesLocally, so a new game never matches
    // the last key of the one before.
    ++gamesFinished_;
    lastResult_ = r;
    if (s_.role == Role::Host) s_.menus.start = true;
}

void NetSession::hostGameMessage(int conn, const ToHost& msg) {
    TableGame& n = s_.game;
    // The connection number stands for the seat. Naming and discards are taken only from the
    // Napoleon's connection and a card only when its seat matches; a bid is passed with conn as
    // the seat. Any other message is ignored.
    if (auto* bid = std::get_if<BidMsg>(&msg)) {
        sched_.spawn(hostBid(conn, bid->value));
    } else if (auto* adjutant = std::get_if<AdjutantMsg>(&msg)) {
        if (conn == n.g.intNapoleon) sched_.spawn(hostAdjutant(adjutant->card));
    } else if (auto* discards = std::get_if<DiscardsMsg>(&msg)) {
        if (conn == n.g.intNapoleon) sched_.spawn(hostDiscards(discards->cards));
    } else if (auto* play = std::get_if<PlayMsg>(&msg)) {
        if (play->seat == conn) sched_.spawn(hostPlays(play->seat, play->card));
    }
}

// ---- Client -----------------------------------------------------------------

void NetSession::clientGameMessage(const ToClient& msg) {
    // Applies the same steps as the host without pauses or broadcasts. Each check returns early on
    // a message that is rejected or already applied, so a repeated broadcast never triggers a
    // local computer move.
    TableGame& n = s_.game;
    if (auto* deal = std::get_if<DealMsg>(&msg)) {
        if (!takeDeal(n, deal->haifuJun)) return;
        Dealing(n);
        showStep(TableShow::Kind::Deal, kNoSeat);
    } else if (auto* bid = std::get_if<BidMsg>(&msg)) {
        if (!applyBid(n, bid->seat, bid->value)) return;
        showStep(TableShow::Kind::Bid, bid->seat);
        // The client decides the Napoleon itself after the bid that ends the bidding, as the host
        // does.
        if (WhatDoClient(n).kind == ClientStep::Kind::DecideNapoleon && NapoleonKettei(n))
            showStep(TableShow::Kind::Napoleon, n.g.intNapoleon);
    } else if (auto* adjutant = std::get_if<AdjutantMsg>(&msg)) {
        if (!FukukanKettei(n, adjutant->card)) return;
        showStep(TableShow::Kind::Adjutant, n.g.intNapoleon);
    } else if (auto* discards = std::get_if<DiscardsMsg>(&msg)) {
        if (!acceptsDiscards(n, n.g.intNapoleon, discards->cards)) return;
        arrayFusefudaHyoji(n, discards->cards);
        showStep(TableShow::Kind::Discards, n.g.intNapoleon);
    } else if (auto* play = std::get_if<PlayMsg>(&msg)) {
        if (!recordCard(n, play->trick, play->seat, play->card)) return;
        const CardBefore before = cardBefore(n, play->seat, play->card);
        const PlayResult r = arrayBafudaHyoji(n, play->trick, play->seat, play->card);
        showCard(play->seat, play->card, before, r, play->trick);
        if (r.game) gameEnded(*r.game);
    } else {
        return;
    }
    if (computerLocal_) maybeComputerMovesLocally();
}

void NetSession::maybeComputerMovesLocally() {
    const ClientStep step = WhatDoClient(s_.game);
    if (step.kind != ClientStep::Kind::Local) return;
    // One move for each point of each game it is awaited at.
    const TableGame& n = s_.game;
    // One 64-bit key of games finished, status, record count, trick and cards on the table. For
    // example, trick 3 with 2 cards down gives low 32 bits 0x00030002. The same key with a real
    // action means a move is already spawned for this point.
    const uint64_t key = (uint64_t{static_cast<uint16_t>(gamesFinished_)} << 56) |
                         (uint64_t{static_cast<uint8_t>(n.strJokyo)} << 48) |
                         (uint64_t{static_cast<uint16_t>(n.intRirekiCount)} << 32) |
                         (uint64_t{static_cast<uint16_t>(n.g.intTurn)} << 16) |
                         uint64_t{static_cast<uint16_t>(n.g.intBafudaMaisu)};
    if (key == localMoveKey_ && step.action != SeatAction::None) return;
    localMoveKey_ = key;
    sched_.spawn(localComputerMove(step.action));
}

Task NetSession::localComputerMove(SeatAction action) {
    // After the pause it checks again that the same action is still awaited and that this is still
    // a client, since messages may have arrived meanwhile.
    if (action != SeatAction::Discards) co_await sched_.pause(kComputerMs);
    const ClientStep step = WhatDoClient(s_.game);
    if (step.kind != ClientStep::Kind::Local || step.action != action || s_.role != Role::Client) co_return;
    TableGame& n = s_.game;
    const int seat = s_.localSeat();
    switch (action) {
    case SeatAction::Bid: sendToHost(encode(BidMsg{seat, computerBid(n, seat)})); break;
    case SeatAction::Adjutant: sendToHost(encode(AdjutantMsg{intCPUFukukanSentaku(n)})); break;
    case SeatAction::Discards: {
        const std::array<int16_t, 3> cards = ArrayComFusefuda(n);
        // The Napoleon's own discards take effect here at once.
        placeDiscards(n, cards);
        sendToHost(encode(DiscardsMsg{cards}));
        // Checked again at once, in case another local move is already awaited after the discards.
        maybeComputerMovesLocally();
        break;
    }
    case SeatAction::Card: sendToHost(encode(PlayMsg{n.g.intTurn, seat, computerCard(n)})); break;
    case SeatAction::None: break;
    }
}

// ---- The local player ---------------------------------------------------------

void NetSession::localBid(int value, Tick now) {
    enter(now);
    const int seat = s_.localSeat();
    // acceptsBid runs first, so a bid out of turn or too low is neither sent nor applied. The host
    // applies it directly, while a client waits for the host's broadcast.
    if (!acceptsBid(s_.game, seat, value)) return;
    if (s_.role == Role::Host) sched_.spawn(hostBid(seat, value));
    else if (s_.role == Role::Client) sendToHost(encode(BidMsg{seat, value}));
}

void NetSession::localAdjutant(int card, Tick now) {
    enter(now);
    const TableGame& n = s_.game;
    // Any card outside 0 to kJoker, or a request at the wrong moment or seat, is dropped.
    if (n.strJokyo != NetStatus::NamingAdjutant || n.g.intNapoleon != s_.localSeat() || card < 0 || card > kJoker)
        return;
    if (s_.role == Role::Host) sched_.spawn(localAdjutantOnHost(card));
    else if (s_.role == Role::Client) sendToHost(encode(AdjutantMsg{card}));
}

Task NetSession::localAdjutantOnHost(int card) {
    // Pauses the same time as a computer seat before the adjutant is applied.
    co_await sched_.pause(kAdjutantMessageMs);
    co_await hostAdjutant(card);
}

HandClick NetSession::localHandClick(int slot, Tick now) {
    enter(now);
    const HandClick click = handClick(s_.game, slot);
    // The tap is shown before any move is sent, and only when pickShow gives something to show.
    if (const std::optional<TableShow> show = pickShow(s_.game, click); show && showTap_) showTap_(*show);
    localMove(click);
    return click;
}

HandClick NetSession::localJokerSuit(int suit, Tick now) {
    enter(now);
    const HandClick click = jokerSuitPicked(s_.game, suit);
    localMove(click);
    return click;
}

bool NetSession::localCancelDiscard(Tick now) {
    enter(now);
    const TableGame& n = s_.game;
    // The last card laid aside is read before cancelDiscard removes it, so the table can show
    // which card returns. With none laid aside, k is -1 and the card is kEmpty.
    const int k = n.intFuseCount - 1;
    const int16_t card = k >= 0 && k < 3 ? n.intFusefuda[k] : kEmpty;
    if (!cancelDiscard(s_.game)) return false;
    if (showTap_) showTap_(cancelShow(n, card));
    return true;
}

void NetSession::localMove(const HandClick& click) {
    const int seat = s_.localSeat();
    // Only finished discards and plays leave the hand. Any other click kind changes nothing here.
    if (click.kind == HandClick::Kind::DiscardsDone) {
        if (s_.role == Role::Host) sched_.spawn(broadcastDiscards(click.discards));
        else sendToHost(encode(DiscardsMsg{click.discards}));
    } else if (click.kind == HandClick::Kind::Play) {
        if (s_.role == Role::Host) sched_.spawn(hostPlays(seat, click.card));
        else sendToHost(encode(PlayMsg{s_.game.g.intTurn, seat, click.card}));
    }
}

// ---- What the table shows -------------------------------------------------------

void NetSession::showStep(TableShow::Kind kind, int seat) {
    // With no listener set, nothing is shown and the game goes on the same.
    if (showTap_) showTap_(tableShow(s_.game, kind, seat));
}

void NetSession::showCard(int seat, int card, const CardBefore& before, const PlayResult& r, int trick) {
    if (showTap_) showTap_(cardShow(s_.game, seat, card, before, r, trick));
}

}  // namespace tarvello::net
