/*
 * Fills a city from the several row layouts the server uses and keeps the small rules that hang on
 * its values. setData chooses a reader by the row's form, and each reader sets just the fields its
 * layout carries, so what an earlier form brought in stays in place. Because of this, one city can
 * be built up from several answers. Afterwards the name is tidied in one place for every form. The
 * remaining methods update single groups of fields or answer questions about time.
 */
#include "model/OM_City.h"

#include "core/GameTime.h"
#include "core/Strings.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_BuildingManagerUnlock.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "model/city/OM_Trap.h"
#include "model/country/OM_CountryHeader.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/lands/OM_CityInfoDungeon.h"
#include "model/lands/Regeneration.h"
#include "model/reports/OM_BattleInfo.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"

namespace {

// The overview is replaced as a whole, not merged. StoneLimit is used twice, as the warehouse
// capacity here and as the stone entry of storageLimits below.
void readOverview(OM_City& city, Row row) {
    using Col = OM_City::OverviewCol;
    city.overview = {.heroLimit = row.getCount(Col::HeroLimit),
                     .heroCount = row.getCount(Col::HeroCount),
                     .soldierCapacity = row.getCount(Col::SoldierCapacity),
                     .soldierSupply = row.getCount(Col::SoldierSupply),
                     .monsterCapacity = row.getCount(Col::MonsterCapacity),
                     .monsterSupply = row.getCount(Col::MonsterSupply),
                     .warehouseCapacity = row.getCount(Col::StoneLimit),
                     .equipmentCount = row.getCount(Col::EquipmentCount)};
    city.threat = row.getBounded(Col::Threat);
    city.storageLimits = {row.getCount(Col::GoldLimit), row.getCount(Col::StoneLimit), row.getCount(Col::CommonLimit),
                          row.getCount(Col::SpecialLimit)};
}

// The columns up to Points are read for each form that comes here; what follows depends on the
// form. An overview hands over to its own reader and returns, since it takes the threat from a
// column of its own.
void readOwnCity(OM_City& city, Row row, CityRowForm form) {
    using Col = OM_City::Col;
    city.id = row.getLong(Col::Id);
    city.name = row.getUtfString(Col::Name);
    city.areaSize = row.getCount(Col::AreaSize);
    city.cityType = row.get<CityType>(Col::CityType);
    city.serverValue = row.getInt(Col::ServerValue);
    city.protectionEnd = convert2TimeSec(row.getUtfString(Col::ProtectionEnd));
    city.heroRefresh.emplace(row.getUtfString(Col::HeroRefreshBase), row.getUtfString(Col::HeroRefreshNext));
    city.equipmentCapacity = row.getCount(Col::EquipmentCapacity);
    city.extraHeroSlots = row.getInt(Col::ExtraHeroSlots);
    city.points = row.getInt(Col::Points);

    if (form == CityRowForm::Overview) {
        readOverview(city, row);
        return;
    }
    city.threat = row.getBounded(Col::Threat);
    // A brief row adds the castle slots, and a general row the castle slots and the scouts. For
    // other forms these fields keep their earlier values.
    if (form == CityRowForm::Brief || form == CityRowForm::General)
        city.unlockedCastleSlots = row.getInt(Col::UnlockedCastleSlots);
    if (form == CityRowForm::General) {
        city.scoutCapacity = row.getInt(Col::ScoutCapacity);
        city.scoutsInTower = row.getInt(Col::ScoutsInTower);
    }
}

// Uses a column set of its own, so a foreign row must not be passed to readOwnCity. A listed city
// brings scouts and tower level, a target the server value instead.
void readForeignCity(OM_City& city, Row row, CityRowForm form) {
    using Col = OM_City::ForeignCol;
    city.id = row.getLong(Col::Id);
    city.name = row.getUtfString(Col::Name);
    city.cityType = row.get<CityType>(Col::CityType);
    city.protectionEnd = convert2TimeSec(row.getUtfString(Col::ProtectionEnd));
    city.points = row.getInt(Col::Points);
    if (form == CityRowForm::Listed) {
        city.scoutsInTower = row.getInt(Col::ScoutsInTower);
        city.defenseTowerLevel = row.getUnsignedByte(Col::DefenseTowerLevel);
    } else {
        city.serverValue = row.getInt(Col::ServerValue);
    }
}

void readMonsters(NewLandState& land, Row row) {
    using Col = OM_City::NewLandCol;
    land.monsterStage = row.getInt(Col::MonsterStage);
    for (int line = 0; line < NewLandState::kLineCount; ++line)
        land.monsterCounts[line] = row.getInt(columnAfter(Col::MonsterCounts, line));
    land.regenStartText = row.getUtfString(Col::RegenStart);
    land.regenPeriod = setting(Setting::MonsterRegenPeriod);
    const std::int64_t start = convert2TimeSec(land.regenStartText);
    // The window runs for one period from the server's start time: a start of 1000 and a period of
    // 600 end at 1600. The period is also kept by itself for getRegenCountOfNewLand.
    land.regenTime.emplace(start, start + land.regenPeriod);
}

void readNewLand(OM_City& city, Row row) {
    using Col = OM_City::NewLandCol;
    city.id = row.getLong(Col::Id);
    city.cityType = row.get<CityType>(Col::CityType);
    city.name = row.getUtfString(Col::Name);
    city.land.cleared = row.getBool(Col::Cleared);
    city.threat = row.getBounded(Col::Threat);
    city.land.score = row.getInt(Col::Score);
    city.areaSize = row.getCount(Col::AreaSize);
    // The monster columns are optional. If the row ends before them or regeneration is switched
    // off, the land keeps the monster data it had.
    if (row.reaches(Col::MonsterStage) && isOn(Setting::MonsterRegen))
        readMonsters(city.land, row);
}

} // namespace

OM_City::OM_City() = default;

OM_City::OM_City(Row row, IdOf<CityRowForm> form) {
    setData(row, form);
}

OM_City::~OM_City() = default;

// An empty row changes nothing, not even the name. Forms without a case of their own are read as
// the player's own city.
void OM_City::setData(Row row, IdOf<CityRowForm> form) {
    if (!row)
        return;
    switch (form.named()) {
    case CityRowForm::Target:
    case CityRowForm::Listed: readForeignCity(*this, row, form.named()); break;
    case CityRowForm::NewLand: readNewLand(*this, row); break;
    default: readOwnCity(*this, row, form.named()); break;
    }

    // Has to follow the readers, because the fallback depends on cityType. A name of nothing but
    // blanks is trimmed to empty and replaced by the type's name.
    name = trimmed(name);
    if (name.empty())
        name = baseTable().getCityTypeText(cityType, TextCol::Name);
}

// Copies the identity alone; resources, buildings and all other fields of this city stay as they
// are.
void OM_City::setDataWithCity(const OM_City& other) {
    id = other.id;
    name = other.name;
    cityType = other.cityType;
}

// Drops the texts, the time windows and the attached lists, but keeps plain values such as id,
// cityType, overview and storageLimits. The city can therefore still be found by its id
// afterwards.
void OM_City::clean() {
    name.clear();
    heroRefresh.reset();
    land.regenStartText.clear();
    land.regenTime.reset();
    buffs.reset();
    resources.reset();
    buildings.reset();
    soldiers.reset();
    soldierFactories.reset();
    heroes.reset();
    equipment.reset();
    recruits.reset();
    battleInfo.reset();
    kingdoms.reset();
    heroTrainings.reset();
    installedTraps.reset();
    managerUnlocks.reset();
    dungeons.reset();
}

// The stone limit comes from the caller and the other three from the row. The order gold, stone,
// common, special must match the one in readOverview.
void OM_City::setNewWarehouseLimit(Row row, int stoneLimit) {
    if (row)
        storageLimits = {row.getCount(StorageLimitCol::Gold), stoneLimit, row.getCount(StorageLimitCol::Common),
                         row.getCount(StorageLimitCol::Special)};
}

void OM_City::setMagicFlyInfo(Row row) {
    magicDefenseLevel = row.getCount(MagicFlyCol::Level);
    // An empty row is not skipped here as it is in setNewWarehouseLimit: it sets the flyer type to
    // None.
    magicFlyerType = row ? SoldierType{row.getUnsignedByte(MagicFlyCol::FlyerType)} : SoldierType::None;
    magicFlyerCount = row.getCount(MagicFlyCol::FlyerCount);
}

// Acts only on a defense tower that stands at level 1. It starts with no scouts and the capacity
// of that level; at level 2 or above the scouts already there are left untouched.
void OM_City::initCityAbility(IdOf<BuildingType> buildingType, int buildingId) {
    const OM_BuildingOfCity* tower = getBuildingOfCity(buildingId);
    if (!OM_BaseTable::isDefenseTower(buildingType) || !tower || tower->level != 1)
        return;
    scoutsInTower = 0;
    scoutCapacity = baseTable().getBaseDefTowerValue(1, DefTowerCol::ScoutCapacity);
}

bool OM_City::isProtectionEnd() const {
    // Protection counts as over one second early: at 999 an end of 1000 has passed, while 1001 has
    // not.
    return protectionEnd <= serverNow() + 1;
}

int OM_City::getRegenCountOfNewLand() const {
    return regenerationsDue(land.regenTime, land.regenPeriod);
}
