// Soldiers and rules of the tests' own for the client's battle engine, and the sides of a battle: set line by line, or
// drawn whole from a seed.
#pragma once

#include "battle/OM_ClientBattle.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/columns/ItemColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "tests/support/Tables.h"

#include <array>
#include <random>
#include <vector>

struct LineSetup {
    int slot = 0;
    int soldierType = 1;
    int count = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int hp = 0;
};

// Soldier types of these battles, by class; LDS is the type number for the fighters.
enum : int {
    kAssault = 1,  // class 1
    kGuard = 2,    // class 2
    kArcher = 3,   // class 3
    kDragon = 4,   // class 4
    kWizardA = 51, // wizards of the attacker: attack support, defence support, rebirth
    kWizardD = 52,
    kWizardR = 53,
    kFlyerA = 61, // the defender's flyers
    kFlyerD = 62,
    kFlyerR = 63,
    kSiege = 70,
};
inline constexpr int kTrapItem = 900;
inline constexpr int kSiegePicture = 10; // the game's first siege weapon

// Fighters have a critical chance of 25 per cent; the magic units' ATK and DEF are their bonus per mille.
inline Cells battleSoldier(int type, int soldierClass, int lds, int atk = 0, int def = 0) {
    // Each is drawn as the first of its class, whose pictures the game has.
    const int picture = type > 60 ? 61 : type > 50 ? 51 : type;
    return sparse({{SoldierCol::Type, type},
                   {SoldierCol::Picture, picture},
                   {SoldierCol::CRI, lds > 0 ? 25 : 0},
                   {SoldierCol::ATK, atk},
                   {SoldierCol::DEF, def},
                   {SoldierCol::LDS, lds},
                   {SoldierCol::Class, soldierClass}});
}

// The soldier types above and the dragons' missing ratio, in place of the game's own.
inline void installBattleSoldiers() {
    installTable(Table::BaseSoldierType, {battleSoldier(kAssault, 1, 1), battleSoldier(kGuard, 2, 2),
                                          battleSoldier(kArcher, 3, 3), battleSoldier(kDragon, 4, 4),
                                          battleSoldier(kWizardA, 51, 0, 200), battleSoldier(kWizardD, 52, 0, 0, 300),
                                          battleSoldier(kWizardR, 53, 0), battleSoldier(kFlyerA, 61, 0, 100),
                                          battleSoldier(kFlyerD, 62, 0, 0, 100), battleSoldier(kFlyerR, 63, 0),
                                          sparse({{SoldierCol::Type, kSiege},
                                                  {SoldierCol::Picture, kSiegePicture},
                                                  {SoldierCol::Kind, SoldierKind::SiegeWeapon},
                                                  {SoldierCol::LDS, 1}})});
    installTable(Table::BaseDragonMissingRatio, {{-1000, 1000, 30}});
}

// What the drawn battles add: the trap, critical damage and the magic's least attack.
inline void installRandomBattleRules() {
    installTable(Table::BaseTrapItem, {{kTrapItem, 1, 60, 20, 1}});
    setSetting(Setting::CriticalDamagePercent, 150);
    setSetting(Setting::MagicAttackMinPercent, 40);
}

// Loads a side's hero and its lines, with what the stats step would give them.
inline OM_HeroOfCity& loadBattleSide(OM_ClientBattle& battle, int side, std::int64_t heroId,
                                     const std::vector<LineSetup>& lines) {
    auto& hero = battle.hero[side];
    hero = std::make_unique<OM_HeroOfCity>();
    hero->id = heroId;
    SFSArray rows;
    for (const LineSetup& line : lines)
        rows.add(Nested(SFSArray{Long(heroId), Int(line.slot), Int(line.soldierType), Int(line.count)}));
    hero->setTroops(rows);
    BattleSide& numbers = battle.side[side];
    numbers.totalLDS = 0;
    for (const LineSetup& line : lines) {
        BattleLine& stats = numbers.lines[line.slot];
        stats.stat = {line.atk, line.def, line.spd, line.hp};
        const int lds = line.soldierType < 10 ? line.soldierType : 0;
        stats.slotInfo = {lds, 1, 1};
        stats.lineSoldierType = line.soldierType;
        stats.startLineLDS = line.slot < 4 ? line.count * lds : 0;
        numbers.totalLDS += line.slot < 4 ? line.count * lds : 0;
    }
    numbers.startTotalLDS = numbers.totalLDS;
    return *hero;
}

// Draws battle number seed: its kind, settings, both sides with their lines and skills, and for a city the tower,
// trap and flyers. Gives the number of sides that act.
inline int loadRandomBattle(OM_ClientBattle& battle, int seed) {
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
        std::vector<LineSetup> lines;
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
        loadBattleSide(battle, s, s == 0 || city ? s + 1 : -1, lines);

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
    return city ? 2 : 1;
}
