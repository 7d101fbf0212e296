/*
 * Fills the trade screen with offers of equipment. refresh takes over a page of offers and calls
 * showPage, while offerCount and makeRow give access to that page by index. The buy buttons are
 * updated by walking the rows already in the list.
 */
#include "screens/market/UI_FullPopupMarketTradeEquipment.h"

#include "core/Assert.h"
#include "model/market/OM_EquipmentMarket.h"
#include "screens/market/UI_EquipmentUnitForTrade.h"
#include "widgets/layout/Layout.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

UI_FullPopupMarketTradeEquipment* UI_FullPopupMarketTradeEquipment::allocUI_FullPopupMarketTradeEquipment() {
    return makeInit(&UI_FullPopupMarketTradeEquipment::initUI_FullPopupMarketTradeEquipment);
}

bool UI_FullPopupMarketTradeEquipment::initUI_FullPopupMarketTradeEquipment() {
    return expect(initUI_FullPopupMarketTradeBase(EquipmentKind));
}

void UI_FullPopupMarketTradeEquipment::refresh(std::unique_ptr<OM_EquipmentMarketHeader> offers) {
    // The rows point into the list: they go before it does.
    showPage(false, 0, 0);
    offers_ = std::move(offers);
    // An empty page is stored as null, so offers() is null whenever there is nothing to show.
    if (offers_ && offers_->count() == 0)
        offers_.reset();
    showPage(offers_ != nullptr, offers_ ? offers_->pageNumber : 0, offers_ ? offers_->pageCount : 0);
}

int UI_FullPopupMarketTradeEquipment::offerCount() const {
    return offers_ ? offers_->count() : 0;
}

// Needs a non-null offers_. The list is walked from its start, and an index past its end gives an
// empty node.
Node* UI_FullPopupMarketTradeEquipment::makeRow(int index, bool bottom) {
    int at = 0;
    for (OM_EquipmentMarketForBuyer& offer : *offers_)
        if (at++ == index)
            return UI_EquipmentUnitForTrade::allocUI_EquipmentUnitForTrade(bottom, &offer);
    return makeNode();
}

void UI_FullPopupMarketTradeEquipment::refreshBuyButtonStatus(int mode) {
    refreshBuyButtons(mode);
}

void UI_FullPopupMarketTradeEquipment::refreshBuyButtons(int mode) {
    if (!offerList())
        return;
    // The cast skips children that are not offer rows, such as makeRow's empty node.
    for (Node* child : offerList()->children())
        if (auto* row = dynamic_cast<UI_EquipmentUnitForTrade*>(child))
            row->refreshBuyButtonStatus(mode);
}
