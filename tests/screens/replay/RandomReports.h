// Battles of random sides, fought by the client's battle engine, whose reports and logs become the player's current
// report as an answer would leave them: what a replay plays.
#pragma once

#include "battle/OM_ClientBattle.h"
#include "core/Random.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_Report.h"
#include "tables/columns/ItemColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "tests/support/Tables.h"

#include <random>
#include <vector>

namespace random_reports {

// Soldier types of these battles, by class; the fighters' type is their LDS.
enum : int {
    kAssault = 1,
    kDragon = 4,
    kWizardA = 51, // the attacker's wizards: attack support, defence support, rebirth
    kFlyerA = 61,  // the defender's flyers
    kSiege = 70,
};
constexpr int kTrapItem = 900;

inline Cells soldier(int type, int soldierClass, int lds, int atk = 0, int def = 0) {
    return sparse({{SoldierCol::Type, type},
                   {SoldierCol::CRI, lds > 0 ? 25 : 0},
                   {SoldierCol::ATK, atk},
                   {SoldierCol::DEF, def},
                   {SoldierCol::LDS, lds},
                   {SoldierCol::Class, soldierClass}});
}

// The soldiers and rules that the battles use, in place of the game's own.
inline void installBattleTables() {
    installTable(
        Table::BaseSoldierType,
        {soldier(1, 1, 1), soldier(2, 2, 2), soldier(3, 3, 3), soldier(4, 4, 4), soldier(51, 51, 0, 200),
         soldier(52, 52, 0, 0, 300), soldier(53, 53, 0), soldier(61, 61, 0, 100), soldier(62, 62, 0, 0, 100),
         soldier(63, 63, 0),
         sparse({{SoldierCol::Type, kSiege}, {SoldierCol::Kind, SoldierKind::SiegeWeapon}, {SoldierCol::LDS, 1}})});
    installTable(Table::BaseDragonMissingRatio, {{-1000, 1000, 30}});
    installTable(Table::BaseTrapItem, {{kTrapItem, 1, 60, 20, 1}});
    setSetting(Setting::CriticalDamagePercent, 150);
    setSetting(Setting::MagicAttackMinPercent, 40);
}

struct Line {
    int slot = 0;
    int soldierType = 1;
    int count = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int hp = 0;
};

inline void setSide(OM_ClientBattle& battle, int side, std::int64_t heroId, const std::vector<Line>& lines) {
    auto& hero = battle.hero[side];
    hero = std::make_unique<OM_HeroOfCity>();
    hero->id = heroId;
    hero->info.imageId = 103500 + side;
    hero->info.level = 12;
    hero->info.name = side == 0 ? "Avenmoor's captain" : "Morrow's warden";
    SFSArray rows;
    for (const Line& line : lines)
        rows.add(Nested(SFSArray{Long(heroId), Int(line.slot), Int(line.soldierType), Int(line.count)}));
    hero->setTroops(rows);
    BattleSide& numbers = battle.side[side];
    numbers.totalLDS = 0;
    for (const Line& line : lines) {
        BattleLine& stats = numbers.lines[line.slot];
        stats.stat = {line.atk, line.def, line.spd, line.hp};
        const int lds = line.soldierType < 10 ? line.soldierType : 0;
        stats.slotInfo = {lds, 1, 1};
        stats.lineSoldierType = line.soldierType;
        stats.startLineLDS = line.slot < 4 ? line.count * lds : 0;
        numbers.totalLDS += line.slot < 4 ? line.count * lds : 0;
    }
    numbers.startTotalLDS = numbers.totalLDS;
}

// Fights battle number seed and leaves its report and log as the player's current report. Gives its kind.
inline BattleKind fightRandomBattle(OM_ClientBattle& battle, int seed) {
    std::mt19937 pick(static_cast<unsigned>(seed));
    const auto in = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(pick); };

    battle.clean();
    const std::array kinds{BattleKind::Dungeon, BattleKind::City, BattleKind::NewLand, BattleKind::C6Dungeon};
    battle.battleKind = kinds[in(0, 3)];
    const bool city = battle.battleKind == BattleKind::City;
    for (int setting = 48; setting <= 55; ++setting)
        setSetting(static_cast<Setting>(setting), in(0, 4) == 0 ? -1 : in(30, 150));
    battle.initBattle();
    battle.setting128 = in(0, 20);
    battle.setting133 = in(0, 60);
    for (int s = 0; s < kBattleSides; ++s) {
        std::vector<Line> lines;
        for (int slot = 0; slot < kFightingSlots; ++slot)
            if (in(0, 9) < 8)
                lines.push_back({.slot = slot,
                                 .soldierType = in(kAssault, kDragon),
                                 .count = in(0, 40),
                                 .atk = in(0, 60),
                                 .def = in(0, 30),
                                 .spd = in(0, 10),
                                 .hp = in(0, 40)});
        const int last = in(0, 4);
        if (s == 0 && last > 0)
            lines.push_back({.slot = kSiegeLine,
                             .soldierType = last == 4 ? kSiege : kWizardA + last - 1,
                             .count = in(1, 6),
                             .atk = in(1, 200)});
        if (s == 1 && !city && last > 0 && last < 4)
            lines.push_back({.slot = kSiegeLine, .soldierType = kFlyerA + last - 1, .count = in(1, 6)});
        setSide(battle, s, s == 0 || city ? s + 1 : -1, lines);
        BattleSide& numbers = battle.side[s];
        const std::array skills{-1, -1, 25, 29, 30, 100, 102, 103, 104, 105, 106, 107, 42};
        for (int j = 0; j < kBattleSkillSlots; ++j) {
            numbers.heroSkillType[j] = skills[in(0, static_cast<int>(skills.size()) - 1)];
            numbers.heroSkillValue[j] = numbers.heroSkillType[j] == -1 ? 0 : in(0, 300);
            numbers.skillActive[j] = in(0, 9) > 0;
            if (numbers.heroSkillType[j] == 29)
                numbers.cancelSkillIdx = j;
            if (numbers.heroSkillType[j] == 42)
                numbers.damageReductionSkillIdx = j;
        }
    }
    if (city) {
        battle.defMagicFlyType = kFlyerA + in(0, 2);
        battle.defMagicFlyClass = battle.defMagicFlyType;
        battle.defMagicFlyCount = in(0, 5);
        battle.towerType = 11;
        battle.towerLevel = in(1, 10);
        battle.towerEndurance = battle.towerMaxEndurance = in(0, 600);
        battle.checkSeigeWeapon();
        battle.installedTrapId = in(0, 1) ? 5 : -1;
        battle.installedTrapItem = kTrapItem;
        battle.setting129 = in(0, 200);
    }
    battle.country[0] = g_Country.get();
    seedRandom(seed);
    if (city)
        battle.checkTrapExplosion();
    const int sides = city ? 2 : 1;
    if (!battle.checkWinner(true)) {
        battle.preBattle(sides);
        if (!battle.checkWinner(true))
            battle.mainBattle(sides);
    }
    battle.checkWinner(false);

    switch (battle.battleKind) {
    case BattleKind::City:
        battle.makeReportBattleCity();
        g_Country->setReport(BattleKind::City, battle.report ? Row(*battle.report) : Row());
        break;
    case BattleKind::NewLand:
        battle.makeReportBattleMonster_ForNewLand();
        g_Country->setReport(BattleKind::NewLand, battle.report ? Row(*battle.report) : Row());
        break;
    case BattleKind::C6Dungeon:
        battle.makeReportBattleC6Monster();
        g_Country->setReportForAttackC6_ForClientBattle(BattleKind::C6Dungeon,
                                                        battle.report ? Row(*battle.report) : Row(), Rows());
        break;
    default:
        battle.makeReportBattleMonster();
        g_Country->setReportForAttackDungeon_ForClientBattle(
            BattleKind::Dungeon, battle.report ? Row(*battle.report) : Row(), Rows(), false);
        break;
    }
    g_Country->setBattleLog(battle.battleLog ? Rows(*battle.battleLog) : Rows());
    return battle.battleKind;
}

} // namespace random_reports
