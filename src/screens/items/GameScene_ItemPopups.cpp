// Opening, refreshing and closing the popups about gifts, buffs and items.
#include "core/Globals.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/items/UI_FullPopupScrollsNItems.h"

// --- Gifts, buffs and items ---

void GameScene::refreshFullPopupGiftList(bool opened, int64_t giftId, Rows rewards) {
    // The building is deselected after the popup's refresh, as in the other refresh methods here.
    callIf(hud_, &UILayer::refreshFullPopupGiftList, opened, giftId, rewards);
    deselectBuilding();
}

// Opening leaves the selected building alone; only the refresh methods deselect it.
void GameScene::showFullPopupBuffListWithBuffType(int buffType) {
    callIf(hud_, &UILayer::showFullPopupBuffListWithBuffType, buffType);
}

void GameScene::refreshFullPopupBuffList() {
    callIf(hud_, &UILayer::refreshFullPopupBuffList);
    deselectBuilding();
}

void GameScene::refreshFullPopupBuffListWithBuffType(int buffType) {
    callIf(hud_, &UILayer::refreshFullPopupBuffListWithBuffType, buffType);
    deselectBuilding();
}

// Passes kCurrentTab instead of a category, since the caller doesn't know which one is open. If
// another popup is held, the layer refreshes nothing, but the building is still deselected.
void GameScene::refreshFullPopupScrollsNItems() {
    callIf(hud_, &UILayer::refreshFullPopupScrollsNItems, UI_FullPopupScrollsNItems::kCurrentTab);
    deselectBuilding();
}
