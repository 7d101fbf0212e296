/*
 * Passes market calls on and keeps no state of its own. Requests leave through sendForCity, while
 * the lists that answers bring are moved into the UILayer, which finds or opens the popup for
 * them; the selected building is then let go. The last group enters through the game scene, whose
 * methods come back to askMarket and showMarketTrade here.
 */
#include "screens/market/MarketDoor.h"

#include "core/Slots.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/market/UI_FullPopupMarketTradeEquipment.h"
#include "screens/market/UI_MarketRegistEquipment.h"
#include "tables/Settings.h"

// --- Requests ---

void askMarket(bool thenEquipment) {
    hideAlert();
    deselectBuilding();
    // The command is the same for both uses and carries no values, so SecondPath is all that sets
    // the two requests apart.
    sendForCity("city.info.market", thenEquipment ? MsgFlags::SecondPath | MsgFlags::Busy : MsgFlags::Busy);
}

void sendRequestCityInfoMarketForMarketOpenTimer() {
    // Silent takes the place of Busy here, and with the setting off nothing is sent at all.
    if (isOn(Setting::NewMarket))
        sendForCity("city.info.market", MsgFlags::Silent);
}

void requestCityInfoMarket_NoSpinner() {
    callIf(g_CurrentScene, &OrrimundLayer::requestCityInfoMarket_NoSpinner);
}

void requestMarketTrade() {
    callIf(getuiLayer(), &UILayer::requestMarketTrade);
}

void hideAlert_NeedRefreshMarket() {
    hideAlert();
    requestMarketTrade();
}

void requestExpandMarketSlot(int kind, PayKind pay) {
    // The values carry no names, so their order matters: the slot table's value, then the kind of
    // slot, then the way of paying.
    sendForCity("market.slot", MsgFlags::Busy, {Int(getTSlotValue(TSlot::MarketSlotKind)), Int(kind), Int(pay)});
}

// --- Screens ---

void showMarketTrade(MarketPage page) {
    deselectBuilding();
    callIf(getuiLayer(), &UILayer::showFullPopupMarketTrade, page);
}

void showTradeOffers(std::unique_ptr<OM_ResourceMarketHeader> offers) {
    // The list belongs to the layer after the move and must not be read here again.
    callIf(getuiLayer(), &UILayer::refreshFullpopupMarketTradeResource, std::move(offers));
    deselectBuilding();
}

void showTradeOffers(std::unique_ptr<OM_EquipmentMarketHeader> offers) {
    callIf(getuiLayer(), &UILayer::refreshFullpopupMarketTradeEquipment, std::move(offers));
    deselectBuilding();
}

void showSales(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
               std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales) {
    // Both lists go in one call, so an open sale list is refreshed once with the two together.
    callIf(getuiLayer(), &UILayer::refreshMySaleList, std::move(equipmentSales), std::move(resourceSales));
    deselectBuilding();
}

void showResourceSales(std::unique_ptr<OM_ResourceMarketForSellerHeader> sales) {
    callIf(getuiLayer(), &UILayer::refreshMySaleListResource, std::move(sales));
    deselectBuilding();
}

void showEquipmentSales(std::unique_ptr<OM_EquipmentMarketForSellerHeader> sales, int64_t equipmentId) {
    callIf(getuiLayer(), &UILayer::refreshMySaleListEquipment, std::move(sales), equipmentId);
    deselectBuilding();
}

void refreshMySaleListInventory() {
    callIf(getuiLayer(), &UILayer::refreshMySaleListInventory);
    deselectBuilding();
}

void resetRemainTradeCount() {
    callIf(getuiLayer(), &UILayer::resetRemainTradeCount);
}

void refreshCostInfoForNewMarket(int slot) {
    // The method belongs to the base layer, which holds the list of cost items and the
    // confirmation with the form.
    callIf(g_GameScene, &OrrimundLayer::refreshCostInfoForNewMarket, slot);
}

MenuHandler saleCostChooser() {
    // Binds to the scene as it is at this call, so a form should ask for its handler when it is
    // built and not keep one across scenes.
    return {g_GameScene, &OrrimundLayer::showCostItemListForNewMarket};
}

void showBuyMissingResource(std::string_view command, const SFSArray& body) {
    callIf(g_GameScene, &GameScene::showBuyMissingResource, command, body);
}

// --- What other screens ask of the market's ---

Node* makeEquipmentInfoNode(OM_Equipment* piece, float width) {
    return UI_MarketRegistEquipment::makeEquipmentInfoNode(piece, width);
}

bool isMarketTradeEquipment(const UI_FullPopup* popup) {
    // The trade page of resources gives false although both pages open as the same kind of popup,
    // and so does a null popup, since a dynamic_cast of null yields null.
    return dynamic_cast<const UI_FullPopupMarketTradeEquipment*>(popup) != nullptr;
}

// --- What the buildings' popups and the city's answers ask of the market ---

void sendRequestCityInfoMarket() {
    // Ends in askMarket without its argument, so the answer leads to the sale list.
    callIf(g_GameScene, &GameScene::sendRequestCityInfoMarket);
}

void showMarketTradeEquipment() {
    callIf(g_GameScene, &GameScene::showMarketTradeEquipment);
}

void showMarketTradeResources() {
    callIf(g_GameScene, &GameScene::showMarketTradeResources);
}
