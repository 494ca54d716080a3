#pragma once
// Replaying a record trick by trick ("リプレイ"). Each ">>" shows the next
// card; the click after a trick's fifth card settles that trick (face cards
// to its winner, the side's sound) and shows the first card of the next, so
// a whole game takes 51 clicks. The window draws ReplayView and nothing else.
#include <QString>
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/sound.h"
#include "core/table_view.h"

namespace tarvello {

struct ReplaySeatView {
    // The seat's ten cards in ascending code; kPicBlank once played.
    int16_t row[10] = {kPicBlank, kPicBlank, kPicBlank, kPicBlank, kPicBlank,
                       kPicBlank, kPicBlank, kPicBlank, kPicBlank, kPicBlank};
    int16_t table = kPicBlank;  // the card the seat has played to the trick on display
    Expression expression = Expression::Neutral;  // Pleased on a trick's winner
    std::string role = "?";     // "?", "ナ", "副", "連"
    bool roleCyan = false;      // known to be on the Napoleon's side
    int16_t count = 0;          // face cards won so far
};

struct ReplayView {
    ReplaySeatView seat[5];
    int16_t kitty[3] = {kCardBack, kCardBack, kCardBack};  // backs when the record has none
    int16_t discards[3] = {kPicBlank, kPicBlank, kPicBlank};
    int16_t adjutantCard = kPicBlank;
    int16_t trumpMark = kPicBlank;  // suit 0..3, 5 no trump
    int16_t bid = 0;
    bool busy = false;  // a step is running (its sounds may let a click in)
};

// Opens the replay of the record in s: the Napoleon leads the first trick.
// Uses intTurn, intJunban, intBafudaMaisu and intYakufuda(5) as the steps'
// position, as the game does.
ReplayView ReplayOpen(GameState& s);

enum class ReplayStep {
    Shown,     // a card was shown (after settling the trick before it, if complete)
    Finished,  // the last trick is settled: say kReplayEnd and close
    Ignored,   // a click that came while the previous one was still sounding
};

ReplayStep ReplayNext(GameState& s, ReplayView& v, SoundSink& sound);

inline const QString kReplayEnd = QStringLiteral("リプレイ終了です");

}  // namespace tarvello
