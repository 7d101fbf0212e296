// Battles of random sides, fought by the client's battle engine, whose reports and logs become the player's current
// report as an answer would leave them: what a replay plays.
#pragma once

#include "core/Random.h"
#include "model/OM_Country.h"
#include "model/reports/OM_Report.h"
#include "tests/battle/BattleSides.h"

namespace random_reports {

// The soldiers and rules that the battles use, in place of the game's own.
inline void installBattleTables() {
    installBattleSoldiers();
    installRandomBattleRules();
}

// The heroes' faces, levels and names, for the replay to show.
inline void nameHeroes(OM_ClientBattle& battle) {
    for (int side = 0; side < kBattleSides; ++side) {
        OM_HeroOfCity& hero = *battle.hero[side];
        hero.info.imageId = 103500 + side;
        hero.info.level = 12;
        hero.info.name = side == 0 ? "Avenmoor's captain" : "Morrow's warden";
    }
}

// Fights battle number seed and leaves its report and log as the player's current report. Gives its kind.
inline BattleKind fightRandomBattle(OM_ClientBattle& battle, int seed) {
    const int sides = loadRandomBattle(battle, seed);
    nameHeroes(battle);
    const bool city = battle.battleKind == BattleKind::City;
    battle.country[0] = g_Country.get();
    seedRandom(seed);
    if (city)
        battle.checkTrapExplosion();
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
