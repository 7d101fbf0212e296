/*
 * Tracks the city's resources, storage capacity and timed buffs. Stored amounts come from the
 * resource list, while the two supply resources are worked out from capacity and use. Storage
 * follows one of two schemes, chosen by Setting::PerResourceStorage: one shared limit, or a limit
 * for each resource that is cached in a global array. A new buff list also renews the end of the
 * city's protection.
 */
#include "model/OM_City.h"

#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/GuideFlags.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_ResourceOfCity.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>

// The cache is indexed by resource and not by city. Before another city is asked, or after
// warehouses change, it needs resetWarehouseCapacityInfo or a call with recompute.
std::array<int, kStoredResourceCount> g_nNewWarehouseCapacity{};
int g_nHospitalLimitWounded = 0;

namespace {

const GlobalReset reset(g_nNewWarehouseCapacity, g_nHospitalLimitWounded);

bool isGoldVault(IdOf<BuildingType> type) {
    using enum BuildingType;
    return type.isOneOf(GoldVault1, GoldVault2);
}

// Gold vaults are left out because the shared limit does not apply to gold.
bool addsToSharedStorage(IdOf<BuildingType> type) {
    using enum BuildingType;
    return type.isOneOf(Warehouse, StorageDeco1, StorageDeco2, StorageDeco3, StorageDeco4);
}

} // namespace

void OM_City::setResourceArrayOfCity(Rows rows, IdOf<ResourceRowForm> form, bool questCheck, bool refill) {
    // Any form without rows drops the resources, and only the own city's form can trigger the
    // quest check.
    if (!rows) {
        resources.reset();
    } else if (form.is(ResourceRowForm::OwnCity)) {
        ensure(resources).setData(rows, refill);
        if (questCheck && g_Country)
            g_Country->checkQuestRecord(MissionType::ResourceAmount);
    } else {
        ensure(resources).setData(id, rows, form);
    }
}

void OM_City::addResourceQty(IdOf<Resource> type, int delta) {
    if (resources)
        resources->addResourceQty(type, delta);
}

int OM_City::getResourceQty(IdOf<Resource> type) const {
    // Supplies are what is still free: a capacity of 500 with 620 in use gives 0, not -120.
    if (type.is(Resource::HumanSupply))
        return std::max(0, getSoldierCapacity() - getSoldierSupplyCount());
    if (type.is(Resource::MonsterSupply))
        return std::max(0, getMonsterCapacity() - getMonsterSupplyCount());
    return resources ? resources->getResourceQty(type) : 0;
}

bool OM_City::isWarehouseBuildingType(IdOf<BuildingType> type) {
    return type.is(BuildingType::Warehouse) || isGoldVault(type);
}

void OM_City::resetWarehouseCapacityInfo() {
    g_nNewWarehouseCapacity = {};
    g_nHospitalLimitWounded = 0;
}

int OM_City::getWarehouseCapacity() const {
    return setting(Setting::BaseWarehouseCapacity) + (buildings ? buildings->sumOfAbilities(addsToSharedStorage) : 0);
}

int OM_City::getNewWarehouseCapacity(IdOf<Resource> resource) const {
    const StorageGroup group = OM_BaseTable::getResourceGroupForStorage(resource);
    int capacity = 0;
    bool hasWarehouse = false;
    if (buildings) {
        for (const OM_BuildingOfCity& building : *buildings) {
            // A warehouse at level 0 does not count, so the city keeps its basic storage until one
            // reaches level 1.
            if (building.type == BuildingType::Warehouse && building.level > 0) {
                capacity += baseTable().getStorageInfo(cityType, group, building.level);
                hasWarehouse = true;
            }
        }
        if (resource.is(Resource::Gold))
            capacity += buildings->sumOfAbilities(isGoldVault);
    }
    // Basic storage applies only without a working warehouse. Two warehouses of 1000 and 1500 give
    // 2500; with none, vaults of 300 and a base of 500 give 800 for gold.
    return hasWarehouse ? capacity : capacity + baseTable().getStorageInfo(cityType, group, 0);
}

int OM_City::getNewLimitWarehouse_ForOverview(IdOf<Resource> resource) const {
    return storageLimits[static_cast<std::size_t>(OM_BaseTable::getResourceGroupForStorage(resource))];
}

bool OM_City::isWarehouseFull(IdOf<Resource> resource, bool recompute) const {
    // The value is used as an array index below, so ids outside the stored resources must leave
    // here.
    if (resource < 0 || resource >= kStoredResourceCount)
        return false;
    // In the shared scheme gold never counts as full.
    if (!isOn(Setting::PerResourceStorage))
        return !resource.is(Resource::Gold) && getResourceQty(resource) >= getWarehouseCapacity();

    int& capacity = g_nNewWarehouseCapacity[resource];
    // A cached value of 0 or less counts as not yet computed.
    if (recompute || capacity <= 0)
        capacity = getNewWarehouseCapacity(resource);
    return getResourceQty(resource) >= capacity;
}

void OM_City::setBuffArrayOfCity(Rows rows, bool clear) {
    // The old buffs go first, so clearing without rows leaves the city with no list at all.
    if (clear)
        buffs.reset();
    if (rows)
        ensure(buffs).setData(rows, clear);

    const OM_BuffOfCity* protection = getBuffOfCity(BuffType::Protection);
    // Runs on every call, even without rows. If protection is missing or has run out, its end is
    // set to the present server time.
    protectionEnd = protection && protection->getRemainTime() > 0 ? protection->time.end : serverNow();

    // Whoever already speeds up dungeon battles needs no guide to it.
    if (buffs && buffs->getRemainTime(BuffType::DungeonSpeedUp) > 0 && getFirstGuideConfig(kDungeonSpeedUpGuide) == 0)
        setFirstGuideConfig(kDungeonSpeedUpGuide, 1);
}

OM_BuffOfCity* OM_City::getBuffOfCity(IdOf<BuffType> type) const {
    return buffs ? buffs->getBuffOfCity(type) : nullptr;
}
