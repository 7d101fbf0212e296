// Two made-up fingers that pinch about a point of the surface.
#pragma once

#include "app/NativeEntry.h"

#include <array>
#include <cmath>

// Spreads the fingers by the factor in small steps, as real ones would: the map drops a step that goes too far.
inline void pinch(float centreX, float centreY, float factor) {
    constexpr int kFirstFinger = 100; // beyond any real one
    constexpr float kStartDistance = 100;
    constexpr float kLargestStep = 1.02f;

    const auto fingers = [&](float spread) {
        const float reach = kStartDistance * spread / 2;
        return std::array{HostTouch{kFirstFinger, centreX - reach, centreY},
                          HostTouch{kFirstFinger + 1, centreX + reach, centreY}};
    };
    const int steps = 1 + static_cast<int>(std::abs(std::log(factor)) / std::log(kLargestStep));

    nativeTouchesBegin(fingers(1));
    for (int step = 1; step <= steps; ++step)
        nativeTouchesMove(fingers(std::pow(factor, static_cast<float>(step) / static_cast<float>(steps))));
    nativeTouchesEnd(fingers(factor));
}
