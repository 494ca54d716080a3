// The numbers the two results windows show.
#include <cmath>

#include "core/random.h"
#include "settings/results.h"

namespace tarvello {

namespace {

// numerator / denominator, "0" when there is nothing to divide by.
QString ratio(long long numerator, long long denominator, double factor = 1.0) {
    // A zero denominator short-cuts to "0" instead of dividing. A zero numerator over a nonzero
    // denominator still reaches formatNumber, which also gives "0".
    if (denominator == 0) return QStringLiteral("0");
    // The factor multiplies before the division, so percent(3, 4) works out 3 × 100 / 4 = 75 and
    // prints "75".
    return formatNumber(static_cast<double>(numerator) * factor / static_cast<double>(denominator));
}

QString percent(long long numerator, long long denominator) { return ratio(numerator, denominator, 100.0); }

}  // namespace

// Zero, NaN and infinities all print as "0", and the equality test also catches -0.0, so no "-0"
// appears. Anything else prints with up to 15 significant digits and no trailing zeros: 75.0 gives
// "75", and 200.0 / 3 gives "66.6666666666667".
QString formatNumber(double value) {
    if (value == 0.0 || !std::isfinite(value)) return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

// Fills fifteen rows in a fixed order: support percentage, support points, a count row and a
// points row for each kScored entry, then the total. The points flag marks rows 1, 3, 5 … 13 and
// 14, and total marks only row 14; the window colours its cells by these flags.
std::array<SeriesRow, 15> seriesTable(const GameState& s) {
    std::array<SeriesRow, 15> rows;
    // Count rows 2..7 of intHyoka with the scoring points of intRule.
    struct Scored { const char* count; const char* points; int item; int rule; };
    static const Scored kScored[] = {
        {"台札(回)", "台札(点)", hyoka::kLeads, rule::kLeadPoints},
        {"カット(回)", "カット(点)", hyoka::kCuts, rule::kCutPoints},
        {"ナポ勝利(回)", "ナポ勝利(点)", hyoka::kNapoleonWins, rule::kNapoleonWinPoints},
        {"副官勝利(回)", "副官勝利(点)", hyoka::kAdjutantWins, rule::kAdjutantWinPoints},
        {"連合勝利(回)", "連合勝利(点)", hyoka::kAlliedWins, rule::kAlliedWinPoints},
        {"完全勝利(回)", "完全勝利(点)", hyoka::kCompleteWins, rule::kCompleteWinPoints},
    };
    rows[0].caption = QStringLiteral("サポート(％)");
    rows[1].caption = QStringLiteral("サポート(点)");
    rows[1].points = true;
    // Entry k owns rows 2 + 2k (count) and 3 + 2k (points), so entry 5 ends at row 13, just before
    // the total.
    for (int k = 0; k < 6; ++k) {
        rows[2 + 2 * k].caption = QString::fromUtf8(kScored[k].count);
        rows[3 + 2 * k].caption = QString::fromUtf8(kScored[k].points);
        rows[3 + 2 * k].points = true;
    }
    rows[14].caption = QStringLiteral("合計(点)");
    rows[14].points = rows[14].total = true;

    for (int seat = 0; seat <= 4; ++seat) {
        const long long played = s.intHyoka[seat][hyoka::kSupportPlayed];
        // Support is kept over played as a percentage, and 0 for a seat that never played: 3 kept
        // of 4 gives 75.
        const double support = played == 0 ? 0.0 : s.intHyoka[seat][hyoka::kSupportKept] * 100.0 / static_cast<double>(played);
        // The support points are rounded to hundredths before anything else
        // sees them, so the total adds exactly what the row shows.
        const double supportPoints = roundHalfEven(support * s.intRule[rule::kSupportPoints] / 100.0 * 100.0) / 100.0;
        rows[0].value[seat] = formatNumber(support);
        // With 66.666… % support and a rule value of 10, the points are 6.666…, scaled to 666.67,
        // rounded to 667 and shown as 6.67. That rounded figure is what seeds the total.
        rows[1].value[seat] = formatNumber(supportPoints);
        double total = supportPoints;
        for (int k = 0; k < 6; ++k) {
            const long long count = s.intHyoka[seat][kScored[k].item];
            // Counts and rule values are multiplied in long long, so the product cannot wrap even
            // when both are large. These rows are whole numbers and print with QString::number.
            const long long points = count * s.intRule[kScored[k].rule];
            rows[2 + 2 * k].value[seat] = QString::number(count);
            rows[3 + 2 * k].value[seat] = QString::number(points);
            total += static_cast<double>(points);
        }
        // The total is a double only because the support points carry hundredths. It goes through
        // formatNumber, so 15 + 40 prints "55".
        rows[14].value[seat] = formatNumber(total);
    }
    return rows;
}

OverallFigures overallFigures(const Seiseki& c) {
    // Everything in wide integers: a player with more than 327 wins would
    // overflow 16 bits at the first "× 100".
    auto I = [&c](int k) { return static_cast<long long>(c[k]); };
    OverallFigures f;
    // Slots 0..2 hold the three role counts that f.napoleon, f.adjutant and f.allied take, and the
    // game total is their sum. The all-games bid and winRate add the matching per-role slots at
    // 22..24 and 6..8.
    const long long games = I(0) + I(1) + I(2);
    f.all.count = QString::number(games);
    f.all.bid = ratio(I(22) + I(23) + I(24), games);
    f.all.winRate = percent(I(6) + I(7) + I(8), games);

    // Each role block reads the same layout shifted by k: count at k, bid sum at 22 + k, taken at
    // 3 + k, wins at 6 + k, and support as 19 + k over 16 + k. The allied block therefore reads
    // slots 2, 24, 5, 8, 21 and 18, and a role with no games shows "0" through ratio.
    auto role = [&](OverallFigures::Block& b, int k) {
        b.count = QString::number(I(k));
        b.bid = ratio(I(22 + k), I(k));
        b.taken = ratio(I(3 + k), I(k));
        b.winRate = percent(I(6 + k), I(k));
        b.support = percent(I(19 + k), I(16 + k));
    };
    role(f.napoleon, 0);
    role(f.adjutant, 1);
    role(f.allied, 2);

    // The five adjutantChoice shares are slots 9..13 over slot 0, so they divide by the first
    // role's count rather than by all games.
    for (int k = 0; k < 5; ++k) f.adjutantChoice[k] = percent(I(9 + k), I(0));
    f.completeWins = QString::number(I(14));
    f.soloGames = QString::number(I(15));
    return f;
}

}  // namespace tarvello
