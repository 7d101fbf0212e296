// The HUD's popups of items and buffs.
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/items/UI_FullPopupScrollsNItems.h"
#include "screens/troops/UI_FullPopupInstallTrap.h"

namespace {

MenuHandler backWithSound() {
    return {g_GameScene, &GameScene::selectorBack_WithHomeButtonSound};
}

} // namespace

// --- Items ---

void UILayer::showFullPopupScrollsNItems(int category) {
    // An open popup of this class is switched to the category in place, so makeWayFor isn't asked
    // and no second popup is created.
    if (auto* held = dynamic_cast<UI_FullPopupScrollsNItems*>(fullPopup_.get()))
        return held->refresh(category);
    showFullPopup(FullPopupKind::ScrollsNItems, [category] {
        return UI_FullPopupScrollsNItems::allocUI_FullPopupScrollsNItems(category, backWithSound());
    });
}

// Unlike showFullPopupScrollsNItems, this never opens the popup; with another popup or none held
// it does nothing.
void UILayer::refreshFullPopupScrollsNItems(int category) {
    if (auto* held = dynamic_cast<UI_FullPopupScrollsNItems*>(fullPopup_.get()))
        held->refresh(category);
}

// Only one full popup is held at a time, so at most one of the two casts succeeds.
void UILayer::refreshCostJewelColor() {
    if (auto* held = dynamic_cast<UI_FullPopupScrollsNItems*>(fullPopup_.get()))
        held->refreshCostJewelColor();
    else if (auto* traps = dynamic_cast<UI_FullPopupInstallTrap*>(fullPopup_.get()))
        traps->refreshCostJewelColor();
}
