/*
 * Builds dungeons and lands from data rows, then checks the monster counts, threat, unlocking and
 * battle results that follow. The fixture installs the design tables first, because the expected
 * numbers rest on their weights, full counts and stage layouts. Dungeons live in a header and are
 * found by id, while lands are plain values that a mock fight takes from a before state to an
 * after state. Time passes by moving the host's clock.
 */
#include "CityTest.h"

#include "model/lands/OM_6thDungeon.h"
#include "model/lands/OM_C6Dungeon.h"
#include "model/lands/OM_CityInfoDungeon.h"
#include "model/lands/OM_NewCity.h"

#include <limits>

namespace {

using Counts = OM_C6Dungeon::Counts;

class Lands : public CityTest {
protected:
    Lands() {
        installTable(Table::BaseSoldierType,
                     {soldierDesign(1, SoldierKind::Monster, 1, 1), soldierDesign(2, SoldierKind::Monster, 1, 2)});
        installTable(Table::BaseC6DungeonStage, {{4, 1, 100, 25}});
        installTable(Table::BaseC6CityDungeon, {{2, 4}});
        // Stages 20 and 40 of land 2; where lines differ, the last two are empty.
        installTable(Table::BaseCityMonster,
                     {{2, 20, 0, 0, 1, 50, 0, 0, 4, 1, 2, 10, 0, 3, 255, 9, 0, 1, 255, 9, 0, 1},
                      {2, 40, 0, 0, 1, 100, 0, 0, 3, 1, 2, 20, 0, 5, 255, 9, 0, 1, 255, 9, 0, 1}});
        installTable(Table::TextCityType, {{2, "Frostmarch"}});
    }

    // Weights 1, 2, none and 1; ten monsters a line when full.
    OM_C6Dungeon& dungeon(Counts counts) {
        dungeons.setC6DungeonOne(row({0,         4,   1, 0,  1,  1,  counts[0], 2, counts[1], 255,   counts[2], 1,
                                      counts[3], 255, 0, 10, 10, 10, 10,        0, in(0),     in(0), in(30)}));
        return *dungeons.getC6Dungeon(4);
    }
    static OM_NewCity land(int stage, std::array<int, 4> troops) {
        return OM_NewCity(row({9, 2, -1, "Ignored", 0, stage, troops[0], troops[1], troops[2], troops[3], 1}));
    }
    static void fight(OM_NewCity& target, int survivors) {
        OM_HeroOfCity monsters;
        monsters.setTroopsForNewLandMonster(&target);
        for (OM_HeroTroop& troop : *monsters.troops)
            troop.dead = troop.count - (troop.line == 0 ? survivors : 0);
        target.setAfterNewCity(&monsters);
    }

    OM_C6DungeonHeader dungeons;
};

TEST_F(Lands, RegenerationFillsTheEmptiestLineThenOnlyLaterOnes) {
    // A regeneration is a quarter of the full weight of 40.
    EXPECT_EQ(dungeon({10, 5, 0, 4}).regenMonster(0), (Counts{10, 5, 0, 4}));
    EXPECT_EQ(dungeon({10, 5, 0, 4}).regenMonster(1), (Counts{10, 5, 0, 10}));
    EXPECT_EQ(dungeon({10, 5, 0, 4}).regenMonster(1000), (Counts{10, 10, 0, 10}));
    EXPECT_EQ(dungeon({3, 5, 0, 6}).regenMonster(1), (Counts{10, 6, 0, 7}));
    // A count below nought reads as none, and grows like any other.
    constexpr int kLeast = std::numeric_limits<int>::min();
    EXPECT_EQ(dungeon({kLeast, 5, 0, 4}).regenMonster(1), (Counts{10, 5, 0, 4}));
    EXPECT_EQ(dungeons.count(), 1);
}

TEST_F(Lands, ItemIdsThatARowStopsShortOfAreNoItem) {
    const SFSArray full =
        row({0, 4, 1, 0, 0, 1, 10, 2, 10, 255, 10, 1, 10, 255, 0, 10, 10, 10, 10, 0, in(0), in(0), in(30), 71, 72, 73});
    const struct {
        int itemsSent;
        std::array<int, 3> expected;
    } cases[] = {{0, {-1, -1, -1}}, {1, {71, -1, -1}}, {2, {71, 72, -1}}, {3, {71, 72, 73}}};
    for (const auto& each : cases) {
        SFSArray shorter;
        for (int index = 0; index < full.size() - 3 + each.itemsSent; ++index)
            shorter.add(full.at(index));
        OM_C6Dungeon cave;
        cave.setData(shorter);
        EXPECT_EQ(cave.itemIds, each.expected) << each.itemsSent;
    }
}

TEST_F(Lands, RowWithoutItemIdsKeepsTheDungeonsItems) {
    const SFSArray full =
        row({0, 4, 1, 0, 0, 1, 10, 2, 10, 255, 10, 1, 10, 255, 0, 10, 10, 10, 10, 0, in(0), in(0), in(30), 71, 72, 73});
    SFSArray withoutItems;
    for (int index = 0; index < full.size() - 3; ++index)
        withoutItems.add(full.at(index));
    dungeons.setC6DungeonOne(full);
    // This row meets a dungeon that already exists, so the missing ids leave its items alone
    // instead of turning them into -1 as in a new one.
    dungeons.setC6DungeonOne(withoutItems);
    EXPECT_EQ(dungeons.getC6Dungeon(4)->itemIds, (std::array{71, 72, 73}));
}

TEST_F(Lands, DungeonKeepsItsTimesAndItsLandGroup) {
    const OM_C6Dungeon& cave = dungeon({10, 10, 10, 9});
    EXPECT_FALSE(cave.isInitMonsterCount());
    EXPECT_FALSE(dungeons.is6thDungeonLock(2));
    EXPECT_TRUE(dungeons.is6thDungeonLock(1));
    host.now += 30;
    EXPECT_FALSE(cave.canUEnter());
    EXPECT_EQ(cave.getRegenCount(), 0);
    // 201 seconds have now passed since the row arrived, which is two full periods of the 100 in
    // the design row.
    host.now += 171;
    EXPECT_TRUE(cave.canUEnter());
    EXPECT_EQ(cave.getRegenCount(), 2);
}

TEST_F(Lands, DungeonThreatIsWeightedAndAnAbsentLineCountsNothing) {
    const OM_C6Dungeon& cave = dungeon({10, 5, 7, 0});
    EXPECT_EQ(cave.getThreatOfMonster(), 50);

    OM_HeroOfCity monsters;
    monsters.setTroopsWithC6Dungeon(&cave);
    monsters.getTroop(1)->dead = 3;
    monsters.troops->deleteNode(monsters.getTroop(0));
    EXPECT_EQ(cave.getThreatOfMonsterWithHero(&monsters), 10);
}

TEST_F(Lands, UnlockingAGroupRefreshesItsMarkers) {
    OM_6thDungeonHeader markers;
    markers.addDungeon(4, 1, false);
    markers.addDungeon(5, 1, false);
    markers.addDungeon(4, 2, false);
    markers.unlockDungeon(2);
    EXPECT_TRUE(markers.getDungeon(4)->unlocked);
    EXPECT_EQ(scene.take(), Notes{"dungeon 4"});
}

TEST_F(Lands, DungeonInfoTakesDistinctGradesAndKnownStages) {
    // Stage 10 lands at index 9. Stages 11 and 0 fall outside the range, and the last row belongs
    // to dungeon 1, so stage 1 of dungeon 0 stays empty.
    SFSArray stages = toRows({{0, 10, 0, 21, 5, 22, 6}, {0, 11, 0, 23, 1}, {0, 0, 0, 23, 1}, {1, 1, 0, 23, 1}});
    stages.addNull();
    SFSArray grades{Null()};
    for (int grade : {2, 2, 0, 3, 1, 4})
        grades.add(row({0, grade}));
    city->setDungeonInfo(grades, toRows({{0, 1, 5}}), stages);

    const OM_CityInfoDungeon* info = city->getDungeonInfo(0);
    EXPECT_EQ(info->rewardGrades, (std::array{2, 0, 3, 1}));
    EXPECT_EQ(info->stages[9][1].count, 6);
    EXPECT_EQ(info->stages[0][0].type, SoldierType::None);
}

TEST_F(Lands, ThreatRoundsUpWithinItsStage) {
    EXPECT_EQ(land(40, {100, 100, 100, 100}).getThreatOfMonster(true), 60);
    EXPECT_EQ(land(40, {0, 0, 0, 1}).getThreatOfMonster(true), 41);
    EXPECT_EQ(land(60, {0, 0, 0, 1}).getThreatOfMonster(true), 100) << "a stage without a row";

    setSetting(Setting::NewLandMonsterRules, 1);
    EXPECT_EQ(land(40, {0, 20, 9, 9}).getThreatOfMonster(true), 50);
    EXPECT_EQ(land(40, {}).getMonsterType(1), SoldierType{2});
}

TEST_F(Lands, BeatenLandFallsBackAStageUntilItIsCleared) {
    OM_NewCity held = land(40, {5, 5, 5, 5});
    fight(held, 1);
    EXPECT_EQ(held.after, (OM_NewCity::State{0, 40, {1, 0, 0, 0}, 1}));

    OM_NewCity beaten = land(40, {5, 5, 5, 5});
    // With no survivors, stage 40 gives way to stage 20 and its row refills the lines with 50
    // each. The name comes from the text table, not from the land's own row.
    fight(beaten, 0);
    EXPECT_EQ(beaten.makeAfterNewCity(), (SFSArray{Long(9), Int(2), Long(-1), Utf("Frostmarch"), Int(0), Int(20),
                                                   Int(50), Int(50), Int(50), Int(50), Int(3)}));
    EXPECT_EQ(beaten.makeBeforeNewCity().getInt(OM_NewCity::Col::Stage), 40);

    OM_NewCity cleared = land(20, {5, 5, 5, 5});
    fight(cleared, 0);
    EXPECT_EQ(cleared.after, (OM_NewCity::State{1, 0, {}, 4}));
    // Passing false reads the state after the fight, where nothing is left.
    EXPECT_EQ(cleared.getThreatOfMonster(false), 0);
}

} // namespace
