// The figures that the competition dialogs share: their window, the sections of a title and its values that they are
// built of, the scales of a section's icons, and the line of an alliance member with its row's columns.
#pragma once

#include "engine/Color.h"

namespace CompetitionLayout {
inline constexpr float kWindowRoom = 80; // what the window leaves of the screen's height
inline constexpr float kMargin = 8;
inline constexpr float kTitleX = 8;
inline constexpr float kValueX = 188;
inline constexpr float kSectionHeight = 50;
inline constexpr float kLine = 25; // a section's values sit this far above its bottom
inline constexpr float kIconScale = 0.8f;
inline constexpr float kArrowScale = 0.7f;
inline constexpr float kDigitScale = 0.8f;
inline constexpr Color3B kTitleColour{255, 255, 0};
inline constexpr float kNameWidth = 150; // a member's name, at the start of the line
namespace MemberCol {
enum : int { CountryId = 1, Name = 2, Progress = 8 };
} // namespace MemberCol
} // namespace CompetitionLayout
