// Colours (straight alpha, a byte a channel) and blend functions.
#pragma once

#include <cstdint>

using Opacity = std::uint8_t;
inline constexpr Opacity kOpaque = 255;

struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

constexpr Color4B withAlpha(Color3B color, Opacity alpha = kOpaque) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kGrey{166, 166, 166};
inline constexpr Color3B kRed{255, 0, 0};
inline constexpr Color3B kGreen{0, 255, 0};
inline constexpr Color3B kBlue{0, 0, 255};
inline constexpr Color3B kYellow{255, 255, 0};
inline constexpr Color3B kOrange{255, 127, 0};

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
};

// Colours reach the blender multiplied by their alpha, so One and SourceAlpha mean the same as a source factor.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};
// Masking: draw the mask with kBlendReplace, then the picture with kBlendIntoMask.
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};
inline constexpr Blend kBlendIntoMask{BlendFactor::DestinationAlpha, BlendFactor::Zero};
