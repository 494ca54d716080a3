#pragma once
// The record file (.npf): one line of seventy comma-separated numbers.
//
// In file order: the fifty trick cards (trick by trick, seats 0..4 within a
// trick), the ten trick winners, the kitty, the Napoleon's discards, trump,
// bid count, the Napoleon's seat and the card that names the adjutant.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/game_state.h"

namespace tarvello {

// One record apart from any game: what a record file holds, value for value.
struct NpfRecord {
    // Card seat s played to trick t. A network game stores a Joker that led
    // with a requested suit as 52 + that suit, so 53..55 also mean the Joker.
    int16_t tricks[10][5] = {};
    int16_t winners[10] = {};
    int16_t kitty[3] = {};     // 0, 0, 0: the record does not know the kitty
    int16_t discards[3] = {};
    int16_t trump = 0;         // 0..3, 5 = no trump
    int16_t bid = 0;
    int16_t napoleon = 0;
    int16_t adjutantCard = 0;  // 0..52

    bool operator==(const NpfRecord&) const = default;
};

inline constexpr int kNpfValueCount = 70;

// The record held by a game (intFu, intTurnWinner and the contract values).
NpfRecord recordOf(const GameState& s);
// Puts a record into a game; nothing but the record's own fields changes.
void putRecord(GameState& s, const NpfRecord& r);

// A card cell's card as the table knows it: a network Joker lead is the Joker.
constexpr int16_t plainCard(int16_t cell) { return cell >= 52 && cell <= 55 ? int16_t{52} : cell; }

// The file's bytes: the seventy values and CR LF.
QByteArray npfBytes(const NpfRecord& r);

// Reads the file form. Fields are split at commas and line ends, blanks
// around a field are ignored, a fraction is rounded to the nearest whole
// number (halves to even) and fields after the seventieth are ignored. Fewer
// than seventy values, a field that is not a number, or a value that cannot
// be what its place holds (a card, a seat, a trump) is a failure; `why` then
// says which.
std::optional<NpfRecord> parseNpf(const QByteArray& bytes, QString* why = nullptr);
std::optional<NpfRecord> readNpf(const QString& path, QString* why = nullptr);

// Writes the finished game of s (intFu, intTurnWinner and the contract).
// Replaces the file atomically; false when the write fails.
bool FuSave(const GameState& s, const QString& path);
bool FuSave(const NpfRecord& r, const QString& path);

// Reads a record into s. On any failure (missing, short, not numeric, a
// value out of range) returns false and leaves s exactly as it was.
bool FuLoad(GameState& s, const QString& path);

// Whether the loaded record knows the kitty (records typed in do not).
bool FuHasYamafuda(const GameState& s);
bool FuHasYamafuda(const NpfRecord& r);

}  // namespace tarvello
