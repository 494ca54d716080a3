/*
 * Carries a hand from the end of bidding to the first lead: the Napoleon names an adjutant card,
 * takes the three undealt cards, every seat's role is fixed by who holds the named card, and three
 * cards are thrown away into the record. Everything works on the shared GameState: intHaifu marks
 * the dealt cards, intTefuda and intSuitMaisu hold the hands and their suit counts, intFu keeps
 * the kitty and the discards, and view drives the table. A computer Napoleon goes through
 * napoleonTakesKitty and then napoleonDiscards, which sets Phase::Playing. The human's path is
 * driven by phases: the adjutant buttons and arrows, then OK (HumanKittyToShow), humanKittyShown,
 * humanKittyMerged (HumanDiscards) and three humanDiscard calls (HumanPlays).
 */
#include "core/adjutant.h"

#include <cassert>
#include <string_view>

#include "core/deal.h"
#include "core/display.h"
#include "core/hand.h"
#include "core/power_table.h"

namespace tarvello {

namespace {

// Indexed by card / 13, so only suited codes 0..51 may reach it; both users check isSuited first.
constexpr std::string_view kSuitOf[4] = {"クラブの", "ダイヤの", "ハートの", "スペードの"};

// Only slots 0..9, the ten dealt cards, are searched, so a card already moved in from the kitty
// does not count.
bool holdsDealt(const GameState& s, int seat, int card) {
    for (int slot = 0; slot < 10; ++slot)
        if (s.intTefuda[seat][slot] == card) return true;
    return false;
}

// All 13 slots are searched, so after takeKitty a named card that lay in the kitty is found in the
// Napoleon's own hand; -1 when no seat holds it.
int holderOf(const GameState& s, int card) {
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 13; ++slot)
            if (s.intTefuda[seat][slot] == card) return seat;
    return -1;
}

// The suit count drops only when the card really left the hand, which keeps intSuitMaisu in step
// with intTefuda; the Joker has no suit count.
bool removeCard(GameState& s, int seat, int card) {
    if (!removeFromHand(s, seat, card)) return false;
    if (card != kJoker) --s.intSuitMaisu[seat][card / 13];
    return true;
}

void setBidCaptions(GameState& s, const std::string_view (&captions)[5]) {
    for (int b = 0; b < 5; ++b) s.view.bidButton[b].assign(captions[b]);
}

// Shows the candidate in the human's table spot together with the OK button, so he sees the card
// before confirming it.
void preview(GameState& s) {
    const int human = s.intPlayerSeat;
    if (isSeat(human)) s.view.seat[human].table = s.intFukukanKouho;
    s.view.bidButtonVisible[4] = true;
}

// A computer Napoleon's discard k: face cards stay face up for the first
// trick's winner, the rest lie face down.
void cpuDiscard(GameState& s, int napoleon, int k, int card) {
    s.intFu[kFuDiscards][k] = static_cast<int16_t>(card);
    if (isFaceCard(static_cast<Card>(card))) {
        s.view.kitty[k] = static_cast<int16_t>(card);
        // Face-up discards are tallied in intYakufuda[5], just as humanDiscard tallies the
        // human's.
        ++s.intYakufuda[5];
    } else {
        s.view.kitty[k] = kCardBack;
    }
    removeCard(s, napoleon, card);
}

}  // namespace

// Prefers, in order: the Mighty when he lacks it (never under spade trump), the left bower he
// lacks, the Joker he lacks, then the top card he holds himself. For example, with hearts trump
// and the Mighty, the diamond jack (22) and the Joker all in his hand, he names the heart jack,
// rightBower(2) = 35.
int16_t cpuAdjutantCard(const GameState& s) {
    const int p = s.intNapoleon;
    const int t = s.intSengenSuit;
    const bool mighty = holdsDealt(s, p, kMighty);
    if (!mighty && t != kSpade) return kMighty;
    // Under no-trump the left bower would be code -17, so the trump check comes first.
    if (t != kNoTrump && !holdsDealt(s, p, leftBower(t))) return leftBower(t);
    if (!holdsDealt(s, p, kJoker)) return kJoker;
    if (mighty) return t == kNoTrump ? cardOf(kClub, 12) : rightBower(t);
    return kMighty;
}

// Card 36 under club trump is no special kind, so the name is "ハートの" plus rankText(10), "Q"; any
// code that is neither special nor suited gives an empty name.
std::string adjutantName(int card, int trump) {
    const AdjutantKind kind = adjutantKind(card, trump);
    if (kind != AdjutantKind::Other) return std::string(adjutantKindName(kind));
    if (!isSuited(static_cast<Card>(card))) return {};
    std::string name(kSuitOf[card / 13]);
    name.append(rankText(card % 13));
    return name;
}

void takeKitty(GameState& s) {
    const int p = s.intNapoleon;
    // Only a Napoleon takes the kitty.
    assert(isSeat(p));
    if (!isSeat(p)) return;
    // Slots 0..9 already hold the ten dealt cards; the loop ends after the third undealt card, and
    // slots that find no card keep what they held.
    int slot = 10;
    for (int c = 0; c <= 52 && slot <= 12; ++c) {
        if (s.intHaifu[c] != 0) continue;
        s.intTefuda[p][slot] = static_cast<int16_t>(c);
        s.intFu[kFuKitty][slot - 10] = static_cast<int16_t>(c);
        if (c != kJoker) ++s.intSuitMaisu[p][c / 13];
        ++slot;
    }
}

void Yakusyoku(GameState& s, GameHost& host, int card) {
    const int napoleon = s.intNapoleon;
    // Roles are assigned once the bidding has made a Napoleon and he has
    // named a card.
    assert(isSeat(napoleon) && card >= 0 && card <= kJoker);
    if (!isSeat(napoleon)) return;
    const int holder = holderOf(s, card);
    // The Napoleon plays alone when he holds the named card himself, which includes a card he has
    // just taken from the kitty.
    if (holder == napoleon || holder < 0) {
        for (int seat = 0; seat < 5; ++seat) s.intYakusyoku[seat] = kAlliedVsSolo;
        s.intYakusyoku[napoleon] = kSoloNapoleon;
    } else {
        for (int seat = 0; seat < 5; ++seat) s.intYakusyoku[seat] = kAllied;
        s.intYakusyoku[napoleon] = kNapoleonRole;
        s.intYakusyoku[holder] = kAdjutant;
    }
    const int human = s.intPlayerSeat;
    if (!isSeat(human)) return;
    const int code = s.intYakusyoku[human];
    TableView& v = s.view;
    // Every seat's role code is set above, but labels only show what the human can know: an allied
    // human sees only his own side, the adjutant knows all but the Napoleon are allies, and a solo
    // Napoleon is shown to all.
    switch (code) {
    case kAllied:
    case kAlliedVsSolo: v.seat[human].role.assign("連"); break;
    case kAdjutant:
        for (int seat = 0; seat < 5; ++seat)
            if (seat != napoleon) v.seat[seat].role.assign("連");
        v.seat[human].role.assign("副");
        break;
    case kSoloNapoleon:
        for (auto& seat : v.seat) seat.role.assign("連");
        v.seat[napoleon].role.assign("独");
        break;
    default: break;
    }
    host.Sound(sound::roleMusic(code), 1);
    // A provisional order for the first lead; the trick rewrites it.
    writeTrumpPowers(s, s.intSengenSuit, 31);
}

void cpuNapoleonKitty(GameState& s, GameHost& host) {
    napoleonTakesKitty(s, host);
    napoleonDiscards(s, nullptr);
}

void napoleonTakesKitty(GameState& s, GameHost& host) {
    const int p = s.intNapoleon;
    const int c = s.intFukukanCard;
    const int t = s.intSengenSuit;
    TableView& v = s.view;
    const AdjutantKind kind = adjutantKind(c, t);
    if (kind != AdjutantKind::Other) {
        v.adjutant.assign(adjutantKindName(kind));
        v.centreMessage.assign("副官は");
        v.centreMessage.append(v.adjutant);
    } else if (isSuited(static_cast<Card>(c))) {
        // The announcement counts (rank + 2) mod 13, so the ace reads 1.
        const std::string_view number = smallNumber((c % 13 + 2) % 13);
        v.adjutant.assign(kSuitOf[c / 13]);
        v.adjutant.append(number);
        v.centreMessage.assign("副官は");
        v.centreMessage.append(v.adjutant);
    }
    // The kitty must be taken before Yakusyoku, so that holderOf finds a named card from the kitty
    // in the Napoleon's hand and makes him solo.
    takeKitty(s);
    if (isSeat(p)) sortSeat(s, p);
    v.kittyVisible = true;
    SilentAll(s);
    Yakusyoku(s, host, c);
}

void napoleonDiscards(GameState& s, const int16_t* chosen) {
    const int p = s.intNapoleon;
    assert(isSeat(p));
    const int t = s.intSengenSuit;
    int k = 0;
    if (chosen != nullptr && isSeat(p)) {
        // A choice is used only whole: three distinct codes 0..52 that he holds, so the Joker may
        // be chosen here; anything else is counted as illegal and the fallback below picks all
        // three.
        const bool distinct = chosen[0] != chosen[1] && chosen[0] != chosen[2] && chosen[1] != chosen[2];
        bool held = distinct;
        for (int i = 0; i < 3; ++i) held = held && chosen[i] >= 0 && chosen[i] <= 52 && holds(s, p, chosen[i]);
        if (held) {
            for (; k < 3; ++k) cpuDiscard(s, p, k, chosen[k]);
        } else {
            ++s.illegalChoiceCount;
        }
    }
    // Plain side cards go first (not trump, not the left bower, no 2 and no
    // ace), then whatever comes first in deal order, never the Joker.
    if (isSeat(p)) {
        for (int card = 0; card <= 50 && k < 3; ++card) {
            // Under no-trump t is 5, which no card / 13 equals, and leftBower is -17, so only twos
            // and aces are kept back.
            const bool plain = card / 13 != t && card != leftBower(t) && card % 13 != 0 && card % 13 != 12;
            if (plain && holds(s, p, card)) cpuDiscard(s, p, k++, card);
        }
        for (int slot = 0; slot < 13 && k < 3; ++slot) {
            const int card = s.intTefuda[p][slot];
            // Codes up to 51 only, so the second pass can take the Mighty but never the Joker.
            if (card >= 0 && card <= 51) cpuDiscard(s, p, k++, card);
        }
    }
    // Sorted again so that the hand he leads from no longer shows them.
    if (isSeat(p)) sortSeat(s, p);
    s.intPhase = Phase::Playing;
    s.timer1Enabled = true;
}

void startHumanAdjutantChoice(GameState& s) {
    static constexpr std::string_view kChoice[5] = {"マイティ", "Jo", "正Ｊ", "裏Ｊ", "ＯＫ"};
    s.timer1Enabled = false;
    SilentAll(s);
    Fukidasi(s, s.intNapoleon, "副官どれにしようかな");
    setBidCaptions(s, kChoice);
    // Buttons 4 (OK) and 5 stay hidden until a candidate is shown; the bower buttons are also
    // hidden under no-trump, where they would give codes no card has.
    for (int b = 0; b < 6; ++b) s.view.bidButtonVisible[b] = b <= 3;
    if (s.intSengenSuit == kNoTrump) s.view.bidButtonVisible[2] = s.view.bidButtonVisible[3] = false;
    s.view.arrowsVisible = true;
    s.intFukukanKouho = kMighty;
}

void adjutantButton(GameState& s, int button) {
    const int t = s.intSengenSuit;
    switch (button) {
    case 0: s.intFukukanKouho = kMighty; break;
    case 1: s.intFukukanKouho = kJoker; break;
    case 2: s.intFukukanKouho = rightBower(t); break;
    case 3: s.intFukukanKouho = leftBower(t); break;
    // OK confirms whatever candidate is current, including one reached with the arrows, and hands
    // control back to the timer for the kitty.
    case 4: {
        s.intFukukanCard = s.intFukukanKouho;
        s.strFukukan = adjutantName(s.intFukukanCard, t);
        s.view.centreMessage.assign("副官は");
        s.view.centreMessage.append(s.strFukukan);
        s.view.adjutant.assign(s.strFukukan);
        s.intPhase = Phase::HumanKittyToShow;
        s.timer1Enabled = true;
        for (int b = 0; b <= 3; ++b) s.view.bidButtonVisible[b] = false;
        return;
    }
    default: return;
    }
    preview(s);
}

void adjutantArrow(GameState& s, int arrow) {
    // Steps through all 53 codes with wraparound: arrow 1 goes forward, 52 to 0; any other arrow
    // goes back, 0 to 52.
    if (arrow == 1) s.intFukukanKouho = static_cast<int16_t>((s.intFukukanKouho + 1) % 53);
    else s.intFukukanKouho = static_cast<int16_t>(s.intFukukanKouho == 0 ? 52 : s.intFukukanKouho - 1);
    preview(s);
}

void humanKittyShown(GameState& s, GameHost& host) {
    takeKitty(s);
    for (int k = 0; k < 3; ++k) s.view.kitty[k] = s.intFu[kFuKitty][k];
    s.view.kittyVisible = true;
    for (int b = 0; b <= 4; ++b) s.view.bidButtonVisible[b] = false;
    s.view.arrowsVisible = false;
    Yakusyoku(s, host, s.intFukukanCard);
    s.intPhase = Phase::HumanKittyShown;
}

void humanKittyMerged(GameState& s) {
    for (auto& k : s.view.kitty) k = kPicBlank;
    s.view.kittyVisible = false;
    s.timer1Enabled = false;
    SortTefuda(s, 12);
    const int human = s.intPlayerSeat;
    Cardhyoji(s, human);
    if (isSeat(human)) s.view.seat[human].table = kPicBlank;
    s.intPhase = Phase::HumanDiscards;
    s.intSuteCount = 0;
    s.view.centreMessage.assign("３枚捨ててください");
    Fukidasi(s, s.intNapoleon, "どれ捨てようかなあ");
}

void humanDiscard(GameState& s, GameHost& host, int picture) {
    const int human = s.intPlayerSeat;
    s.view.kittyVisible = true;
    // A click is ignored once three cards are gone; picture indexes the human's sorted hand, not
    // intTefuda.
    if (!isSeat(human) || s.intSuteCount < 0 || s.intSuteCount > 2) return;
    const int c = s.intSortTefuda[human][picture];
    if (c < 0 || c > 52) return;
    const int k = s.intSuteCount;
    s.view.kitty[k] = static_cast<int16_t>(c);
    s.intFu[kFuDiscards][k] = static_cast<int16_t>(c);
    removeCard(s, human, c);
    ++s.intSuteCount;
    sortSeat(s, human);
    Cardhyoji(s, human);
    if (s.intSuteCount == 3) {
        s.view.seat[human].table = kPicBlank;
        s.view.centreMessage.clear();
        Fukidasi(s, s.intNapoleon, "台札どれにしようかな");
        s.intBafudaMaisu = 0;
        s.intJunban = s.intNapoleon;
        // Face cards among the discards stay face up and are counted; the rest are turned over, as
        // cpuDiscard does for a computer.
        for (int i = 0; i < 3; ++i) {
            if (isFaceCard(s.view.kitty[i])) ++s.intYakufuda[5];
            else s.view.kitty[i] = kCardBack;
        }
        s.intPhase = Phase::HumanPlays;
    }
    // The card sound comes after the discard is complete, so a click that
    // arrives while it plays cannot discard twice or lose a discard.
    host.Sound(sound::kCard, 1);
}

}  // namespace tarvello
