#include "core/game_engine.h"

#include "core/adjutant.h"
#include "core/bidding.h"
#include "core/deal.h"
#include "core/display.h"
#include "core/game_checks.h"
#include "core/human_play.h"
#include "core/scoring.h"
#include "core/series.h"
#include "core/trick.h"
#include "cpu/bid_eval.h"
#include "cpu/card_select.h"
#include "cpu/hint.h"
#include "cpu/observation.h"
#include "cpu/seat_player.h"
#include "settings/config_file.h"

namespace tarvello {

namespace {

// Holds a step of the game as busy for as long as it runs: a sound may let
// clicks and ticks in meanwhile, and none of them may start a second step.
class BusyStep {
public:
    explicit BusyStep(GameState& s) : s_(s), entered_(!s.actionBusy) { s_.actionBusy = true; }
    ~BusyStep() {
        if (!entered_) return;
        s_.actionBusy = false;
#if TARVELLO_CHECK_EVERY_TRICK
        // The checking build looks at the game after every step that
        // completed a trick or ended the game.
        if (s_.intPhase == Phase::TrickComplete) requireSoundTrick(s_);
        else if (s_.intTurn == 10) requireSoundFinishedGame(s_);
#endif
    }
    bool entered() const { return entered_; }
    BusyStep(const BusyStep&) = delete;
    BusyStep& operator=(const BusyStep&) = delete;

private:
    GameState& s_;
    bool entered_;
};

bool humanSeated(const GameState& s) { return isSeat(s.intPlayerSeat); }

// The seat's own player when it decides for itself, else null.
SeatPlayer* ownPlayer(const GameState& s, int seat) { return isSeat(seat) ? s.seatPlayers[seat] : nullptr; }

void seriesCounter(GameState& s) {
    std::string& text = s.view.seriesCounter;
    const int length = seriesLength(s);
    if (length == 0) {
        text.assign("無制限");
        return;
    }
    text.assign(std::to_string(s.intGameCount + 1));
    text.append("/");
    text.append(std::to_string(length));
}

void napoleonDecided(GameState& s, GameHost& host) {
    host.Sound(sound::kMusicStop, 1);
    TableView& v = s.view;
    v.centreMessage.assign("ナポレオン決定！");
    v.bidCount.assign(smallNumber(s.intSengenMaisu));
    v.trumpMark = s.intSengenSuit;
    const int napoleon = s.intNapoleon;
    if (isSeat(napoleon)) {
        v.seat[napoleon].role.assign("ナ");
        v.seat[napoleon].roleCyan = true;
    }
    if (napoleon == s.intPlayerSeat) {
        s.intPhase = Phase::HumanNamesAdjutant;
        startHumanAdjutantChoice(s);
    } else {
        s.intPhase = Phase::CpuNamesAdjutant;
    }
}

void biddingTick(GameState& s, GameHost& host) {
    if (s.intSengenSeat == s.intJunban) {
        napoleonDecided(s, host);
    } else if (s.intJunban == s.intPlayerSeat) {
        showBidButtons(s);
    } else {
        if (!humanSeated(s)) Cardhyoji(s, s.intJunban);
        if (SeatPlayer* player = ownPlayer(s, s.intJunban))
            SengenChosen(s, player->bid(observe(s, s.intJunban, Decision::Bid)));
        else
            Sengen(s);
        if (!humanSeated(s) && s.intSengenSeat == kNobody && s.intJunban == 0) redeal(s);
    }
}

// A computer seat's card. Should the choice ever name a card the seat may
// not play, its lowest legal card goes instead, and the game is told.
void computerPlays(GameState& s, GameHost& host) {
    const int seat = s.intJunban;
    SeatPlayer* player = ownPlayer(s, seat);
    int16_t card = player != nullptr ? player->card(observe(s, seat, Decision::Card)) : ChooseCard(s);
    if (!isLegalPlay(s, seat, card)) {
        ++s.illegalChoiceCount;
        card = kEmpty;
        for (int slot = 0; slot < 13 && card == kEmpty; ++slot) {
            const int16_t c = s.intSortTefuda[seat][slot];
            if (c != kEmpty && isLegalPlay(s, seat, c)) card = c;
        }
        if (card == kEmpty) return;
    }
    BafudaHyoji(s, host, seat, card);
}

// Phase 2: a computer Napoleon names his adjutant card (any of the 53).
void adjutantCardNamed(GameState& s) {
    s.intPhase = Phase::CpuNapoleonKitty;
    const int napoleon = s.intNapoleon;
    SeatPlayer* player = ownPlayer(s, napoleon);
    int16_t card = player != nullptr ? player->adjutantCard(observe(s, napoleon, Decision::AdjutantCard)) : kEmpty;
    if (player != nullptr && (card < 0 || card > 52)) ++s.illegalChoiceCount;
    if (card < 0 || card > 52) card = cpuAdjutantCard(s);
    s.intFukukanCard = card;
}

// Phase 12: the kitty and the discards of a computer Napoleon.
void computerNapoleonKitty(GameState& s, GameHost& host) {
    SeatPlayer* player = ownPlayer(s, s.intNapoleon);
    if (player == nullptr) {
        cpuNapoleonKitty(s, host);
        return;
    }
    napoleonTakesKitty(s, host);
    const std::array<int16_t, 3> chosen = player->discards(observe(s, s.intNapoleon, Decision::Discards));
    napoleonDiscards(s, chosen.data());
}

void playTick(GameState& s, GameHost& host) {
    if (s.intJunban == s.intPlayerSeat) {
        Cardhyoji(s, s.intPlayerSeat);
        s.timer1Enabled = false;
        s.intPhase = Phase::HumanPlays;
        return;
    }
    computerPlays(s, host);
}

}  // namespace

bool GameOpen(GameState& s, GameHost& host, const QString& configPath, bool sameDeal) {
    if (s.intPhase == Phase::Replay) {
        host.closeWindow();
        return false;
    }
    LoadConfigForGame(s, configPath);
    GameOpenWithSettings(s, host, sameDeal);
    return true;
}

void GameOpenWithSettings(GameState& s, GameHost& host, bool sameDeal) {
    if (s.intPhase == Phase::Replay) {
        host.closeWindow();
        return;
    }
    const bool keepHands = sameDeal || s.intPhase == Phase::SameDeal;
    if (!keepHands) {
        s.intPhase = Phase::Bidding;
        for (int seat = 0; seat < 5; ++seat)
            for (auto& slot : s.intTefuda[seat]) slot = kEmpty;
    }
    resetTableView(s);
    s.intPlayerSeat = humanSeatOf(s.intRule[rule::kSeat]);
    if (humanSeated(s)) s.view.seat[s.intPlayerSeat].name = s.strConfig[0];
    seriesCounter(s);
    static constexpr const char* kBidCaptions[6] = {"クラブ", "ダイヤ", "ハート", "スペード", "パス", "ノートランプ"};
    for (int b = 0; b < 6; ++b) s.view.bidButton[b].assign(kBidCaptions[b]);
    s.intSengenMaisu = 11;
    s.intSengenSuit = kSpade;
    s.intNapoleon = kNoSeat;
    if (!keepHands) Haifu(s, 52, 10, 4);
    s.timer1Period = s.intInterval;
    s.intPhase = Phase::Bidding;
    // A fresh deal is sorted already; a record's deal is sorted here.
    if (keepHands) SortTefuda(s, 12);
    Cardhyoji(s, s.intPlayerSeat);
    SengenTensu(s);
    s.intSengenSeat = kNobody;
    s.intJunban = 0;
    s.actionBusy = false;
    s.indicatorKey = -1;
    s.redealCount = 0;
    s.illegalChoiceCount = 0;
    s.timer1Enabled = true;
}

void onTimer1(GameState& s, GameHost& host) {
    if (s.intPhase == Phase::Replay) {
        host.closeWindow();
        return;
    }
    if (!s.timer1Enabled) return;
    BusyStep step(s);
    if (!step.entered()) return;
    switch (s.intPhase) {
    case Phase::Bidding: biddingTick(s, host); break;
    case Phase::CpuNamesAdjutant: adjutantCardNamed(s); break;
    case Phase::HumanKittyToShow: humanKittyShown(s, host); break;
    case Phase::HumanKittyShown: s.intPhase = Phase::HumanKittyToTake; break;
    case Phase::HumanKittyToTake: humanKittyMerged(s); break;
    case Phase::HumanTurnAwaited:
        if (s.intJunban == s.intPlayerSeat) {
            s.timer1Enabled = false;
            s.intPhase = Phase::HumanPlays;
        }
        break;
    case Phase::Playing: playTick(s, host); break;
    case Phase::TrickComplete: collectTrick(s, host); break;
    case Phase::CpuNapoleonKitty: computerNapoleonKitty(s, host); break;
    default: break;
    }
}

namespace {

// A lock left by a refused click is let go after a short random while. Every
// tick draws its number, lock or not, so the numbers the next deal draws stay
// the same; with no lock held nobody reads them and they are only skipped.
void releaseLockMaybe(GameState& s, int ticks) {
    for (; ticks > 0 && s.bTefudaLock != 0; --ticks) {
        const double x = s.random.next();
        if (static_cast<long>(x * s.intTimeGate) % 3 == 0) s.bTefudaLock = 0;
    }
    if (ticks > 0) s.random.discard(static_cast<unsigned>(ticks));
}

void indicators(GameState& s) {
    TableView& v = s.view;
    if (s.intBafudaMaisu == 0) {
        if (v.indicatorVisible || !v.indicator.empty()) {
            v.indicator.clear();
            v.indicatorVisible = false;
        }
        s.indicatorKey = -1;
    } else {
        // The winning card only changes when a card is played.
        const int key = (s.intTurn * 8 + s.intBafudaMaisu) * 8 + s.intDaifudaSuit;
        if (key != s.indicatorKey) {
            s.indicatorKey = key;
            v.indicator.assign(powerCategory(IchibanCard(s)));
            v.indicatorVisible = true;
        }
    }
    for (int seat = 0; seat < 5; ++seat) v.seat[seat].nameRed = seat == s.intJunban;
    // No time limit against the computer: the gauge is wound up and stays hidden.
    s.intRule[rule::kTimeLimit] = 300;
    s.intTimeGate = s.intRule[rule::kTimeLimit];
    s.intTimeGate = static_cast<int16_t>(s.intTimeGate - 1);
}

}  // namespace

void onTimer2(GameState& s, GameHost&) {
    releaseLockMaybe(s, 1);
    indicators(s);
}

void onTimer2Repeated(GameState& s, GameHost&, int times) {
    if (times <= 0) return;
    // Nothing else happens between these ticks, so the display settles on
    // the first one and only the draws repeat. The indicators draw nothing,
    // so with no lock held all the ticks' numbers are skipped in one go.
    if (s.bTefudaLock == 0) {
        s.random.discard(static_cast<unsigned>(times));
        indicators(s);
        return;
    }
    releaseLockMaybe(s, 1);
    indicators(s);
    releaseLockMaybe(s, times - 1);
}

void onHandClick(GameState& s, GameHost& host, int picture) {
    if (picture < 0 || picture > 12) return;
    BusyStep step(s);
    if (!step.entered()) return;
    for (int seat = 0; seat < 5; ++seat) {
        for (int suit = 0; suit < 4; ++suit) s.intSuitMaisu[seat][suit] = 0;
        for (int slot = 0; slot < 13; ++slot) {
            const int16_t c = s.intTefuda[seat][slot];
            if (c >= 0 && c <= 51) ++s.intSuitMaisu[seat][c / 13];
        }
    }
    if (s.intPhase == Phase::HumanDiscards) humanDiscard(s, host, picture);
    else if (s.intPhase == Phase::HumanPlays) humanPlay(s, host, picture);
}

void onBidButton(GameState& s, GameHost& host, int index) {
    if (index < 0 || index > 5 || !s.view.bidButtonVisible[index]) return;
    BusyStep step(s);
    if (!step.entered()) return;
    switch (s.intPhase) {
    case Phase::Bidding:
        if (humanSeated(s) && s.intJunban == s.intPlayerSeat) humanBid(s, index);
        break;
    case Phase::HumanNamesAdjutant: adjutantButton(s, index); break;
    case Phase::HumanNamesJokerSuit: jokerSuitNamed(s, host, index); break;
    default: break;
    }
}

void onArrow(GameState& s, GameHost&, int index) {
    if (index < 0 || index > 1 || !s.view.arrowsVisible || s.intPhase != Phase::HumanNamesAdjutant) return;
    BusyStep step(s);
    if (!step.entered()) return;
    adjutantArrow(s, index);
}

void onMenu(GameState& s, GameHost& host, GameMenu entry) {
    switch (entry) {
    case GameMenu::Setudan:
    case GameMenu::Reba:
    case GameMenu::Saigo: host.showMessage("ネットワーク対戦のサーバーのみ使用できるコマンドです。"); break;
    case GameMenu::Rsyori: host.showMessage("ネットワーク対戦のサーバーのみ１ターン目に使用できるコマンドです。"); break;
    case GameMenu::Itte: {
        const HintAnswer answer = Itte(s);
        for (const auto& text : answer.messages) host.showMessage(text);
        break;
    }
    }
}

bool gameOver(const GameState& s) { return s.intTurn >= 10; }

}  // namespace tarvello
