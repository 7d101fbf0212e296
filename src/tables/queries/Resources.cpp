// Production, storage, jewel prices and the bands in which other kingdoms' holdings are shown.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/country/OM_NotEnoughCost.h"
#include "tables/BaseTable.h"
#include "tables/CostColumns.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"

#include <algorithm>
#include <limits>

namespace {

// Works out production rates, storage capacity, jewel prices and the labels that stand for a
// quantity. Prices and labels rest on bands: a quantity selects the row whose range holds it, and
// the row's value applies to the whole range. Resource types are first folded into storage groups
// and then into price kinds before a price is looked up. getNeedJewelForNotEnoughCost ties these
// together by pricing each entry of the global shortage list.
constexpr float kSecondsPerHour = 3600.0f;

int saturated(double value) {
    // The clamp has to come before the cast, because converting an out-of-range double to int is
    // undefined. A value of 3e9 comes out as 2147483647; fractions are cut off.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int jewelPrice(const BaseTable& prices, int subject, int quantity) {
    const Row price = prices.first([&](Row row) {
        return row.getInt(JewelPriceCol::Subject) == subject && inBand(row, JewelPriceCol::Low, quantity);
    });
    // The price is for the band as a whole and is not multiplied by the quantity: if 10 and 900
    // share a band priced 5, both cost 5.
    return price.getInt(JewelPriceCol::Jewels);
}

OM_BaseTable::Text bandLabel(const BaseTable& bands, int quantity) {
    return bands.text(bands.band(quantity), BandCol::Value);
}

int bandStart(const BaseTable& bands, int quantity) {
    // With no matching band the quantity itself is returned, so it counts as its own start.
    return intOr(bands.band(quantity), BandCol::Low, quantity);
}

} // namespace

int BaseResourceType::getSpecialFlagWithResourceType(const BaseTable& table, IdOf<Resource> type) {
    // The key is a single byte, so a type of -1 is looked up as 255.
    return table.find(static_cast<std::uint8_t>(type)).getInt(ResourceTypeCol::SpecialFlag);
}

int OM_BaseTable::getSpecialFlag(IdOf<Resource> type) const {
    return BaseResourceType::getSpecialFlagWithResourceType(at(Table::BaseResourceType), type);
}

int OM_BaseTable::getProductionMax(Building type, int level) const {
    return at(Table::BaseResourceProductionTime).find(type, level).getInt(ProductionTimeCol::Max);
}

int OM_BaseTable::getProductionTimePerUnit(Building type, int level) const {
    const Row row = at(Table::BaseResourceProductionTime).find(type, level);
    // Held in 64 bits so that dividing the lowest int by -1 cannot overflow.
    const std::int64_t amount = row.getInt(ProductionTimeCol::Amount);
    // Whole seconds per unit, rounded towards zero: 3600 seconds for 1000 units gives 3, not 3.6.
    // A zero amount gives 0 instead of a division by zero.
    return amount != 0 ? static_cast<int>(row.getInt(ProductionTimeCol::Seconds) / amount) : 0;
}

double OM_BaseTable::getProductionRatePerSec(Building type, int level) const {
    const Row row = at(Table::BaseResourceProductionTime).find(type, level);
    const double seconds = row.getInt(ProductionTimeCol::Seconds);
    // Keeps the fraction that the per-unit time loses: 1000 units in 3600 seconds is about 0.278 a
    // second.
    return seconds != 0 ? row.getInt(ProductionTimeCol::Amount) / seconds : 0.0;
}

int OM_BaseTable::getProductionRatePerHour(Building type, int level) const {
    const Row row = at(Table::BaseResourceProductionTime).find(type, level);
    const auto amount = static_cast<float>(row.getInt(ProductionTimeCol::Amount));
    const auto seconds = static_cast<float>(row.getInt(ProductionTimeCol::Seconds));
    // Scales to an hour before dividing, so 500 units in 1800 seconds gives 1000. A fast row may
    // exceed int, hence the saturation.
    return seconds != 0 ? saturated(amount * kSecondsPerHour / seconds) : 0;
}

Row BaseSpecialResourceProductionCost::getProductionCost(const BaseTable& table, IdOf<Resource> resource) {
    // A city is fetched only once g_Country is known to be set, so finding an academy below also
    // proves that g_Country can be dereferenced.
    const OM_City* city = g_Country ? currentCity() : nullptr;
    const OM_BuildingOfCity* academy = city ? city->getBuilding(BuildingType::Academy) : nullptr;
    if (!academy)
        return {};
    // The cost depends on the country's specialty and the academy level in the current city, so it
    // can change when the player switches city.
    return table.find(g_Country->specialty, resource, academy->level);
}

Row OM_BaseTable::getSpecialResourceProductionCost(IdOf<Resource> type) const {
    return BaseSpecialResourceProductionCost::getProductionCost(at(Table::BaseSpecialResourceProductionCost), type);
}

int OM_BaseTable::getStorageInfo(City cityType, IdOf<StorageGroup> group, int level) const {
    const Row storage = at(Table::BaseStorage).first([&](Row row) {
        return row.getInt(StorageCol::CityType) == cityType && row.getInt(StorageCol::Group) == group &&
               row.getInt(StorageCol::Level) == level;
    });
    return storage.getInt(StorageCol::Capacity);
}

int OM_BaseTable::getResource2Jewel(IdOf<Resource> type, int amount) const {
    // The table's subject is the price kind, not the resource, so all resources of one kind share
    // prices.
    return jewelPrice(at(Table::BaseResource2Jewel), static_cast<int>(getResourceGroupForJewel(type)), amount);
}

int OM_BaseTable::getItem2Jewel(Item item, int count) const {
    return jewelPrice(at(Table::BaseItem2Jewel), item, count);
}

int OM_BaseTable::getBaseSpeedUpCost(int seconds) const {
    return at(Table::BaseSpeedUpCost).band(seconds).getInt(BandCol::Value);
}

StorageGroup OM_BaseTable::getResourceGroupForStorage(IdOf<Resource> type) {
    switch (type.named()) {
    case Resource::Gold: return StorageGroup::Gold;
    case Resource::Stone: return StorageGroup::Stone;
    case Resource::Steel:
    case Resource::Essence:
    case Resource::Crystal: return StorageGroup::Special;
    // Any type without a case of its own, unknown numbers included, counts as common.
    default: return StorageGroup::Common;
    }
}

JewelPriceKind OM_BaseTable::getResourceGroupForJewel(IdOf<Resource> type) {
    const StorageGroup group = getResourceGroupForStorage(type);
    // Stone has its own storage group yet is priced as common; Steel goes through Special and is
    // priced as precious.
    const bool precious = group == StorageGroup::Gold || group == StorageGroup::Special;
    return precious ? JewelPriceKind::Precious : JewelPriceKind::Common;
}

int getNeedJewelForNotEnoughCost() {
    if (!g_pNotEnoughCostHeader)
        return 0;
    // Summed as a double so that a total beyond int is capped at the end instead of overflowing on
    // the way.
    double jewels = 0;
    for (const OM_NotEnoughCost& cost : *g_pNotEnoughCostHeader) {
        // -1 marks an unused field. The resource wins if both are set, and an entry with neither
        // adds nothing. Entries are priced one by one, so two shortages of the same item each pay
        // for their own band.
        if (cost.resourceType != -1)
            jewels += baseTable().getResource2Jewel(cost.resourceType, cost.missingAmount);
        else if (cost.itemId != -1)
            jewels += baseTable().getItem2Jewel(cost.itemId, cost.missingAmount);
    }
    return saturated(jewels);
}

OM_BaseTable::Text OM_BaseTable::getQtyNotationResource(int quantity) const {
    return bandLabel(at(Table::BaseQtyNotationResource), quantity);
}

OM_BaseTable::Text OM_BaseTable::getQtyNotationItem(int quantity) const {
    return bandLabel(at(Table::BaseQtyNotationItem), quantity);
}

OM_BaseTable::Text OM_BaseTable::getQtyNotationWM(int quantity) const {
    return bandLabel(at(Table::BaseQtyNotationWM), quantity);
}

int OM_BaseTable::getQtyNotationResourceFrom(int quantity) const {
    return bandStart(at(Table::BaseQtyNotationResource), quantity);
}

int OM_BaseTable::getQtyNotationItemFrom(int quantity) const {
    return bandStart(at(Table::BaseQtyNotationItem), quantity);
}

int OM_BaseTable::getQtyNotationWMFrom(int quantity) const {
    return bandStart(at(Table::BaseQtyNotationWM), quantity);
}

// A class is the number of its band.
Row OM_BaseTable::getBaseQtyNotationWMWithWarMedalClass(int warMedalClass) const {
    return at(Table::BaseQtyNotationWM).find(warMedalClass);
}

int OM_BaseTable::getBaseWarMedalClassFromQtyNotationWM(int medals) const {
    const BaseTable& bands = at(Table::BaseQtyNotationWM);
    // The reverse of the lookup by class: medals give a band, and the band's number is the class.
    return bands.numberOf(bands.band(medals));
}

OM_BaseTable::Range OM_BaseTable::getMinMaxWarMedalClassOfQtyNotationWM() const {
    const auto count = static_cast<int>(at(Table::BaseQtyNotationWM).scan().size());
    // Classes count from 0, so five bands give 0 to 4. An empty table gives -1 for both ends.
    return {.low = count > 0 ? 0 : -1, .high = count - 1};
}
