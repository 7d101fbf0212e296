// Soldier types and research.
#include "core/Format.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "tables/BaseTable.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"

#include <algorithm>

namespace {

// Filters and describes soldier types, and looks up research. Most soldier lists go through
// usableSoldiers, which keeps enabled rows open to the player's country, applies the caller's own
// test and sorts by the Order column. Country and city limits are read from the row, as a country
// number and a bit mask, and checked by the suits helpers, which the public availability queries
// share. Single-soldier queries start from getSoldierTypeInfo, which narrows the type to a byte.
constexpr int kEveryCountry = 100;
// Closes a soldier to all countries, and is tested before any comparison with the player's.
constexpr int kNoCountry = -1;
constexpr int kDefaultMagicFlyerTowerLevel = 10;
// Shifting an int by its full width or more is undefined, so city types from here up are refused.
constexpr int kCityTypeMaskBits = 32;

SoldierKind kindOf(Row soldier) {
    return static_cast<SoldierKind>(soldier.getUnsignedByte(SoldierCol::Kind));
}

bool isHuman(Row soldier) {
    // Relies on the order of SoldierKind: a kind above Monster is neither human nor monster here,
    // whereas isHumanSoldier accepts whatever is not Monster.
    return kindOf(soldier) < SoldierKind::Monster;
}

bool isMonster(Row soldier) {
    return kindOf(soldier) == SoldierKind::Monster;
}

bool suitsCountry(int allowed) {
    // While g_Country is null, only soldiers open to every country pass.
    return allowed != kNoCountry && (allowed == kEveryCountry || (g_Country && allowed == g_Country->countryType));
}

bool suitsCity(int mask, int cityType) {
    // Bit n of the mask admits city type n: mask 5 admits types 0 and 2. A negative type is
    // treated as 0, which also keeps the shift count valid.
    return cityType < kCityTypeMaskBits && ((mask >> std::max(cityType, 0)) & 1) != 0;
}

bool suitsCity(Row soldier, int cityType) {
    return suitsCity(soldier.getInt(SoldierCol::CityTypeMask), cityType);
}

bool standsIn(const OM_City& city, Row soldier) {
    return city.getStandingSoldierCount(soldier.getUnsignedByte(SoldierCol::Type)) > 0;
}

// Longer rows have a level of their own for each land beyond the first.
int unlockLevel(Row soldier, int cityType) {
    // The size test keeps older, shorter rows from being read past their end at
    // RequiredLevelLand2; they use the common level.
    const bool byLand = cityType > 0 && cityType < kCityTypeCount && soldier.size() > SoldierCol::RequiredLevelLand2;
    // City type 1 reads RequiredLevelLand2 itself and type 2 the column after it, so these columns
    // must stay adjacent and in city order.
    return soldier.getUnsignedByte(byLand ? SoldierCol::RequiredLevelLand2 + cityType - 1 : SoldierCol::RequiredLevel);
}

template <class Test>
RowList usableSoldiers(const BaseTable& soldiers, Test test) {
    const auto isUsable = [&](Row row) {
        // The caller's test comes last and sees only enabled rows that suit the country.
        return row.getBool(SoldierCol::Enabled) && suitsCountry(row.getInt(SoldierCol::CountryType)) && test(row);
    };
    return soldiers.collect(isUsable).sortedBy(SoldierCol::Order);
}

} // namespace

Row OM_BaseTable::getSoldierTypeInfo(Soldier type) const {
    // Types beyond a byte wrap, so 261 is looked up as 5. The check for None uses the narrowed
    // value too.
    const Soldier id = static_cast<std::uint8_t>(type);
    // None gets an empty row without touching the table, so the getters built on this must be able
    // to read from an empty row.
    return id.is(SoldierType::None) ? Row() : at(Table::BaseSoldierType).find(id);
}

int OM_BaseTable::getSoldierStat(Soldier type, Column column) const {
    return getSoldierTypeInfo(type).getInt(column);
}

int OM_BaseTable::getSoldierClass(Soldier type) const {
    // A negative class is raised to 0, so the class range checks never see one from here.
    return std::max(getSoldierStat(type, SoldierCol::Class), 0);
}

int OM_BaseTable::getSoldierAttackType(Soldier type) const {
    // The value is a bit mask of battle lines, the form that isAvailableOnTheLine expects.
    return getSoldierTypeInfo(type).getUnsignedByte(SoldierCol::LineMask);
}

OM_BaseTable::SupplyWeight OM_BaseTable::getSoldierSupplyWeight(Soldier type) const {
    const Row soldier = getSoldierTypeInfo(type);
    const int weight = soldier.getInt(SoldierCol::SupplyWeight);
    // The weight goes to one side and the other keeps its default, so callers can add up human and
    // monster supply separately.
    return isMonster(soldier) ? SupplyWeight{.monster = weight} : SupplyWeight{.human = weight};
}

bool OM_BaseTable::isSeigeWeapon(Soldier type) const {
    return kindOf(getSoldierTypeInfo(type)) == SoldierKind::SiegeWeapon;
}

bool OM_BaseTable::isHumanSoldier(Soldier type) const {
    // Siege weapons count as human here.
    return !isMonster(getSoldierTypeInfo(type));
}

bool OM_BaseTable::isMagicUnitWithSoldierType(Soldier type) const {
    const int soldierClass = getSoldierClass(type);
    return isMagicFlySoldierClass(soldierClass) || isWizardSoldierClass(soldierClass);
}

bool OM_BaseTable::isMagicFlySoldierClass(IdOf<SoldierClass> soldierClass) {
    // Both ends are included, so a new flyer class has to be numbered between them to be
    // recognised.
    return soldierClass.named() >= SoldierClass::FirstMagicFlyer &&
           soldierClass.named() <= SoldierClass::LastMagicFlyer;
}

bool OM_BaseTable::isWizardSoldierClass(IdOf<SoldierClass> soldierClass) {
    return soldierClass.named() >= SoldierClass::FirstWizard && soldierClass.named() <= SoldierClass::LastWizard;
}

bool OM_BaseTable::isAvailableOnTheCountry(int allowedCountryType) const {
    // Nothing is available unless the registry holds the soldier table, although the limit itself
    // comes from the caller.
    return holds(Table::BaseSoldierType) && suitsCountry(allowedCountryType);
}

bool OM_BaseTable::isAvailableOnTheCity(int cityTypeMask, City cityType) const {
    return holds(Table::BaseSoldierType) && suitsCity(cityTypeMask, cityType);
}

bool OM_BaseTable::isAvailableOnTheLine(int line, int lineMask) const {
    return holds(Table::BaseSoldierType) && line >= 0 && line < kBattleLineCount && ((lineMask >> line) & 1) != 0;
}

std::string OM_BaseTable::getAvailableLineText(int lineMask, Soldier type, IdOf<SoldierClass> soldierClass) const {
    // Flyers, wizards and scouts get a fixed text and return early; their line mask is never
    // looked at. The flyer text shows a tower level from the settings, or 10 when the setting
    // gives none.
    if (isMagicFlySoldierClass(soldierClass))
        return formatText(getStringForIPhone("tStringTechTree_Format1"), getStringForIPhone("tST_20140916_008"),
                          settingOr(Setting::MagicFlyerTowerLevel, kDefaultMagicFlyerTowerLevel));
    if (isWizardSoldierClass(soldierClass))
        return getStringForIPhone_DBFirst("tST_20140916_009");
    if (type.is(SoldierType::Scout))
        return getStringForIPhone("tStringDefenseTower_ForAvailableLineText");

    std::vector<std::string> lines;
    for (int line = 0; line < kBattleLineCount; ++line)
        if (isAvailableOnTheLine(line, lineMask))
            lines.push_back(getStringForIPhone(formatText("tSoldierInfoLine_%d", line)));
    return join(lines, ", ");
}

RowList OM_BaseTable::getBaseSoldierList() const {
    return usableSoldiers(at(Table::BaseSoldierType), [](Row) { return true; });
}

RowList OM_BaseTable::getBaseHumanSoldierList() const {
    return usableSoldiers(at(Table::BaseSoldierType), isHuman);
}

RowList OM_BaseTable::getBaseMonsterSoldierList() const {
    return usableSoldiers(at(Table::BaseSoldierType), isMonster);
}

RowList OM_BaseTable::getBaseHumanSoldierListOnlyExistStandby(OM_City* city) const {
    // The test below dereferences the city, so a null one has to leave here.
    if (!city)
        return {};
    return usableSoldiers(at(Table::BaseSoldierType), [&](Row row) { return isHuman(row) && standsIn(*city, row); });
}

RowList OM_BaseTable::getBaseMonsterSoldierListOnlyExistStandby(OM_City* city) const {
    if (!city)
        return {};
    return usableSoldiers(at(Table::BaseSoldierType), [&](Row row) { return isMonster(row) && standsIn(*city, row); });
}

RowList OM_BaseTable::getTrainingList(Building type, City cityType) const {
    return usableSoldiers(at(Table::BaseSoldierType), [&](Row row) {
        // Matches the building that trains the soldier; the nest and unlock lists match the one it
        // requires, which is a separate column.
        return suitsCity(row, cityType) && row.getUnsignedByte(SoldierCol::TrainingBuilding) == type;
    });
}

RowList OM_BaseTable::getMonsterListWithMonsterNestBuildingType(Building nest, City cityType) const {
    return usableSoldiers(at(Table::BaseSoldierType), [&](Row row) {
        return suitsCity(row, cityType) && row.getUnsignedByte(SoldierCol::RequiredBuilding) == nest;
    });
}

RowList OM_BaseTable::getUnlockedSoldierAry(Building type, int level, City cityType) const {
    const auto isUnlocked = [&](Row row) {
        // The level must be equal, not merely reached: asking for level 5 lists what opens at 5
        // and leaves out what opened at 3.
        return suitsCity(row, cityType) && row.getShort(SoldierCol::RequiredBuilding) == type &&
               unlockLevel(row, cityType) == level;
    };
    return usableSoldiers(at(Table::BaseSoldierType), isUnlocked).orNone();
}

RowList OM_BaseTable::getAvailableSoldierListFor6thDungeon(City cityType) const {
    const auto mayEnter = [&](Row row) {
        const int soldierClass = row.getInt(SoldierCol::Class);
        // These exclusions come first and hold for wizards too.
        if (kindOf(row) == SoldierKind::SiegeWeapon || isMagicFlySoldierClass(soldierClass) ||
            row.get<SoldierType>(SoldierCol::Type) == SoldierType::Scout || !row.getBool(SoldierCol::Enabled))
            return false;
        // Wizards skip the country and city limits. That is why this list does not use
        // usableSoldiers, whose country check would drop them, and has to test Enabled and sort
        // for itself.
        return (suitsCountry(row.getInt(SoldierCol::CountryType)) && suitsCity(row, cityType)) ||
               isWizardSoldierClass(soldierClass);
    };
    return at(Table::BaseSoldierType).collect(mayEnter).sortedBy(SoldierCol::Order);
}

bool OM_BaseTable::isResearchSystemEnabled() const {
    return hasRows(Table::BaseResearch);
}

Row OM_BaseTable::getResearchInfo(int id) const {
    return at(Table::BaseResearch).find(id);
}

Row OM_BaseTable::getResearchLevelInfo(int id, int level) const {
    return at(Table::BaseResearchLevel).find(id, level);
}

RowList OM_BaseTable::getResearchConstraintInfo(int id, int level) const {
    const auto constrains = [&](Row row) {
        // One research level may have several constraints, so every matching row is collected.
        return row.getShort(ResearchConstraintCol::Id) == id &&
               row.getUnsignedByte(ResearchConstraintCol::Level) == level;
    };
    return at(Table::BaseResearchConstraint).collect(constrains).orNone();
}

RowList OM_BaseTable::getResearchList(Building type, int category) const {
    const auto belongs = [&](Row row) {
        return row.getShort(ResearchCol::Building) == type && row.getInt(ResearchCol::Category) == category;
    };
    return at(Table::BaseResearch).collect(belongs).sortedBy(ResearchCol::Order);
}

RowList OM_BaseTable::getResearchListWithCategory(int category) const {
    return at(Table::BaseResearch).where(ResearchCol::Category, category).sortedBy(ResearchCol::Order);
}

std::vector<OM_BaseTable::ResearchCategory> OM_BaseTable::getResearchCategoryInfo(Building type, int most) const {
    std::vector<ResearchCategory> found;
    // The Order column decides which categories are met first, and so which survive the limit and
    // which row supplies the icon.
    for (Row row : at(Table::BaseResearch).where(ResearchCol::Building, type).sortedBy(ResearchCol::Order)) {
        // Compared as signed numbers, so a limit of zero or less gives an empty list.
        if (std::ssize(found) >= most)
            break;
        const int category = row.getInt(ResearchCol::Category);
        if (std::ranges::find(found, category, &ResearchCategory::category) == found.end())
            found.push_back({category, row.getInt(ResearchCol::Icon)});
    }
    // Sorting after the cut changes the sequence, not the choice: categories met as 7, 3, 7, 5
    // with a limit of 2 keep 7 and 3 and return 3, 7.
    std::ranges::sort(found, {}, &ResearchCategory::category);
    return found;
}

int OM_BaseTable::getTargetReserchIDForSoldierResearch(Soldier type, int targetType) const {
    // Each soldier type has its own research category, offset from a common base by the type as a
    // byte. The target type then picks one research within it.
    const int category = kSoldierResearchCategoryBase + static_cast<std::uint8_t>(type);
    const Row research = at(Table::BaseResearch).first([&](Row row) {
        return row.getInt(ResearchCol::Category) == category && row.getInt(ResearchCol::TargetType) == targetType;
    });
    return intOr(research, ResearchCol::Id, -1);
}
