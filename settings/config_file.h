#pragma once
// "config.dat": the player's name, the rule options, the scoring points, the
// seat, the speed and the series length, one Shift_JIS line with CR LF.
//
// The line holds 16 fields: the name in double quotes (never escaped), then
// intRule 0..3, the seven points intRule 4..10, the seat setting intRule 11,
// the game speed in ms, intRule 13 and intRule 14, in plain decimal.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "core/game_state.h"

namespace tarvello {

inline constexpr int kConfigFields = 16;
inline const QString kConfigFileName = QStringLiteral("config.dat");
inline const QString kDefaultPlayerName = QStringLiteral("ルル＝ララ");

// What a fresh "config.dat" holds, in intRule order: the options off, the
// scoring points, the human at seat 0 (seat option 1), the speed in ms, an
// unlimited series, no-trump allowed.
inline constexpr std::array<int16_t, kConfigFields - 1> kDefaultRules = {0,   0,   0,  0,  100, 100, 75, 75,
                                                                         5,   10,  100, 1, 500, 0,   0};

// The default options, points, speed and name, with the human at
// `seatOption` (0: nobody, the computer plays every seat).
void applyDefaultRules(GameState& s, int16_t seatOption);

// What a read got before anything went wrong. Fields are taken in file order
// and the reading stops at the first one that is missing or malformed, so
// `fields` tells how many of name and numbers[] hold values from the file.
struct ConfigRead {
    QString name;
    // Fields 2..16, each rounded (halves to even) to a 16-bit integer.
    std::array<int16_t, kConfigFields - 1> numbers = {};
    // Which of them were sound numbers.
    std::array<bool, kConfigFields - 1> valid = {};
    // The name and the sound fields before the first fault.
    int fields = 0;
    // The file was over the size any settings file has (nothing was read).
    bool tooLarge = false;
    bool complete() const { return fields == kConfigFields; }
};

// Splits at commas and line ends; the name is the text inside its quotes.
// Text that is not Shift_JIS or a name without its closing quote reads
// nothing; a number that is not a decimal number or does not fit 16 bits is
// passed over; a short file ends the reading.
ConfigRead ParseConfig(const QByteArray& bytes);
// A missing, unreadable or absurdly large file reads nothing.
ConfigRead ReadConfigFile(const QString& path);

// What the game window does each time it opens: stores the path in
// strConfig[9], reads the file (name, intRule 0..11, the speed into
// intInterval, intRule 13 and 14), applying the defaults on any failure,
// then sets intPlayerSeat from intRule[rule::kSeat].
void LoadConfigForGame(GameState& s, const QString& path);

// What the settings window reads: the name into strConfig[0] and the numbers
// into intRule 0..14 (the speed into intRule[rule::kSpeed]). On a failure the fields
// read before it stay, intRule[rule::kSpeed] becomes 500 and the result is false.
bool LoadConfigForSettings(GameState& s, const QString& path);

// The value of a text box as the settings window writes it: its leading
// decimal number, 0 when there is none ("7.5点" -> 7.5, "" -> 0).
double LeadingNumber(const QString& text);

// The line without its line end. Numbers are written as short as they go:
// 100, -3, 7.5.
QString FormatConfigLine(const QString& name, const std::array<double, kConfigFields - 1>& numbers);

// Why a name cannot be stored so that it reads back unchanged, or an empty
// text when it can: the file has no escaping, so a double quote would end
// the name early, a line break would split the line, and characters outside
// Shift_JIS would come back as something else.
QString ConfigNameProblem(const QString& name);

// Replaces the file in one step; false (and the old file untouched) when the
// write fails.
bool WriteConfigFile(const QString& path, const QString& name,
                     const std::array<double, kConfigFields - 1>& numbers);

}  // namespace tarvello
