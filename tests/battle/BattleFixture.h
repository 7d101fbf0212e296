// A battle between two heroes whose lines and stats a test sets by hand, fought from the first strike on with the
// random draws that the test scripts or seeds.
#pragma once

#include "battle/OM_ClientBattle.h"
#include "core/Random.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/columns/SoldierColumns.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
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

// Soldier types of the fixture, by class; LDS is the type number for the fighters.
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

class BattleTest : public testing::Test {
protected:
    BattleTest() {
        installTable(
            Table::BaseSoldierType,
            {soldier(kAssault, 1, 1), soldier(kGuard, 2, 2), soldier(kArcher, 3, 3), soldier(kDragon, 4, 4),
             soldier(kWizardA, 51, 0, 200), soldier(kWizardD, 52, 0, 0, 300), soldier(kWizardR, 53, 0),
             soldier(kFlyerA, 61, 0, 100), soldier(kFlyerD, 62, 0, 0, 100), soldier(kFlyerR, 63, 0),
             sparse({{SoldierCol::Type, kSiege}, {SoldierCol::Kind, SoldierKind::SiegeWeapon}, {SoldierCol::LDS, 1}})});
        installTable(Table::BaseDragonMissingRatio, {{-1000, 1000, 30}});
        for (int setting = 48; setting <= 55; ++setting)
            setSetting(static_cast<Setting>(setting), 100);
        battle.initBattle();
    }

    // Fighters have a critical chance of 25 per cent; the magic units' ATK and DEF are their bonus per mille.
    static Cells soldier(int type, int soldierClass, int lds, int atk = 0, int def = 0) {
        return sparse({{SoldierCol::Type, type},
                       {SoldierCol::CRI, lds > 0 ? 25 : 0},
                       {SoldierCol::ATK, atk},
                       {SoldierCol::DEF, def},
                       {SoldierCol::LDS, lds},
                       {SoldierCol::Class, soldierClass}});
    }

    // Loads a side's hero and its lines, with what the stats step would give them.
    OM_HeroOfCity& setSide(int side, std::int64_t heroId, std::vector<LineSetup> lines) {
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

    void fight(int sides) {
        if (battle.checkWinner(true))
            return;
        battle.preBattle(sides);
        if (battle.checkWinner(true))
            return;
        battle.mainBattle(sides);
        battle.checkWinner(false);
    }

    // The rows as "type text".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        if (battle.battleLog)
            for (Row row : Rows(*battle.battleLog))
                out.push_back(std::to_string(row.getInt(3)) + " " + row.getUtfString(4));
        return out;
    }

    // Scripts the draws; the test fails if more are taken than given.
    void script(std::deque<int> draws) {
        draws_ = std::move(draws);
        random_.emplace([this] {
            if (draws_.empty()) {
                ADD_FAILURE() << "a draw more than scripted";
                return 0;
            }
            const int next = draws_.front();
            draws_.pop_front();
            return next;
        });
    }
    std::size_t drawsLeft() const { return draws_.size(); }

    FakeHost host;
    OM_ClientBattle battle;

private:
    std::deque<int> draws_;
    std::optional<ScopedRandomSource> random_;
};
