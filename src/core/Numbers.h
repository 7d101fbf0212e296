// The rounding rules that costs and bonuses rely on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline constexpr int kMaxDisplayedAmount = 999'999'999;

// Truncates toward zero.
int increasePercentage(int value, double percent);
// Rounds; more than 100 per cent counts as 100.
int decreasePercentage(int value, double percent);
// Halves go away from zero.
int roundToInt(double x);
// Halves go up.
double round(double x, int digits);

constexpr int clampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}
constexpr int mcABS(int value) {
    return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
}
constexpr int getDisplayDigit(int value, int maximum = kMaxDisplayedAmount) {
    return value < maximum ? value : maximum;
}
