// Countries, cities and buildings.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "tables/BaseTable.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"

#include <algorithm>

namespace {

constexpr int kAbilitiesPerCityType = 10; // the castle's building limit has an ability of its own for each land
// The mask is one unsigned byte, so shifting it by 8 leaves nothing. A city type clamped to this
// value therefore matches no bit.
constexpr int kCityTypeMaskBits = 8;

BuildingKind kindOf(Row building) {
    return static_cast<BuildingKind>(building.getUnsignedByte(BuildingTypeCol::Kind));
}

// -1 stands for having no user. It goes into the grade lookup like any other grade, and a lookup
// that finds no row lets the ordinary limits apply.
int userGrade() {
    return g_User ? g_User->getUserGrade() : -1;
}

// Without a castle there is no id to look the supervisor up by, so the bonus is simply 0.
int supervisorBonus(const OM_City& city, const OM_BuildingOfCity* castle, HeroSkillType skill) {
    return castle ? city.getSupervisorSkillValue(castle->id, skill) : 0;
}

} // namespace

// The id is narrowed to a byte before the lookup, so values that differ by a multiple of 256 reach
// the same row.
Row OM_BaseTable::getBaseCountryTypeInfo(IdOf<CountryType> type) const {
    return at(Table::BaseCountryType).find(static_cast<std::uint8_t>(type));
}

Row OM_BaseTable::getBaseCityTypeInfo(City type) const {
    return at(Table::BaseCityType).find(type);
}

Row OM_BaseTable::getBuildingInfo(Building type) const {
    return at(Table::BaseBuildingType).find(type);
}

Row OM_BaseTable::getBaseBuildingCityType(Building type, City cityType) const {
    return at(Table::BaseBuildingCityType).find(type, cityType);
}

int OM_BaseTable::getIntBuildingPropertyWithBuildingType(Building type, Column column) const {
    return getBuildingInfo(type).getInt(column);
}

int OM_BaseTable::getShortBuildingPropertyWithBuildingType(Building type, Column column) const {
    return getBuildingInfo(type).getShort(column);
}

int OM_BaseTable::getByteBuildingPropertyWithBuildingType(Building type, Column column) const {
    return getBuildingInfo(type).getUnsignedByte(column);
}

// Levels start at 1. A building that is not built yet, at level 0 or below, has no abilities and
// skips the lookup.
int OM_BaseTable::getBuildingLevelAbility(Building type, int level, int index) const {
    if (level < 1)
        return 0;
    return at(Table::BaseBuildingLevelAbility).find(type, level, index).getInt(BuildingLevelAbilityCol::Value);
}

// A mask of 0 means no restriction. Otherwise bit n permits city type n: mask 5 is binary 101 and
// admits types 0 and 2 but not 1.
bool OM_BaseTable::checkBuildOnThisCity(Building type, City cityType) const {
    const int mask = getBuildingInfo(type).getUnsignedByte(BuildingTypeCol::CityTypeMask);
    // The clamp keeps the shift amount valid for every input. Type 8 and above shift all bits out
    // and are refused, while a negative type is treated as type 0.
    return mask == 0 || ((mask >> std::clamp<int>(cityType, 0, kCityTypeMaskBits)) & 1) != 0;
}

// Only ordinary and fixed buildings count. Without the building table the answer is false,
// whatever kind an empty row would read as.
bool OM_BaseTable::isCountableBuilding(Building type) const {
    const BuildingKind kind = kindOf(getBuildingInfo(type));
    return holds(Table::BaseBuildingType) && (kind == BuildingKind::Ordinary || kind == BuildingKind::Fixed);
}

bool OM_BaseTable::isDecoBuilding(Building type) const {
    return kindOf(getBuildingInfo(type)) == BuildingKind::Decoration;
}

bool OM_BaseTable::isGroundBuilding(Building type) const {
    return kindOf(getBuildingInfo(type)) == BuildingKind::Ground;
}

bool OM_BaseTable::isPathTypeBuilding(Building type) const {
    return kindOf(getBuildingInfo(type)) == BuildingKind::Path;
}

bool OM_BaseTable::isDefenseTower(Building type) {
    return type.is(BuildingType::TowerOfDoom) || type.is(BuildingType::TowerOfLight);
}

// Paths share the page of decorations, and a kind not listed here lands on the structures page, so
// a new kind shows up there until it gets a case of its own.
ConstructionPage OM_BaseTable::getBuildingCategoryUI(IdOf<BuildingKind> kind) {
    switch (kind.named()) {
    case BuildingKind::Decoration:
    case BuildingKind::Path: return ConstructionPage::Decorations;
    case BuildingKind::Ground: return ConstructionPage::Expansion;
    default: return ConstructionPage::Structures;
    }
}

// Returns -1 when the table sets no limit for this grade and building. That differs from 0, which
// is a real limit that forbids the building, so callers test for >= 0.
int OM_BaseTable::getMaxNumBuildingFromUserGradeBuilding(int userGrade, Building type) const {
    return intOr(at(Table::BaseUserGradeBuilding).find(userGrade, type), UserGradeBuildingCol::Limit, -1);
}

// Sources are tried from the most specific: the user's grade, then the building's own limit if
// there are no rows by land, then the row of the city's land. A grade limit of 0 ends the search
// and returns 0, even if the land would allow 3. The city is needed only for the last source, and
// without one the answer there is 0.
int OM_BaseTable::getConstructLimitCount(Building type, const OM_City* city) const {
    if (const int limit = getMaxNumBuildingFromUserGradeBuilding(userGrade(), type); limit >= 0)
        return limit;
    if (!hasRows(Table::BaseBuildingCityType))
        return getBuildingInfo(type).getUnsignedByte(BuildingTypeCol::ConstructLimit);
    if (!city)
        return 0;
    return getBaseBuildingCityType(type, city->cityType).getUnsignedByte(BuildingCityTypeCol::ConstructLimit);
}

bool OM_BaseTable::isEnableNewBuildingLevelCost() const {
    // A server that prices levels by land always prices the home castle's second level.
    if (!usesLevelCostTable_)
        usesLevelCostTable_ = static_cast<bool>(
            at(Table::BaseBuildingLevelCost).find(Building(BuildingType::Castle), 2, City(CityType::Home)));
    return *usesLevelCostTable_;
}

// Gives the row for reaching a level, or an empty row if there is none. When prices go by land,
// having no current city yields an empty row and the older table is not consulted.
Row OM_BaseTable::getUpgradeRecord(Building type, int level) const {
    if (isEnableNewBuildingLevelCost()) {
        const OM_City* city = currentCity();
        return city ? at(Table::BaseBuildingLevelCost).find(type, level, City(city->cityType)) : Row();
    }
    const Row row = at(Table::BaseBuildingLevel).find(type, level);
    // A negative duration marks a level that cannot be built, so its row is treated as if it did
    // not exist.
    return row.getInt(BuildingLevelCol::Seconds) >= 0 ? row : Row();
}

Row OM_BaseTable::getConstructionRecord(Building type) const {
    // Constructing a building is the same as upgrading it to level 1.
    return getUpgradeRecord(type, 1);
}

// Works in two passes: first it picks the buildings of the page and sorts them by the menu's
// order, then it swaps each for its construction record. The sort has to come first, because the
// order column belongs to the building rows and not to the records.
RowList OM_BaseTable::getConstructionList(IdOf<ConstructionPage> page) const {
    if (!holds(Table::BaseBuildingType))
        return {};
    const OM_City* city = currentCity();
    const bool byLand = city && hasRows(Table::BaseBuildingCityType);

    // Rows of the table that decides the menu's order; both begin with the building type.
    std::vector<Row> listed;
    for (Row building : at(Table::BaseBuildingType).scan()) {
        if (!page.is(getBuildingCategoryUI(kindOf(building))))
            continue;
        const int type = building.getShort(BuildingTypeCol::Type);
        if (!byLand) {
            // With no rows by land, the Listed flag alone decides, and no limit is looked at here.
            if (isExposure(type))
                listed.push_back(building);
            continue;
        }
        const Row inLand = getBaseBuildingCityType(type, city->cityType);
        const int gradeLimit = getMaxNumBuildingFromUserGradeBuilding(userGrade(), type);
        // The grade limit replaces the land's limit and is not combined with it. With a grade
        // limit of -1 and a land limit of 2 the building can be shown; with a grade limit of 0 it
        // is hidden.
        const int limit = gradeLimit >= 0 ? gradeLimit : inLand.getInt(BuildingCityTypeCol::ConstructLimit);
        if (limit > 0 && inLand.getInt(BuildingCityTypeCol::Listed) > 0)
            listed.push_back(inLand);
    }

    const Column order = byLand ? Column(BuildingCityTypeCol::Order) : Column(BuildingTypeCol::Order);
    std::vector<Row> records;
    for (Row row : RowList(std::move(listed)).sortedBy(order))
        if (const Row record = getConstructionRecord(row.getShort(BuildingTypeCol::Type)))
            records.push_back(record);
    return RowList(std::move(records));
}

RowList OM_BaseTable::getBuildingConstructConstraints(Building type, int level) const {
    const BaseTable& constraints = at(Table::BaseBuildingConstructConstraint);
    const OM_City* city = currentCity();
    // Only a wide table tells lands apart. For a narrow one, or without a current city, the home
    // land is used as the key.
    const City land = constraints.isWide() && city ? city->cityType : CityType::Home;
    return constraints.group({type, level, land});
}

// One unmet requirement is enough for true. A level without requirements gives false even for a
// null city, while a null city fails the first requirement there is. The requirements are chosen
// by the current city's land, but the buildings are looked for in the city passed in.
bool OM_BaseTable::isNotEnoughTechTree(OM_City* city, Building type, int level) const {
    return std::ranges::any_of(getBuildingConstructConstraints(type, level), [&](Row row) {
        return !city || !city->isConstraintBuildingExist(row.getShort(ConstructConstraintCol::RequiredType),
                                                         row.getUnsignedByte(ConstructConstraintCol::RequiredLevel));
    });
}

// The land's row has the last word when it exists, also when it hides the building. The building's
// own flag counts only if there is no city or no such row.
bool OM_BaseTable::isExposure(Building type) const {
    if (const OM_City* city = currentCity())
        if (const Row inLand = getBaseBuildingCityType(type, city->cityType))
            return inLand.getUnsignedByte(BuildingCityTypeCol::Listed) != 0;
    return getBuildingInfo(type).getUnsignedByte(BuildingTypeCol::Listed) != 0;
}

// A null castle costs only the supervisor's bonus, since the base limit depends on the level and
// the land.
int OM_BaseTable::getBuildingLimitCount(OM_BuildingOfCity* castle, int level) const {
    const OM_City* city = currentCity();
    const int land = city ? static_cast<int>(city->cityType) : 0;
    // Each land has its own ability, ten apart: land 0 reads index 0 and land 2 reads index 20. A
    // result below 1 means the land has no entry, and the shared castle limit is used.
    int limit = getBuildingLevelAbility(BuildingType::Castle, level, kAbilitiesPerCityType * land);
    if (limit < 1)
        limit = getBuildingLevelAbility(BuildingType::Castle, level, Ability::CastleBuildingLimit);
    return city ? limit + supervisorBonus(*city, castle, HeroSkillType::BuildingLimit) : limit;
}

// With a castle given, the level is the caller's, so the limit of another level can be asked for.
// Without one, both the castle and its level come from the visited city, and the level passed in
// is ignored.
int OM_BaseTable::getHeroLimitCount(OM_BuildingOfCity* castle, int level) const {
    const OM_City* city = g_Country ? g_Country->getCurrentVisitCity() : nullptr;
    if (!castle) {
        castle = city ? city->getBuilding(BuildingType::Castle) : nullptr;
        if (!castle)
            return 0;
        level = castle->level;
    }
    const int limit = getBuildingLevelAbility(BuildingType::Castle, level, Ability::CastleHeroLimit);
    return city ? limit + supervisorBonus(*city, castle, HeroSkillType::HeroLimit) + city->extraHeroSlots : limit;
}

Row OM_BaseTable::getBaseDefTowerInfo(int level) const {
    return at(Table::BaseDefTower).find(static_cast<std::uint8_t>(level));
}

int OM_BaseTable::getBaseDefTowerValue(int level, Column column) const {
    return getBaseDefTowerInfo(level).getInt(column);
}

Row OM_BaseTable::getMagicDefenseInfo(int level) const {
    return at(Table::BaseMagicDefense).find(level);
}

int OM_BaseTable::getMagicFlyCapa(int level) const {
    return getMagicDefenseInfo(level).getInt(MagicDefenseCol::Capacity);
}

// Takes the maximum over all rows, so it does not rely on the highest level having the largest
// capacity. An empty table gives 0.
int OM_BaseTable::getMaxMagicFlyCapa() const {
    int highest = 0;
    for (Row row : at(Table::BaseMagicDefense).scan())
        highest = std::max(highest, row.getInt(MagicDefenseCol::Capacity));
    return highest;
}
