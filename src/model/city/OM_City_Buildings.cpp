/*
 * Gives access to the city's building list and answers questions that depend on it, such as castle
 * level, free builders, building constraints and manager slots. Most methods pass the call on to
 * the list and fall back to 0, null, -1 or an empty string while there is none. The builder limit
 * is a stored number: setBuilderLimit has to run again after the castle or its supervisors change,
 * because getRemainBuilderCount only reads it.
 */
#include "model/OM_City.h"

#include "model/city/OM_BuildingManagerUnlock.h"
#include "model/city/OM_BuildingOfCity.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>

// Without rows the present list survives unless clear is set, so an update that carries no
// buildings does no harm.
void OM_City::setBuildingArrayOfCity(Rows rows, OM_Country* country, bool clear) {
    if (rows)
        ensure(buildings).setData(rows, country, clear);
    else if (clear)
        buildings.reset();
}

void OM_City::addBuildingOfCity(Row row) {
    if (buildings)
        buildings->addBuildingOfCity(row);
}

void OM_City::deleteBuildingOfCity(OM_BuildingOfCity* building) {
    if (buildings)
        buildings->deleteBuildingOfCity(building);
}

void OM_City::setupBuildingsForDisplay(OM_Country* country) {
    if (buildings)
        buildings->setupBuildingsForDisplay(country);
}

OM_BuildingOfCity* OM_City::getBuilding(IdOf<BuildingType> type, IdOf<BuildingPick> pick, int level) const {
    return buildings ? buildings->getBuilding(type, pick, level) : nullptr;
}

OM_BuildingOfCity* OM_City::getBuildingOfCity(int buildingId) const {
    return buildings ? buildings->getBuildingByID(buildingId) : nullptr;
}

int OM_City::getBuildingCount() const {
    return buildings ? buildings->countableCount() : 0;
}

int OM_City::getBuildingCountWithBuildingType(IdOf<BuildingType> type) const {
    return buildings ? buildings->getBuildingCountWithBuildingType(type) : 0;
}

int OM_City::getCastleLevel() const {
    const OM_BuildingOfCity* castle = getBuilding(BuildingType::Castle);
    // The level reads as 0 until the base table is loaded, even if the castle is already there.
    return castle && g_BaseTable ? castle->level : 0;
}

std::int64_t OM_City::getHelperID(int buildingId) const {
    const OM_BuildingOfCity* building = getBuildingOfCity(buildingId);
    return building ? building->helperId : -1;
}

std::string OM_City::getHelperName(int buildingId) const {
    const OM_BuildingOfCity* building = getBuildingOfCity(buildingId);
    return building ? building->helperName : std::string();
}

void OM_City::monitoringBuildingOfCity(bool refreshProduction) {
    if (buildings)
        buildings->monitoring(refreshProduction);
}

void OM_City::animateBuildingOfCity() {
    if (buildings)
        buildings->animating(this);
}

void OM_City::checkBuildingInMonsterArea(int boundary) {
    if (buildings)
        buildings->checkBuildingInMonsterArea(boundary);
}

// Each of the castle's supervisors leads one more team of builders.
void OM_City::setBuilderLimit() {
    // One team exists even without a castle. Two supervised slots out of four give a limit of 3.
    builderLimit = 1;
    if (const OM_BuildingOfCity* castle = getBuilding(BuildingType::Castle))
        for (int slot = 0; slot < castle->managerSlots; ++slot)
            builderLimit += getManagedHero(castle->id, slot) ? 1 : 0;
}

int OM_City::getRemainBuilderCount() const {
    const int busy = buildings ? buildings->countIf([](const OM_BuildingOfCity& each) { return each.busy; }) : 0;
    // More buildings can be busy than the limit allows, for instance after a supervisor leaves, so
    // the difference is kept from going below 0.
    return std::max(0, builderLimit - busy);
}

bool OM_City::checkAreaSize(IdOf<BuildingType> groundType) const {
    // The area that a ground type needs is stored as an ability of its level 1.
    return areaSize >= baseTable().getBuildingLevelAbility(groundType, 1, Ability::GroundAreaSize);
}

bool OM_City::isConstraintBuildingExist(IdOf<BuildingType> type, int level) const {
    // Ground is judged by the size of the city's area instead of by a building in the list, so
    // level plays no part.
    if (baseTable().isGroundBuilding(type))
        return checkAreaSize(type);
    return getBuilding(type, BuildingPick::AtLeastLevel, level) != nullptr;
}

bool OM_City::isConstraintBuildingExistForCheckMission(IdOf<BuildingType> type, int level, int* maxLevel) const {
    // maxLevel is written only for non-ground types and only when a building list exists.
    // Otherwise the caller's value stays, so it should be initialised before the call.
    if (maxLevel && buildings && !baseTable().isGroundBuilding(type)) {
        const OM_BuildingOfCity* highest = getBuilding(type, BuildingPick::HighestLevel);
        *maxLevel = highest ? highest->level : 0;
    }
    return isConstraintBuildingExist(type, level);
}

void OM_City::setUnlockedManagerSlotCountOne(Row row) {
    ensure(managerUnlocks).setDataOne(row);
}

// Unlike the building list, the unlocks are dropped whenever rows are absent.
void OM_City::setUnlockedManagerSlotCountAll(Rows rows) {
    if (rows)
        ensure(managerUnlocks).setData(rows, true);
    else
        managerUnlocks.reset();
}

int OM_City::getUnlockedManagerSlotCount(IdOf<BuildingType> type) const {
    return managerUnlocks ? managerUnlocks->getUnlockedManagerSlotCount(type) : 0;
}

bool OM_City::isExistLockedCastleSlot() const {
    const OM_BuildingOfCity* castle = getBuilding(BuildingType::Castle);
    if (!castle)
        return false;
    // The setting chooses between two ways of counting: locked slots of the castle against the
    // unlocks recorded for it, or the city's own unlockedCastleSlots against all manager slots.
    if (isOn(Setting::ManagerSlotsByCastleLevel))
        return castle->lockedManagerSlots > getUnlockedManagerSlotCount(BuildingType::Castle);
    return unlockedCastleSlots < castle->managerSlots;
}
