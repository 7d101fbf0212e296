// The scene's part of the market's road: each of its names stands for a step of MarketDoor.h.
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/market/MarketDoor.h"

// --- Requests ---

void GameScene::sendRequestCityInfoMarket() {
    askMarket();
}

void GameScene::sendRequestCityInfoMarketNGotoTradeEquip() {
    askMarket(true);
}

// The leading :: in the body picks the free function of MarketDoor.h; without it the method would
// call itself without end.
void GameScene::sendRequestCityInfoMarketForMarketOpenTimer() {
    ::sendRequestCityInfoMarketForMarketOpenTimer();
}

void GameScene::requestMarketTrade() {
    // Goes straight to the scene's own `hud_`, while the free function of the same name looks the
    // layer up through getuiLayer.
    callIf(hud_, &UILayer::requestMarketTrade);
}

void GameScene::requestExpandMarketSlot(int kind, PayKind pay) {
    ::requestExpandMarketSlot(kind, pay);
}

// An offer that went while the list was shown: the alert closes and the page is asked again.
void GameScene::hideAlert_NeedRefreshMarket() {
    ::hideAlert_NeedRefreshMarket();
}

// --- Screens ---

void GameScene::showMarketTradeResources() {
    // The free showMarketTradeResources leads here, and from here the road goes on to
    // showMarketTrade, which has another name and so does not come back.
    showMarketTrade(MarketPage::Resources);
}

void GameScene::showMarketTradeEquipment() {
    showMarketTrade(MarketPage::Equipment);
}

void GameScene::refreshTradeResource(std::unique_ptr<OM_ResourceMarketHeader> offers) {
    // The type of the list picks the overload of showTradeOffers, and so the sort of trade page.
    showTradeOffers(std::move(offers));
}

void GameScene::refreshTradeEquipment(std::unique_ptr<OM_EquipmentMarketHeader> offers) {
    showTradeOffers(std::move(offers));
}

void GameScene::refreshMySaleList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
                                  std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales) {
    // Ownership of both lists passes on. Destroying the unique_ptr parameters needs the complete
    // types, hence the two model headers above.
    showSales(std::move(equipmentSales), std::move(resourceSales));
}

void GameScene::refreshMySaleListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> sales) {
    showResourceSales(std::move(sales));
}

void GameScene::refreshMySaleListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> sales,
                                           int64_t equipmentId) {
    // The id travels beside the list, so that the sale list can tell which piece was just put up.
    showEquipmentSales(std::move(sales), equipmentId);
}

void GameScene::refreshMySaleListInventory() {
    ::refreshMySaleListInventory();
}

void GameScene::resetRemainTradeCount() {
    callIf(hud_, &UILayer::resetRemainTradeCount);
}
