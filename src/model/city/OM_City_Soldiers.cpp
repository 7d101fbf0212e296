/*
 * Covers the city's soldiers: those standing, in training or healing, deployed with heroes or
 * placed in towers, and the supply they use. The soldier, hero and factory lists each keep their
 * own supply total, and supplyInUse adds them up for comparison with the capacity from buildings.
 * For arranging troops, the caller works on a separate pool of standing counts, which the
 * ForSetTroop methods read and change without touching the city's soldiers. After the building
 * list changes, resetSoldierFactory has to reconnect the factory slots.
 */
#include "model/OM_City.h"

#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "model/city/OM_Trap.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/SoldierColumns.h"

#include <algorithm>

namespace {

// The sum relies on totals stored in the lists, so a list whose content changed must be recounted
// before this is right.
Supply supplyInUse(const OM_City& city) {
    Supply total;
    if (city.soldiers)
        total += city.soldiers->supply;
    if (city.heroes)
        total += city.heroes->supply;
    if (city.soldierFactories)
        total += city.soldierFactories->supply;
    return total;
}

bool addsBeds(IdOf<BuildingType> type) {
    using enum BuildingType;
    return type.isOneOf(WoundedDeco1, WoundedDeco2, WoundedDeco3);
}

// Every enabled soldier type of the kingdom, with `assignedCount` of `assignedType` already in place.
std::vector<SoldierChoice> soldierChoices(std::span<const StandingSoldiers> pool, SoldierType assignedType,
                                          int assignedCount) {
    std::vector<SoldierChoice> choices;
    for (Row row : baseTable().getBaseSoldierList()) {
        // Disabled types are left out here, so neither of the selection lists can offer them.
        if (row.getUnsignedByte(SoldierCol::Enabled) == 0)
            continue;
        const SoldierType type{row.getUnsignedByte(SoldierCol::Type)};
        // The standing count comes from the caller's pool and is 0 for a type the pool lacks; such
        // types still appear in the list.
        choices.push_back({.type = type,
                           .standing = OM_City::getStandingSoldierCount_ForSetTroop(type, pool),
                           .assigned = type == assignedType ? assignedCount : 0,
                           .lineMask = row.getUnsignedByte(SoldierCol::LineMask),
                           .soldierClass = row.get<SoldierClass>(SoldierCol::Class)});
    }
    return choices;
}

} // namespace

SoldierChoice soldierChoiceOf(Row row) {
    // The enumerators serve as column positions in the row, so their order is part of the data
    // format and must not be changed on its own.
    enum class ChoiceCol { Type, Standing, Assigned, LineMask, Class };
    // An empty row gives a choice with default values.
    if (!row)
        return {};
    return {.type = row.get<SoldierType>(ChoiceCol::Type),
            .standing = row.getInt(ChoiceCol::Standing),
            .assigned = row.getInt(ChoiceCol::Assigned),
            .lineMask = row.getInt(ChoiceCol::LineMask),
            .soldierClass = row.get<SoldierClass>(ChoiceCol::Class)};
}

void OM_City::setSoldierArrayOfCity(Rows rows, IdOf<SoldierRowForm> form, bool refill) {
    if (rows) {
        // Storing comes before the quest check so that the check can see the new counts.
        ensure(soldiers).setData(rows, form, refill);
        if (g_Country)
            g_Country->checkQuestRecord(MissionType::SoldierCount);
    } else if (form.is(SoldierRowForm::OwnCity)) {
        soldiers.reset();
    }
}

int OM_City::getStandingSoldierCount(IdOf<SoldierType> type) const {
    return soldiers ? soldiers->getStandingSoldierCount(type) : 0;
}

int OM_City::getTrainingCount(IdOf<SoldierType> type) const {
    return soldierFactories ? soldierFactories->getTrainingCount(type) : 0;
}

int OM_City::getHealingCount(IdOf<SoldierType> type) const {
    return soldierFactories ? soldierFactories->getHealingCount(type) : 0;
}

int OM_City::getDeployedCount(IdOf<SoldierType> type, IdOf<SoldierClass> soldierClass) const {
    const int withHeroes = heroes ? heroes->getDeployedCount(type) : 0;
    // For magic flyers the placed type is answered from magicFlyerCount alone, without those who
    // march with heroes. Other types of that class report the hero count.
    if (OM_BaseTable::isMagicFlySoldierClass(soldierClass))
        return type.is(magicFlyerType) ? magicFlyerCount : withHeroes;
    // With 30 scouts among the heroes' troops and 12 in the tower the result is 42. A negative
    // tower count is taken as 0.
    return type.is(SoldierType::Scout) ? withHeroes + std::max(0, scoutsInTower) : withHeroes;
}

void OM_City::setSoldierFactoryArrayOfCity(Rows rows, bool clear) {
    if (rows)
        ensure(soldierFactories).setData(rows, this, clear);
    else if (clear)
        soldierFactories.reset();
}

OM_SoldierFactoryOfCity* OM_City::getSoldierFactoryOfCity(int buildingId, int slot) const {
    return soldierFactories ? soldierFactories->getSoldierFactoryOfCity(buildingId, slot) : nullptr;
}

void OM_City::deleteSoldierFactory(int buildingId) {
    if (soldierFactories)
        soldierFactories->deleteSoldierFactory(buildingId);
}

void OM_City::resetSoldierFactory() {
    if (!soldierFactories)
        return;
    for (OM_SoldierFactoryOfCity& slot : *soldierFactories) {
        // Each slot keeps a pointer into the building list, so it is looked up again by id; an old
        // pointer would not survive a rebuilt list.
        slot.building = getBuildingOfCity(slot.buildingId);
        if (!slot.building)
            slot.soldierType = SoldierType::None;
    }
    // Slots that lost their building no longer have a soldier type, so the supply is recounted
    // after the loop has finished.
    soldierFactories->resetSoldierSupplyCount();
}

void OM_City::monitoringSoldierFactoryOfCity(bool resetStatus) {
    if (soldierFactories)
        soldierFactories->monitoring(resetStatus);
}

int OM_City::getAvailableTrainingSlotCount(const OM_BuildingOfCity* building) const {
    return soldierFactories && building ? soldierFactories->getAvailableSlotCount(building->id) : 0;
}

// Returns -1 when there is no factory list or no building, since 0 could be taken for a slot
// index.
int OM_City::getAvailableTrainingSlotIndex(const OM_BuildingOfCity* building) const {
    return soldierFactories && building ? soldierFactories->getAvailableSlotIndex(building->id) : -1;
}

int OM_City::getOpenedTrainingSlotCount(const OM_BuildingOfCity* building) const {
    return soldierFactories && building ? soldierFactories->getOpenedSlotCount(building->id) : 0;
}

int OM_City::getSoldierCapacity() const {
    return buildings ? buildings->getSoldierCapacity() : 0;
}

int OM_City::getMonsterCapacity() const {
    return buildings ? buildings->getMonsterCapacity() : 0;
}

int OM_City::getSoldierSupplyCount() const {
    // Scouts in the tower are held outside the three lists, so they are added here and use human
    // supply like other soldiers.
    return supplyInUse(*this).human + std::max(0, scoutsInTower);
}

int OM_City::getMonsterSupplyCount() const {
    return supplyInUse(*this).monster;
}

// Each hospital is counted at the level passed in, not at its own. With 100 beds at that level,
// three hospitals and 50 from decorations, the limit is 350.
int OM_City::getHospitalLimitWounded(int hospitalLevel) const {
    if (!buildings)
        return 0;
    const int beds = baseTable().getBuildingLevelAbility(BuildingType::Hospital, hospitalLevel, Ability::WoundedLimit);
    return beds * getBuildingCountWithBuildingType(BuildingType::Hospital) + buildings->sumOfAbilities(addsBeds);
}

int OM_City::getMaxSCO() const {
    if (!g_BaseTable)
        return 1;
    // The limit is never below 1. A scoutCapacity of 0 with a table value of 5 for tower level 1
    // gives 5.
    return std::max({1, scoutCapacity, baseTable().getBaseDefTowerValue(1, DefTowerCol::ScoutCapacity)});
}

int OM_City::getMagicFlyCapa() const {
    // A magic defense level below 1 means there is no capacity, and the table is not asked.
    return magicDefenseLevel < 1 ? 0 : baseTable().getMagicFlyCapa(magicDefenseLevel);
}

std::optional<SFSArray> OM_City::getHealingList() const {
    // No soldiers at all gives an empty optional, while a city whose soldiers are all healthy gets
    // a list without entries. Callers can tell the two apart.
    if (!soldiers || soldiers->empty())
        return std::nullopt;
    SFSArray list;
    // The list carries the design rows of the wounded types, not the numbers of wounded. Types
    // without a design row are skipped.
    for (const OM_SoldierOfCity& soldier : *soldiers)
        if (Row design = baseTable().getSoldierTypeInfo(soldier.type); design && soldier.wounded > 0)
            list.addSFSArray(design.array());
    return list;
}

std::vector<SoldierChoice> OM_City::getSoldierListForMagicFly(std::span<const StandingSoldiers> pool) const {
    // The flyers already placed are entered as assigned to their type, so they show up beside the
    // standing ones.
    auto choices = soldierChoices(pool, magicFlyerType, magicFlyerCount);
    std::erase_if(choices, [](const SoldierChoice& choice) {
        return !OM_BaseTable::isMagicFlySoldierClass(choice.soldierClass);
    });
    return choices;
}

// A null troop means that nothing is assigned yet; every type then starts with 0 assigned.
std::vector<SoldierChoice> OM_City::getSoldierListForSetTroops(int line, std::span<const StandingSoldiers> pool,
                                                               const OM_HeroTroop* troop) {
    auto choices = soldierChoices(pool, troop ? troop->soldierType : SoldierType::None, troop ? troop->count : 0);
    // Keeps the types whose line mask permits the requested line, whether or not any of them are
    // standing.
    std::erase_if(choices, [line](const SoldierChoice& choice) {
        return !baseTable().isAvailableOnTheLine(line, choice.lineMask);
    });
    return choices;
}

// Searches from the back, so with two entries of 10 and 25 for the same type the answer is 25. A
// type missing from the pool counts as 0.
int OM_City::getStandingSoldierCount_ForSetTroop(IdOf<SoldierType> type, std::span<const StandingSoldiers> pool) {
    const auto last = std::find_if(pool.rbegin(), pool.rend(), [&](const auto& entry) { return type.is(entry.type); });
    return last != pool.rend() ? last->count : 0;
}

// Writes to every entry of the type, so duplicates end up equal. A type not in the pool is not
// added.
void OM_City::setStandingSoldierCount_ForSetTroop(IdOf<SoldierType> type, int count, std::span<StandingSoldiers> pool) {
    for (StandingSoldiers& entry : pool)
        if (type.is(entry.type))
            entry.count = count;
}

// A negative delta takes soldiers out, and the result is not kept above 0, so the caller has to
// check the amount first.
void OM_City::addStandingSoldierCount_ForSetTroop(IdOf<SoldierType> type, int delta, std::span<StandingSoldiers> pool) {
    for (StandingSoldiers& entry : pool)
        if (type.is(entry.type))
            entry.count += delta;
}

void OM_City::setInstalledTrap(Rows rows) {
    // The rows are passed on without a test, so the trap list exists after this call even if no
    // traps are installed.
    ensure(installedTraps).setData(rows);
}

int OM_City::getInstalledTrapCount() const {
    return installedTraps ? installedTraps->count() : 0;
}
