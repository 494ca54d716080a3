#pragma once
// The player's results: the counters of "seiseki.dat" (and of the network
// "Nseiseki.dat", which the game only reads), the per-series face-card
// tallies, and the numbers the two results windows show.
//
// The file is one line of 31 comma-separated 16-bit counters ended by CR LF:
//   0..2   games as Napoleon, adjutant, allied
//   3..5   face cards the player's side won, by the same roles
//   6..8   games won, by the same roles
//   9..13  the Napoleon's adjutant card: Mighty, Joker, right bower,
//          left bower, any other card
//   14     complete wins; 15 games as a solo Napoleon
//   16..18 face cards the player played, by role (added at a series' end)
//   19..21 of those, the ones that ended in a trick his side won
//   22..24 bid counts summed by role
//   25..30 carry nothing and are kept as they are
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "core/game_state.h"

namespace tarvello {

inline constexpr int kSeisekiCount = 31;
using Seiseki = int16_t[kSeisekiCount];

inline const char* const kSeisekiFile = "seiseki.dat";
inline const char* const kNetSeisekiFile = "Nseiseki.dat";
inline const char* const kNapoleonWins = "ナポレオン軍の勝利";
inline const char* const kAlliedWins = "連合軍の勝利";

// A 16-bit counter takes an addition only when the sum still fits; otherwise
// it keeps its value (a lifetime record must never wrap to a negative count).
void addCounter(int16_t& counter, long long amount);

enum class SeisekiRead {
    Whole,    // all 31 counters read
    Missing,  // no file yet: everything is 0
    Damaged,  // the file is there but not whole; the sound part was read
    TooLarge, // far larger than any results file: nothing was read
};

// Reading always starts from zero, so nothing from another file (the network
// results, say) can leak into these counters. Fields are split at commas and
// line ends, blanks around a field are ignored and a fraction is rounded
// (halves to even). Reading stops at the first field that is not a number or
// does not fit 16 bits; the counters after it stay 0.
SeisekiRead parseSeiseki(const QByteArray& bytes, Seiseki& counters);
SeisekiRead readSeiseki(const QString& path, Seiseki& counters);
QByteArray seisekiBytes(const Seiseki& counters);
// Replaces the file in one step; false when the write fails.
bool writeSeiseki(const QString& path, const Seiseki& counters);

// The per-series face-card tallies of a finished game, by what the table
// showed at its end: a seat's role mark decides its category ("ナ"/"独" 0,
// "副" 1, the rest 2), and a trick counts as its side's when the winner's
// mark has the same colour.
void SupportTally(GameState& s);

// The counters one finished game adds for the human seat, by the role mark
// his seat showed at the end; nothing for no human seat or an unknown mark.
void GameEndCount(Seiseki& counters, const GameState& s);

// What a finished series adds for the human seat: his complete wins and his
// face-card tallies.
void SeriesEndCount(Seiseki& counters, const GameState& s);

// intHyoka items 0 and 1 of every seat from the face-card tallies: face
// cards played, and those of them that went to the seat's own side.
void HyokaFromSupport(GameState& s);

enum class ResultsUpdate {
    Written,
    NoHuman,      // nobody human took part: the file is not touched
    FileDamaged,  // the file could not be read whole and is left as it is
    FileTooLarge, // the file is far too large to be results; left as it is
    WriteFailed,  // the old file is still there, whole
};

// The game-end update of the results file at path, for a game the human
// played: read (into s.intSeiseki), add, write.
ResultsUpdate GameEndUpdate(GameState& s, const QString& path);
// The series-end update: the same with the series' additions.
ResultsUpdate SeriesEndUpdate(GameState& s, const QString& path);

// Up to 15 significant digits and no trailing zeros: 40 / 3 is
// "13.3333333333333", 12.5 is "12.5", 7 is "7".
QString formatNumber(double value);

// The per-series results table: fifteen rows of a caption and one value per
// seat. Count rows are plain numbers, point rows are the counts times the
// scoring points of intRule; the last row is the sum of the point rows.
struct SeriesRow {
    QString caption;
    bool points = false;  // a point row (coloured differently)
    bool total = false;   // the last row
    std::array<QString, 5> value;
};
std::array<SeriesRow, 15> seriesTable(const GameState& s);

// The numbers of the overall results window. Ratios are worked out in
// doubles from wide sums, so large counts never overflow; a ratio whose
// denominator is 0 is "0".
struct OverallFigures {
    struct Block {
        QString count;    // games in the role
        QString bid;      // "平均宣言枚数"
        QString taken;    // "平均獲得枚数" (not for the all-games block)
        QString winRate;  // "勝率"
        QString support;  // "役札サポート率" (not for the all-games block)
    };
    Block all, napoleon, adjutant, allied;
    std::array<QString, 5> adjutantChoice;  // Mighty, Joker, right, left, other
    QString completeWins;
    QString soloGames;
};
OverallFigures overallFigures(const Seiseki& counters);

}  // namespace tarvello
