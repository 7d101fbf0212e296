/*
 * Shows a price in gold and judges it by the gold of the current city. The first verdict comes
 * from the quantity the gold pays for, later ones from the base class comparing a new amount with
 * stock().
 */
#include "widgets/costs/UI_ProductionCostGold.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "widgets/UI_Common.h"

UI_ProductionCostGold* UI_ProductionCostGold::allocUI_ProductionCostGold(int cost, std::string_view boxFrameName,
                                                                         float boxScale, float numberScale) {
    return makeInit(&UI_ProductionCostGold::initUI_ProductionCostGold, cost, boxFrameName, boxScale, numberScale);
}

void UI_ProductionCostGold::initUI_ProductionCostGold(int cost, std::string_view boxFrameName, float boxScale,
                                                      float numberScale) {
    initCost(cost, boxFrameName, boxScale, numberScale);
    // Comes after initCost, since it colours the label that initCost creates.
    setMaxProductionQty(UI_Common::getMaxProductionQty(cost, Resource::Gold));
}

std::optional<std::int64_t> UI_ProductionCostGold::stock() const {
    // With no current city the cost cannot be judged, and the last verdict stands.
    if (const OM_City* city = currentCity())
        return city->getResourceQty(Resource::Gold);
    return std::nullopt;
}
