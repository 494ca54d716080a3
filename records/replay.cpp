/*
 * Steps through a loaded record one card at a time. `ReplayOpen` builds the view and resets the
 * step position in the `GameState` fields: `intTurn` (the trick), `intJunban` (the seat to play)
 * and `intBafudaMaisu` (cards shown in the trick). `intYakufuda[5]` collects a trick's face cards
 * while it is settled. `ReplayNext` settles a complete trick at the start of the following click,
 * then shows the next card.
 */
#include "records/replay.h"

#include "records/npf_file.h"

namespace tarvello {

namespace {

// A record holds seats 0..4 once loaded; anything else (a state that never
// held a record) is read as seat 0 rather than past a table.
int seatOf(int value) { return isSeat(value) ? value : 0; }

// The picture of a trick cell: a network Joker lead (53..55) is the Joker.
int16_t pictureOf(int16_t cell) { return cell >= 0 && cell <= 55 ? plainCard(cell) : kPicBlank; }

// Counts the trick's face cards into `intYakufuda[5]`, plus the face discards on trick 0. It adds
// that count to the winner and plays the winner's side sound with the same count. Example: a first
// trick with two face cards and one face discard gives the winner 3.
void settleTrick(GameState& s, ReplayView& v, SoundSink& sound) {
    const int t = s.intTurn;
    // The discarded face cards go to the winner of the first trick.
    if (t == 0)
        for (int k = 0; k < 3; ++k)
            if (isFaceCard(s.intFu[kFuDiscards][k])) ++s.intYakufuda[5];
    for (int seat = 0; seat < 5; ++seat)
        if (isFaceCard(s.intFu[t][seat])) ++s.intYakufuda[5];
    const int w = seatOf(s.intTurnWinner[t]);
    v.seat[w].count = static_cast<int16_t>(v.seat[w].count + s.intYakufuda[5]);
    if (s.intYakufuda[5] > 0) sound.Sound(v.seat[w].roleCyan ? sound::kNapoleonSide : sound::kAlliedSide, s.intYakufuda[5]);
    // Clears the table and the per-trick counters; the winner then leads the next trick.
    for (auto& seat : v.seat) seat.table = kPicBlank;
    s.intYakufuda[5] = 0;
    v.seat[w].expression = Expression::Neutral;
    s.intBafudaMaisu = 0;
    s.intJunban = static_cast<int16_t>(w);
    ++s.intTurn;
}

// Shows the card of seat `intJunban` in trick `intTurn`. When it equals the adjutant card, that
// seat turns cyan and is marked "副" unless it is the Napoleon, and every remaining "?" becomes
// "連".
void showCard(GameState& s, ReplayView& v, SoundSink& sound) {
    sound.Sound(sound::kCard, 1);
    const int j = seatOf(s.intJunban);
    const int16_t picture = pictureOf(s.intFu[s.intTurn][j]);
    v.seat[j].table = picture;
    if (picture != kPicBlank && picture == s.intFukukanCard) {
        if (j != seatOf(s.intNapoleon)) v.seat[j].role = "副";
        v.seat[j].roleCyan = true;
        for (auto& seat : v.seat)
            if (seat.role == "?") seat.role = "連";
    }
    // Only the first matching card in the row is blanked.
    for (int16_t& card : v.seat[j].row)
        if (card == picture && picture != kPicBlank) {
            card = kPicBlank;
            break;
        }
    // On the fifth card the trick's winner looks pleased; `intTurn` still names this trick until
    // it is settled.
    if (++s.intBafudaMaisu == 5) v.seat[seatOf(s.intTurnWinner[s.intTurn])].expression = Expression::Pleased;
    // Play passes in seat order, wrapping from 4 to 0.
    s.intJunban = static_cast<int16_t>((j + 1) % 5);
}

}  // namespace

ReplayView ReplayOpen(GameState& s) {
    ReplayView v;
    s.intYakufuda[5] = 0;
    v.trumpMark = s.intSengenSuit;
    v.bid = s.intSengenMaisu;
    const int n = seatOf(s.intNapoleon);
    v.seat[n].role = "ナ";
    v.seat[n].roleCyan = true;
    // Only codes 0..52 are shown as the adjutant card; anything else is blank.
    v.adjutantCard = s.intFukukanCard >= 0 && s.intFukukanCard <= 52 ? s.intFukukanCard : kPicBlank;
    s.intJunban = static_cast<int16_t>(n);
    s.intTurn = 0;
    s.intBafudaMaisu = 0;
    const bool kittyKnown = FuHasYamafuda(s);
    for (int k = 0; k < 3; ++k) {
        v.kitty[k] = kittyKnown ? pictureOf(s.intFu[kFuKitty][k]) : kCardBack;
        v.discards[k] = pictureOf(s.intFu[kFuDiscards][k]);
    }
    // Each row shows the cards the seat played, lowest code first.
    for (int seat = 0; seat < 5; ++seat) {
        int filled = 0;
        for (int16_t c = 0; c <= 52; ++c)
            for (int t = 0; t < 10 && filled < 10; ++t)
                if (pictureOf(s.intFu[t][seat]) == c) v.seat[seat].row[filled++] = c;
    }
    return v;
}

// Example: after the 50th card `intTurn` is still 9. The 51st click settles trick 9, `intTurn`
// becomes 10 and no card is shown, so it returns `Finished`.
ReplayStep ReplayNext(GameState& s, ReplayView& v, SoundSink& sound) {
    // A click arriving while a step's sounds play is dropped rather than run inside it.
    if (v.busy) return ReplayStep::Ignored;
    if (s.intTurn >= 10) return ReplayStep::Finished;
    v.busy = true;
    if (s.intBafudaMaisu >= 5) settleTrick(s, v, sound);
    ReplayStep result = ReplayStep::Finished;
    if (s.intTurn < 10) {
        showCard(s, v, sound);
        result = ReplayStep::Shown;
    }
    v.busy = false;
    return result;
}

}  // namespace tarvello
