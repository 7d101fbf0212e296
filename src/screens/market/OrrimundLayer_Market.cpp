// The base layer's part of the market's road: the list of cost items over the form of a piece put up for sale.
#include "scene/CallIf.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/SceneLayout.h"
#include "screens/market/UI_MarketRegistEquipment.h"
#include "screens/market/UI_NewMarketSelectItem.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

void OrrimundLayer::showCostItemListForNewMarket() {
    marketCostList_.show(this, atOrigin(UI_NewMarketSelectItem::allocUI_NewMarketSelectItem()), SceneZ::kPopup);
}

void OrrimundLayer::refreshCostInfoForNewMarket(int slot) {
    hideCostItemListForNewMarket();
    if (confirmation_)
        callIf(confirmation_->getContentNode(), &UI_MarketRegistEquipment::refreshCostInfo, slot);
}

void OrrimundLayer::hideCostItemListForNewMarket() {
    marketCostList_.hide();
}
