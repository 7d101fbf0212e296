// The arguments that both hosts take.
#pragma once

#include "realm/CommandLine.h"

#include <cstdint>
#include <string>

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

// A realm that runs elsewhere, from "HOST:PORT": the address and port of its web pages.
struct ServerAddress {
    std::string host;
    int port = 0;

    static ServerAddress parse(std::string_view text) {
        const std::size_t colon = text.rfind(':');
        if (colon == std::string_view::npos || colon == 0)
            throw std::runtime_error("a server is written like 127.0.0.1:20180");
        return {std::string(text.substr(0, colon)), realm::parseNumber(text.substr(colon + 1), 1, UINT16_MAX)};
    }
};
