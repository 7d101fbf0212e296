// The market's two trade popups and the sale list: opening them, and handing them the lists that answers bring.
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "scene/CallIf.h"
#include "screens/hud/UILayer.h"
#include "screens/market/UI_FullPopupMarketMySaleList.h"
#include "screens/market/UI_FullPopupMarketTradeEquipment.h"
#include "screens/market/UI_FullPopupMarketTradeResource.h"

// Opens a trade popup only when no full popup is up. Otherwise the open one stays, and the call
// does no more than refresh the status of an equipment popup when that page was asked for.
void UILayer::showFullPopupMarketTrade(MarketPage page) {
    if (fullPopup_) {
        if (page == MarketPage::Equipment)
            callIf(dynamic_cast<UI_FullPopupMarketTradeEquipment*>(fullPopup_.get()),
                   &UI_FullPopupMarketTradeBase::refreshNewMarketStatusNode, -1);
        return;
    }
    // The return type is spelled out because the two branches return different classes, which a
    // lambda could not deduce.
    showFullPopup(FullPopupKind::MarketTrade, [page]() -> UI_FullPopup* {
        if (page == MarketPage::Resources)
            return UI_FullPopupMarketTradeResource::allocUI_FullPopupMarketTradeResource();
        return UI_FullPopupMarketTradeEquipment::allocUI_FullPopupMarketTradeEquipment();
    });
}

// Both trade popups share one kind; a list reaches only the popup of its own sort. One that no popup takes is dropped,
// and with no popup open the trade popup of its sort opens.
void UILayer::refreshFullpopupMarketTradeResource(std::unique_ptr<OM_ResourceMarketHeader> offers) {
    if (auto* popup = dynamic_cast<UI_FullPopupMarketTradeResource*>(fullPopup_.get()))
        return popup->refresh(std::move(offers));
    // The new popup is opened without this list, so the list is freed first.
    offers.reset();
    showFullPopupMarketTrade(MarketPage::Resources);
}

void UILayer::refreshFullpopupMarketTradeEquipment(std::unique_ptr<OM_EquipmentMarketHeader> offers) {
    if (auto* popup = dynamic_cast<UI_FullPopupMarketTradeEquipment*>(fullPopup_.get()))
        return popup->refresh(std::move(offers));
    offers.reset();
    // The open popup, if there is one, is not the equipment one here, so the status refresh inside
    // cannot apply: the popup opens or nothing changes.
    showFullPopupMarketTrade(MarketPage::Equipment);
}

void UILayer::requestMarketTrade() {
    // The cast is to the shared base, so either sort of trade popup asks for its first page again.
    callIf(dynamic_cast<UI_FullPopupMarketTradeBase*>(fullPopup_.get()), &UI_FullPopupMarketTradeBase::requestPage, 1);
}

void UILayer::resetRemainTradeCount() {
    callIf(dynamic_cast<UI_FullPopupMarketTradeBase*>(fullPopup_.get()),
           &UI_FullPopupMarketTradeBase::resetRemainTradeCount);
}

void UILayer::showFullPopupMarketMySaleList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
                                            std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales) {
    // A sale list already open keeps what it shows, and the lists passed in are freed on return.
    // The refresh methods below test for this themselves and come here only when it is not open.
    if (dynamic_cast<UI_FullPopupMarketMySaleList*>(fullPopup_.get()))
        return;
    // The lists are captured by reference and moved out inside, so the lambda has to run before
    // this method returns, and no more than once.
    showFullPopup(FullPopupKind::MarketMySaleList, [&] {
        return UI_FullPopupMarketMySaleList::allocUI_FullPopupMarketMySaleList(std::move(equipmentSales),
                                                                               std::move(resourceSales));
    });
}

void UILayer::refreshMySaleList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
                                std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales) {
    auto* popup = dynamic_cast<UI_FullPopupMarketMySaleList*>(fullPopup_.get());
    // Any other popup counts as no sale list. Unlike the trade popup, which gives way to whatever
    // is open, the sale list then goes on to showFullPopup.
    if (!popup)
        return showFullPopupMarketMySaleList(std::move(equipmentSales), std::move(resourceSales));
    popup->refreshList(std::move(equipmentSales), std::move(resourceSales));
}

void UILayer::refreshMySaleListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> sales) {
    auto* popup = dynamic_cast<UI_FullPopupMarketMySaleList*>(fullPopup_.get());
    // Only one kind of sale is known here, so the list opens with null for the other; the popup
    // has to accept that.
    if (!popup)
        return showFullPopupMarketMySaleList(nullptr, std::move(sales));
    popup->refreshListResource(std::move(sales));
}

void UILayer::refreshMySaleListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> sales,
                                         int64_t equipmentId) {
    auto* popup = dynamic_cast<UI_FullPopupMarketMySaleList*>(fullPopup_.get());
    // The id reaches only a list that is already open; a newly opened one gets the sales alone.
    if (!popup)
        return showFullPopupMarketMySaleList(std::move(sales), nullptr);
    popup->refreshListEquipment(std::move(sales), equipmentId);
}

void UILayer::refreshMySaleListInventory() {
    // Brings no list with it, so it does not open the popup either.
    callIf(dynamic_cast<UI_FullPopupMarketMySaleList*>(fullPopup_.get()),
           &UI_FullPopupMarketMySaleList::refreshInventory);
}
