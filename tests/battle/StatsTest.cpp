// What one soldier of each line is worth before the first round, and which skills take part with what values.
#include "BattleFixture.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/heroes/OM_HeroTroop.h"

namespace {

// The factor table in BattleStats works in bands: an ATK of 80 lies in 60 to 99 and a MAG of 60 in
// 50 to 99, so both give 20 per cent. A value in another band changes the expected numbers below.
constexpr int kHeroATK = 80;
constexpr int kHeroMAG = 60;

// Sets up a city battle, where the bonuses of both sides count. The plain soldier types share the
// same round values, so a result can be worked out from 100 ATK, 50 DEF, 10 SPD and 30 HP.
class BattleStats : public BattleTest {
protected:
    BattleStats() {
        installTable(
            Table::BaseSoldierType,
            {soldierRow(kAssault, 1), soldierRow(kGuard, 2), soldierRow(kArcher, 3),
             sparse({{SoldierCol::Type, kSiege}, {SoldierCol::Kind, SoldierKind::SiegeWeapon}, {SoldierCol::LDS, 1}})});
        // A hero's ATK of 60 to 99 raises his soldiers' ATK by 20 per cent; MAG of 50 to 99 his attack skills.
        installTable(Table::BaseHeroStatFactor, {{8, 60, 99, 20}, {8, 0, 59, 5}, {11, 50, 99, 20}});
        battle.battleKind = BattleKind::City;
    }

    static Cells soldierRow(int type, int soldierClass) {
        return sparse({{SoldierCol::Type, type},
                       {SoldierCol::HP, 30},
                       {SoldierCol::ATK, 100},
                       {SoldierCol::DEF, 50},
                       {SoldierCol::SPD, 10},
                       {SoldierCol::LDS, 2},
                       {SoldierCol::Class, soldierClass}});
    }

    // The returned reference is the battle's own hero, so a test may still change his stats, level
    // or skills before it calls a check.
    OM_HeroOfCity& heroWithStats(int side) {
        OM_HeroOfCity& hero = setSide(side, side + 1, {{.slot = 0, .soldierType = kAssault, .count = 10}});
        hero.info.stats.atk = kHeroATK;
        hero.info.stats.mag = kHeroMAG;
        return hero;
    }

    // Numbers the rows from 0 in list order, and checkHeroSkill keeps that position: the third
    // pair ends up at index 2 of heroSkillType.
    void giveSkills(OM_HeroOfCity& hero, std::initializer_list<std::pair<int, int>> skills) {
        SFSArray rows;
        int slot = 0;
        for (const auto& [type, value] : skills)
            rows.add(Nested(SFSArray{Long(hero.id), Byte(slot++), Short(type), Int(value), Byte(0)}));
        hero.info.skills.setData(rows);
    }

    Row soldier(int type) const { return baseTable().getSoldierTypeInfo(type); }
};

TEST_F(BattleStats, PercentsAddUpBeforeTheHerosFactor) {
    heroWithStats(0);
    battle.side[0].heroSkillType[0] = static_cast<int>(HeroSkillType::IncreaseATK);
    battle.side[0].heroSkillValue[0] = 10;
    battle.side[0].guildBuff[0] = 5;
    // truncate(100 x 1.15) = 115, then 20 per cent for the hero's ATK: 138.
    EXPECT_EQ(battle.getSoldierATKForBattle(0, kAssault, soldier(kAssault)), 138);

    battle.side[0].skillActive[0] = false;
    // A cancelled skill adds nothing: 100 x 1.05 is 104 in single precision, and 124 with the hero.
    EXPECT_EQ(battle.getSoldierATKForBattle(0, kAssault, soldier(kAssault)), 124);

    // A trap of 30 per cent leaves 56 of the hero's 80 ATK, which has a factor of 5 only.
    battle.trapPercent[static_cast<int>(TrapStat::ATK)] = 30;
    // The guild buff comes first, 104, then 5 per cent for the weakened hero: 109.2, cut to 109.
    // The trap lowers the hero's stat, not the soldier's own 100.
    EXPECT_EQ(battle.getSoldierATKForBattle(0, kAssault, soldier(kAssault)), 109);
}

TEST_F(BattleStats, MonstersKeepTheirDesignValues) {
    battle.battleKind = BattleKind::Dungeon;
    heroWithStats(1);
    battle.side[1].heroSkillType[0] = static_cast<int>(HeroSkillType::IncreaseHP);
    battle.side[1].heroSkillValue[0] = 50;
    // The fourth guild buff is no HP bonus: with it HP would be 30 x 1.6 = 48, but the city case
    // below expects 45 from the skill's 50 per cent alone. The order in stat is ATK, DEF, SPD, HP.
    battle.side[1].guildBuff = {10, 10, 10, 10};
    battle.towerType = 11;
    battle.towerBonus = 40;
    battle.checkSoldierStat(false);
    EXPECT_EQ(battle.side[1].lines[0].stat, (std::array{100, 50, 10, 30}));

    battle.battleKind = BattleKind::City;
    battle.checkSoldierStat(false);
    // ATK: 10 + 40 (the tower) per cent, then 20 for the hero; DEF and SPD 10 per cent; HP 50 per cent.
    EXPECT_EQ(battle.side[1].lines[0].stat, (std::array{180, 55, 11, 45}));
}

TEST_F(BattleStats, ALineWithoutLivingSoldiersIsWorthNothingButKeepsItsType) {
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}});
    // Dead and wounded both count as out of the fight: 10 - 6 - 4 leaves nobody. Either number
    // alone would leave living soldiers, and so a line with values.
    battle.lineAt(0, 0)->dead = 6;
    battle.lineAt(0, 0)->wounded = 4;
    battle.checkSoldierBasicStat();
    battle.checkSoldierStat(false);
    EXPECT_EQ(battle.side[0].lines[0].stat, (std::array{0, 0, 0, 0}));
    EXPECT_EQ(battle.side[0].lines[0].lineSoldierType, kAssault);
    EXPECT_EQ(battle.side[0].lines[0].getSlotInfo(SlotInfo::LDS), 2);
}

// The two rows of type 25 add up to 25 in the first one's slot, and the second slot becomes -1.
// Later slots do not move up, so type 100 stays at index 2 and a remembered index keeps pointing
// at the same skill.
TEST_F(BattleStats, SkillsOfOneTypeBecomeOneSlotAndAttackSkillsGrowWithMagic) {
    OM_HeroOfCity& attacker = heroWithStats(0);
    giveSkills(attacker, {{25, 10}, {25, 15}, {100, 100}});
    OM_HeroOfCity& defender = heroWithStats(1);
    giveSkills(defender, {{28, 10}});
    battle.checkHeroSkill(2);

    EXPECT_EQ(battle.side[0].heroSkillType, (std::array{25, -1, 100}));
    // 100 x 1.2 for MAG 60, x 0.9 for the enemy's decrease of 10: 108.
    EXPECT_EQ(battle.side[0].heroSkillValue, (std::array{25, 0, 108}));
    EXPECT_EQ(battle.side[1].magicDecreaseSkillIdx, 0);
}

// Type 29 at 100 per cent succeeds on a draw of 0, yet 505 stays active. Its draw is used up all
// the same, as is that of the empty slot; leaving one out would shift the draws for the slots
// behind it.
TEST_F(BattleStats, ACancellingSkillDrawsForEachEnemySlot) {
    OM_HeroOfCity& attacker = heroWithStats(0);
    giveSkills(attacker, {{25, 10}, {505, 20}});
    OM_HeroOfCity& defender = heroWithStats(1);
    giveSkills(defender, {{29, 100}});
    script({0, 0, 0}); // three slots, the empty one too
    battle.checkHeroSkill(2);
    EXPECT_EQ(drawsLeft(), 0u);
    EXPECT_EQ(battle.side[0].skillActive, (std::array{false, true, false})) << "505 stands";
    EXPECT_EQ(battle.side[1].cancelSkillIdx, 0);
}

TEST_F(BattleStats, SkillsThatOnlyPlayerBattlesKnowLeaveADungeon) {
    battle.battleKind = BattleKind::Dungeon;
    OM_HeroOfCity& attacker = heroWithStats(0);
    giveSkills(attacker, {{29, 50}, {34, 20}, {25, 10}});
    battle.checkHeroSkill(1);
    EXPECT_EQ(battle.side[0].heroSkillType, (std::array{-1, -1, 25}));
    EXPECT_EQ(battle.side[0].cancelSkillIdx, -1);
}

TEST_F(BattleStats, TheWoundedShareNeverPassesAllOfThem) {
    installTable(Table::BaseAllianceGradeBuff, {{-1, 6, 70}});
    battle.setting126 = 20;
    OM_HeroOfCity& attacker = heroWithStats(0);
    giveSkills(attacker, {{501, 30}});
    // This call has to come first, because it brings type 501 into the slots. 70 from the table,
    // 20 from the setting and 30 from the skill would make 120; the share is held at 100.
    battle.checkHeroSkill(1);
    battle.checkBuffByGuild(1);
    EXPECT_EQ(battle.side[0].guildBuff[3], 100);
}

TEST_F(BattleStats, TheLeadershipTotalsLeaveSiegeWeaponsOutOfTheLiving) {
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}, {.slot = 4, .soldierType = kSiege, .count = 3}});
    // The lines need their LDS per soldier before totals are taken. The assaults give 10 x 2 = 20
    // and the siege weapons 3 x 1 = 3, which appear in startTotalLDS but not in totalLDS.
    battle.checkSoldierBasicStat();
    battle.checkTotalLDS();
    EXPECT_EQ(battle.side[0].lines[0].startLineLDS, 20);
    EXPECT_EQ(battle.side[0].lines[4].startLineLDS, 0);
    EXPECT_EQ(battle.side[0].totalLDS, 20);
    EXPECT_EQ(battle.side[0].startTotalLDS, 23);
}

TEST_F(BattleStats, AComputerRunKingdomsHeroIsEquippedByTheTables) {
    installTable(Table::BaseEquipmentBonusForAI, {{1, 10, 2, 0, 0}});
    installTable(Table::BaseEquipmentBonusType, {{40, 0, 0, kAssault, 7}});
    installTable(Table::BaseEquipmentBonusValue, {{40, 1, 4, 8}});
    OM_HeroOfCity& defender = heroWithStats(1);
    defender.info.stats.atk = 100; // in no band of the factor table
    defender.info.level = 5;
    battle.targetAIKingdomPower = 2;
    // Two pieces of the second grade, each (4 + 8) / 2: 112.
    EXPECT_EQ(battle.getSoldierATKForBattle(1, kAssault, soldier(kAssault)), 112);
    battle.targetAIKingdomPower = 0;
    EXPECT_EQ(battle.getSoldierATKForBattle(1, kAssault, soldier(kAssault)), 100);
}

// --- Loading ---

TEST_F(BattleStats, AnAttackerTheCityDoesNotHoldLoadsNothing) {
    OM_Country country;
    OM_City city;
    // The city holds hero 5 with 20 assaults. The first call asks for hero 6 and must leave both
    // hero and country unset, not half loaded.
    city.updateHeroOfCity(SFSArray{Long(5), Byte(0), Int(1), Utf("Aldric"), Byte(3)}, {},
                          SFSArray{Nested(SFSArray{Long(5), Byte(0), Byte(kAssault), Int(20)})}, HeroRowForm::Plain);
    battle.hero[0].reset();
    battle.setAttacker(&country, &city, 6, SFSArray{Long(6)}, {});
    EXPECT_FALSE(battle.hero[0]);
    EXPECT_FALSE(battle.country[0]);

    // The troops left from the last level are the battle's copy's only.
    const SFSArray left{Nested(SFSArray{Long(5), Byte(0), Byte(kAssault), Int(20), Int(3), Int(5)})};
    battle.setAttackerWithBattleTroopAry(&country, &city, 5, SFSArray{Long(5), Byte(0), Int(1), Utf("Aldric")}, left);
    ASSERT_TRUE(battle.hero[0]);
    // 20 soldiers less the 3 and the 5 of the row make 12.
    EXPECT_EQ(battle.lineAt(0, 0)->count, 12);
    EXPECT_EQ(city.getHeroOfCity(5)->getTroop(0)->count, 20);
}

TEST_F(BattleStats, MissingTargetRowsLeaveTheirDefaults) {
    battle.setTrapInfo({}, SFSArray{});
    EXPECT_EQ(battle.installedTrapId, -1);
    EXPECT_EQ(battle.installedTrapItem, -1);
    EXPECT_TRUE(battle.research[1]) << "the research rows are loaded all the same";

    battle.defMagicFlyUsed = 3;
    battle.setDefenseMagicFly({});
    EXPECT_EQ(battle.defMagicFlyType, -1);
    EXPECT_EQ(battle.defMagicFlyClass, -1);
    EXPECT_EQ(battle.defMagicFlyCount, 0);
    EXPECT_EQ(battle.defMagicFlyUsed, 0);

    // Five rows meet three slots. The types run 104, 105, 106, 104, 105 and the values 10 to 14;
    // the first three rows are kept, and the fourth neither replaces nor adds to the 10 stored for
    // 104.
    SFSArray skills;
    for (int n = 0; n < 5; ++n)
        skills.add(Nested(SFSArray{Int(0), Int(0), Short(104 + n % 3), Short(10 + n)}));
    battle.setC6DungeonSkillAry(skills);
    EXPECT_EQ(battle.c6SkillType, (std::array{104, 105, 106}));
    EXPECT_EQ(battle.c6SkillValue, (std::array{10, 11, 12}));
}

} // namespace
