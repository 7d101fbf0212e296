/*
 * Turns the shortage state of cost widgets into notes of what is lacking. It reads the flag that
 * each widget last stored and not the stock, so the widgets have to be checked for the same count
 * beforehand. Unit value and count are handed on separately, not as a product.
 */
#include "widgets/costs/CostShortages.h"

#include "model/country/OM_NotEnoughCost.h"
#include "tables/OM_BaseTable.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"

int noteCostShortages(const CostWidget* gold, const UI_ProductionCostItem* item,
                      std::span<const Weak<UI_ProductionCostResource>> resources, int count,
                      const std::function<bool(Resource)>& mayBuy) {
    bool missing = false;
    if (gold && gold->isNotEnoughResource()) {
        addNotEnoughResourceCost(Resource::Gold, gold->getUnitValue(), count);
        missing = true;
    }
    if (item && item->isNotEnoughResource()) {
        addNotEnoughItemCost(item->getItemID(), item->getUnitValue(), count);
        missing = true;
    }
    for (const auto& widget : resources) {
        const Resource type = widget ? widget->getResourceType() : Resource::None;
        // An empty mayBuy refuses nothing. One that is set is asked last, so it only hears of
        // resources that are already known to be short.
        if (widget && widget->isNotEnoughResource() && type != Resource::Jewel && (!mayBuy || mayBuy(type))) {
            addNotEnoughResourceCost(type, widget->getUnitValue(), count);
            missing = true;
        }
    }
    return missing ? kResourcesMissing : 0;
}

bool jewelsBuyShortages() {
    // The table pointer is tested first, so that before the tables exist the answer is simply
    // false.
    return g_BaseTable && baseTable().getResource2Jewel(Resource::Gold, 1) > 0;
}
