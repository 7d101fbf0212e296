// The arguments that both hosts take.
#pragma once

#include "realm/CommandLine.h"

struct SurfaceSize {
    int width = 1280;
    int height = 720;

    // From "WxH". The game is played in landscape.
    static SurfaceSize parse(std::string_view text) {
        constexpr int kLeast = 240;
        constexpr int kMost = 8192;
        const std::size_t cross = text.find('x');
        if (cross == std::string_view::npos)
            throw std::runtime_error("a size is written like 1280x720");
        const int height = realm::parseNumber(text.substr(cross + 1), kLeast, kMost);
        return {realm::parseNumber(text.substr(0, cross), height, kMost), height};
    }
};
