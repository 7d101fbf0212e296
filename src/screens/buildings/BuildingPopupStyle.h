// What the building popups and the panels inside them share in their look.
#pragma once

#include "widgets/Style.h"

#include <string_view>

// The body text of the popups and their panels.
inline int popupTextSize() {
    return fontSizeByLanguage(18, 16);
}

// The dark stretch box that holds a figure on the right of a row.
inline constexpr std::string_view kValueBox = "black_resource_buildinigPop_normal_contents";

// A mark drawn on the corner of a button or an icon.
inline constexpr float kMarkScale = 0.7f;
