// How each digit of a rolling number has to turn to get from one value to another.
#pragma once

#include <array>
#include <span>

struct DigitAni {
    static constexpr int kColumnCount = 9;

    struct Digit {
        int direction = 0; // +1 up, -1 down
        int steps = 0;
    };

    DigitAni() = default;
    DigitAni(int fromValue, int toValue) { setDigitAni(fromValue, toValue); }
    void setDigitAni(int fromValue, int toValue);

    int from = 0;
    int to = 0;
    std::array<Digit, kColumnCount> columns{}; // units first
    int frameCount = 0;
};

// The value's decimal digits, units first, then zeros.
void setDigitArray(std::span<int> digits, int value);
