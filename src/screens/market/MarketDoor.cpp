#include "screens/market/MarketDoor.h"

#include "core/Slots.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "tables/Settings.h"

namespace {

UILayer* hud() {
    return g_GameScene ? g_GameScene->getuiLayer() : nullptr;
}

// A market screen opening over the city lets go of the building that was selected.
void deselectBuilding() {
    callIf(g_GameScene, &GameScene::deselectBuilding);
}

} // namespace

// --- Requests ---

void askMarket(bool thenEquipment) {
    hideAlert();
    deselectBuilding();
    sendForCity("city.info.market", thenEquipment ? MsgFlags::SecondPath | MsgFlags::Busy : MsgFlags::Busy);
}

void askMarketHours() {
    if (isOn(Setting::NewMarket))
        sendForCity("city.info.market", MsgFlags::Silent);
}

void askMarketQuietly() {
    callIf(g_CurrentScene, &OrrimundLayer::requestCityInfoMarket_NoSpinner);
}

void askTradePage() {
    callIf(hud(), &UILayer::requestMarketTrade);
}

void hideAlert_NeedRefreshMarket() {
    hideAlert();
    askTradePage();
}

void expandMarketSlot(int kind, PayKind pay) {
    sendForCity("market.slot", MsgFlags::Busy, {Int(getTSlotValue(TSlot::MarketSlotKind)), Int(kind), Int(pay)});
}

// --- Screens ---

void showMarketTrade(MarketPage page) {
    deselectBuilding();
    callIf(hud(), &UILayer::showFullPopupMarketTrade, page);
}

void showTradeOffers(std::unique_ptr<OM_ResourceMarketHeader> offers) {
    callIf(hud(), &UILayer::refreshFullpopupMarketTradeResource, std::move(offers));
    deselectBuilding();
}

void showTradeOffers(std::unique_ptr<OM_EquipmentMarketHeader> offers) {
    callIf(hud(), &UILayer::refreshFullpopupMarketTradeEquipment, std::move(offers));
    deselectBuilding();
}

void showSales(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
               std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales) {
    callIf(hud(), &UILayer::refreshMySaleList, std::move(equipmentSales), std::move(resourceSales));
    deselectBuilding();
}

void showResourceSales(std::unique_ptr<OM_ResourceMarketForSellerHeader> sales) {
    callIf(hud(), &UILayer::refreshMySaleListResource, std::move(sales));
    deselectBuilding();
}

void showEquipmentSales(std::unique_ptr<OM_EquipmentMarketForSellerHeader> sales, int64_t equipmentId) {
    callIf(hud(), &UILayer::refreshMySaleListEquipment, std::move(sales), equipmentId);
    deselectBuilding();
}

void refreshSaleInventory() {
    callIf(hud(), &UILayer::refreshMySaleListInventory);
    deselectBuilding();
}

void refreshTradeCount() {
    callIf(hud(), &UILayer::resetRemainTradeCount);
}

void chooseSaleCost(int slot) {
    callIf(g_GameScene, &OrrimundLayer::refreshCostInfoForNewMarket, slot);
}

MenuHandler saleCostChooser() {
    return {g_GameScene, &OrrimundLayer::showCostItemListForNewMarket};
}

void showBuyMissingResource(std::string_view command, const SFSArray& body) {
    callIf(g_GameScene, &GameScene::showBuyMissingResource, command, body);
}
