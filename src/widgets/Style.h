// The colours, text alignments and touch priorities that every screen shares.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cstdint>

// 0xRRGGBB as a colour; higher bits are ignored, so -1 is white.
constexpr Color3B rgb(int packed) {
    return {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed)};
}

// Besides the engine's plain colours, whose kGrey is the tint of everything disabled.
inline constexpr Color3B kSoftRed{255, 94, 94};
inline constexpr Color3B kPurple{190, 105, 233};
inline constexpr Color3B kLightGrey{201, 201, 201};
inline constexpr Color3B kStatColour{255, 232, 104};
inline constexpr Color3B kShortageRed{255, 25, 25};

inline constexpr Color4B kTransparent{0, 0, 0, 0};
inline constexpr Color4B kDialogDim{0, 0, 0, 175};

// A number of points in an options struct: takes int, float and double alike, as Point does.
class Length {
public:
    constexpr Length(Coordinate auto points) : points_(static_cast<float>(points)) {}
    constexpr operator float() const { return points_; }

private:
    float points_;
};

// Auto centres a message that takes one line and left-aligns a longer one.
enum class Align { Left = 0, Centre = 1, Right = 2, Auto = 3 };

// The first size, or the second in a language whose texts run long.
int fontSizeByLanguage(int normal, int whenTextsAreLong);

// A lower number is offered a touch first. A list inside a layer takes the layer's priority minus one.
namespace TouchPriority {
inline constexpr int GuideList = -135;
inline constexpr int Guide = -134;
inline constexpr int TutorialText = -133;
inline constexpr int Alert = -132;   // also reward and message animations, and lists inside dialogs
inline constexpr int Dialog = -131;  // confirmations, the spinner, help, detail and selection popups
inline constexpr int Control = -131; // sliders and text inputs
inline constexpr int Overlay = -130; // the city's main menus, animation layers, button bars
inline constexpr int PopupButton = -129;
inline constexpr int ScrollList = -129;
inline constexpr int Default = -128; // menus and full-screen popups; a layer below this is modal
inline constexpr int SixthLandPanel = -127;
inline constexpr int ResourcePanel = -118;
} // namespace TouchPriority
