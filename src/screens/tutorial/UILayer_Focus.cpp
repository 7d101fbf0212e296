// Where the tutorial's frame and arrow go over the HUD and the popups that it hosts. Each answer comes from the widget
// that draws the button; without that widget it is the zero point or the zero size.
#include "scene/CallIf.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/hud/UILayer.h"
#include "widgets/popups/UI_FullPopup.h"

namespace {

// The building popup's buttons that a tutorial points at, by target number.
enum class PopupButton { None, Menu, Upgrade };

PopupButton popupButtonOf(int target) {
    switch (target) {
    case 1:
    case 2:
    case 4:
    case 53: return PopupButton::Menu;
    case 3: return PopupButton::Upgrade;
    default: return PopupButton::None;
    }
}

// The frame that the tutorial draws for a target the building popup does not have: one point, never an empty box.
constexpr Size kNoPopupButtonSize{1, 1};

constexpr int kArrowFromRight = 0;
constexpr int kArrowFromLeft = 180;

} // namespace

// --- The building popup ---

Point UILayer::getFocusMenuUIPosition(int target, int angle) {
    switch (popupButtonOf(target)) {
    case PopupButton::Menu: return buildingPopupMenuPosition(buildingPopup_, angle);
    case PopupButton::Upgrade: return buildingPopupUpgradePosition(buildingPopup_, angle);
    case PopupButton::None: break;
    }
    return {};
}

Size UILayer::getFocusMenuUISize(int target) {
    if (!buildingPopup_)
        return kNoPopupButtonSize;
    switch (popupButtonOf(target)) {
    case PopupButton::Menu: return buildingPopupMenuSize(buildingPopup_);
    case PopupButton::Upgrade: return buildingPopupUpgradeSize(buildingPopup_);
    case PopupButton::None: break;
    }
    return kNoPopupButtonSize;
}

// The arrow comes from the open side of the screen: from the right over a popup on the left half, else from the left.
int UILayer::getFocusMenuUIRotation(int) {
    if (!buildingPopup_ || buildingPopup_.node()->position().x < contentWidth() / 2)
        return kArrowFromRight;
    return kArrowFromLeft;
}

// Which corner of the frame the arrow's tip sits on, by the arrow's rotation.
int UILayer::getFocusMenuUIAnchorType(int rotation) {
    switch (rotation) {
    case 0: return 1;
    case 90: return 2;
    case 270: return 4;
    default: return 3;
    }
}

// --- The open full popup ---

Point UILayer::getFocusHomeButtonPosition() {
    return callIf(fullPopup_, &UI_FullPopup::getFocusHomeButtonPosition);
}

Size UILayer::getFocusHomeButtonSize() {
    return callIf(fullPopup_, &UI_FullPopup::getFocusHomeButtonSize);
}

Point UILayer::getFocusConstructButtonPosition() {
    return constructButtonPosition(fullPopup_.get());
}

Size UILayer::getFocusConstructButtonSize() {
    return constructButtonSize(fullPopup_.get());
}

Point UILayer::getFocusConsturctDefenseTowerLightPosition() {
    return lightTowerButtonPosition(fullPopup_.get());
}

Size UILayer::getFocusConsturctDefenseTowerLightSize() {
    return lightTowerButtonSize(fullPopup_.get());
}

Point UILayer::getFocusConsturctDefenseTowerDoomPosition() {
    return doomTowerButtonPosition(fullPopup_.get());
}

Size UILayer::getFocusConsturctDefenseTowerDoomSize() {
    return doomTowerButtonSize(fullPopup_.get());
}
