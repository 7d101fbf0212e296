// How the HUD treats each kind of full-screen popup: what becomes of the one it holds, and what goes with opening and
// closing it.
#pragma once

#include "scene/FullPopupKind.h"

#include <string_view>

class UI_FullPopup;

enum class WhenHeld {
    Refuse,
    GoHome,
    GoHomeOrBack, // a dungeon report that has to be left first goes back to where it came from
};

struct FullPopupRules {
    FullPopupKind kind = FullPopupKind::None;
    WhenHeld whenHeld = WhenHeld::Refuse;
    std::string_view sheet{}; // loaded while the popup is open
    // Only with a popup: the HUD's buff icons are drawn again before it goes.
    bool refreshBuffIcons = false;
    // Only with a popup, which may be of any kind.
    void (*beforeHide)(UI_FullPopup& held) = nullptr;
    // Always; the popup is null when none was held.
    void (*afterHide)(UI_FullPopup* removed) = nullptr;
};

FullPopupRules rulesOf(FullPopupKind kind);
