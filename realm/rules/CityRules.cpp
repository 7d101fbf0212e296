#include "realm/rules/CityRules.h"

#include "realm/rules/Settings.h"

#include <algorithm>
#include <limits>

namespace realm {

namespace {

constexpr int kMonsterKind = 2;
constexpr std::array kHumanHomes{4, 5, 6, 81, 82, 91, 103};
constexpr std::array kMonsterHomes{27, 83, 84, 92, 104};
constexpr std::array kGoldVaults{300, 301};
constexpr std::array kBedDecorations{85, 86, 93};
constexpr std::array kSharedStorage{10, 79, 80, 90, 102}; // the warehouse and its decorations
constexpr int kSharedStorageBaseSetting = 13;
constexpr int kHospitalBeds = 1; // the hospital's ability that counts its beds

int totalAbility(const Tables& tables, const City& city, std::span<const int> types) {
    int total = 0;
    for (const Building& building : city.buildings)
        if (std::ranges::count(types, building.type))
            total += abilityOf(tables, building);
    return total;
}

} // namespace

bool trainsSoldiers(int type) {
    return type == building::Barrack || type == building::Hospital || type == building::MonsterTower;
}

StorageGroup storageGroupOf(int type) {
    switch (type) {
    case resource::Gold: return StorageGroup::Gold;
    case resource::Stone: return StorageGroup::Stone;
    case resource::Steel:
    case resource::Essence:
    case resource::Crystal: return StorageGroup::Special;
    default: return StorageGroup::Common;
    }
}

int abilityOf(const Tables& tables, const Building& building, int index) {
    return tables["B_BuildingLevelAbility"].find(
        {{"type", building.type}, {"index", index}, {"level", building.level}})["value"];
}

int heroLimit(const Tables& tables, const City& city) {
    constexpr int kHeroLimitAbility = 1;
    const auto castle = std::ranges::find(city.buildings, building::Castle, &Building::type);
    const int own = castle != city.buildings.end() ? abilityOf(tables, *castle, kHeroLimitAbility) : 0;
    return own + city.extraHeroSlots;
}

int openManagerSlots(const Tables& tables, const City& city, int buildingType) {
    const int slots = tables["B_BuildingType"].find(buildingType)["managerSlots"];
    const content::Record inLand = tables["B_BuildingCityType"].find({{"type", buildingType}, {"cityType", city.type}});
    const int lockable = inLand && inLand["managerSlotCost"] >= 1 ? static_cast<int>(inLand["lockedManagerSlots"]) : 0;
    const auto bought = city.unlockedManagerSlots.find(buildingType);
    const int unlocked = bought != city.unlockedManagerSlots.end() ? bought->second : 0;
    return std::max(slots - std::max(lockable - unlocked, 0), 0);
}

int buildersOf(const Tables& tables, const City& city) {
    const Building* castle = findBy(city.buildings, &Building::type, building::Castle);
    if (!castle)
        return 1;
    const auto supervisors = std::ranges::count(city.heroes, castle->id, &Hero::managedBuilding);
    const int slots = tables["B_BuildingType"].find(building::Castle)["managerSlots"];
    return 1 + std::min(static_cast<int>(supervisors), std::max(slots, 0));
}

bool holdsItsSupervisors(const City& city, const Building& building, Time now) {
    if (building.type == building::Castle)
        return std::ranges::any_of(city.buildings, &Building::busy);
    return trainsSoldiers(building.type) && std::ranges::any_of(city.factorySlots, [&](const FactorySlot& slot) {
               return slot.building == building.id && slot.hasJob() && slot.jobEnd > now;
           });
}

bool castleLetsGo(const Tables& tables, const City& city) {
    constexpr int kCastleLevelSetting = 194;
    constexpr int kFirstCity = 0;
    const int level = tables.setting(kCastleLevelSetting);
    if (level <= 1 || city.type != kFirstCity)
        return true;
    const auto castle = std::ranges::find(city.buildings, building::Castle, &Building::type);
    return castle != city.buildings.end() && castle->level >= level;
}

int storageOf(const Tables& tables, const City& city, StorageGroup group) {
    const auto capacityAt = [&](int level) {
        return tables["B_Storage"].find(
            {{"cityType", city.type}, {"group", static_cast<int>(group)}, {"level", level}})["capacity"];
    };
    int capacity = 0;
    for (const Building& building : city.buildings)
        if (building.type == building::Warehouse && building.level > 0)
            capacity += capacityAt(building.level);
    const int vaults = group == StorageGroup::Gold ? totalAbility(tables, city, kGoldVaults) : 0;
    return vaults + (capacity > 0 ? capacity : capacityAt(0));
}

bool storesPerResource(const Tables& tables) {
    return tables.setting(setting::PerResourceStorage) > 0;
}

int sharedStorageOf(const Tables& tables, const City& city) {
    return tables.setting(kSharedStorageBaseSetting) + totalAbility(tables, city, kSharedStorage);
}

int storageFor(const Tables& tables, const City& city, int resource) {
    if (storesPerResource(tables))
        return storageOf(tables, city, storageGroupOf(resource));
    return resource == resource::Gold ? std::numeric_limits<int>::max() : sharedStorageOf(tables, city);
}

int warehouseCapacityOf(const Tables& tables, const City& city) {
    return storesPerResource(tables) ? storageOf(tables, city, StorageGroup::Stone) : sharedStorageOf(tables, city);
}

Supply supplyCapacity(const Tables& tables, const City& city) {
    return {totalAbility(tables, city, kHumanHomes), totalAbility(tables, city, kMonsterHomes)};
}

bool isMonster(const Tables& tables, int soldierType) {
    return tables["B_SoldierType"].find(soldierType)["kind"] == kMonsterKind;
}

Supply supplyUsed(const Tables& tables, const City& city) {
    Supply used;
    const auto use = [&](int type, int count) {
        const std::int64_t supply = std::int64_t{count} * tables["B_SoldierType"].find(type)["supply"];
        (isMonster(tables, type) ? used.monsters : used.humans) += supply;
    };
    for (auto [type, count] : city.soldiers)
        use(type, count);
    for (const Hero& hero : city.heroes)
        for (const TroopLine& line : hero.troops)
            use(line.soldierType, line.count);
    for (const FactorySlot& slot : city.factorySlots)
        if (slot.hasJob())
            use(slot.soldierType, slot.count);
    return used;
}

Produce produceOf(const Tables& tables, const Building& producer, Time now) {
    const content::Record rate =
        tables["B_ResourceProductionTime"].find({{"type", producer.type}, {"level", producer.level}});
    if (rate["amount"] <= 0 || rate["seconds"] <= 0)
        return {};
    Produce produce{.perSecond = static_cast<double>(rate["amount"]) / rate["seconds"],
                    .until = producer.busy ? producer.jobStart : now};
    produce.stock = std::clamp<double>(static_cast<double>(produce.until - producer.producingSince) * produce.perSecond,
                                       0, rate["max"]);
    return produce;
}

int itemSlotsOf(const Tables& tables, const Kingdom& kingdom, int stone) {
    const auto kept = kingdom.itemSlots.find(stone);
    return kept != kingdom.itemSlots.end() ? kept->second : tables["B_ItemSlot"].find(stone)["startSlots"];
}

int hospitalBeds(const Tables& tables, const City& city) {
    int beds = totalAbility(tables, city, kBedDecorations);
    for (const Building& building : city.buildings)
        if (building.type == building::Hospital)
            beds += abilityOf(tables, building, kHospitalBeds);
    return beds;
}

const Building* towerOf(const City& city) {
    for (const Building& building : city.buildings)
        if ((building.type == building::TowerOfDoom || building.type == building::TowerOfLight) && building.level >= 1)
            return &building;
    return nullptr;
}

} // namespace realm
