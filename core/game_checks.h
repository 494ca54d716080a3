#pragma once
// Checks that hold in every sound game, for self-play: every card exactly
// once, every computer play legal, twenty face cards, a result that matches
// the counts, and a record that reads back as it was written.
#include <QString>
#include <string>
#include <vector>

#include "core/game_host.h"
#include "core/game_state.h"

namespace tarvello {

// The cards still in hands, the discards, the recorded tricks and the cards
// of the trick on the table must be the 53 cards, each once; the face cards
// won, in the pot and still held must be twenty. Empty when all holds.
std::string checkCardsAccounted(const GameState& s);

// After the last trick: the above, no computer choice replaced, the counts
// shown agree with the cards won, and the result with the contract.
std::vector<std::string> checkFinishedGame(const GameState& s);
// The same but for the computer's choices: a choice the engine replaced by
// a legal card leaves the game itself sound.
std::vector<std::string> checkFinishedTable(const GameState& s);

// Just after a trick is complete (TurnSyohai): five cards on the table, each
// seat's one card recorded as the trick's row, every card accounted for as
// above, the count labels agreeing with the cards won, and a winner. Empty
// when all holds.
std::vector<std::string> checkCompleteTrick(const GameState& s);

// The checking build (cmake -DTARVELLO_CHECK_EVERY_TRICK=ON, which
// scripts/sanitize.sh uses) runs these at the end of every game event (tick,
// click) that completed a trick or ended the game, and stops the program
// with what failed. A state that is no dealt game (a test's table of a few
// cards) is left alone, and so are the step functions called one by one
// (the strong player's search replays guessed deals through them).
void requireSoundTrick(const GameState& s);
void requireSoundFinishedGame(const GameState& s);

// The finished game's record saved to `path` (or, with an empty path, only
// formatted in memory), read back and compared, and formatted again to the
// very same bytes. Empty when all holds.
std::string checkRecordRoundTrip(const GameState& s, const QString& path);

// A host for self-play that checks every card played (each "card.wav"): it
// left the player's hand, it was not played before, and at the end of each
// trick every card and face card is accounted for. Keeps the first failures.
class CheckingHost : public GameHost {
public:
    explicit CheckingHost(const GameState& s) : s_(s) {}
    void Sound(int code, int count) override;
    void gameFinished() override { finished = true; }

    bool finished = false;
    std::vector<std::string> failures;
    int cardsPlayed = 0;

private:
    void fail(std::string text);

    const GameState& s_;
    uint64_t played_ = 0;
};

}  // namespace tarvello
