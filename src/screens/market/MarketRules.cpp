/*
 * Works out the market's rules from the global tables, the market settings and the current city,
 * and keeps nothing between calls. Where a check finds its source absent, the answer is false or
 * 0.
 */
#include "screens/market/MarketRules.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"

#include <limits>

namespace {

constexpr int kFirstMarketResource = 1;
constexpr int kLastMarketResource = 7;

} // namespace

bool isNewMarketForm() {
    return g_BaseTable && setting(Setting::NewMarket) > 0;
}

bool isMarketOpenNow() {
    // Without the market settings the market counts as closed.
    return g_pResourceMarketSettingHeader && g_pResourceMarketSettingHeader->getRemainTimeClose() > 0;
}

std::vector<int> marketResourceTypes() {
    std::vector<int> types;
    for (int type = kFirstMarketResource; type <= kLastMarketResource; ++type)
        if (baseTable().getSpecialFlag(type) == 0)
            types.push_back(type);
    return types;
}

int unitPriceOf(int total, int quantity) {
    // Whole division drops the rest: 100 for 3 pieces gives 33. A quantity of 0 gives 0 instead of
    // dividing by it.
    return quantity > 0 ? total / quantity : 0;
}

std::int64_t marketCommission(std::int64_t price) {
    const OM_City* city = currentCity();
    const OM_BuildingOfCity* market = city ? city->getBuilding(BuildingType::Market) : nullptr;
    if (!market)
        return 0;
    // Widened before multiplying, as 5 percent of 500000000 passes through 2500000000, too much
    // for an int. The division comes last and rounds down: 5 percent of 1999 is 99.
    return std::int64_t{baseTable().getBuildingLevelAbility(BuildingType::Market, market->level, 0)} * price / 100;
}

bool fitsAnInt(std::int64_t value) {
    // 0 and 2147483647 pass; -1 and 2147483648 do not.
    return value >= 0 && value <= std::numeric_limits<int>::max();
}

std::int64_t storageFor(const OM_City& city, int resourceType) {
    return isOn(Setting::PerResourceStorage) ? city.getNewWarehouseCapacity(resourceType) : city.getWarehouseCapacity();
}
