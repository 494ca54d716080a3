/*
 * Reads, updates and writes the results counters, and keeps the per-series face-card tallies. The
 * file side splits comma-separated fields into the 31 counters and writes them back atomically.
 * The counting side turns the finished table held in GameState into counter additions. updateFile
 * ties the two together: it reads, leaves a damaged or oversized file alone, counts, mirrors the
 * counters into s.intSeiseki and writes.
 */
#include "settings/results.h"

#include <QFileInfo>
#include <optional>
#include <string_view>

#include "core/cards.h"
#include "core/number_fields.h"
#include "core/random.h"
#include "core/text_file.h"

namespace tarvello {

namespace {

bool fits16(long long v) { return v >= INT16_MIN && v <= INT16_MAX; }

// A decimal number that fits a counter: optional sign, digits, optional
// fraction, nothing else.
std::optional<int16_t> counterValue(const QByteArray& field) {
    const std::optional<double> number = decimalValue(field);
    if (!number) return std::nullopt;
    // Rounding comes before the range check, so 32767.4 gives 32767, but 32767.5 rounds to 32768
    // and the field is refused.
    const double value = roundHalfEven(*number);
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(value);
}

// Category of a seat's role mark in the face-card tallies.
int supportCategory(const std::string& mark) {
    // Marks are compared as byte strings; any other mark, an empty one included, falls into
    // category 2.
    if (mark == "ナ" || mark == "独") return 0;
    if (mark == "副") return 1;
    return 2;
}

// Two seats are on the same side when their roleCyan flags are equal.
bool sameColour(const GameState& s, int a, int b) { return s.view.seat[a].roleCyan == s.view.seat[b].roleCyan; }

// Index of the Napoleon's adjutant card kind among counters 9..13, in the
// order of AdjutantKind.
int adjutantKindCounter(const GameState& s) {
    return 9 + static_cast<int>(adjutantKind(s.intFukukanCard, s.intSengenSuit));
}

void copy(Seiseki& to, const Seiseki& from) {
    for (int k = 0; k < kSeisekiCount; ++k) to[k] = from[k];
}

}  // namespace

void addCounter(int16_t& counter, long long amount) {
    // The sum is worked out in long long, so it cannot overflow before the check; 32760 + 10
    // leaves the counter at 32760.
    const long long sum = counter + amount;
    if (fits16(sum)) counter = static_cast<int16_t>(sum);
}

SeisekiRead parseSeiseki(const QByteArray& bytes, Seiseki& counters) {
    // Zeroing first means the counters after a bad field, or after the last field of a short file,
    // stay 0.
    for (auto& c : counters) c = 0;
    int read = 0;
    for (const QByteArray& field : splitNumberFields(bytes, kSeisekiCount)) {
        const std::optional<int16_t> value = counterValue(field);
        // Stopping at the first bad field keeps later values from landing at the wrong index.
        if (!value) break;
        counters[read++] = *value;
    }
    // Fewer than 31 good fields gives Damaged, even when every field read was a number.
    return read == kSeisekiCount ? SeisekiRead::Whole : SeisekiRead::Damaged;
}

SeisekiRead readSeiseki(const QString& path, Seiseki& counters) {
    for (auto& c : counters) c = 0;
    if (!QFileInfo::exists(path)) return SeisekiRead::Missing;
    FileReadError error = FileReadError::None;
    const std::optional<QByteArray> bytes = readFileBytes(path, &error);
    // Any read failure other than size counts as Damaged, and updateFile will not write over a
    // damaged file.
    if (!bytes) return error == FileReadError::TooLarge ? SeisekiRead::TooLarge : SeisekiRead::Damaged;
    return parseSeiseki(*bytes, counters);
}

QByteArray seisekiBytes(const Seiseki& counters) {
    QByteArray line;
    for (int k = 0; k < kSeisekiCount; ++k) {
        if (k > 0) line += ',';
        line += QByteArray::number(counters[k]);
    }
    line += "\r\n";
    return line;
}

bool writeSeiseki(const QString& path, const Seiseki& counters) { return writeFileAtomic(path, seisekiBytes(counters)); }

void SupportTally(GameState& s) {
    // intFu and intTurnWinner are indexed by trick, 0..9; intFu also by seat, 0..4.
    for (int seat = 0; seat <= 4; ++seat) {
        const int category = supportCategory(s.view.seat[seat].role);
        for (int t = 0; t <= 9; ++t) {
            if (!isFaceCard(s.intFu[t][seat])) continue;
            // Categories 0..2 count face cards played and 3..5 the ones whose trick went to the
            // seat's side, so category + 3 is the matching kept count.
            addCounter(s.intSupport[category][seat], 1);
            const int winner = s.intTurnWinner[t];
            // A trick with no valid winner seat counts as played but not as kept.
            if (isSeat(winner) && sameColour(s, winner, seat)) addCounter(s.intSupport[category + 3][seat], 1);
        }
    }
}

void GameEndCount(Seiseki& c, const GameState& s) {
    const int p = s.intPlayerSeat;
    if (!isSeat(p)) return;
    const std::string& mark = s.view.seat[p].role;
    long long sideCards = 0;
    for (int seat = 0; seat <= 4; ++seat)
        if (sameColour(s, seat, p)) sideCards += s.intYakufuda[seat];
    const std::string& result = s.view.centreMessage;
    // Who won is read from the centre message, so only an exact match of kNapoleonWins or
    // kAlliedWins counts as a win.
    const bool napoleonWon = result == kNapoleonWins;
    const bool alliedWon = result == kAlliedWins;
    const int bid = s.intSengenMaisu;

    if (mark == "ナ" || mark == "独") {
        // A solo Napoleon counts as a solo game and also as a Napoleon game.
        if (mark == "独") addCounter(c[15], 1);
        addCounter(c[0], 1);
        addCounter(c[3], sideCards);
        if (napoleonWon) addCounter(c[6], 1);
        addCounter(c[22], bid);
        // Only the Napoleon's games record the kind of adjutant card, in one of counters 9..13.
        addCounter(c[adjutantKindCounter(s)], 1);
    } else if (mark == "副") {
        addCounter(c[1], 1);
        addCounter(c[4], sideCards);
        if (napoleonWon) addCounter(c[7], 1);
        addCounter(c[23], bid);
    } else if (mark == "連") {
        addCounter(c[2], 1);
        addCounter(c[5], sideCards);
        if (alliedWon) addCounter(c[8], 1);
        addCounter(c[24], bid);
    }
}

void SeriesEndCount(Seiseki& c, const GameState& s) {
    const int p = s.intPlayerSeat;
    if (!isSeat(p)) return;
    addCounter(c[14], s.intHyoka[p][hyoka::kCompleteWins]);
    // Tallies 0..5 go to counters 16..21 in the same order.
    for (int k = 0; k <= 5; ++k) addCounter(c[16 + k], s.intSupport[k][p]);
}

void HyokaFromSupport(GameState& s) {
    for (int seat = 0; seat <= 4; ++seat) {
        long long played = 0, kept = 0;
        for (int k = 0; k <= 2; ++k) {
            played += s.intSupport[k][seat];
            kept += s.intSupport[k + 3][seat];
        }
        // When a sum does not fit 16 bits, the item keeps its old value.
        if (fits16(played)) s.intHyoka[seat][hyoka::kSupportPlayed] = static_cast<int16_t>(played);
        if (fits16(kept)) s.intHyoka[seat][hyoka::kSupportKept] = static_cast<int16_t>(kept);
    }
}

namespace {

template <typename Count>
ResultsUpdate updateFile(GameState& s, const QString& path, Count count) {
    if (!isSeat(s.intPlayerSeat)) return ResultsUpdate::NoHuman;
    Seiseki counters;
    const SeisekiRead read = readSeiseki(path, counters);
    // s.intSeiseki gets what was read even when the update stops here, so the windows show the
    // file as it stands.
    copy(s.intSeiseki, counters);
    // A file we cannot read whole may still hold years of results that a
    // repaired file would give back: never write over it.
    if (read == SeisekiRead::Damaged) return ResultsUpdate::FileDamaged;
    if (read == SeisekiRead::TooLarge) return ResultsUpdate::FileTooLarge;
    // Counting works on the local copy. s.intSeiseki is refreshed after it, so it holds the new
    // totals even when the write then fails.
    count(counters);
    copy(s.intSeiseki, counters);
    return writeSeiseki(path, counters) ? ResultsUpdate::Written : ResultsUpdate::WriteFailed;
}

}  // namespace

ResultsUpdate GameEndUpdate(GameState& s, const QString& path) {
    return updateFile(s, path, [&s](Seiseki& c) { GameEndCount(c, s); });
}

ResultsUpdate SeriesEndUpdate(GameState& s, const QString& path) {
    return updateFile(s, path, [&s](Seiseki& c) { SeriesEndCount(c, s); });
}

}  // namespace tarvello
