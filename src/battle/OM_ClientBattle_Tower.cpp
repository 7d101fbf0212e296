// The defending city's tower, the attacker's siege weapons that batter it, and the trap that the tower may hold.
#include "battle/BattleResearch.h"
#include "battle/BattleText.h"
#include "battle/OM_ClientBattle.h"
#include "core/Numbers.h"
#include "model/OM_Country.h"
#include "model/city/OM_Research.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/items/OM_Equipment.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The stats that a trap hits, as bits: ATK 1, DEF 2, MAG 4, SPD 8.
constexpr std::array kOneStat{1, 2, 4, 8};
// Each entry is the sum of two bits, such as 6 for DEF 2 plus MAG 4; the six entries cover every
// pair of the four stats.
constexpr std::array kTwoStats{3, 5, 9, 6, 10, 12};
constexpr std::array kThreeStats{7, 11, 13, 14};
constexpr int kAllStats = 15;
constexpr std::array<const char*, 4> kTrapStatNames{"ATK", "DEF", "MAG", "SPD"};

// Spends one random draw on the index, so the list must not be empty.
int pickFrom(std::span<const int> choices) {
    return choices[OM_ClientBattle::randomBelow(static_cast<int>(choices.size()))];
}

} // namespace

// Sets up the tower's bonus and endurance; on the early return both keep the values they had.
void OM_ClientBattle::checkDefenseTower() {
    if (towerLevel <= 0 || !g_BaseTable || !OM_BaseTable::isDefenseTower(towerType))
        return;
    const OM_HeroOfCity* defender = hero[1].get();
    int h = 0;
    // TowerOfDoom takes the hero's ATK, every other tower type the DEF. Without a defending hero h
    // stays 0 and the factor is still looked up.
    if (defender)
        h = towerType == static_cast<int>(BuildingType::TowerOfDoom)
                ? defender->getATKForClientBattle(equipment[1], country[1])
                : defender->getDEFForClientBattle(equipment[1], country[1]);
    // Only the table value is floored at 0; the hero's factor and the skill's value are added as
    // they come.
    towerBonus = std::max(g_BaseTable->getBuildingLevelAbility(towerType, towerLevel, Ability::TowerBuffPercent), 0) +
                 g_BaseTable->getBaseHeroStatFactor(h, StatFactor::TowerOfLight);
    if (towerAtkSkillIdx >= 0)
        towerBonus += side[1].skillValueAt(towerAtkSkillIdx);

    int e = std::max(g_BaseTable->getBuildingLevelAbility(towerType, towerLevel, Ability::TowerStrength), 0);
    // The skill is a percentage on top: endurance 1000 with a skill value of 25 becomes 1000 *
    // 1.25 = 1250, with fractions cut off.
    if (towerEnduranceSkillIdx >= 0)
        e = static_cast<int>(static_cast<float>(e) *
                             (static_cast<float>(side[1].skillValueAt(towerEnduranceSkillIdx)) / 100 + 1));
    // Both start equal. Hits lower only towerEndurance, and checkSeigeWeaponDead later divides it
    // by the maximum.
    towerEndurance = e;
    towerMaxEndurance = e;
}

void OM_ClientBattle::checkSeigeWeapon() {
    const OM_HeroTroop* siege = lineAt(0, kSiegeLine);
    // The product is taken in 64 bits because 50,000 weapons with an ATK of 60,000 make
    // 3,000,000,000, more than an int holds.
    if (isAlive(siege) && g_BaseTable && g_BaseTable->isSeigeWeapon(siege->soldierType))
        siegeForce = clampToInt(std::int64_t{siege->living()} * statOf(0, kSiegeLine, BattleStat::ATK));
}

// Strikes one blow of the whole siegeForce, so checkSeigeWeapon must have run before. Force 300
// against endurance 700 leaves 400, then 100, then 0; after that the guard returns, so the
// destruction is logged once.
void OM_ClientBattle::attackDefenseTower() {
    if (siegeForce <= 0 || towerEndurance <= 0)
        return;
    towerEndurance = std::max(towerEndurance - siegeForce, 0);
    const OM_HeroTroop* siege = lineAt(0, kSiegeLine);
    if (!siege)
        return;
    BattleText text;
    text << static_cast<int>(siege->soldierType) << siege->count << towerType << siegeForce;
    if (towerEndurance < 1) {
        insertBattleLog(BattleLogType::TowerDestroyed, (text << 0).str());
        // Cleared before checkSoldierStat runs, so that whatever it reads from towerBonus is
        // already 0.
        towerBonus = 0;
        checkSoldierStat(true);
    } else {
        insertBattleLog(BattleLogType::SiegeHit, (text << towerEndurance).str());
    }
}

// Works out the siege weapons' losses from how much of the tower still stands. The share p is lost
// in any case, the rest in proportion to the endurance left.
void OM_ClientBattle::checkSeigeWeaponDead() {
    OM_HeroTroop* siege = lineAt(0, kSiegeLine);
    // The test for a maximum of 0 also protects the division below.
    if (!isAlive(siege) || !g_BaseTable || !g_BaseTable->isSeigeWeapon(siege->soldierType) || towerMaxEndurance == 0)
        return;
    const int n = siege->living();
    const double p = static_cast<float>(setting132) / 100.0f;
    const double q = static_cast<double>(towerEndurance) / towerMaxEndurance;
    // With n = 100, p = 0.3 and half the endurance left, 30 + 0.5 * 70 = 65 are lost; a destroyed
    // tower costs 30, an untouched one all 100. The cap matters when p exceeds 1.
    const int lost = std::min(roundToInt(n * p + q * n * (1 - p)), n);
    if (lost > 0)
        siege->dead += lost;
}

// Adds up the attacker's BattleBonus5 skills in the slot of the first one: values 5 in slot 1 and
// 8 in slot 3 leave 13 in slot 1. It expects avoidTrapSkillIdx to be negative at the start; a
// second run would add every value again.
void OM_ClientBattle::checkAvoidTrapSkill() {
    const OM_HeroOfCity* attacker = hero[0].get();
    if (!attacker)
        return;
    for (int i = 0; i < kBattleSkillSlots; ++i) {
        const OM_HeroSkill* skill = attacker->getSkill(i);
        if (!skill || !skill->isBattleSkill() || skill->type != HeroSkillType::BattleBonus5)
            continue;
        if (avoidTrapSkillIdx < 0) {
            avoidTrapSkillIdx = i;
            side[0].heroSkillType[i] = static_cast<int>(HeroSkillType::BattleBonus5);
            side[0].heroSkillValue[i] = skill->value;
        } else {
            side[0].heroSkillValue[avoidTrapSkillIdx] += skill->value;
        }
    }
}

// Decides whether the trap goes off and which stats it hits. checkAvoidTrapSkill has to run first,
// or the attacker's skill does not lower the chance.
void OM_ClientBattle::checkTrapExplosion() {
    if (installedTrapId == -1 || installedTrapItem == -1 || side[1].totalLDS == 0)
        return;
    // The attacker's total as a percentage of the defender's: 150 against 100 gives 150. A ratio
    // equal to setting129 does not set off the trap.
    const double ratio = static_cast<double>(side[0].totalLDS) / side[1].totalLDS * 100;
    if (!(ratio > setting129))
        return;
    // Set before the lookups, so it stays true even when the row is missing or the pattern matches
    // no case and no stat is hit.
    trapExploded = true;
    const Row trap = g_BaseTable ? g_BaseTable->getBaseTrapItemInfo(installedTrapItem) : Row();
    if (!trap)
        return;
    int chance = trap.getInt(TrapItemCol::Chance);
    int effect = trap.getInt(TrapItemCol::Amount);
    int pattern = trap.getInt(TrapItemCol::StatCount);
    // A base chance of 60 with 13 avoided and 5 from research ends at 52. Nothing clamps the
    // result.
    if (avoidTrapSkillIdx >= 0)
        chance -= side[0].skillValueAt(avoidTrapSkillIdx);
    if (research[1]) {
        if (const auto r = actingResearch(research[1], BattleResearch::TrapChance))
            chance += r->value;
        if (const auto r = actingResearch(research[1], BattleResearch::TrapEffect))
            effect += r->value;
        if (const auto r = actingResearch(research[1], BattleResearch::TrapPattern))
            pattern += r->value;
    }

    int stats = 0;
    switch (pattern) {
    case 1: stats = pickFrom(kOneStat); break;
    case 2: stats = pickFrom(kTwoStats); break;
    case 3: stats = pickFrom(kThreeStats); break;
    case 4:
        // Keeps the count at one draw for each of the patterns 1 to 4; without it the rolls below
        // would get different numbers.
        randomBelow(4); // drawn and not used
        stats = kAllStats;
        break;
    default: return;
    }
    // The index serves as bit number, slot in trapPercent and slot in kTrapStatNames, so all three
    // must keep the same order.
    for (int stat = 0; stat < static_cast<int>(trapPercent.size()); ++stat) {
        if (!(stats & (1 << stat)))
            continue;
        // Every chosen stat rolls for itself, and a miss is stored and logged as 0. Stats not
        // chosen take no draw and keep their old value.
        trapPercent[stat] = randomBelow(100) < chance ? effect : 0;
        insertBattleLog(BattleLogType::Trap,
                        (BattleText() << std::string_view(kTrapStatNames[stat]) << trapPercent[stat]).str());
    }
}
