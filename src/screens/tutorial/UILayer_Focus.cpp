// Where the tutorial's frame and arrow go over the HUD and the popups that it hosts. Each answer comes from the widget
// that draws the button; without that widget it is the zero point or the zero size.
#include "engine/Weak.h"
#include "scene/CallIf.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/hud/CityWidgets.h"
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

// A widget that the HUD keeps and shows when it is needed: hidden, it has nothing to point at.
template <class Widget>
Widget* shownOrNull(const Weak<Widget>& widget) {
    return widget && widget->isVisible() ? widget.get() : nullptr;
}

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

// --- The permanent widgets ---

Point UILayer::getFocusMainMenuPosition(int menu) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getFocusMainMenuPosition, menu);
}

Size UILayer::getFocusMainMenuSize(int menu) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getFocusMainMenuSize, menu);
}

Point UILayer::getFocusSubMenuPosition(int sub) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getFocusSubMenuPosition, sub);
}

Size UILayer::getFocusSubMenuSize(int sub) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getFocusSubMenuSize, sub);
}

Point UILayer::getFocusKingdomInformationButtonPosition() {
    return callIf(countryPanel_, &UI_CountryPannel::getFocusKingdomInformationButtonPosition);
}

Size UILayer::getFocusKingdomInformationButtonSize() {
    return callIf(countryPanel_, &UI_CountryPannel::getFocusKingdomInformationButtonSize);
}

Point UILayer::getFocusTransferBtnMainMenuPosition() {
    return callIf(rankPanel_, &UI_RankPannel::getFocusTransferBtnMainMenuPosition);
}

Size UILayer::getFocusTransferBtnMainMenuSize() {
    return callIf(rankPanel_, &UI_RankPannel::getFocusTransferBtnMainMenuSize);
}

// The construct menu stays on the HUD and is shown under a building being placed; hidden, it has nothing to point at.
Point UILayer::getFocusConstructOKButtonPosition() {
    return callIf(shownOrNull(constructMenu_), &UI_BuildingConstructMenu::getFocusConstructOKButtonPosition);
}

Size UILayer::getFocusConstructOKButtonSize() {
    return callIf(shownOrNull(constructMenu_), &UI_BuildingConstructMenu::getFocusConstructOKButtonSize);
}

// The middle of the resource bar's bottom edge, where the arrow points up at it.
Point UILayer::getFocusResourceUIPosition() {
    return resourceBar_ ? resourceBar_->toWorld(resourceBar_->contentSize().at(kAnchorBottom)) : Point();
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
