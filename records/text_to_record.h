#pragma once
// Reading a record's tricks back from its text form, as players paste it
// from message boards and mail or type it with whatever symbols they have.
#include <QString>
#include <cstdint>
#include <optional>

#include "records/adjutant_choice.h"
#include "records/npf_file.h"

namespace tarvello {

inline constexpr int kTextReadLimit = 1000;  // characters of the text that are read
inline constexpr int kTextListBound = 53;    // suit marks and ranks kept

// What TextToFu found. The i-th card read is trick i / 5, seat i % 5.
struct TextReading {
    int16_t suits[kTextListBound] = {};  // 0..3, 4 = the Joker
    int16_t ranks[kTextListBound] = {};
    int16_t winners[10] = {};
    // Cards read when each winner mark came: the mark names the card before it.
    int16_t marksAfter[10] = {};
    int suitCount = 0;  // entries kept, at most the bound
    int rankCount = 0;
    int markCount = 0;  // at most 10
    // Everything found in the read part, past the bounds too (for the
    // message that tells the user what the text gave).
    int suitsSeen = 0;
    int ranksSeen = 0;
    int marksSeen = 0;

    int16_t card(int i) const;
};

// Reads the first 1000 characters, one at a time: suit marks ("★◇▽▲",
// "cdhs", katakana initials full and half width), ranks ("2".."9", "0" or
// "T" for ten, "JQKA", full-width forms and full-width digits), the Joker
// "j", and winner marks ("*◎○☆"). Everything else is ignored.
TextReading TextToFu(const QString& text);

// Why the text does not make a whole record (fifty distinct cards and one
// winner mark after a card of each trick, in order); nullopt when it does.
std::optional<QString> textReadingProblem(const TextReading& reading);

// The contract the text-to-record window sets with its buttons.
struct TextContract {
    int16_t trump = 0;                         // 0..3
    QString bidText = QStringLiteral("13");    // the bid box; its leading number is written
    int16_t napoleon = 0;                      // 0..4
    AdjutantChoice adjutant = AdjutantChoice::Mighty;
};

// The record a sound reading makes: no kitty information, and the three
// cards nobody played, in ascending code, as the discards.
NpfRecord recordFromText(const TextReading& reading, const TextContract& contract);

}  // namespace tarvello
