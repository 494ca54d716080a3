/*
 * Reads the series length from the rules and tells whether the ending game closes the series.
 */
#include "core/series.h"

namespace tarvello {

int seriesLength(const GameState& s) { return s.intRule[rule::kSeriesLength] > 0 ? s.intRule[rule::kSeriesLength] : 0; }

bool seriesEndsWithThisGame(const GameState& s) {
    const int length = seriesLength(s);
    // Length 3 with intGameCount 2: the third game ends it.
    return length > 0 && length <= s.intGameCount + 1;
}

}  // namespace tarvello
