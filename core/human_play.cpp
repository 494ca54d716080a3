/*
 * Carries out the human's card choice during play. humanPlay checks the turn, the click lock and
 * legality, then records the lead and plays the card. For a Joker lead it instead raises four suit
 * buttons and returns with the Joker still in hand. jokerSuitNamed then sets the called suit and
 * plays the Joker. Both paths end in play, which empties the hand slot, clears the seat's table
 * picture and passes the card to BafudaHyoji.
 */
#include "core/human_play.h"

#include "core/hand.h"
#include "core/trick.h"

namespace tarvello {

namespace {

void play(GameState& s, GameHost& host, int seat, int card) {
    removeFromHand(s, seat, card);
    s.intBafuda[seat] = static_cast<int16_t>(card);
    s.view.seat[seat].table = kPicBlank;
    BafudaHyoji(s, host, seat, card);
}

}  // namespace

void humanPlay(GameState& s, GameHost& host, int picture) {
    const int player = s.intPlayerSeat;
    if (!isSeat(player) || s.intJunban != player) return;
    const int c = s.intSortTefuda[player][picture];
    if (c == kEmpty || s.bTefudaLock != 0) return;
    // The lock is taken before the range and legality checks, so a refused card also leaves it
    // set.
    s.bTefudaLock = 1;
    if (c < 0 || c > 52 || !isLegalPlay(s, player, c)) return;
    // Only the first card of a trick sets the leader and the led suit. Card 27, for example, gives
    // suit 27 / 13 = 2.
    if (s.intBafudaMaisu == 0) {
        s.intDaifudaPlayer = static_cast<int16_t>(player);
        if (c == kJoker) {
            static constexpr const char* kSuits[4] = {"クラブ", "ダイヤ", "ハート", "スペード"};
            s.intPhase = Phase::HumanNamesJokerSuit;
            s.intJokerSlot = static_cast<int16_t>(picture);
            // Buttons 0..3 show and 4..5 hide, so the bid buttons double as suit buttons.
            for (int b = 0; b < 6; ++b) s.view.bidButtonVisible[b] = b <= 3;
            for (int b = 0; b < 4; ++b) s.view.bidButton[b].assign(kSuits[b]);
            // Four bare suit buttons say nothing of what they are for.
            s.view.centreMessage.assign(kJokerSuitPrompt);
            return;
        }
        s.intDaifudaSuit = static_cast<int16_t>(c / 13);
        s.view.leadSuitMark = s.intDaifudaSuit;
    }
    play(s, host, player, c);
}

void jokerSuitNamed(GameState& s, GameHost& host, int suit) {
    const int player = s.intPlayerSeat;
    if (!isSeat(player) || suit < 0 || suit > 3) return;
    s.intDaifudaSuit = static_cast<int16_t>(suit);
    s.intPhase = Phase::HumanPlays;
    s.view.leadSuitMark = static_cast<int16_t>(suit);
    // Button 5 was already hidden when the suit buttons went up.
    for (int b = 0; b <= 4; ++b) s.view.bidButtonVisible[b] = false;
    s.view.centreMessage.clear();
    play(s, host, player, kJoker);
}

}  // namespace tarvello
