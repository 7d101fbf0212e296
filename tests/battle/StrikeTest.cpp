// Single strikes, magic and magic units, worked out by hand.
#include "BattleFixture.h"

#include "core/Strings.h"

#include <climits>

namespace {

using testing::ElementsAre;

// Force is count x ATK, here 10 x 10 = 100.
const LineSetup kTenAssaults{.slot = 0, .soldierType = kAssault, .count = 10, .atk = 10, .def = 5, .spd = 5, .hp = 20};

class Strike : public BattleTest {
protected:
    Strike() { battle.battleKind = BattleKind::Dungeon; }

    void strike(int a = 0, int slot = 0) {
        battle.battleLineVsLine(battle.lineAt(a, slot), battle.lineAt(1 - a, slot), a, 1 - a, 0, 1, -1);
    }
    // Splits the text in column 4 of the newest log row, so at least one row must have been
    // logged. In a strike's text field 7 is the damage, 8 the soldiers left, 9 the losses, and 14
    // and 15 the force before and after a critical.
    std::vector<std::string> lastFields() const {
        const Row last = battle.battleLog->getSFSArray(battle.battleLog->size() - 1);
        return split(last.getUtfString(4), "|");
    }
};

// The forces are worked out even though the strike misses: 12345 in place of the 150 would mean
// that the row was filled from an earlier strike.
TEST_F(Strike, AnAvoidedStrikeLogsItsOwnForces) {
    battle.round = 1;
    battle.setting127 = 150;
    battle.lastCritForce = 12345; // left by an earlier strike
    setSide(0, 1, {kTenAssaults});
    setSide(1, -1, {{.slot = 0, .soldierType = kDragon, .count = 5, .atk = 8, .def = 4, .spd = 8, .hp = 10}});
    script({0, 0}); // a critical, then the dragons' miss roll below 30
    strike();

    // Force 100 at the critical bonus of 150; nothing is applied.
    EXPECT_THAT(rows(), ElementsAre("40 0|0|1|10|0|4|5|0|5|0|1|1|1|0|100|150|0|-1|-1|-1|-1|-1|0|-1|-1|-1|-1|-1"));
    EXPECT_EQ(battle.lineAt(1, 0)->dead, 0);
}

TEST_F(Strike, ATargetOutsideTheLinesIsReportedAndKeepsItsSoldiers) {
    setSide(0, 1, {kTenAssaults});
    setSide(1, -1, {});
    OM_HeroTroop stray;
    stray.line = 7;
    stray.soldierType = SoldierType{kGuard};
    stray.count = 5;
    script({99});
    battle.battleLineVsLine(battle.lineAt(0, 0), &stray, 0, 1, 0, 1, -1);

    EXPECT_GT(host.takeAssertCount(), 0);
    EXPECT_EQ(stray.dead, 0);
    const auto fields = lastFields();
    ASSERT_EQ(fields.size(), 28u);
    EXPECT_EQ(fields[4], "7");
    EXPECT_EQ(fields[8], "5");
    EXPECT_EQ(fields[9], "0");
    EXPECT_EQ(battle.side[0].killPoints, 0);
}

TEST_F(Strike, HugeForcesSaturateInsteadOfWrapping) {
    // 2,000,000 x 5000 is 10,000,000,000, far past INT_MAX. The force is capped first and the
    // defence of 10 x 1 taken off afterwards, hence a damage of INT_MAX - 10.
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 2'000'000, .atk = 5000, .hp = 1}});
    setSide(1, -1, {{.slot = 0, .soldierType = kGuard, .count = 10, .def = 1, .hp = 10}});
    script({99});
    strike();

    const auto fields = lastFields();
    EXPECT_EQ(fields[7], std::to_string(INT_MAX - 10)); // the damage
    EXPECT_EQ(fields[9], "10");
    EXPECT_EQ(fields[14], std::to_string(INT_MAX));
    EXPECT_EQ(fields[15], std::to_string(INT_MAX));
}

TEST_F(Strike, DamageIsForceAgainstDefenceWithAFloor) {
    struct Case {
        double force, defence, ratio, cut;
        int floorPercent;
        double damage;
    };
    // The ratio scales the force before the defence is taken off, 100 x 0.5 - 20 = 30, while the
    // cut applies to what remains, (100 - 20) x 0.5 = 40. The floor is a share of the force, 10
    // per cent of 50 = 5, and a negative force gives 0. Fractions are dropped: 99 x 0.33 is 32.67
    // and counts as 32.
    for (const Case c : {Case{100, 100, 1, 0, 0, 0}, Case{50, 100, 1, 0, 10, 5}, Case{100, 20, 0.5, 0, 0, 30},
                         Case{100, 20, 1, 50, 0, 40}, Case{-5, 0, 1, 0, 10, 0}, Case{99, 0, 0.33f, 0, 0, 32}}) {
        battle.setting128 = c.floorPercent;
        EXPECT_EQ(battle.getDamage2(c.force, c.defence, c.ratio, c.cut), c.damage) << c.force << " " << c.defence;
    }
}

TEST_F(Strike, TheRatioDependsOnTheDistanceAndThePhase) {
    setSetting(static_cast<Setting>(49), 40);
    setSetting(static_cast<Setting>(53), 33);
    setSetting(static_cast<Setting>(54), -1);
    // The expected value is divided in single precision and widened afterwards. A plain 0.33 in
    // double precision is a slightly different number and would fail the exact comparison.
    EXPECT_EQ(battle.damageRatio(3, 0, 1, 1), static_cast<double>(33 / 100.0f));
    EXPECT_EQ(battle.damageRatio(3, 0, 0, 1), static_cast<double>(40 / 100.0f));
    EXPECT_EQ(battle.damageRatio(2, 0, 1, 1), 1.0); // setting 54 is negative
    EXPECT_EQ(battle.damageRatio(0, 4, 1, 1), 1.0);
}

TEST_F(Strike, AnAttackSupportJoinsOnlyWhenItKillsMore) {
    struct Case {
        int targets;
        const char* row;
        int unitsUsed;
    };
    // In the second case the 200 per mille raise one force of 100, not both: 100 + 120 = 220,
    // where raising both would give 240.
    for (const Case c : {
             // The line alone puts all 5 out of the fight: no support, nothing used.
             Case{5, "41 0|0|1|10|0|2|5|100|0|5|0|0|0|100|100|100|0|-1|-1|-1|-1|-1|0|-1|-1|-1|-1|-1", 0},
             // 10 alone; with line 1's 100 and the wizards' 200 per mille, 220: 22.
             Case{30,
                  "80 "
                  "0|0|1|10|0|2|30|220|8|22|0|1000|1|1|10|1|-1|-1|-1|0|2|0|0|0|220|220|220|0|-1|-1|-1|-1|-1|0|-1|-1|-1|"
                  "-1|"
                  "-1",
                  1},
         }) {
        battle.initBattle();
        battle.battleKind = BattleKind::City;
        battle.round = 1;
        setSide(0, 1,
                {{.slot = 0, .soldierType = kAssault, .count = 10, .atk = 10, .spd = 5, .hp = 10},
                 {.slot = 1, .soldierType = kAssault, .count = 10, .atk = 10, .spd = 5, .hp = 10},
                 {.slot = 4, .soldierType = kWizardA, .count = 3}});
        setSide(1, 2, {{.slot = 0, .soldierType = kGuard, .count = c.targets, .hp = 10}});
        script({99});
        strike();
        EXPECT_THAT(rows(), ElementsAre(c.row));
        // A wizard spent on support counts both as a loss of his own line and as a use.
        EXPECT_EQ(battle.lineAt(0, 4)->dead, c.unitsUsed);
        EXPECT_EQ(battle.side[0].getUses(MagicUse::AttackSupport), c.unitsUsed);
    }
}

TEST_F(Strike, AnEmptiedLineIsRevivedOncePerBattle) {
    battle.battleKind = BattleKind::City;
    setSide(0, 1, {});
    setSide(1, 2, {{.slot = 0, .soldierType = kGuard, .count = 3, .hp = 1}});
    battle.side[0].heroSkillType[0] = 100;
    battle.side[0].heroSkillValue[0] = 1000;
    battle.defMagicFlyType = battle.defMagicFlyClass = kFlyerR;
    // There are two flyers, so the single use expected below shows the limit of one revival and
    // not a lack of flyers. The first magic kills 3, one guard comes back and the second magic
    // kills him too: 4 dead, 8 kill points.
    battle.defMagicFlyCount = 2;
    battle.magicAttackByHero(1);
    battle.magicAttackByHero(1);

    EXPECT_THAT(rows(), ElementsAre("31 0|1||100|1000|0|2|3|1000|0|3|0|1000|0|-1|-1|-1|-1|-1",
                                    "86 0|0|0|0|0|2|0|0|0|0|0|0|0|0|0|1|1002|0|0|0|0|1",
                                    "31 0|1||100|1000|0|2|1|1000|0|1|0|1000|0|-1|-1|-1|-1|-1"));
    EXPECT_EQ(battle.defMagicFlyUsed, 1);
    EXPECT_EQ(battle.side[1].totalLDS, 0);
    EXPECT_EQ(battle.side[0].killPoints, 8);
}

TEST_F(Strike, EachAttackSkillStrikesItsLines) {
    struct Case {
        int skill;
        int frozen;
        std::vector<std::string> lines;
    };
    // Type 100 strikes the lowest slot and type 102 the highest, each passing over a frozen line;
    // type 30 strikes all lines but the frozen one.
    for (const Case& c : {Case{100, -1, {"0"}}, Case{100, 0, {"1"}}, Case{102, -1, {"3"}}, Case{102, 3, {"2"}},
                          Case{30, 1, {"0", "2", "3"}}}) {
        battle.initBattle();
        setSide(0, 1, {});
        std::vector<LineSetup> lines;
        for (int slot = 0; slot < kFightingSlots; ++slot)
            lines.push_back({.slot = slot, .soldierType = kGuard, .count = 5, .hp = 1000});
        setSide(1, -1, lines);
        battle.side[1].frozenSlot = c.frozen;
        battle.side[0].heroSkillType[0] = c.skill;
        battle.side[0].heroSkillValue[0] = 10;
        battle.magicAttackByHero(1);
        std::vector<std::string> struck;
        // The row's type stands before the first bar and so stays part of element 0. The line is
        // element 5, because the empty third field counts too.
        for (const std::string& row : rows())
            struck.push_back(split(row, "|")[5]);
        EXPECT_EQ(struck, c.lines) << "skill " << c.skill << ", line " << c.frozen << " frozen";
    }
}

TEST_F(Strike, ABlockedMagicIsWrittenWithoutDamage) {
    battle.battleKind = BattleKind::City;
    setSide(0, 1, {});
    setSide(1, 2, {{.slot = 0, .soldierType = kGuard, .count = 3, .hp = 1}});
    battle.side[0].heroSkillType[0] = 100;
    battle.side[0].heroSkillValue[0] = 50;
    battle.side[1].heroSkillType[2] = 29;
    battle.side[1].heroSkillValue[2] = 100;
    // checkHeroSkill does not run here, so the slot of the cancelling skill is set by hand. A draw
    // of 99 is still below its 100 per cent, and the row gets type 32 with no damage and all 3
    // guards left.
    battle.side[1].cancelSkillIdx = 2;
    script({99});
    battle.magicAttackByHero(1);
    EXPECT_THAT(rows(), ElementsAre("32 0|1||100|50|0|2|3|0|3|0|1|0|0|-1|-1|-1|-1|-1"));
    EXPECT_EQ(drawsLeft(), 0u);
}

TEST_F(Strike, ARandomMagicPicksALineAndAValueFromTheFloorUp) {
    setSetting(Setting::MagicAttackMinPercent, 40);
    struct Case {
        int valueDraw;
        const char* damage;
    };
    // A value of 100 with a floor of 40 leaves 60 possible damages, 40 to 99, found as 40 + draw %
    // 60: a draw of 59 gives 99, and 60 starts again at 40.
    for (const Case c : {Case{0, "40"}, Case{59, "99"}, Case{60, "40"}}) {
        battle.initBattle();
        setSide(0, 1, {});
        setSide(1, -1,
                {{.slot = 0, .soldierType = kGuard, .count = 3, .hp = 1000},
                 {.slot = 2, .soldierType = kGuard, .count = 3, .hp = 1000}});
        battle.side[0].heroSkillType[0] = 103;
        battle.side[0].heroSkillValue[0] = 100;
        script({1, c.valueDraw}); // the second candidate, line 2
        battle.magicAttackByHero(1);
        const auto fields = lastFields();
        EXPECT_EQ(fields[5], "2");
        EXPECT_EQ(fields[8], c.damage);
    }
}

TEST_F(Strike, AFreezingSkillWithoutLivingEnemiesFreezesNothing) {
    setSide(0, 1, {kTenAssaults});
    // The line is there but holds nobody, so a check for the line alone would pick it as a target.
    setSide(1, 2, {{.slot = 1, .soldierType = kGuard, .count = 0}});
    battle.side[0].heroSkillType[1] = 107;
    battle.side[0].heroSkillValue[1] = 1;
    battle.spellFreezingSkill(2);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(battle.side[1].frozenSlot, -1);
}

TEST_F(Strike, TheTrapHitsTheStatsOfItsPattern) {
    struct Case {
        int pattern;
        int setting129;
        int avoid;
        std::deque<int> draws;
        std::vector<std::string> rows;
        std::array<int, 4> percents;
    };
    // The first draw picks a combination of as many stats as the pattern says, in the order ATK,
    // DEF, MAG, SPD. Each picked stat then has its own draw, which hits when below the chance of
    // 60. Draws 4, 0, 60 give the fifth pair, DEF and SPD: 0 hits for 20, while 60 just misses and
    // is logged with 0. Pattern 4 has one combination but still uses up the first draw; pattern 9
    // draws and logs nothing.
    const std::vector<Case> cases{
        {1, 300, 0, {}, {}, {}}, // a leadership ratio of exactly 300 per cent
        {1, 100, 0, {1, 0}, {"60 DEF|20"}, {0, 20, 0, 0}},
        {2, 100, 0, {4, 0, 60}, {"60 DEF|20", "60 SPD|0"}, {0, 20, 0, 0}},
        {4, 100, 0, {7, 10, 70, 0, 59}, {"60 ATK|20", "60 DEF|0", "60 MAG|20", "60 SPD|20"}, {20, 0, 20, 20}},
        {3, 100, 70, {2, 0, 0, 0}, {"60 ATK|0", "60 MAG|0", "60 SPD|0"}, {}}, // the chance falls to -10
        {9, 100, 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        installTable(Table::BaseTrapItem, {{900, 1, 60, 20, c.pattern}});
        battle.initBattle();
        battle.installedTrapId = 5;
        battle.installedTrapItem = 900;
        battle.setting129 = c.setting129;
        // 300 against 100 is a ratio of 300 per cent, and the trap goes off only if that is above
        // setting129.
        battle.side[0].totalLDS = 300;
        battle.side[1].totalLDS = 100;
        if (c.avoid > 0) {
            battle.avoidTrapSkillIdx = 0;
            battle.side[0].heroSkillValue[0] = c.avoid;
        }
        script(c.draws);
        battle.checkTrapExplosion();
        EXPECT_EQ(rows(), c.rows) << "pattern " << c.pattern;
        EXPECT_EQ(battle.trapPercent, c.percents) << "pattern " << c.pattern;
        EXPECT_EQ(battle.trapExploded, c.setting129 < 300);
        EXPECT_EQ(drawsLeft(), 0u);
    }
}

TEST_F(Strike, SiegeWeaponsBatterTheTowerUntilItFalls) {
    battle.battleKind = BattleKind::City;
    battle.towerType = 11;
    battle.setting132 = 50;
    setSide(0, 1, {{.slot = 4, .soldierType = kSiege, .count = 10, .atk = 20}});
    battle.checkSeigeWeapon();
    ASSERT_EQ(battle.siegeForce, 200);

    battle.towerEndurance = battle.towerMaxEndurance = 500;
    battle.attackDefenseTower();
    battle.checkSeigeWeaponDead(); // half of 10, and 300/500 of the other half: 8
    EXPECT_EQ(battle.lineAt(0, 4)->dead, 8);

    battle.towerEndurance = 150;
    battle.towerBonus = 30;
    battle.attackDefenseTower();
    // This attack meets a fallen tower and adds no row. The 200 in the row of the fall is the
    // force found by checkSeigeWeapon; the 8 weapons lost since then do not lower it.
    battle.attackDefenseTower();
    EXPECT_THAT(rows(), ElementsAre("10 70|10|11|200|300", "11 70|10|11|200|0"));
    EXPECT_EQ(battle.towerBonus, 0);
}

} // namespace
