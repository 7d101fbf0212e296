// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/market/UI_MarketRegistEquipment.h"
#include "screens/market/UI_NewMarketSelectItem.h"

void UI_MarketRegistEquipment::refreshCostInfo(int) {
    notBuiltYet();
}

UI_NewMarketSelectItem* UI_NewMarketSelectItem::allocUI_NewMarketSelectItem() {
    notBuiltYet();
    return {};
}
