/*
 * Turns supervisors, building levels, soldier researches, land and alliance into percentages, and
 * applies them to soldier costs, soldier times and production. Supervisor effects go through
 * supervisorBuf, which joins a skill value with a factor looked up from the supervisors' summed
 * stat. The training and healing methods first work out a cut in percent and then pass it to
 * decreasePercentage with the table value. Nothing is cached here: each call reads the city's
 * present heroes and buildings, so results follow any change to them at once.
 */
#include "model/OM_City.h"

#include "core/Numbers.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/SoldierColumns.h"

#include <algorithm>

namespace {

// Cuts are in percent and capped at this upper end only; a negative cut is allowed and stands for
// a raise.
constexpr int kMaxCut = 100;
// Percentages are summed first and scaled once, so 12 percent becomes 120 permill.
constexpr int kPermillPerPercent = 10;

// The steps of Setting::TrainingCostCut from which a soldier's researches make him dearer.
constexpr int kResearchRaisesTraining = 1;
// With the setting at 1 researches raise the price of training only; from 2 on they raise the food
// cost of healing as well.
constexpr int kResearchRaisesHealing = 2;

// The default also covers BuildingType::None, so a caller without a building gets POL.
HeroStatType supervisorStatOf(BuildingType type) {
    switch (type) {
    case BuildingType::TowerOfDoom: return HeroStatType::ATK;
    case BuildingType::TowerOfLight: return HeroStatType::DEF;
    default: return HeroStatType::POL;
    }
}

// Other buildings gain nothing from a supervisor's stat, although supervisorStatOf would still
// name POL for them. Their supervisors count by skill alone.
bool usesSupervisorStat(IdOf<BuildingType> type) {
    using enum BuildingType;
    return type.isOneOf(Castle, Barrack, Hospital, Academy, MonsterTower, TowerOfDoom, TowerOfLight);
}

// What a building's supervisors give by one skill and by their stat.
double supervisorBuf(const OM_City& city, const OM_BuildingOfCity& building, HeroSkillType skill, StatFactor factor) {
    const int statSum = city.getSupervisorSumOfStat(&building);
    // A sum of 0 means no supervisors or a building that ignores stats, and then the factor table
    // is not consulted.
    const int fromStat = statSum != 0 ? baseTable().getBaseHeroStatFactor(statSum, factor) : 0;
    return static_cast<double>(city.getSupervisorSkillValue(building.id, skill)) + fromStat;
}

int mainAbility(const OM_BuildingOfCity& building, int level) {
    return baseTable().getBuildingLevelAbility(building.type, level, Ability::Main);
}

// Shared by hospital, monster tower and barrack. The level is a parameter so that a caller can ask
// about a level other than the one the building has now.
double timeCut(const OM_City& city, const OM_BuildingOfCity* building, int level, HeroSkillType skill,
               StatFactor factor) {
    if (!building)
        return 0;
    // A level ability of 60, a skill of 30 and a stat factor of 25 add up to 115 and are returned
    // as 100.
    return std::min<double>(kMaxCut, mainAbility(*building, level) + supervisorBuf(city, *building, skill, factor));
}

// The soldier type whose researches count at a building, given the step from which they do.
std::optional<SoldierType> researchedType(Row soldierRow, int fromStep) {
    const SoldierType type{soldierRow.getUnsignedByte(SoldierCol::Type)};
    // Researches count only with a country loaded, a row that names a real type, and the setting
    // at fromStep or beyond. In any other case the raise is 0.
    if (!g_Country || !soldierRow || type == SoldierType::None || setting(Setting::TrainingCostCut) < fromStep)
        return std::nullopt;
    return type;
}

int costRaise(Row soldierRow, int fromStep) {
    const auto type = researchedType(soldierRow, fromStep);
    return type ? g_Country->getIncreaseCostResourcePercentageByUnitResearch(*type) : 0;
}

int timeRaise(Row soldierRow) {
    const auto type = researchedType(soldierRow, kResearchRaisesTraining);
    return type ? g_Country->getIncreaseCostTimePercentageByUnitResearch(*type) : 0;
}

// Food is reduced in every configuration, for training and healing alike.
bool isReducedCost(Column column) {
    if (column.index == SoldierCol::HealFood || column.index == SoldierCol::Food)
        return true;
    // This is a range test on column positions, so the resource columns that share the cut must
    // stay contiguous from Gold to Crystal.
    return isOn(Setting::CostCutOnAllResources) && column.index >= SoldierCol::Gold &&
           column.index <= SoldierCol::Crystal;
}

struct Yield {
    Resource resource;
    BuffType allianceBuff;
};

// An empty result means that the building yields none of these resources; getBonusPermill relies
// on this to go on to its academy case.
std::optional<Yield> yieldOf(BuildingType type) {
    switch (type) {
    case BuildingType::IronWorks: return Yield{Resource::Iron, BuffType::AllianceIron};
    case BuildingType::LumberMill: return Yield{Resource::Wood, BuffType::AllianceWood};
    case BuildingType::StoneCutter: return Yield{Resource::Stone, BuffType::AllianceStone};
    case BuildingType::Village1:
    case BuildingType::Village2:
    case BuildingType::Village3: return Yield{Resource::Gold, BuffType::AllianceGold};
    case BuildingType::Farm: return Yield{Resource::Food, BuffType::AllianceFood};
    default: return std::nullopt;
    }
}

int alliancePercent(BuffType buff) {
    // A grade of -1 is treated like having no alliance and must not reach the grade table.
    if (!g_Country || !g_Country->hasAlliance() || g_Country->allianceGrade == -1)
        return 0;
    return baseTable().getBaseAllianceGradeBuffValue(g_Country->allianceGrade, buff);
}

// Each kind of land is rich in one resource.
int landPercent(CityType cityType, IdOf<Resource> resource) {
    const Row design = baseTable().getBaseCityTypeInfo(cityType);
    // A land type that boosts iron by 10 gives 10 for iron and 0 for any other resource.
    return design.getInt(CityTypeCol::BoostedResource) == resource ? design.getInt(CityTypeCol::BoostPercent) : 0;
}

// Wraps the table lookup as a plain function so that getPathBuf can hand it to sumOfAbilities as a
// filter.
bool isPath(IdOf<BuildingType> type) {
    return baseTable().isPathTypeBuilding(type);
}

} // namespace

std::string OM_City::getStatString_ForSupervisorStat(const OM_BuildingOfCity* building) {
    return std::string(heroStatName(supervisorStatOf(building ? building->type : BuildingType::None)));
}

// Unfilled slots add nothing: with three slots and two heroes of 40 and 25 in the relevant stat,
// the sum is 65.
int OM_City::getSupervisorSumOfStat(const OM_BuildingOfCity* building) const {
    if (!building || !usesSupervisorStat(building->type))
        return 0;
    int sum = 0;
    for (int slot = 0; slot < building->managerSlots; ++slot)
        if (const OM_HeroOfCity* hero = getManagedHero(building->id, slot))
            sum += hero->getStat(supervisorStatOf(building->type));
    return sum;
}

double OM_City::getCastleSupervisorBuf(IdOf<HeroSkillType> skill) const {
    const OM_BuildingOfCity* castle = getBuilding(BuildingType::Castle);
    if (!castle)
        return 0;
    // Only these two skills also profit from the castle supervisors' stat, each through its own
    // factor. The rest return the bare skill value.
    switch (skill.named()) {
    case HeroSkillType::ConstructionTime:
        return supervisorBuf(*this, *castle, skill.named(), StatFactor::CastleSupervisor1);
    case HeroSkillType::Production: return supervisorBuf(*this, *castle, skill.named(), StatFactor::CastleSupervisor2);
    default: return getSupervisorSkillValue(castle->id, skill);
    }
}

// Unlike the time cuts, this leaves out the building's level ability and has no cap.
double OM_City::getAcademyProductionBuf(const OM_BuildingOfCity* building) const {
    if (!building)
        return 0;
    return supervisorBuf(*this, *building, HeroSkillType::AcademyProduction, StatFactor::AcademyProduction);
}

double OM_City::getDefenseTowerBuf(const OM_BuildingOfCity* building, IdOf<HeroSkillType> skill, int level) const {
    if (!building)
        return 0;
    // Skills that are not tower buffs skip both the level ability and the stat factor, so level
    // has no effect on them.
    if (!isDefenseTowerBuffSkill(skill))
        return getSupervisorSkillValue(building->id, skill);
    const StatFactor factor =
        skill.is(HeroSkillType::TowerOfDoomBuff) ? StatFactor::TowerOfDoom : StatFactor::TowerOfLight;
    return mainAbility(*building, level) + supervisorBuf(*this, *building, skill.named(), factor);
}

double OM_City::getHospitalCostTime(const OM_BuildingOfCity* building, int level) const {
    return timeCut(*this, building, level, HeroSkillType::HospitalTime, StatFactor::HospitalTime);
}

double OM_City::getMonsterTowerCostTime(const OM_BuildingOfCity* building, int level) const {
    return timeCut(*this, building, level, HeroSkillType::MonsterTowerTime, StatFactor::MonsterTowerTime);
}

double OM_City::getBarrackCostTime(const OM_BuildingOfCity* building, int level) const {
    return timeCut(*this, building, level, HeroSkillType::BarrackTime, StatFactor::BarrackTime);
}

// The soldier's own row names the building type that makes him cheaper and the ability column to
// read there. The city must have such a building, otherwise the cut is 0.
int OM_City::getTrainingCostResourceBufOfBuildingLevel(Row soldierRow) const {
    const OM_BuildingOfCity* nest =
        soldierRow ? getBuilding(soldierRow.getShort(SoldierCol::CostCutBuilding)) : nullptr;
    if (!nest)
        return 0;
    return baseTable().getBuildingLevelAbility(nest->type, nest->level,
                                               soldierRow.getUnsignedByte(SoldierCol::CostCutAbility));
}

// Despite its name the result is not limited to food: getTrainingCostResource applies it to each
// column that isReducedCost accepts. In a monster tower, a skill of 10 plus 15 from the
// cost-cutting building minus a research raise of 5 gives 20. A null building or another type
// gives 0.
int OM_City::getTrainingDecreaseCostFoodPercentage(const OM_BuildingOfCity* building, Row soldierRow) const {
    int cut = 0;
    switch (building ? building->type : BuildingType::None) {
    case BuildingType::Barrack:
        cut = getSupervisorSkillValue(building->id, HeroSkillType::BarrackCost) -
              costRaise(soldierRow, kResearchRaisesTraining);
        break;
    case BuildingType::MonsterTower:
        cut = getSupervisorSkillValue(building->id, HeroSkillType::MonsterTowerCost) +
              getTrainingCostResourceBufOfBuildingLevel(soldierRow) - costRaise(soldierRow, kResearchRaisesTraining);
        break;
    case BuildingType::Hospital:
        cut = getSupervisorSkillValue(building->id, HeroSkillType::HospitalCost) -
              costRaise(soldierRow, kResearchRaisesHealing);
        break;
    default: break;
    }
    // A barrack skill of 20 against a research raise of 35 leaves -15, which passes through
    // unchanged.
    return std::min(cut, kMaxCut);
}

// The building's cut is already capped at 100 before the research raise is taken off, so a total
// of 130 with a raise of 20 gives 80, not 100. The cast drops fractions first: 12.9 counts as 12.
// Hospital time is not raised by researches.
int OM_City::getTrainingDecreaseCostTimePercentage(const OM_BuildingOfCity* building, Row soldierRow) const {
    int cut = 0;
    switch (building ? building->type : BuildingType::None) {
    case BuildingType::Barrack:
        cut = static_cast<int>(getBarrackCostTime(building, building->level)) - timeRaise(soldierRow);
        break;
    case BuildingType::MonsterTower:
        cut = static_cast<int>(getMonsterTowerCostTime(building, building->level)) - timeRaise(soldierRow);
        break;
    case BuildingType::Hospital: cut = static_cast<int>(getHospitalCostTime(building, building->level)); break;
    default: break;
    }
    return std::min(cut, kMaxCut);
}

int OM_City::getTrainingCostResource(const OM_BuildingOfCity* building, Row soldierRow, Column column) const {
    const int cost = soldierRow.getInt(column);
    // Zero or negative table values are returned untouched, as are columns outside the reduced
    // set.
    if (cost <= 0 || !isReducedCost(column))
        return cost;
    return decreasePercentage(cost, getTrainingDecreaseCostFoodPercentage(building, soldierRow));
}

int OM_City::getTrainingCostTime(const OM_BuildingOfCity* building, Row soldierRow) const {
    return decreasePercentage(soldierRow.getInt(SoldierCol::TrainSeconds),
                              getTrainingDecreaseCostTimePercentage(building, soldierRow));
}

// Shares the cut with training; the building passed in decides which branch applies, so healing
// needs the hospital here to get the hospital's cut.
int OM_City::getHealingCostTime(const OM_BuildingOfCity* building, Row soldierRow) const {
    return decreasePercentage(soldierRow.getInt(SoldierCol::HealSeconds),
                              getTrainingDecreaseCostTimePercentage(building, soldierRow));
}

double OM_City::getPathBuf() const {
    return buildings ? buildings->sumOfAbilities(isPath) : 0;
}

// With 12 from the castle, 5 from the alliance and 10 from the land, the sum of 27 percent becomes
// 270 permill, and a path sum of 8 makes it 278.
double OM_City::getBonusPermill(IdOf<BuildingType> type) const {
    double percent = 0;
    if (const auto yield = yieldOf(type.named())) {
        percent = getCastleSupervisorBuf(HeroSkillType::Production) + alliancePercent(yield->allianceBuff) +
                  landPercent(cityType, yield->resource);
    } else if (type.is(BuildingType::Academy)) {
        // The academy draws on its own supervisors instead of the castle's and gets no alliance
        // buff. Its land bonus applies when the land boosts the country's specialty.
        percent =
            getAcademyProductionBuf(getBuilding(type)) + (g_Country ? landPercent(cityType, g_Country->specialty) : 0);
    }
    // Path abilities are added after the scaling, so their table values count as permill already.
    // Buildings without a yield still receive this part.
    return percent * kPermillPerPercent + getPathBuf();
}
