/*
 * Settles tricks and the game. collectTrick moves the pot of face cards to the trick's winner and
 * recomputes the two side totals from the count labels. After the tenth trick it hands over to
 * endOfGame, which compares the bid with the Napoleon side's total and updates intHyoka. Side
 * membership is read back from the table view's cyan marks and role captions, so those must be
 * current.
 */
#include "core/scoring.h"

#include <cassert>

#include "core/display.h"

namespace tarvello {

namespace {

// Sums the per-seat counts into 5 (cyan seats) and 6 (the rest): counts 3,0,4,2,1 with seats 0 and
// 2 cyan give 7 and 6.
void recountSides(GameState& s) {
    int side = 0, rest = 0;
    for (int seat = 0; seat < 5; ++seat) {
        const int n = maisu(s, seat);
        const bool cyan = s.view.seat[seat].roleCyan;
        side += cyan ? n : 0;
        rest += cyan ? 0 : n;
    }
    setMaisu(s, 5, side);
    setMaisu(s, 6, rest);
}

bool labelIs(const GameState& s, int seat, std::string_view text) { return s.view.seat[seat].role == text; }

}  // namespace

void trickStatistics(GameState& s, int w) {
    // Called with the winner of a complete trick.
    assert(isSeat(w));
    if (!isSeat(w)) return;
    const int leader = s.intDaifudaPlayer;
    // A lead counts only when both the winner and the leader have an intYakusyoku divisible by 3;
    // the item goes to the leader.
    if (s.intYakusyoku[w] % 3 == 0 && isSeat(leader) && s.intYakusyoku[leader] % 3 == 0)
        ++s.intHyoka[leader][hyoka::kLeads];
    const int napoleon = s.intNapoleon;
    if (w == napoleon) {
        int taken = 0;
        // The bitwise & adds 1 for each seat whose role code is divisible by 3 and whose table
        // card is a face card.
        for (int seat = 0; seat < 5; ++seat)
            taken += (s.intYakusyoku[seat] % 3 == 0) & isFaceCard(s.intBafuda[seat]);
        s.intHyoka[napoleon][hyoka::kCuts] = static_cast<int16_t>(s.intHyoka[napoleon][hyoka::kCuts] + taken);
    }
}

void collectTrick(GameState& s, GameHost& host) {
    // The complete trick has its winner.
    assert(isSeat(s.intIchiban));
    Cardhyoji(s, s.intPlayerSeat == kNoSeat ? s.intJunban : s.intPlayerSeat);
    const int w = s.intIchiban;
    const int pot = s.intYakufuda[5];
    // The sound plays once per face card in the pot, the Napoleon-side sound when the winner's
    // role mark is cyan.
    if (pot > 0) host.Sound(isSeat(w) && s.view.seat[w].roleCyan ? sound::kNapoleonSide : sound::kAlliedSide, pot);
    // The trick's winner leads the next one.
    s.intJunban = s.intIchiban;
    s.intBafudaMaisu = 0;
    s.timer1Period = s.intInterval;
    ++s.intTurn;
    if (isSeat(w)) {
        // The label and intYakufuda get the same sum; recountSides then reads the labels, not
        // intYakufuda.
        setMaisu(s, w, s.intYakufuda[w] + pot);
        s.intYakufuda[w] = static_cast<int16_t>(s.intYakufuda[w] + pot);
    }
    recountSides(s);
    s.intYakufuda[5] = 0;
    for (auto& seat : s.view.seat) seat.table = kPicBlank;
    SilentAll(s);
    s.view.kittyVisible = false;
    s.view.centreMessage.clear();
    s.intPhase = Phase::Playing;
    // intTurn counts tricks from 0, so the tenth collected trick brings it to 10 and ends the
    // game.
    if (s.intTurn >= 10) endOfGame(s, host);
}

void endOfGame(GameState& s, GameHost& host) {
    host.Sound(sound::kMusicStop, 1);
    s.timer1Enabled = false;
    const int napoleon = s.intNapoleon;
    const int side = maisu(s, 5);
    const int human = s.intPlayerSeat;
    const bool humanSeated = isSeat(human);
    // Reaching the bid is enough: a bid of 14 with 14 face cards taken is a win.
    if (s.intSengenMaisu <= side) {
        s.view.centreMessage.assign("ナポレオン軍の勝利");
        if (isSeat(napoleon)) ++s.intHyoka[napoleon][hyoka::kNapoleonWins];
        for (int seat = 0; seat < 5; ++seat)
            if (labelIs(s, seat, "副")) ++s.intHyoka[seat][hyoka::kAdjutantWins];
        // A side total of 20 means every face card went to the Napoleon side.
        int music = side == 20 ? sound::kCompleteWinMusic : sound::kWinMusic;
        // A human seated on the other side from the Napoleon hears the losing music even though
        // the Napoleon side won.
        if (humanSeated && isSeat(napoleon) &&
            s.view.seat[human].roleCyan != s.view.seat[napoleon].roleCyan)
            music = sound::kLoseMusic;
        if (side == 20) {
            for (int seat = 0; seat < 5; ++seat)
                if (labelIs(s, seat, "ナ") || labelIs(s, seat, "独") || labelIs(s, seat, "副")) ++s.intHyoka[seat][hyoka::kCompleteWins];
        }
        host.Sound(music, 1);
    } else {
        s.view.centreMessage.assign("連合軍の勝利");
        for (int seat = 0; seat < 5; ++seat)
            if (labelIs(s, seat, "連")) ++s.intHyoka[seat][hyoka::kAlliedWins];
        // With no human seated, index 5 of intYakusyoku decides; a value not divisible by 3 picks
        // the losing music.
        host.Sound(s.intYakusyoku[humanSeated ? human : 5] % 3 != 0 ? sound::kLoseMusic : sound::kWinMusic, 1);
    }
    host.gameFinished();
}

}  // namespace tarvello
