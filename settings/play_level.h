#pragma once
// The level of the computer seats, "ふつう" (the characters' own rules) or
// "つよい" (the strong player), and the count of games played at "つよい".
// Both live in the program's own settings file, never in config.dat.
#include <QString>

namespace tarvello {

enum class PlayLevel { Normal, Strong };

// "ふつう" or "つよい".
QString levelCaption(PlayLevel level);

// The stored level; "ふつう" when none is stored or the value is unknown.
PlayLevel readPlayLevel();
// False when the settings file could not be written.
bool writePlayLevel(PlayLevel level);

// Games played to the end with a human seat at "つよい".
long strongGamesPlayed();
bool countStrongGame();

}  // namespace tarvello
