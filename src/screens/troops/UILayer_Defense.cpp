// The defense tower's full popups in the HUD: its scouts and its magic flyers.
#include "screens/hud/UILayer.h"
#include "screens/troops/UI_FullPopupManageMagicFly.h"
#include "screens/troops/UI_FullPopupManageScouter.h"

void UILayer::showFullPopupManageScouter(int level, int buildingId, int buildingType) {
    // The cast also fails on an empty slot, so one test covers no popup and another popup. When
    // the scouts' popup is already open it is refreshed in place, and the level, id and type given
    // here are not used.
    if (auto* held = dynamic_cast<UI_FullPopupManageScouter*>(fullPopup_.get())) {
        held->refresh();
        return;
    }
    UI_FullPopup* popup = showFullPopup(FullPopupKind::ManageScouter, [&] {
        // The id comes before the level here, the other way round than in this method's own
        // parameters. Both are int, so the compiler would not notice a swap.
        return UI_FullPopupManageScouter::allocUI_FullPopupManageScouter(buildingId, level, buildingType);
    });
    // The text field is put in place only after showFullPopup has returned, and only if it
    // returned this kind of popup.
    if (auto* scouts = dynamic_cast<UI_FullPopupManageScouter*>(popup))
        scouts->resetTextFieldPosition();
}

void UILayer::refreshFullPopupManageScouter() {
    if (auto* held = dynamic_cast<UI_FullPopupManageScouter*>(fullPopup_.get()))
        held->refresh();
}

void UILayer::showFullPopupManageMagicFly(int level, int buildingId, int buildingType) {
    if (auto* held = dynamic_cast<UI_FullPopupManageMagicFly*>(fullPopup_.get())) {
        held->refresh();
        return;
    }
    UI_FullPopup* popup = showFullPopup(FullPopupKind::ManageMagicFly, [&] {
        // As with the scouts, the id goes before the level.
        return UI_FullPopupManageMagicFly::allocUI_FullPopupManageMagicFly(buildingId, level, buildingType);
    });
    if (auto* flyers = dynamic_cast<UI_FullPopupManageMagicFly*>(popup))
        flyers->resetTextFieldPosition();
}

void UILayer::refreshFullPopupManageMagicFly() {
    if (auto* held = dynamic_cast<UI_FullPopupManageMagicFly*>(fullPopup_.get()))
        held->refresh();
}
