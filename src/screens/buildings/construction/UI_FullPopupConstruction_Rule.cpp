// Whether the city may raise a building of a type: its place, the counts, the costs.
#include "screens/buildings/construction/UI_FullPopupConstruction.h"

#include "model/OM_City.h"
#include "model/city/OM_BuildingOfCity.h"
#include "screens/shared/costs/BuildingCosts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"

namespace {

// For a ground building only the area counts, and no number is compared. For others the limit
// decides: with a limit of 3, two standing give Allowed and three give TypeLimitReached.
int checkPlaceAndCount(int type, const OM_City& city) {
    if (baseTable().isGroundBuilding(type))
        return city.checkAreaSize(type) ? ConstructCode::AlreadyBuilt : ConstructCode::Allowed;

    const int limit = baseTable().getConstructLimitCount(type, &city);
    if (limit == kNoConstructLimit || city.getBuildingCountWithBuildingType(type) < limit)
        return ConstructCode::Allowed;
    // With a limit of 1, a standing building that is no decoration gives AlreadyBuilt. The
    // difference matters to the list, which shows TypeLimitReached on each page but AlreadyBuilt
    // only among the expansions.
    const bool oneOfAKind = limit == 1 && !baseTable().isDecoBuilding(type);
    return oneOfAKind ? ConstructCode::AlreadyBuilt : ConstructCode::TypeLimitReached;
}

int checkCityTotal(IdOf<BuildingType> type, const OM_City& city, OM_BuildingOfCity* castle) {
    if (!baseTable().isCountableBuilding(type))
        return ConstructCode::Allowed;
    // Without a castle the limit is looked up for level 0. This comes before the towers, so a full
    // city gives CityFull even when the other tower stands.
    if (city.getBuildingCount() >= baseTable().getBuildingLimitCount(castle, castle ? castle->level : 0))
        return ConstructCode::CityFull;
    const bool rivalStands = (type.is(BuildingType::TowerOfLight) && city.getBuilding(BuildingType::TowerOfDoom)) ||
                             (type.is(BuildingType::TowerOfDoom) && city.getBuilding(BuildingType::TowerOfLight));
    return rivalStands ? ConstructCode::OtherTowerStands : ConstructCode::Allowed;
}

// What is sold for jewels is not asked for its gold.
int checkCosts(int type) {
    const Row record = baseTable().getConstructionRecord(type);
    // A record with 50 jewels and 1000 gold is checked for the jewels, materials and items, not
    // for the gold.
    const CostKind price = record.getInt(BuildingLevelCol::Jewels) > 0 ? CostKind::Jewels : CostKind::Gold;
    return checkShortages(costsOf(record, {price, CostKind::Material, CostKind::Item}), ConstructCode::Allowed);
}

} // namespace

int UI_FullPopupConstruction::checkBuildConstructCondition(int type, const OM_City& city, OM_BuildingOfCity* castle,
                                                           ConstructCheck check) {
    // Each check answers only its own question, so Allowed from one says nothing about the other
    // two.
    switch (check) {
    case ConstructCheck::PlaceAndCount: return checkPlaceAndCount(type, city);
    case ConstructCheck::CityTotal: return checkCityTotal(type, city, castle);
    case ConstructCheck::Costs: return checkCosts(type);
    }
    return ConstructCode::Allowed;
}
