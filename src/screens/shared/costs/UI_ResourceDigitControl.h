// Writes amounts into digit labels, at once or rolling.
#pragma once

#include <cstdint>

class AtlasLabel;
struct DigitAni;

// The largest amount that nine digits hold.
inline constexpr int kMaxShownAmount = 999'999'999;

class UI_ResourceDigitControl {
public:
    UI_ResourceDigitControl() = delete;

    static void setCurrentResource(AtlasLabel* label, std::int64_t amount);
    // Turns every digit that has some way to go by one, and gives the value to show.
    static int controlDigitAni(DigitAni& roll);
};
