/*
 * Drives the game engine with no window. GameFlow opens a table through GameOpenWithSettings, then
 * moves it forward by calling onTimer1 and onTimer2 directly, answering for the human seat with
 * onHandClick, onBidButton and onArrow. A RecordingHost collects the sounds, the messages and the
 * finished and closed flags. The tests check the state and the view fields step by step, and
 * checkCardsAccounted and checkFinishedGame check that the game stays consistent. The later blocks
 * compare other paths with the usual ones: batched indicator ticks, opening from a missing
 * settings file, same-deal replay, the release of the click lock, and sorting one seat at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/deal.h"
#include "core/game_checks.h"
#include "core/game_engine.h"
#include "core/hand.h"
#include "core/human_play.h"
#include "core/self_play.h"
#include "core/trick.h"
#include "support/random_games.h"
#include "support/table_fixture.h"

namespace tarvello {
namespace {

using testing::RecordingHost;
using Sounds = std::vector<std::pair<int, int>>;

// A game opened as the window opens it, with the human at `seat` (5: none).
class GameFlow : public ::testing::Test {
protected:
    // kSeat stores the human's seat plus one, and 0 when there is no human. For example, open(1)
    // writes 2 and open(kNoSeat) writes 0. It is written after defaultRulesNoHuman, so the seat
    // chosen here is the one the opening sees.
    void open(int seat, const char* time = "10:20:30") {
        s.strTimeText = time;
        testing::defaultRulesNoHuman(s);
        s.intRule[rule::kSeat] = static_cast<int16_t>(seat == kNoSeat ? 0 : seat + 1);
        s.strConfig[0] = "テスト";
        GameOpenWithSettings(s, host);
    }

    // Moves a card into the seat's hand from wherever it lies (a hand or the
    // kitty), giving back one of the seat's cards in its place.
    void give(int seat, Card c) {
        // Looks for the card in every hand. from stays -1 when no hand holds it, and the code
        // below then treats the card as lying in the kitty.
        int from = -1, fromSlot = -1;
        for (int p = 0; p < 5; ++p)
            for (int i = 0; i < 13; ++i)
                if (s.intTefuda[p][i] == c) from = p, fromSlot = i;
        // The seat already holds the card, so nothing moves.
        if (from == seat) return;
        int slot = 0;
        while (s.intTefuda[seat][slot] == kEmpty || s.intTefuda[seat][slot] == kJoker) ++slot;
        const int16_t back = s.intTefuda[seat][slot];
        s.intTefuda[seat][slot] = c;
        // A card taken from another hand is swapped straight into that hand's slot. A card taken
        // from the kitty needs the dealt marks and the kitty row updated instead.
        if (from >= 0) {
            s.intTefuda[from][fromSlot] = back;
        } else {
            // intHaifu marks which codes are dealt. The card taken becomes dealt and the card
            // given back becomes free. The kitty row is then rebuilt from every free code from 0
            // to 52, in ascending order.
            s.intHaifu[c] = 1;
            s.intHaifu[back] = 0;
            for (int k = 0, n = 0; k <= 52; ++k)
                if (s.intHaifu[k] == 0) s.intFu[kFuKitty][n++] = static_cast<int16_t>(k);
        }
        // Recounts the suits of every seat from scratch. Only codes 0 to 51 count, each under code
        // / 13, so the Joker and empty slots are left out.
        for (int p = 0; p < 5; ++p) {
            for (auto& n : s.intSuitMaisu[p]) n = 0;
            for (int i = 0; i < 13; ++i)
                if (s.intTefuda[p][i] >= 0 && s.intTefuda[p][i] <= 51) ++s.intSuitMaisu[p][s.intTefuda[p][i] / 13];
        }
        // Re-sorts every hand so that intSortTefuda, which the picture clicks index, matches the
        // changed hands.
        SortTefuda(s, 12);
    }

    // Gives the picture index at which a card shows in the human's sorted hand, which is what
    // onHandClick takes; -1 when the human does not hold it.
    int pictureOf(Card c) const {
        for (int i = 0; i < 13; ++i)
            if (s.intSortTefuda[s.intPlayerSeat][i] == c) return i;
        return -1;
    }

    // The human's card: the Joker as a lead when he holds it and `jokerFirst`,
    // otherwise his first legal card from the left.
    void humanCard(bool jokerFirst) {
        const int human = s.intPlayerSeat;
        // The Joker is led only when the table is empty. Its click must move the game to naming
        // the suit, and pressing the heart button must both name the suit and clear the prompt.
        if (jokerFirst && s.intBafudaMaisu == 0 && pictureOf(kJoker) >= 0) {
            onHandClick(s, host, pictureOf(kJoker));
            ASSERT_EQ(s.intPhase, Phase::HumanNamesJokerSuit);
            EXPECT_EQ(s.view.centreMessage, kJokerSuitPrompt);
            onBidButton(s, host, kHeart);
            EXPECT_EQ(s.view.centreMessage, "");
            return;
        }
        // Scans the sorted hand from the left and plays the first card that isLegalPlay accepts.
        // If no card is legal, FAIL ends the test.
        for (int i = 0; i < 13; ++i) {
            const int16_t c = s.intSortTefuda[human][i];
            if (c != kEmpty && isLegalPlay(s, human, c)) {
                onHandClick(s, host, i);
                return;
            }
        }
        FAIL() << "no legal card for the human";
    }

    // Ticks the game timer (and the indicator timer now and then) and plays
    // the human's cards until the game ends.
    void playOut(bool jokerFirst = false) {
        // Stops when the host reports the game finished, or after 2000 steps. The ASSERT after the
        // loop catches the case where the cap was reached.
        for (int step = 0; step < 2000 && !host.finished; ++step) {
            if (s.intPhase == Phase::HumanPlays) {
                s.bTefudaLock = 0;  // the indicator timer lets it go in the window
                humanCard(jokerFirst);
                // After every human card, each card must still be accounted for exactly as the
                // checker expects.
                const std::string failure = checkCardsAccounted(s);
                ASSERT_EQ(failure, "");
                continue;
            }
            onTimer1(s, host);
            // The indicator timer runs on every third step, alongside the game timer.
            if (step % 3 == 0) onTimer2(s, host);
        }
        ASSERT_TRUE(host.finished);
    }

    GameState s;
    RecordingHost host;
};

TEST_F(GameFlow, OpeningSetsUpTheTable) {
    // With intGameCount at 1 and a series length of 5, the counter must show "2/5": the game about
    // to be played is one past the count.
    s.intGameCount = 1;
    s.intRule[rule::kSeriesLength] = 5;
    s.strTimeText = "10:20:30";
    testing::defaultRulesNoHuman(s);
    s.intRule[rule::kSeriesLength] = 5;
    s.intRule[rule::kSeat] = 3;
    s.strConfig[0] = "テスト";
    GameOpenWithSettings(s, host);
    // A kSeat value of 3 stands for seat 2, as the check on intPlayerSeat shows.
    EXPECT_EQ(s.intPlayerSeat, 2);
    EXPECT_EQ(s.view.seat[2].name, "テスト");
    EXPECT_EQ(s.view.seat[1].name, "モグタ");
    EXPECT_EQ(s.view.seriesCounter, "2/5");
    // The bidding starts at 11 in spades, with no Napoleon and no bidder yet, and seat 0 speaks
    // first.
    EXPECT_EQ(s.intSengenMaisu, 11);
    EXPECT_EQ(s.intSengenSuit, kSpade);
    EXPECT_EQ(s.intNapoleon, kNoSeat);
    EXPECT_EQ(s.intSengenSeat, kNobody);
    EXPECT_EQ(s.intJunban, 0);
    EXPECT_EQ(s.intPhase, Phase::Bidding);
    EXPECT_TRUE(s.timer1Enabled);
    EXPECT_EQ(s.timer1Period, 500);
    EXPECT_EQ(s.view.bidButton[5], "ノートランプ");
    // Each hand picture shows the human's sorted card, or the blank picture where the slot is
    // empty.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(s.view.hand[i], s.intSortTefuda[2][i] == kEmpty ? kPicBlank : s.intSortTefuda[2][i]);
    for (const auto& seat : s.view.seat) EXPECT_EQ(seat.role, "?");
}

TEST_F(GameFlow, SeriesCounterUnlimited) {
    open(kNoSeat);
    EXPECT_EQ(s.view.seriesCounter, "無制限");
    // With no human seat, every hand picture is blank.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(s.view.hand[i], kPicBlank);
}

TEST_F(GameFlow, ReplayModeClosesTheWindowAtOnce) {
    // Opening in Replay closes the host at once, leaves the phase as it was and never starts timer
    // 1.
    s.intPhase = Phase::Replay;
    GameOpenWithSettings(s, host);
    EXPECT_TRUE(host.closed);
    EXPECT_EQ(s.intPhase, Phase::Replay);
    EXPECT_FALSE(s.timer1Enabled);
}

TEST_F(GameFlow, NoHumanGamePlaysItselfWithItsSoundsInOrder) {
    open(kNoSeat);
    playOut();
    EXPECT_TRUE(checkFinishedGame(s).empty());
    // The count of 53 is a lower bound: the opening sound, 50 card sounds (five seats times ten
    // tricks) and the two closing sounds.
    ASSERT_GE(host.sounds.size(), 53u);
    EXPECT_EQ(host.sounds.front(), std::make_pair(49, 1));
    const int cards = static_cast<int>(std::count(host.sounds.begin(), host.sounds.end(), std::make_pair(0, 1)));
    EXPECT_EQ(cards, 50);
    // The loop skips the opening sound and the last two. Every sound in between must have code 0,
    // 1, 2 or 3.
    for (size_t i = 1; i + 2 < host.sounds.size(); ++i) {
        const auto [code, count] = host.sounds[i];
        EXPECT_TRUE(code == 0 || code == 1 || code == 2 || code == 3) << code;
        // Code 3 comes right after a card sound, and the check after the loop allows it at most
        // once in the whole game.
        if (code == 3) {
            EXPECT_EQ(host.sounds[i - 1], std::make_pair(0, 1));
        }
        if (code == 1 || code == 2) {
            EXPECT_GE(count, 1);
        }
    }
    EXPECT_LE(std::count(host.sounds.begin(), host.sounds.end(), std::make_pair(3, 1)), 1);
    // The game ends with code 49 again, followed by a last sound whose code is 61 or 63.
    EXPECT_EQ(host.sounds[host.sounds.size() - 2], std::make_pair(49, 1));
    const int music = host.sounds.back().first;
    EXPECT_TRUE(music == 61 || music == 63) << music;
}

TEST_F(GameFlow, HumanNapoleonChoosesDiscardsAndLeadsTheJoker) {
    open(1);
    // Gives seat 1 the Joker so that the Joker lead later in the test is possible.
    give(1, kJoker);
    // Every computer parameter is zeroed before the first tick, so that the bidding runs the way
    // the steps below expect.
    for (auto& row : s.intCpuParam)
        for (auto& v : row) v = 0;
    onTimer1(s, host);  // seat 0 passes
    onTimer1(s, host);  // the human's buttons
    ASSERT_TRUE(s.view.bidButtonVisible[kDiamond]);
    onBidButton(s, host, kDiamond);
    EXPECT_EQ(s.view.seat[1].comment, "ダイヤで12枚宣言します");
    // After four more ticks the turn must have come back round to seat 1.
    for (int tick = 0; tick < 4; ++tick) onTimer1(s, host);
    ASSERT_EQ(s.intJunban, 1);
    onTimer1(s, host);  // back to the human: he is the Napoleon
    EXPECT_EQ(s.intPhase, Phase::HumanNamesAdjutant);
    EXPECT_EQ(s.view.centreMessage, "ナポレオン決定！");
    EXPECT_EQ(s.view.seat[1].role, "ナ");
    EXPECT_TRUE(s.view.seat[1].roleCyan);
    EXPECT_EQ(s.view.bidCount, "12");
    EXPECT_EQ(s.view.trumpMark, kDiamond);
    EXPECT_FALSE(s.timer1Enabled);

    // Clicks on the hand leave the proposal alone; the arrows move it.
    onHandClick(s, host, 12);
    // A click on the hand leaves the proposal at kMighty, the one offered first.
    EXPECT_EQ(s.intFukukanKouho, kMighty);
    onBidButton(s, host, 4);  // "ＯＫ" is not shown before a proposal
    EXPECT_EQ(s.intPhase, Phase::HumanNamesAdjutant);
    onBidButton(s, host, 3);  // "裏Ｊ": the heart J under diamonds
    EXPECT_EQ(s.intFukukanKouho, testing::card("HJ"));
    // Two steps up from the heart J land on the heart K, one card for each step.
    onArrow(s, host, 1);
    onArrow(s, host, 1);
    EXPECT_EQ(s.intFukukanKouho, testing::card("HK"));
    onBidButton(s, host, 4);
    // ＯＫ confirms the proposal, and strFukukan takes its name.
    EXPECT_EQ(s.strFukukan, "ハートのK");
    EXPECT_EQ(s.intPhase, Phase::HumanKittyToShow);

    // One tick shows the kitty. Two more move the game to discarding, and timer 1 stays off while
    // the human chooses.
    onTimer1(s, host);
    EXPECT_EQ(s.intPhase, Phase::HumanKittyShown);
    EXPECT_TRUE(s.view.kittyVisible);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.view.kitty[k], s.intFu[kFuKitty][k]);
    onTimer1(s, host);
    onTimer1(s, host);
    EXPECT_EQ(s.intPhase, Phase::HumanDiscards);
    EXPECT_EQ(s.view.centreMessage, "３枚捨ててください");
    EXPECT_FALSE(s.timer1Enabled);

    // The sounds are saved first, so the test can show that each discard adds exactly one sound.
    const Sounds beforeDiscards = host.sounds;
    // Discard the three leftmost cards that are not the Joker.
    std::vector<Card> thrown;
    for (int k = 0; k < 3; ++k) {
        int picture = 0;
        while (s.intSortTefuda[1][picture] == kEmpty || s.intSortTefuda[1][picture] == kJoker) ++picture;
        thrown.push_back(s.intSortTefuda[1][picture]);
        onHandClick(s, host, picture);
    }
    // The discards are recorded in the order they were clicked.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.intFu[kFuDiscards][k], thrown[k]);
    EXPECT_EQ(host.sounds.size(), beforeDiscards.size() + 3);
    EXPECT_EQ(s.intPhase, Phase::HumanPlays);
    EXPECT_EQ(s.intJunban, 1);
    EXPECT_EQ(s.view.seat[1].comment, "台札どれにしようかな");
    // intYakufuda[5] must equal the number of face cards among the three discards, counted with
    // isFaceCard.
    int faces = 0;
    for (Card c : thrown) faces += isFaceCard(c);
    EXPECT_EQ(s.intYakufuda[5], faces);

    // The first lead is the Joker, calling hearts.
    humanCard(true);
    EXPECT_EQ(s.intBafuda[1], kJoker);
    EXPECT_EQ(s.intDaifudaSuit, kHeart);
    EXPECT_EQ(s.view.leadSuitMark, kHeart);
    EXPECT_EQ(s.intPhase, Phase::Playing);
    playOut();
    EXPECT_TRUE(checkFinishedGame(s).empty());
    // Role music after the kitty: the human is a Napoleon (52) or alone (55).
    const bool roleMusic = std::find(host.sounds.begin(), host.sounds.end(), std::make_pair(52, 1)) != host.sounds.end() ||
                           std::find(host.sounds.begin(), host.sounds.end(), std::make_pair(55, 1)) != host.sounds.end();
    EXPECT_TRUE(roleMusic);
}

TEST_F(GameFlow, HumanOnTheAlliedSidePlaysThrough) {
    open(3, "08:15:00");
    // The human at seat 3 presses button 4 whenever it is shown on his turn; every other seat
    // moves on the timer. The loop is capped at 200 steps.
    for (int step = 0; step < 200 && s.intPhase == Phase::Bidding; ++step) {
        if (s.intJunban == 3 && s.view.bidButtonVisible[4]) onBidButton(s, host, 4);
        else onTimer1(s, host);
    }
    ASSERT_NE(s.intPhase, Phase::Bidding);
    ASSERT_NE(s.intNapoleon, 3);
    playOut();
    EXPECT_TRUE(checkFinishedGame(s).empty());
    // Role music for what the human was dealt: allied 50, adjutant 51,
    // allied against a solo Napoleon 53.
    const int code = s.intYakusyoku[3];
    // The human's role code must not leave a remainder of 2 when divided by 3. kAdjutantRevealed
    // is mapped back to kAdjutant, so the expected sound is 50 plus the role that was dealt.
    ASSERT_NE(code % 3, 2);
    const int dealtRole = code == kAdjutantRevealed ? kAdjutant : code;
    EXPECT_NE(std::find(host.sounds.begin(), host.sounds.end(), std::make_pair(50 + dealtRole, 1)), host.sounds.end());
    EXPECT_NE(s.view.seat[3].role, "?");
}

TEST_F(GameFlow, AClickDuringTheCardSoundIsIgnored) {
    open(0);
    // With the parameters zeroed, the human at seat 0 bids clubs, then chooses an adjutant with
    // button 1 and ＯＫ.
    for (auto& row : s.intCpuParam)
        for (auto& v : row) v = 0;
    onTimer1(s, host);
    onBidButton(s, host, kClub);
    for (int tick = 0; tick < 5; ++tick) onTimer1(s, host);
    ASSERT_EQ(s.intPhase, Phase::HumanNamesAdjutant);
    onBidButton(s, host, 1);
    onBidButton(s, host, 4);
    for (int tick = 0; tick < 3; ++tick) onTimer1(s, host);
    ASSERT_EQ(s.intPhase, Phase::HumanDiscards);

    // A second discard click arrives while the first discard's sound plays.
    int nested = 0;
    // duringSound runs inside the host's sound call. On the first card sound (code 0) it fires two
    // more discard clicks and a game tick, and the nested counter makes that happen only once.
    host.duringSound = [&](int code) {
        if (code != 0 || nested++ > 0) return;
        onHandClick(s, host, 12);
        onHandClick(s, host, 11);
        onTimer1(s, host);
    };
    onHandClick(s, host, 12);
    // Only the outer discard counts: the clicks made during its sound are refused and play no
    // sound.
    EXPECT_EQ(s.intSuteCount, 1);
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), std::make_pair(0, 1)), 1);
    host.duringSound = nullptr;
    // Two more discards, with nothing running during their sounds, complete the three and move the
    // game to HumanPlays.
    onHandClick(s, host, 12);
    onHandClick(s, host, 12);
    ASSERT_EQ(s.intPhase, Phase::HumanPlays);

    // A second card click arrives while the first card's sound plays.
    nested = 0;
    host.duringSound = [&](int code) {
        if (code != 0 || nested++ > 0) return;
        // Clears the lock inside the sound call, so any refusal comes from the card still being
        // played and not from the lock.
        s.bTefudaLock = 0;
        for (int i = 0; i < 13; ++i) onHandClick(s, host, i);
    };
    int before = 0;
    for (int i = 0; i < 13; ++i) before += s.intTefuda[0][i] != kEmpty;
    const size_t soundsBefore = host.sounds.size();
    // Clicks each card that is neither empty nor the Joker until one is taken; once a card is
    // accepted the phase leaves HumanPlays.
    for (int i = 0; i < 13 && s.intPhase == Phase::HumanPlays; ++i) {
        const int16_t c = s.intSortTefuda[0][i];
        if (c != kEmpty && c != kJoker) onHandClick(s, host, i);
    }
    int after = 0;
    for (int i = 0; i < 13; ++i) after += s.intTefuda[0][i] != kEmpty;
    // Exactly one card left the hand, one lies on the table and one sound played, even though
    // thirteen clicks were nested inside its sound.
    EXPECT_EQ(after, before - 1);
    EXPECT_EQ(s.intBafudaMaisu, 1);
    EXPECT_EQ(host.sounds.size(), soundsBefore + 1);
    EXPECT_EQ(checkCardsAccounted(s), "");
}

TEST_F(GameFlow, ClicksAtTheWrongTimeChangeNothing) {
    open(2);
    // During bidding, while a computer is to speak.
    const GameState before = s;
    // Clicks on indices -1 and 13 are also tried; they lie outside the thirteen pictures.
    onHandClick(s, host, 5);
    onHandClick(s, host, -1);
    onHandClick(s, host, 13);
    onArrow(s, host, 1);
    onBidButton(s, host, 2);  // hidden: not the human's turn
    onBidButton(s, host, 9);
    EXPECT_TRUE(std::equal(&s.intTefuda[0][0], &s.intTefuda[0][0] + 78, &before.intTefuda[0][0]));
    EXPECT_EQ(s.intJunban, before.intJunban);
    EXPECT_EQ(s.intSengenMaisu, before.intSengenMaisu);
    EXPECT_EQ(s.intPhase, Phase::Bidding);
    // No sound means that none of the clicks played or discarded anything.
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(GameFlow, RefusedCardsLeaveTheTableAsItWas) {
    open(4, "11:11:11");
    for (int step = 0; step < 400 && !host.finished; ++step) {
        if (s.intPhase == Phase::HumanPlays) {
            // Every illegal card and every empty place is refused; the state
            // stays as it was.
            for (int i = 0; i < 13; ++i) {
                // Skips legal cards; every illegal card and every empty place is clicked.
                const int16_t c = s.intSortTefuda[4][i];
                if (c != kEmpty && isLegalPlay(s, 4, c)) continue;
                s.bTefudaLock = 0;
                const int maisu = s.intBafudaMaisu;
                onHandClick(s, host, i);
                EXPECT_EQ(s.intBafudaMaisu, maisu);
                EXPECT_EQ(s.intPhase, Phase::HumanPlays);
                // A refused real card sets the lock, while a click on an empty place leaves it at
                // 0.
                EXPECT_EQ(s.bTefudaLock, c == kEmpty ? 0 : 1);
            }
            // The lock of a refused click also refuses a legal one.
            for (int i = 0; i < 13; ++i) {
                const int16_t c = s.intSortTefuda[4][i];
                if (c == kEmpty || !isLegalPlay(s, 4, c) || c == kJoker) continue;
                // The lock is set by hand: the legal card is refused while it is held, and
                // accepted once the lock is cleared.
                s.bTefudaLock = 1;
                onHandClick(s, host, i);
                EXPECT_EQ(s.intPhase, Phase::HumanPlays);
                s.bTefudaLock = 0;
                onHandClick(s, host, i);
                break;
            }
            if (s.intPhase == Phase::HumanPlays) {
                s.bTefudaLock = 0;
                humanCard(true);
            }
            continue;
        }
        // The human at seat 4 passes whenever the pass button is shown on his turn.
        if (s.intPhase == Phase::Bidding && s.intJunban == 4 && s.view.bidButtonVisible[4]) {
            onBidButton(s, host, 4);
            continue;
        }
        onTimer1(s, host);
    }
    EXPECT_TRUE(host.finished);
}

TEST_F(GameFlow, TheIndicatorTimerShowsTheWinningCardAndTheTurn) {
    open(kNoSeat);
    // Ticks until two cards lie on the table in play.
    for (int tick = 0; tick < 200 && !(s.intPhase == Phase::Playing && s.intBafudaMaisu == 2); ++tick) onTimer1(s, host);
    ASSERT_EQ(s.intBafudaMaisu, 2);
    onTimer2(s, host);
    EXPECT_TRUE(s.view.indicatorVisible);
    EXPECT_NE(s.view.indicator, "");
    // The time limit is 300, and one indicator tick leaves the gate at 299.
    EXPECT_EQ(s.intTimeGate, 299);
    EXPECT_EQ(s.intRule[rule::kTimeLimit], 300);
    // Only the seat whose turn it is (intJunban) shows its name in red.
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(s.view.seat[seat].nameRed, seat == s.intJunban);
}

TEST_F(GameFlow, TheTimerDoublesForTheTickThatCollects) {
    open(kNoSeat);
    for (int tick = 0; tick < 300 && s.intPhase != Phase::TrickComplete; ++tick) onTimer1(s, host);
    ASSERT_EQ(s.intPhase, Phase::TrickComplete);
    // At TrickComplete the period is 1000, twice the usual 500. The tick that collects the cards
    // sets it back to 500 and returns to Playing.
    EXPECT_EQ(s.timer1Period, 1000);
    onTimer1(s, host);
    EXPECT_EQ(s.timer1Period, 500);
    EXPECT_EQ(s.intPhase, Phase::Playing);
}

TEST_F(GameFlow, NetworkOnlyMenuEntriesAnswerWithTheirMessages) {
    open(0);
    onMenu(s, host, GameMenu::Setudan);
    onMenu(s, host, GameMenu::Reba);
    onMenu(s, host, GameMenu::Saigo);
    onMenu(s, host, GameMenu::Rsyori);
    // Exactly four messages, one for each entry. Entry 1's text is not compared here.
    ASSERT_EQ(host.messages.size(), 4u);
    EXPECT_EQ(host.messages[0], "ネットワーク対戦のサーバーのみ使用できるコマンドです。");
    EXPECT_EQ(host.messages[2], "ネットワーク対戦のサーバーのみ使用できるコマンドです。");
    EXPECT_EQ(host.messages[3], "ネットワーク対戦のサーバーのみ１ターン目に使用できるコマンドです。");
}

}  // namespace
}  // namespace tarvello

namespace tarvello {
namespace {

// The self-play clock fires the indicator ticks in batches; a window fires
// them one by one. Both must play the very same games.
TEST(SelfPlayClock, BatchedIndicatorTicksPlayTheSameGames) {
    // Two time texts, so two different games are compared.
    for (const char* time : {"01:02:03", "23:59:58"}) {
        GameState batched, single;
        for (GameState* s : {&batched, &single}) {
            s->strTimeText = time;
            testing::defaultRulesNoHuman(*s);
        }
        QuietHost a, b;
        // playWholeGame runs the game on its own batched clock.
        ASSERT_TRUE(playWholeGame(batched, a));

        GameOpenWithSettings(single, b);
        // Simulates a clock in milliseconds: an indicator tick every 100 and a game tick every
        // timer1Period, read again after each tick because the period changes (1000 for the
        // collecting tick). On a tie the indicator tick goes first.
        long nextIndicator = 100, nextGame = single.timer1Period;
        for (int guard = 0; guard < 100000 && !b.finished; ++guard) {
            if (nextIndicator <= nextGame) {
                onTimer2(single, b);
                nextIndicator += 100;
            } else {
                onTimer1(single, b);
                nextGame += single.timer1Period;
            }
        }
        ASSERT_TRUE(b.finished);
        // Every row of intFu from 0 to 13 must match for every seat. The next random draw must
        // match too, which shows that both games used the same number of draws.
        for (int t = 0; t < 14; ++t)
            for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(batched.intFu[t][seat], single.intFu[t][seat]);
        EXPECT_EQ(batched.random.next(), single.random.next());
        EXPECT_EQ(batched.view.centreMessage, single.view.centreMessage);
    }
}

}  // namespace
}  // namespace tarvello

namespace tarvello {
namespace {

TEST(GameOpening, AMissingSettingsFileGivesTheDefaults) {
    GameState s;
    s.strTimeText = "10:20:30";
    testing::RecordingHost host;
    // Opening from a path that does not exist must still succeed and fall back to the defaults
    // checked below.
    ASSERT_TRUE(GameOpen(s, host, QStringLiteral("/nonexistent/folder/config.dat")));
    EXPECT_EQ(s.intInterval, 500);
    EXPECT_EQ(s.timer1Period, 500);
    EXPECT_EQ(s.intPlayerSeat, 0);
    EXPECT_EQ(s.view.seat[0].name, "ルル＝ララ");
    EXPECT_EQ(s.intRule[rule::kYoromekiGaeshi], 0);
    EXPECT_EQ(s.intRule[rule::kNoTrumpBid], 0);
    EXPECT_EQ(s.view.seriesCounter, "無制限");
    EXPECT_TRUE(s.timer1Enabled);
}

TEST(GameOpening, TheHintsBoxesGoToTheHost) {
    GameState s;
    s.strTimeText = "10:20:30";
    testing::defaultRulesNoHuman(s);
    // A kSeat value of 1 puts the human at seat 0.
    s.intRule[rule::kSeat] = 1;
    testing::RecordingHost host;
    GameOpenWithSettings(s, host);
    // With seat 1 to act, the hint menu shows nothing. With the human's own seat to act in the
    // first trick, it shows one line.
    s.intJunban = 1;
    onMenu(s, host, GameMenu::Itte);
    EXPECT_TRUE(host.messages.empty());
    s.intJunban = 0;
    onMenu(s, host, GameMenu::Itte);
    EXPECT_EQ(host.messages, std::vector<std::string>{"ぺのり「１ターン目は傍観してます」"});
}

}  // namespace
}  // namespace tarvello

namespace tarvello {
namespace {

TEST(GameOpening, SameDealPlayKeepsTheRecordsHands) {
    GameState s;
    s.strTimeText = "10:20:30";
    testing::defaultRulesNoHuman(s);
    testing::RecordingHost host;
    GameOpenWithSettings(s, host);
    int16_t dealt[5][13];
    // 65 values, five hands of thirteen, hold every hand as dealt.
    std::copy(&s.intTefuda[0][0], &s.intTefuda[0][0] + 65, &dealt[0][0]);
    // The sorted hands are cleared so the check can show that opening a same deal sorts them
    // again.
    for (auto& row : s.intSortTefuda)
        for (auto& c : row) c = kEmpty;
    s.intPhase = Phase::SameDeal;
    GameOpenWithSettings(s, host);
    EXPECT_EQ(s.intPhase, Phase::Bidding);
    // The hands must come back exactly as dealt, with the game back in Bidding.
    EXPECT_TRUE(std::equal(&s.intTefuda[0][0], &s.intTefuda[0][0] + 65, &dealt[0][0]));
    EXPECT_NE(s.intSortTefuda[0][12], kEmpty);
}

TEST(IndicatorTimer, LetsARefusedClicksLockGoAfterAWhile) {
    GameState s;
    testing::RecordingHost host;
    // No game is opened. The indicator timer alone must clear the lock within 200 ticks.
    s.bTefudaLock = 1;
    int ticks = 0;
    while (s.bTefudaLock != 0 && ticks < 200) {
        onTimer2(s, host);
        ++ticks;
    }
    EXPECT_EQ(s.bTefudaLock, 0);
    EXPECT_LT(ticks, 200);
}

}  // namespace
}  // namespace tarvello

namespace tarvello {
namespace {

TEST(SortSeat, SortsOneHandExactlyAsTheWholeSortDoes) {
    GameState a;
    a.strTimeText = "04:05:06";
    for (int round = 0; round < 50; ++round) {
        Haifu(a, 52, 10, 4);
        // Empty some slots, and in the last rounds put a card in twice.
        for (int seat = 0; seat < 5; ++seat) a.intTefuda[seat][(round + seat) % 10] = kEmpty;
        // From round 46 on, seat 2 holds the card from slot 3 twice.
        if (round > 45) a.intTefuda[2][11] = a.intTefuda[2][3];
        // b is copied before either sort, so both sorts start from the same hands.
        GameState b = a;
        SortTefuda(a, 12);
        for (int seat = 0; seat < 5; ++seat) sortSeat(b, seat);
        for (int seat = 0; seat < 5; ++seat)
            for (int slot = 0; slot < 13; ++slot) EXPECT_EQ(a.intSortTefuda[seat][slot], b.intSortTefuda[seat][slot]);
    }
}

}  // namespace
}  // namespace tarvello
