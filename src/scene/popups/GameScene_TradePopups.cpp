// Opening, refreshing and closing the popups about equipment, the market, gifts, buffs and items.
#include "core/Globals.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/items/UI_FullPopupScrollsNItems.h"

// --- Equipment ---

void GameScene::showFullPopupSetEquip(OM_HeroOfCity* hero) {
    callIf(hud_, &UILayer::showFullPopupSetEquip, hero);
    deselectBuilding();
}

void GameScene::refreshSetEquip() {
    callIf(hud_, &UILayer::refreshSetEquip);
    deselectBuilding();
}

void GameScene::showEquipmentInfoForSetEquip(Node* sender, UI_EquipmentIcon* icon) {
    callIf(hud_, &UILayer::showEquipmentInfoForSetEquip, sender, icon);
}

void GameScene::refreshFullPopupManageEquipment() {
    callIf(hud_, &UILayer::refreshFullPopupManageEquipment);
    deselectBuilding();
}

void GameScene::showFullPopupSynthesisEquip(OM_Equipment* equipment) {
    callIf(hud_, &UILayer::showFullPopupSynthesisEquip, equipment);
}

void GameScene::refreshEquipmentList() {
    switch (openFullPopupKind()) {
    case FullPopupKind::ManageHero: return refreshSetEquip();
    case FullPopupKind::Blacksmith: return refreshBlacksmithIntensify(nullptr);
    case FullPopupKind::MarketMySaleList: return refreshMySaleListInventory();
    case FullPopupKind::ManageEquipment: return refreshFullPopupManageEquipment();
    case FullPopupKind::SynthesisEquip: return callIf(hud_, &UILayer::refreshSynthesisEquip);
    default: return;
    }
}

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
    hideMenuInNewTutorial();
    callIf(hud_, &UILayer::showFullPopupBlacksmith, BlacksmithPage::Intensify, nullptr);
    deselectBuilding();
    if (g_bNewTutorial)
        doNextScriptWithDelay(0.5);
}

void GameScene::refreshBlacksmithShop() {
    callIf(hud_, &UILayer::refreshFullpopupBlaksmith, BlacksmithPage::Shop, nullptr);
    deselectBuilding();
}

void GameScene::refreshBlacksmithIntensify(OM_Equipment* equipment) {
    callIf(hud_, &UILayer::refreshFullpopupBlaksmith, BlacksmithPage::Intensify, equipment);
    deselectBuilding();
}

void GameScene::hideFullPopupBlacksmith() {
    callIf(hud_, &UILayer::hideFullPopupBlacksmith);
}

// --- Market ---

void GameScene::showMarketTradeResources() {
    deselectBuilding();
    callIf(hud_, &UILayer::showFullPopupMarketTrade, MarketPage::Resources);
}

void GameScene::showMarketTradeEquipment() {
    deselectBuilding();
    callIf(hud_, &UILayer::showFullPopupMarketTrade, MarketPage::Equipment);
}

void GameScene::refreshTradeResource(std::unique_ptr<OM_ResourceMarketHeader> offers) {
    callIf(hud_, &UILayer::refreshFullpopupMarketTradeResource, std::move(offers));
    deselectBuilding();
}

void GameScene::refreshTradeEquipment(std::unique_ptr<OM_EquipmentMarketHeader> offers) {
    callIf(hud_, &UILayer::refreshFullpopupMarketTradeEquipment, std::move(offers));
    deselectBuilding();
}

void GameScene::refreshMySaleList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
                                  std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales) {
    callIf(hud_, &UILayer::refreshMySaleList, std::move(equipmentSales), std::move(resourceSales));
    deselectBuilding();
}

void GameScene::refreshMySaleListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> sales) {
    callIf(hud_, &UILayer::refreshMySaleListResource, std::move(sales));
    deselectBuilding();
}

void GameScene::refreshMySaleListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> sales,
                                           int64_t equipmentId) {
    callIf(hud_, &UILayer::refreshMySaleListEquipment, std::move(sales), equipmentId);
    deselectBuilding();
}

void GameScene::refreshMySaleListInventory() {
    callIf(hud_, &UILayer::refreshMySaleListInventory);
    deselectBuilding();
}

void GameScene::resetRemainTradeCount() {
    callIf(hud_, &UILayer::resetRemainTradeCount);
}

void GameScene::requestMarketTrade() {
    callIf(hud_, &UILayer::requestMarketTrade);
}

void GameScene::hideAlert_NeedRefreshMarket() {
    hideAlert();
    requestMarketTrade();
}

// --- Gifts, buffs and items ---

void GameScene::refreshFullPopupGiftList(bool opened, int64_t giftId, Rows rewards) {
    callIf(hud_, &UILayer::refreshFullPopupGiftList, opened, giftId, rewards);
    deselectBuilding();
}

void GameScene::showNewGiftBoxList() {
    callIf(hud_, &UILayer::showNewGiftBoxList);
}

void GameScene::refreshNewGiftBoxList() {
    callIf(hud_, &UILayer::refreshNewGiftBoxList);
}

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

void GameScene::refreshFullPopupScrollsNItems() {
    callIf(hud_, &UILayer::refreshFullPopupScrollsNItems, UI_FullPopupScrollsNItems::kCurrentTab);
    deselectBuilding();
}
