/*
 * Splits two numbers into decimal digits and works out for each column which way and how far it
 * turns; the column with the most steps sets the frame count.
 */
#include "core/DigitAni.h"

#include <algorithm>
#include <cstdlib>

void DigitAni::setDigitAni(int fromValue, int toValue) {
    constexpr int kSettlingFrames = 2;
    from = fromValue;
    to = toValue;

    std::array<int, kColumnCount> fromDigits{};
    std::array<int, kColumnCount> toDigits{};
    setDigitArray(fromDigits, from);
    setDigitArray(toDigits, to);

    int mostSteps = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Columns turn without carrying: from 19 to 20 the units go nine steps down and the tens
        // one up, which gives 9 + 2 = 11 frames.
        const int difference = toDigits[i] - fromDigits[i];
        columns[i] = {.direction = std::clamp(difference, -1, 1), .steps = std::abs(difference)};
        mostSteps = std::max(mostSteps, columns[i].steps);
    }
    frameCount = mostSteps > 0 ? mostSteps + kSettlingFrames : 0;
}

void setDigitArray(std::span<int> digits, int value) {
    for (int& digit : digits) {
        digit = value % 10;
        value /= 10;
    }
}
