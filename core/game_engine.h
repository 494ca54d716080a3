#pragma once
// The game window's events, as plain functions on the state.
//
// The window only draws s.view and forwards its events here: the opening,
// both timers' ticks, the clicks on the hand pictures, the bid buttons and
// the arrows, and the menu entries that the game answers. Its two QTimers
// follow s.timer1Period / s.timer1Enabled (Timer1) and run Timer2 every
// 100 ms for as long as the window is open.
#include <QString>

#include "core/game_host.h"
#include "core/game_state.h"

namespace tarvello {

// The window's opening: settings from configPath (defaults on failure),
// series counter, the deal (unless sameDeal: the hands already hold a
// record's deal), the evaluation and the standing bid of 11 spades by
// nobody. Returns false when the window is not used in this launch mode
// (replay) and must close at once.
bool GameOpen(GameState& s, GameHost& host, const QString& configPath, bool sameDeal = false);

// The same opening with the settings already in s (the simulator and tests,
// which set intRule, intInterval, strConfig[0] and intPlayerSeat themselves).
void GameOpenWithSettings(GameState& s, GameHost& host, bool sameDeal = false);

void onTimer1(GameState& s, GameHost& host);
void onTimer2(GameState& s, GameHost& host);
// The indicator timer firing `times` times with no other event between:
// exactly the same as that many onTimer2 calls, for self-play.
void onTimer2Repeated(GameState& s, GameHost& host, int times);
void onHandClick(GameState& s, GameHost& host, int picture);  // iTefuda(picture), 0..12
void onBidButton(GameState& s, GameHost& host, int index);    // cSengen(index), 0..5
void onArrow(GameState& s, GameHost& host, int index);        // cUp(index): 0 "▼", 1 "▲"

// Menu entries the game answers itself. "終了" (a Yes/No question, then the
// end of the program) and "ルール確認" (the rule window) are the window's own.
enum class GameMenu { Setudan, Reba, Rsyori, Saigo, Itte };
void onMenu(GameState& s, GameHost& host, GameMenu entry);

// The game is over and the record window has taken over (intTurn == 10 and
// the result shown).
bool gameOver(const GameState& s);

}  // namespace tarvello
