#pragma once
// A win rate over a number of games with its 95% confidence interval, for
// the simulator's reports.

namespace tarvello {

struct WinRate {
    double percent = 0.0;  // won / games, in percent (0 for no games)
    double low = 0.0;      // the interval's bounds, in percent
    double high = 0.0;
    // The interval as one "±" figure: the larger distance from the observed
    // rate to either bound. The Wilson interval is not symmetric around the
    // rate, so this is the honest half-width to print (never 0 for a rate of
    // 0% or 100% over a few games, where the normal approximation gives 0).
    double margin() const;
};

// The Wilson score interval at 95%: sound near 0% and 100% and for few
// games. No games gives 0% in the interval [0%, 100%].
WinRate winRate(long won, long games);

}  // namespace tarvello
