// Colours, and the one palette that the game is painted from.
#pragma once

#include <optional>
#include <string_view>

namespace pack {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Colour mixed(Colour other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
    }
    // Light is warm and shade is cool, as on a sunny day.
    constexpr Colour lighter(double share) const { return mixed({1, 0.99, 0.9}, share); }
    constexpr Colour darker(double share) const { return mixed({0.07, 0.04, 0.1}, share); }
    constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }
};

constexpr Colour rgb(unsigned hex) {
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0};
}

constexpr Colour kWhite = rgb(0xffffff), kBlack = rgb(0x000000), kClear{0, 0, 0, 0}, kInk = rgb(0x21140f),
                 kSlate = rgb(0x33425a), kNavy = rgb(0x1b2436), kWood = rgb(0x6e4426), kTimber = rgb(0xa9743f),
                 kParchment = rgb(0xecd9a8), kCream = rgb(0xfff4d6), kGold = rgb(0xf2bd45), kSilver = rgb(0xc3ccd6),
                 kBronze = rgb(0xbd7b45), kStone = rgb(0xb9b2a4), kGrey = rgb(0x7d8088), kRed = rgb(0xc43a32),
                 kOrange = rgb(0xe8842a), kYellow = rgb(0xffe066), kGreen = rgb(0x4f9d38), kLime = rgb(0x9bdc4a),
                 kTeal = rgb(0x2a9a94), kBlue = rgb(0x3275c4), kSky = rgb(0x86cdf5), kPurple = rgb(0x8848c4),
                 kPink = rgb(0xee7fae);

// A palette name or #rrggbb, then perhaps +20 (lighter) or -20 (darker), then perhaps /50 (opacity), in percent.
std::optional<Colour> parseColour(std::string_view text);

} // namespace pack
