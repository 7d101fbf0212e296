/*
 * Keeps a city's buildings as a keyed list, together with a running count of the countable ones.
 * Rows enter through checkExistAndAddNode, which tells an addition from an update, so that the
 * count and the map objects follow. Filling the list by setData creates no map objects for new
 * buildings; setupBuildingsForDisplay does that for the whole list, and addBuildingOfCity for a
 * single row. The capacity sums, monitoring and animation are passes over the list.
 */
#include "model/city/OM_BuildingOfCity.h"

#include "model/ModelListener.h"
#include "model/OM_Country.h"
#include "tables/OM_BaseTable.h"

void OM_BuildingOfCityHeader::setData(Rows rows, OM_Country* country, bool clear) {
    // The count must go back to 0 with the list, or the rows added below would be counted on top
    // of the old ones. Without clear, the rows are merged into what is there.
    if (clear) {
        freeList();
        countable_ = 0;
    }
    for (Row row : rows)
        if (!baseTable().isGroundBuilding(row.getShort(OM_BuildingOfCity::Col::Type)))
            checkExistAndAddNode(row, country);
}

OM_BuildingOfCity* OM_BuildingOfCityHeader::checkExistAndAddNode(Row row, OM_Country* country) {
    const int countBefore = count();
    OM_BuildingOfCity* building = OM_LinkedList::checkExistAndAddNode(row);
    if (!building)
        return nullptr;
    // An unchanged length means the row updated a known building: 12 before and 12 after is an
    // update, 13 an addition. The map object is then reset here, and null keeps addBuildingOfCity
    // from adding a second one.
    if (count() == countBefore) {
        modelListener().resetBuildingDisplay(*building, country);
        return nullptr;
    }
    countable_ += baseTable().isCountableBuilding(building->type) ? 1 : 0;
    return building;
}

void OM_BuildingOfCityHeader::addBuildingOfCity(Row row) {
    if (OM_BuildingOfCity* added = checkExistAndAddNode(row, g_Country.get()))
        modelListener().addBuildingDisplay(*added, g_Country.get());
}

void OM_BuildingOfCityHeader::deleteBuildingOfCity(OM_BuildingOfCity* building) {
    // A building that is not in this list must not lower the count.
    if (indexOf(building) < 0)
        return;
    // The count and the map object are dealt with first, because both need the record that
    // deleteNode removes.
    countable_ -= baseTable().isCountableBuilding(building->type) ? 1 : 0;
    modelListener().deleteBuildingDisplay(*building);
    deleteNode(building);
}

void OM_BuildingOfCityHeader::setupBuildingsForDisplay(OM_Country* country) {
    for (OM_BuildingOfCity& building : *this)
        modelListener().addBuildingDisplay(building, country);
}

OM_BuildingOfCity* OM_BuildingOfCityHeader::getBuilding(IdOf<BuildingType> type, IdOf<BuildingPick> pick,
                                                        int level) const {
    using Building = const OM_BuildingOfCity&;
    const auto isOfType = [type](Building building) { return type.is(building.type); };
    switch (pick.named()) {
    case BuildingPick::First: return findIf(isOfType);
    // The smallest negated level is the highest level: 3, 7 and 5 become -3, -7 and -5, and 7 is
    // chosen.
    case BuildingPick::HighestLevel: return findSmallest(isOfType, [](Building building) { return -building.level; });
    case BuildingPick::ExactLevel:
        return findIf([&](Building building) { return isOfType(building) && building.level == level; });
    case BuildingPick::AtLeastLevel:
        // Takes the first match in the list, not the closest level: asked for 4 among 3, 8 and 5,
        // it gives the 8.
        return findIf([&](Building building) { return isOfType(building) && building.level >= level; });
    }
    return nullptr;
}

int OM_BuildingOfCityHeader::getBuildingCountWithBuildingType(IdOf<BuildingType> type) const {
    return countIf([type](const OM_BuildingOfCity& building) { return type.is(building.type); });
}

bool OM_BuildingOfCityHeader::isHumanSoldierCapacityUpBuilding(IdOf<BuildingType> type) {
    using enum BuildingType;
    return type.isOneOf(Village1, Village2, Village3, HumanSupplyDeco1, HumanSupplyDeco2, HumanSupplyDeco3,
                        HumanSupplyDeco4);
}

bool OM_BuildingOfCityHeader::isMonsterSoldierCapacityUpBuilding(IdOf<BuildingType> type) {
    using enum BuildingType;
    return type.isOneOf(MonsterVillage, MonsterSupplyDeco1, MonsterSupplyDeco2, MonsterSupplyDeco3, MonsterSupplyDeco4);
}

int OM_BuildingOfCityHeader::getSoldierCapacity() const {
    return sumOfAbilities(isHumanSoldierCapacityUpBuilding);
}

int OM_BuildingOfCityHeader::getMonsterCapacity() const {
    return sumOfAbilities(isMonsterSoldierCapacityUpBuilding);
}

// Each accepted building adds the ability of its own level, so two of the same type both count.
// Types that are not accepted add 0.
int OM_BuildingOfCityHeader::sumOfAbilities(bool (*accepts)(IdOf<BuildingType>)) const {
    return sumOf([accepts](const OM_BuildingOfCity& building) {
        return accepts(building.type)
                   ? baseTable().getBuildingLevelAbility(building.type, building.level, Ability::Main)
                   : 0;
    });
}

void OM_BuildingOfCityHeader::monitoring(bool refreshProduction) {
    for (OM_BuildingOfCity& building : *this)
        building.monitoring(refreshProduction);
}

bool OM_BuildingOfCityHeader::animating(const OM_City* city) {
    bool redraw = false;
    // |= evaluates its right side every time, so each building gets its tick even after one has
    // reported a change. The map is then refreshed once for all of them.
    for (OM_BuildingOfCity& building : *this)
        redraw |= building.animating(city);
    if (redraw)
        modelListener().refreshBuildings();
    return redraw;
}

void OM_BuildingOfCityHeader::checkBuildingInMonsterArea(int boundary) {
    for (OM_BuildingOfCity& building : *this)
        building.checkBuildingInMonsterArea(boundary);
}
