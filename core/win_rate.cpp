#include "core/win_rate.h"

#include <algorithm>
#include <cmath>

namespace tarvello {

double WinRate::margin() const { return std::max(percent - low, high - percent); }

WinRate winRate(long won, long games) {
    if (games <= 0) return {0.0, 0.0, 100.0};
    constexpr double z = 1.959963984540054;  // the normal 97.5% point
    const double n = static_cast<double>(games);
    const double p = static_cast<double>(won) / n;
    const double z2n = z * z / n;
    const double centre = (p + z2n / 2.0) / (1.0 + z2n);
    const double half = z / (1.0 + z2n) * std::sqrt(p * (1.0 - p) / n + z2n / (4.0 * n));
    // Rounding can leave a bound a hair on the wrong side of a rate of 0 or 1.
    return {100.0 * p, 100.0 * std::clamp(centre - half, 0.0, p), 100.0 * std::clamp(centre + half, p, 1.0)};
}

}  // namespace tarvello
