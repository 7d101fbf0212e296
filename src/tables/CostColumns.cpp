/*
 * Translates between cost columns of table rows and the resources paid in them. Each table lays
 * its resources out in catalogue order from a first column up to crystal, so simple arithmetic
 * maps one to the other. Columns outside that run, such as jewels, are tested first.
 */
#include "tables/CostColumns.h"

#include "tables/columns/BuildingColumns.h"
#include "tables/columns/SoldierColumns.h"

#include <optional>

namespace {

// The resource of a column within a run that begins with `first` at `firstColumn` and ends with crystal.
std::optional<Resource> resourceInRun(int column, int firstColumn, Resource first) {
    // With iron (2) first, crystal (7) lies five columns further on. The column three past the
    // first gives 2 + 3 = 5, steel. Renumbering the Resource catalogue would break this.
    const int lastColumn = firstColumn + static_cast<int>(Resource::Crystal) - static_cast<int>(first);
    if (column < firstColumn || column > lastColumn)
        return std::nullopt;
    return static_cast<Resource>(static_cast<int>(first) + column - firstColumn);
}

} // namespace

Resource BaseBuildingLevel::getResourceTypeFromCostIndex(int column) {
    if (column == BuildingLevelCol::Jewels)
        return Resource::Jewel;
    return resourceInRun(column, BuildingLevelCol::Iron, Resource::Iron).value_or(Resource::Gold);
}

int BaseBuildingLevel::getCostResourceIndex(IdOf<Resource> type) {
    if (type.is(Resource::Jewel))
        return BuildingLevelCol::Jewels;
    // Food, the supplies and None share the gold column as fallback, so the result does not prove
    // that the type has a column.
    if (type.named() < Resource::Iron || type.named() > Resource::Crystal)
        return BuildingLevelCol::Gold;
    return BuildingLevelCol::Iron + type - static_cast<int>(Resource::Iron);
}

Resource BaseSoldierType::getResourceTypeFromCostIndex(int column) {
    if (column == SoldierCol::HealFood)
        return Resource::Food;
    if (column == SoldierCol::Jewels)
        return Resource::Jewel;
    return resourceInRun(column, SoldierCol::Gold, Resource::Gold).value_or(Resource::Gold);
}

Resource BaseSpecialResourceProductionCost::getResourceTypeFromCostIndex(int column) {
    if (column == SpecialResourceCostCol::Jewels)
        return Resource::Jewel;
    // An unmatched column reads as iron here, where the other tables give gold.
    return resourceInRun(column, SpecialResourceCostCol::Gold, Resource::Gold).value_or(Resource::Iron);
}

Resource BaseResearchLevel::getResourceTypeFromCostIndex(int column) {
    if (column == ResearchLevelCol::Jewels)
        return Resource::Jewel;
    return resourceInRun(column, ResearchLevelCol::Iron, Resource::Iron).value_or(Resource::Gold);
}
