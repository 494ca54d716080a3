#pragma once
// A small builder of game positions for the rule tests, in the card notation
// of card_notation.h: "SA" spade ace, "H10" or "HT" heart ten, "CJ", "D2", "Jo".
//
//   Table t;
//   t.trump(kHeart).turn(3).hand(2, "SA HQ D5").played(0, "S9 SK");
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_host.h"
#include "core/game_state.h"
#include "tests/support/card_notation.h"

namespace tarvello::testing {

class Table {
public:
    Table();
    Table& trump(int suit);
    Table& contract(int napoleon, int count, int suit);
    Table& turn(int trick);
    Table& rule(int index, int value);
    Table& human(int seat);  // 5 = nobody
    // Replaces the seat's hand (deal order as written), suit counts kept true.
    Table& hand(int seat, std::string_view names);
    // Roles by seat, for example {kNapoleonRole, kAdjutant, kAllied, kAllied, kAllied}.
    Table& roles(std::initializer_list<int> codes);
    Table& cyan(int seat);
    // Cards already on the table in this trick, played in order from `leader`
    // (the lead suit follows the first card; a Joker lead takes `jokerSuit`).
    Table& played(int leader, std::string_view names, int jokerSuit = kSpade);
    Table& toPlay(int seat);
    // The other seats' cards of the previous trick still lying in intBafuda.
    Table& stale(int seat, std::string_view name);

    GameState& state() { return s_; }
    operator GameState&() { return s_; }

private:
    GameState s_;
};

// Every sound, message and end of game the engine asks for, in order. A test
// can have something happen while a sound "plays".
class RecordingHost : public GameHost {
public:
    void Sound(int code, int count) override;
    void gameFinished() override {
        finished = true;
        ++finishedCount;
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void closeWindow() override { closed = true; }

    std::vector<std::pair<int, int>> sounds;
    std::vector<std::string> messages;
    bool finished = false;
    int finishedCount = 0;
    bool closed = false;
    // Runs (once per sound) while a sound plays, for re-entrant clicks.
    std::function<void(int code)> duringSound;
};

}  // namespace tarvello::testing
