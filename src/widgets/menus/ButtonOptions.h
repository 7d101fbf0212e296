// The looks of the stretched buttons, and what the button makers take besides picture, handler and place.
#pragma once

#include "engine/IntValue.h"
#include "widgets/Style.h"
#include "widgets/menus/ButtonInfo.h"

#include <optional>
#include <string>
#include <string_view>

// Prefixes of the stretch boxes for the three states; an empty one means that the state has no frames.
struct ButtonFrames {
    std::string_view normal{};
    std::string_view selected{};
    std::string_view disabled{};
    bool normalAlwaysOn = false; // the selected frames are a glow drawn over the normal ones
};

namespace ButtonLook {
inline constexpr ButtonFrames Large{"ui_Btn_normal", "ui_Btn_sel", "ui_Btn_disable"};
inline constexpr ButtonFrames LargeJewel{"ui_Btn_jewel", "ui_Btn_s_jewel_sel", "ui_Btn_disable"};
inline constexpr ButtonFrames LargeRed{"ui_Btn_caution", "ui_Btn_s_caution_sel", "ui_Btn_disable"};
inline constexpr ButtonFrames Small{"ui_Btn_s_normal", "ui_Btn_s_sel", "ui_Btn_s_disable"};
inline constexpr ButtonFrames SmallJewel{"ui_Btn_s_jewel", "ui_Btn_s_jewel_sel", "ui_Btn_s_disable"};
inline constexpr ButtonFrames SmallRed{"ui_Btn_s_caution", "ui_Btn_s_caution_sel", "ui_Btn_s_disable"};
inline constexpr ButtonFrames Mini{"ui_Btn_mini_normal", "ui_Btn_mini_normal_sel", {}, true};
inline constexpr ButtonFrames MiniUltramarine{"ui_Btn_mini_normal_ultramarine", "ui_Btn_mini_normal_sel", {}, true};
} // namespace ButtonLook

// Image names that UI_Common::addButton turns into large stretched buttons of a fixed width.
namespace ButtonImage {
inline constexpr std::string_view Mini = "ui_Full_Btn_mini";                 // 144 wide
inline constexpr std::string_view Small = "ui_Full_Btn_small";               // 186
inline constexpr std::string_view Middle = "ui_Full_Btn_middle";             // 220
inline constexpr std::string_view Large = "ui_Full_Btn_Large";               // 250
inline constexpr std::string_view SmallJewel = "Purple_ui_Full_Btn_small";   // 186
inline constexpr std::string_view MiddleJewel = "Purple_ui_Full_Btn_middle"; // 220
} // namespace ButtonImage

struct ButtonOptions {
    std::optional<std::string> textKey{}; // the caption, for the makers that do not take one as an argument
    Length fontSize = 20;
    IntValue tag = 0;
    ButtonInfo info{};
    int priority = TouchPriority::Default;
    bool normalAlwaysOn = false;  // the normal image stays under the selected one while pressed
    bool serverTextFirst = false; // the caption comes from the server's texts when they have its key
    Length textOffset = 0;        // main-menu buttons: how far the caption picture is raised
};

struct HelpOptions {
    int clickHelpID = -1; // an area with an id wears a focus frame until its help has been seen once
    bool allowedInNewTutorial = false;
    IntValue tag = 0;
    ButtonInfo info{};
    int priority = TouchPriority::Default;
};
