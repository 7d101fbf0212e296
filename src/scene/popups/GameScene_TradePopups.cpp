// Opening, refreshing and closing the popups about equipment, gifts, buffs and items.
#include "core/Globals.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/items/UI_FullPopupScrollsNItems.h"

// --- Equipment ---

void GameScene::showFullPopupSetEquip(OM_HeroOfCity* hero) {
    // callIf makes the call only when there is a HUD, while the building is deselected either way.
    // The same pair of steps recurs in much of this group.
    callIf(hud_, &UILayer::showFullPopupSetEquip, hero);
    deselectBuilding();
}

void GameScene::refreshSetEquip() {
    callIf(hud_, &UILayer::refreshSetEquip);
    deselectBuilding();
}

void GameScene::showEquipmentInfoForSetEquip(Node* sender, UI_EquipmentIcon* icon) {
    // Adds detail to equipment that is already on view, so unlike its neighbours it leaves the
    // building selection alone.
    callIf(hud_, &UILayer::showEquipmentInfoForSetEquip, sender, icon);
}

void GameScene::refreshFullPopupManageEquipment() {
    callIf(hud_, &UILayer::refreshFullPopupManageEquipment);
    deselectBuilding();
}

void GameScene::showFullPopupSynthesisEquip(OM_Equipment* equipment) {
    callIf(hud_, &UILayer::showFullPopupSynthesisEquip, equipment);
}

// Lets a caller that changed some equipment refresh whatever shows it without knowing which popup
// is open. Other popups, or none, need nothing.
void GameScene::refreshEquipmentList() {
    switch (openFullPopupKind()) {
    case FullPopupKind::ManageHero: return refreshSetEquip();
    // Null because no particular piece is handed on from here; the blacksmith is refreshed on its
    // intensify page.
    case FullPopupKind::Blacksmith: return refreshBlacksmithIntensify(nullptr);
    case FullPopupKind::MarketMySaleList: return refreshMySaleListInventory();
    case FullPopupKind::ManageEquipment: return refreshFullPopupManageEquipment();
    case FullPopupKind::SynthesisEquip: return callIf(hud_, &UILayer::refreshSynthesisEquip);
    default: return;
    }
}

// The blacksmith is caught here first and refreshed on its shop page. Called directly,
// refreshEquipmentList would send the same popup to the intensify page, so the two are not
// interchangeable.
void GameScene::refreshInventory() {
    if (isFullPopupOpen(FullPopupKind::Blacksmith))
        refreshBlacksmithShop();
    else
        refreshEquipmentList();
}

// --- Blacksmith ---

void GameScene::showBlacksmithShop() {
    callIf(hud_, &UILayer::showFullPopupBlacksmith, BlacksmithPage::Shop, nullptr);
    deselectBuilding();
}

void GameScene::showBlacksmithPopupForIntensify() {
    // Has an effect on the tutorial's menu, so it goes before the popup is opened.
    hideMenuInNewTutorial();
    callIf(hud_, &UILayer::showFullPopupBlacksmith, BlacksmithPage::Intensify, nullptr);
    deselectBuilding();
    // In a new tutorial, opening this popup is itself a step of the script, so the next one is
    // scheduled from here, after a pause of 0.5.
    if (g_bNewTutorial)
        doNextScriptWithDelay(0.5);
}

void GameScene::refreshBlacksmithShop() {
    // Shop and intensify share one HUD method and differ in the page. The shop has no piece of
    // equipment to pass, hence the null.
    callIf(hud_, &UILayer::refreshFullpopupBlaksmith, BlacksmithPage::Shop, nullptr);
    deselectBuilding();
}

// The equipment may be null, as it is when the call comes from refreshEquipmentList.
void GameScene::refreshBlacksmithIntensify(OM_Equipment* equipment) {
    callIf(hud_, &UILayer::refreshFullpopupBlaksmith, BlacksmithPage::Intensify, equipment);
    deselectBuilding();
}

void GameScene::hideFullPopupBlacksmith() {
    callIf(hud_, &UILayer::hideFullPopupBlacksmith);
}

// --- Gifts, buffs and items ---

void GameScene::refreshFullPopupGiftList(bool opened, int64_t giftId, Rows rewards) {
    // The gift and its rewards are only handed through to the HUD; nothing of them is kept in the
    // scene.
    callIf(hud_, &UILayer::refreshFullPopupGiftList, opened, giftId, rewards);
    deselectBuilding();
}

void GameScene::showFullPopupBuffListWithBuffType(int buffType) {
    // Opening the list keeps the building selected, while both refreshes below deselect it.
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

void GameScene::refreshFullPopupScrollsNItems() {
    // Asks for the current tab through the popup's own constant, so a refresh does not name a tab
    // to switch to.
    callIf(hud_, &UILayer::refreshFullPopupScrollsNItems, UI_FullPopupScrollsNItems::kCurrentTab);
    deselectBuilding();
}
