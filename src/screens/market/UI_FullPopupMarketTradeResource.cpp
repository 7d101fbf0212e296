/*
 * Fills the trade screen with offers of resources. refresh takes over a page of offers, turns an
 * empty one into null and hands the page numbers to showPage; offerCount and makeRow then read
 * from the stored page.
 */
#include "screens/market/UI_FullPopupMarketTradeResource.h"

#include "core/Assert.h"
#include "model/market/OM_ResourceMarket.h"
#include "screens/market/UI_ResourceUnitForTrade.h"
#include "widgets/layout/Layout.h"

#include <vector>

UI_FullPopupMarketTradeResource* UI_FullPopupMarketTradeResource::allocUI_FullPopupMarketTradeResource() {
    return makeInit(&UI_FullPopupMarketTradeResource::initUI_FullPopupMarketTradeResource);
}

bool UI_FullPopupMarketTradeResource::initUI_FullPopupMarketTradeResource() {
    return expect(initUI_FullPopupMarketTradeBase(ResourceKind));
}

void UI_FullPopupMarketTradeResource::refresh(std::unique_ptr<OM_ResourceMarketHeader> offers) {
    offers_ = std::move(offers);
    if (offers_ && offers_->count() == 0)
        offers_.reset();
    showPage(offers_ != nullptr, offers_ ? offers_->pageNumber : 0, offers_ ? offers_->pageCount : 0);
}

int UI_FullPopupMarketTradeResource::offerCount() const {
    return offers_ ? offers_->count() : 0;
}

// Called with offers_ set. The scan counts up to the wanted index, and one beyond the last offer
// gives an empty node instead of a row.
Node* UI_FullPopupMarketTradeResource::makeRow(int index, bool bottom) {
    int at = 0;
    for (OM_ResourceMarketForBuyer& offer : *offers_)
        if (at++ == index)
            return UI_ResourceUnitForTrade::allocUI_ResourceUnitForTrade(bottom, &offer);
    return makeNode();
}
