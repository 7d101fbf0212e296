/*
 * Applies the rounding rules, with every int result passing through one saturating conversion.
 */
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Saturates, as the phones' conversion does.
int truncated(double x) {
    using Limits = std::numeric_limits<int>;
    // NaN is handled first: clamp would let it through, and casting it to int is undefined.
    return std::isnan(x) ? 0 : static_cast<int>(std::clamp<double>(x, Limits::min(), Limits::max()));
}

} // namespace

int increasePercentage(int value, double percent) {
    // 15 plus 10 per cent is 16.5 and gives 16.
    return truncated(value * (percent + 100) / 100);
}

int decreasePercentage(int value, double percent) {
    return roundToInt(value * (100 - std::min(percent, 100.0)) / 100);
}

int roundToInt(double x) {
    return truncated(x >= 0 ? x + 0.5 : x - 0.5);
}

double round(double x, int digits) {
    // round(-2.5, 0) gives -2, where roundToInt gives -3.
    return std::floor(x * std::pow(10.0, digits) + 0.5) * std::pow(10.0, -digits);
}
