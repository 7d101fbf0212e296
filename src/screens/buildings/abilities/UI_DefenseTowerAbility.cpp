/*
 * Shows a defense tower's buff, strength and scouting power and, on request, its scout capacity
 * and trap slots. The buff and the strength include a hero skill bonus that the current city works
 * out for the type of tower. Without a city the bonuses and the scouts count as zero, and the rows
 * still appear.
 */
#include "screens/buildings/abilities/UI_DefenseTowerAbility.h"

#include "core/Numbers.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/SoldierColumns.h"

namespace {

constexpr float kTowerBoxWidth = 120;

// The tower's own, and that of the scouts in it.
int scoutingPower(const OM_City* city, int level) {
    // A negative count becomes 0. The 64-bit type keeps the product below from overflowing before
    // the sum is clamped to an int.
    const std::int64_t scouts = city ? std::max(city->scoutsInTower, 0) : 0;
    const int perScout = baseTable().getSoldierTypeInfo(SoldierType::Scout).getInt(SoldierCol::SCO);
    // A tower value of 500 with 20 scouts of 3 each gives 500 + 20 * 3 = 560.
    return clampToInt(baseTable().getBaseDefTowerValue(level, DefTowerCol::ScoutPower) + scouts * perScout);
}

} // namespace

UI_DefenseTowerAbility* UI_DefenseTowerAbility::allocUI_DefenseTowerAbility(const OM_Building& building,
                                                                            bool showCapacityRows, bool nextLevel,
                                                                            float width) {
    return makeInit(&UI_DefenseTowerAbility::initUI_DefenseTowerAbility, building, showCapacityRows, nextLevel, width);
}

void UI_DefenseTowerAbility::initUI_DefenseTowerAbility(const OM_Building& building, bool showCapacityRows,
                                                        bool nextLevel, float width) {
    // showCapacityRows is also what begin gets in the place where other panels pass their help
    // mode.
    if (!g_Country || !begin(building, showCapacityRows, nextLevel, width, kTowerBoxWidth))
        return;
    const OM_City* city = currentCity();
    // Picks one skill of the pair by tower type, so each row names both. Any type other than
    // TowerOfDoom takes the second.
    const auto supervisorBuff = [&](HeroSkillType ofDoom, HeroSkillType ofLight) {
        const HeroSkillType skill = type_ == BuildingType::TowerOfDoom ? ofDoom : ofLight;
        return city ? city->getDefenseTowerBuf(building.getBuildingOfCity(), skill, level_) : 0.0;
    };

    using enum HeroSkillType;
    // The fraction is dropped for display, so 7.8 shows as 7 percent.
    addAbilityRow(Ability::TowerBuffPercent, static_cast<int>(supervisorBuff(TowerOfDoomBuff, TowerOfLightBuff)),
                  Unit::Percent);
    // Here the bonus keeps its fraction and is applied to the tower's own strength.
    addAbilityRow(Ability::TowerStrength,
                  increasePercentage(ability(Ability::TowerStrength),
                                     supervisorBuff(TowerOfDoomEndurance, TowerOfLightEndurance)));
    addValueRow(getStringForIPhone("tBaseSCO_DefenseTower"), makeValue(scoutingPower(city, level_)));
    if (showCapacityRows) {
        addValueRow(getStringForIPhone("tFormatMaxCapaSCO_DefenseTower"),
                    makeValue(baseTable().getBaseDefTowerValue(level_, DefTowerCol::ScoutCapacity)));
        addValueRow(getStringForIPhone("tFormatMaxTrapSlot_DefenseTower"), makeValue(ability(Ability::TowerTrapSlots)));
    }
    finish();
}
