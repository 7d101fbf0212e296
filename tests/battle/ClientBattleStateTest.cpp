/*
 * Checks what a battle object keeps between fights: initBattle resets the state of one fight but
 * leaves a loaded value such as dungeonId, while clean resets that too.
 */
#include "battle/OM_ClientBattle.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gtest/gtest.h>

namespace {

class ClientBattleState : public testing::Test {
protected:
    FakeHost host;
};

TEST_F(ClientBattleState, ANewBattleSeesNothingOfTheLastOne) {
    setSetting(Setting::CriticalDamagePercent, 150);
    // A negative least damage is raised: setting128 comes out as 0 below.
    setSetting(Setting::MinDamagePercent, -3);
    OM_ClientBattle battle;
    battle.dungeonId = 7;
    battle.logSequence = 12;
    battle.side[1].frozenSlot = 2;
    battle.side[0].heroSkillType[1] = 25;
    battle.side[0].skillActive[2] = false;
    battle.trapPercent[2] = 30;
    battle.attackerResearch = {2, {4, 5, -1, -1, -1}};
    battle.lastCritForce = 99;
    battle.battleLog = SFSArray{Int(1)};

    battle.initBattle();
    EXPECT_EQ(battle.logSequence, 0);
    EXPECT_EQ(battle.side[1].frozenSlot, -1);
    EXPECT_EQ(battle.side[0].heroSkillType[1], -1);
    EXPECT_TRUE(battle.side[0].skillActive[2]);
    EXPECT_EQ(battle.trapPercent[2], 0);
    EXPECT_EQ(battle.attackerResearch.count, 0);
    EXPECT_EQ(battle.attackerResearch.ids[0], -1);
    EXPECT_EQ(battle.lastCritForce, 0);
    EXPECT_FALSE(battle.battleLog);
    EXPECT_EQ(battle.setting127, 150);
    EXPECT_EQ(battle.setting128, 0);
    EXPECT_EQ(battle.dungeonId, 7); // a loaded value

    // The second call runs on a battle that is already empty and must do no harm.
    battle.clean();
    battle.clean();
    EXPECT_EQ(battle.dungeonId, -1);
    EXPECT_EQ(battle.towerLevel, -1);
    EXPECT_FALSE(battle.hero[0]);
}

// No initBattle here: a battle just constructed already holds 101 for a setting of 100.
TEST_F(ClientBattleState, CriticalBonusDefaultsAbove100) {
    setSetting(Setting::CriticalDamagePercent, 100);
    OM_ClientBattle battle;
    EXPECT_EQ(battle.setting127, 101);
}

} // namespace
