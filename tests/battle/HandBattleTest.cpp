// Small battles worked out by hand, row for row.
#include "BattleFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST_F(BattleTest, TheFasterLineWipesOutTheOtherInOneStrike) {
    battle.battleKind = BattleKind::Dungeon;
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10, .atk = 10, .def = 5, .spd = 5, .hp = 20}});
    setSide(1, -1, {{.slot = 0, .soldierType = kGuard, .count = 5, .atk = 8, .def = 4, .spd = 3, .hp = 10}});
    script({99}); // the critical roll
    fight(1);

    // Force 10 x 10 = 100 against defence 5 x 4 = 20: 80 damage, 8 of HP 10, all 5 of them.
    EXPECT_THAT(rows(),
                ElementsAre("50 1", "52 1",
                            "41 0|0|1|10|0|2|5|80|0|5|0|0|0|80|100|100|0|-1|-1|-1|-1|-1|0|-1|-1|-1|-1|-1", "51 0"));
    EXPECT_EQ(battle.side[1].totalLDS, 0);
    EXPECT_EQ(battle.side[0].killPoints, 10);
    EXPECT_EQ(drawsLeft(), 0u);
}

TEST_F(BattleTest, LinesWithoutAFacingEnemyStrikeTheNextLineAtTheCrossLineRatios) {
    battle.battleKind = BattleKind::Dungeon;
    battle.setting133 = 50;
    setSetting(static_cast<Setting>(53), 50); // main battle, one line to the right
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 4, .atk = 10, .def = 10, .spd = 5, .hp = 10}});
    setSide(1, -1, {{.slot = 1, .soldierType = kGuard, .count = 3, .atk = 30, .def = 5, .spd = 9, .hp = 15}});
    script({99, 99});
    fight(1);

    // Turn 1: 40 x 0.5 against half of 15, truncated to 7: 13 damage, nobody falls. Turn 2: the guards strike
    // line 0, three lines to the right of theirs: 90 against 20, 7 of HP 10 and so all 4.
    EXPECT_THAT(rows(),
                ElementsAre("50 1", "52 1", "40 0|0|1|4|1|2|3|13|3|0|0|0|0|13|20|20|0|-1|-1|-1|-1|-1|0|-1|-1|-1|-1|-1",
                            "52 2", "41 1|1|2|3|0|1|4|70|0|4|0|0|0|70|90|90|0|-1|-1|-1|-1|-1|0|-1|-1|-1|-1|-1",
                            "51 1"));
}

TEST_F(BattleTest, AFrozenLineSitsOutTheFirstRoundWhileTheSiegeGoesOn) {
    battle.battleKind = BattleKind::City;
    battle.towerType = 11;
    battle.towerEndurance = battle.towerMaxEndurance = 1000;
    setSide(0, 1,
            {{.slot = 0, .soldierType = kAssault, .count = 2, .atk = 10, .spd = 5, .hp = 10},
             {.slot = 4, .soldierType = kSiege, .count = 1, .atk = 50}});
    setSide(1, 2, {{.slot = 0, .soldierType = kGuard, .count = 3, .atk = 1, .spd = 1, .hp = 10}});
    battle.side[0].heroSkillType[0] = 107;
    battle.side[0].heroSkillValue[0] = 1;
    battle.checkSeigeWeapon();
    script({0, 99, 99, 99}); // the freezing skill's only target, then three critical rolls
    fight(2);

    const std::string noResearch = "0|-1|-1|-1|-1|-1|0|-1|-1|-1|-1|-1";
    const auto siege = [](int left) { return "10 70|1|11|50|" + std::to_string(left); };
    std::vector<std::string> expected{siege(950), "36 0|1||107|1|0", "50 1"};
    for (int turn = 1; turn <= 4; ++turn) // the assaults find no line to strike but the frozen one
        for (const std::string& row :
             {"52 " + std::to_string(turn), siege(950 - 50 * turn), "37 " + std::to_string(turn)})
            expected.push_back(row);
    for (const std::string& row :
         {std::string("50 2"), std::string("52 1"), siege(700), "40 0|0|1|2|0|2|3|20|1|2|0|0|0|20|20|20|" + noResearch,
          "40 1|0|2|1|0|1|2|1|2|0|0|0|0|1|1|1|" + noResearch, std::string("52 2"), siege(650), std::string("52 3"),
          siege(600), std::string("52 4"), siege(550), std::string("50 3"), std::string("52 1"), siege(500),
          "41 0|0|1|2|0|2|1|20|0|1|0|0|0|20|20|20|" + noResearch, std::string("51 0")})
        expected.push_back(row);
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(battle.side[0].killPoints, 6);
    EXPECT_EQ(battle.side[1].frozenSlot, -1);
    EXPECT_EQ(drawsLeft(), 0u);
}

} // namespace
