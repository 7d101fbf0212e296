/*
 * Drives a city's buildings and soldier slots with rows like those of the server and checks both
 * the model and what the scene was told to show. A test fills the buildings first, then heroes or
 * slots, since slots are tied to buildings already present. It then moves the host's clock and
 * calls the monitoring functions, which turn elapsed time into status changes and balloons. The
 * scene records its calls as short notes; take() returns them and starts afresh, so each check
 * covers only the steps since the last one.
 */
#include "CityTest.h"

#include "core/GameStatus.h"
#include "model/city/OM_SoldierFactoryOfCity.h"

namespace {

using enum BuildingType;

// Installs the design tables the tests share. They must be in place before a test fills the city,
// because limits, kinds and production rates come from them.
class Buildings : public CityTest {
protected:
    Buildings() {
        installTable(Table::BaseBuildingType,
                     {sparse({{BuildingTypeCol::Type, Castle},
                              {BuildingTypeCol::ManagerSlots, 3},
                              {BuildingTypeCol::MaxLevel, 10},
                              {BuildingTypeCol::LockedManagerSlots, 1}}),
                      sparse({{BuildingTypeCol::Type, Ornament1}, {BuildingTypeCol::Kind, BuildingKind::Decoration}}),
                      sparse({{BuildingTypeCol::Type, GroundLv2}, {BuildingTypeCol::Kind, BuildingKind::Ground}})});
        // Half a unit a second, up to 200.
        installTable(Table::BaseResourceProductionTime, {{Farm, 1, 0, 1, 2, 200}});
        // Each soldier takes 2 supply, so a slot of 10 counts as 20.
        installTable(Table::BaseSoldierType, {soldierDesign(1, SoldierKind::Soldier, 2)});
    }

    // Soldier type 255 marks an empty slot, which then holds 0 soldiers instead of 10. The job
    // began 100 seconds ago, and with secondsLeft at 0 it is already finished.
    Cells slot(int buildingId, int index, int soldierType = 255, int secondsLeft = 0) const {
        return {buildingId, index, soldierType, soldierType == 255 ? 0 : 10, in(-100), in(secondsLeft), 1, 0, "", ""};
    }
};

TEST_F(Buildings, ListSkipsGroundAndCountsOnlyWhatTheCastleLimits) {
    setBuildings({building(1, Castle, 2), building(2, Ornament1, 1), building(3, GroundLv2, 1)});
    // Ground never enters the list; the ornament does, but is left out of getBuildingCount().
    EXPECT_EQ(city->buildings->count(), 2);
    EXPECT_EQ(city->getBuildingCount(), 1);

    OM_BuildingOfCity* castle = city->getBuilding(Castle);
    // The update changes the node in place, so the castle pointer taken above stays valid. A
    // running job at level 2 is an upgrade, while at level 0, as for the farm below, it is a first
    // construction.
    city->updateBuildingOfCity(row(busyBuilding(1, Castle, 2, 50)));
    city->addBuildingOfCity(row(busyBuilding(4, Farm, 0, 50)));
    EXPECT_EQ(castle->status, BuildingStatus::Upgrading);
    EXPECT_EQ(castle->size, 3);
    EXPECT_EQ(city->getBuildingOfCity(4)->status, BuildingStatus::Constructing);
    EXPECT_EQ(city->getBuildingCount(), 2);

    OM_BuildingOfCity stranger;
    // A building that is not in the list is ignored, and the scene hears nothing of it.
    city->deleteBuildingOfCity(&stranger);
    city->deleteBuildingOfCity(city->getBuildingOfCity(4));
    EXPECT_EQ(city->getBuildingCount(), 1);
    EXPECT_EQ(scene.take(), (Notes{"reset 1", "add 4", "delete 4"}));
}

// The map draws a building by its corners and tags its balloons by its id, so a damaged row with either far out of
// bounds is refused, and the building of that id stays as it was.
TEST_F(Buildings, RowsWithAnIdOrCornersBeyondTheCitysBoundsAreRefused) {
    setBuildings({building(1, Castle, 2)});
    // Type Farm and level 4 both differ from the castle's, so a damaged row that got through would
    // show in the checks below.
    const auto damaged = [&](int id, int x1, int y1, int x2, int y2) {
        Cells cells = building(id, Farm, 1);
        cells[2] = 4;
        cells[3] = x1, cells[4] = y1, cells[5] = x2, cells[6] = y2;
        return cells;
    };
    // In turn: a far corner out of range, a negative one, x and then y corners in reverse order,
    // an id too large, a negative id, and 256, one past the last tile. Each row is tried through
    // all three ways in.
    for (const Cells& cells :
         {damaged(1, 10, 10, 2'000'000'000, 12), damaged(1, -3, 10, 0, 12), damaged(1, 12, 10, 10, 12),
          damaged(1, 10, 10, 12, 9), damaged(INT32_MAX, 10, 10, 12, 12), damaged(-7, 10, 10, 12, 12),
          damaged(1, 10, 10, 12, 256)}) {
        city->updateBuildingOfCity(row(cells));
        city->addBuildingOfCity(row(cells));
        city->setBuildingArrayOfCity(toRows({cells}), g_Country.get(), false);
    }
    ASSERT_EQ(city->buildings->count(), 1);
    const OM_BuildingOfCity& castle = *city->getBuildingOfCity(1);
    EXPECT_EQ(castle.type, Castle);
    EXPECT_EQ(castle.level, 2);
    EXPECT_EQ(castle.tiles.x2, 12);

    city->addBuildingOfCity(row(damaged(2, 0, 0, 255, 255)));
    city->addBuildingOfCity(row(damaged(OM_BuildingOfCity::kPlacingId, 10, 10, 12, 12)));
    EXPECT_EQ(city->buildings->count(), 3) << "the edges themselves are in bounds, and so is the building being placed";
}

TEST_F(Buildings, PicksAmongBuildingsOfOneType) {
    setBuildings({building(1, Farm, 2), building(2, Farm, 5), building(3, Farm, 5), building(4, Farm, 3)});
    EXPECT_EQ(city->getBuilding(Farm)->id, 1);
    // Buildings 2 and 3 share level 5, and the first in the list wins.
    EXPECT_EQ(city->getBuilding(Farm, BuildingPick::HighestLevel)->id, 2);
    EXPECT_EQ(city->getBuilding(Farm, BuildingPick::ExactLevel, 3)->id, 4);
    // At least 3 gives building 2 at level 5, although building 4 matches 3 exactly.
    EXPECT_EQ(city->getBuilding(Farm, BuildingPick::AtLeastLevel, 3)->id, 2);
    int highest = 0;
    // The search for level 6 fails but still reports the highest level found.
    EXPECT_FALSE(city->isConstraintBuildingExistForCheckMission(Farm, 6, &highest));
    EXPECT_EQ(highest, 5);
}

TEST_F(Buildings, LimitsComeFromTheCityTypeWhereThatTableHasRows) {
    setBuildings({building(1, Castle, 1)});
    EXPECT_EQ(city->getBuilding(Castle)->maxLevel, 10);

    installTable(Table::BaseBuildingCityType, {{Castle, 0, 1, 7, 2, 150}});
    setSetting(Setting::ManagerSlotsByCastleLevel, 1);
    // The castle is filled again after the tables change, and the city type's limit of 7 now
    // replaces the general 10.
    setBuildings({building(1, Castle, 1)});
    EXPECT_EQ(city->getBuilding(Castle)->maxLevel, 7);
    EXPECT_EQ(city->getBuilding(Castle)->managerUnlockCost, 150);
    // This table locks two slots, so one unlocked slot still leaves another, and the second leaves
    // none.
    city->setUnlockedManagerSlotCountOne(row({kCityId, Castle, 1}));
    EXPECT_TRUE(city->isExistLockedCastleSlot());
    city->setUnlockedManagerSlotCountOne(row({kCityId, Castle, 2}));
    EXPECT_FALSE(city->isExistLockedCastleSlot());
}

TEST_F(Buildings, SupervisorsOfTheCastleAddBuilders) {
    setBuildings({building(1, Castle, 1), busyBuilding(2, Farm, 1, 50)});
    EXPECT_EQ(city->getRemainBuilderCount(), 0);
    // Heroes 1 and 3 supervise building 1, the castle, and add a builder each; hero 2 sits at the
    // farm and adds none. The one builder the city had is busy, so two remain.
    setHeroes({hero(1, 1), hero(2, 2), hero(3, 1)});
    city->setBuilderLimit();
    EXPECT_EQ(city->getRemainBuilderCount(), 2);
}

TEST_F(Buildings, ProductionStopsAtTheMaximumAndDuringAnUpgrade) {
    setBuildings({building(1, Farm, 1), busyBuilding(2, Farm, 1, 5000)});
    const std::int64_t start = host.now;
    // At half a unit a second, 101 seconds give 50, the fraction being dropped, and 1000 would
    // give 500 but stop at 200. A clock set back gives 0, never a negative amount. Building 2
    // stays at 100 throughout because its upgrade has halted production.
    for (auto [elapsed, produced] : {std::pair{-50, 0}, {101, 50}, {1000, 200}}) {
        host.now = start + elapsed;
        EXPECT_EQ(city->getBuildingOfCity(1)->getProducedQty(), produced);
        EXPECT_EQ(city->getBuildingOfCity(2)->getProducedQty(), 100);
    }
}

TEST_F(Buildings, CollectingAddsToTheStockAndHoldsTheBalloonBack) {
    setBuildings({building(1, Farm, 1)});
    city->setResourceArrayOfCity(toRows({{Resource::Food, 10}}));
    OM_BuildingOfCity* farm = city->getBuildingOfCity(1);
    farm->setStatus(BuildingStatus::Collecting);
    farm->processResourceGet(row({Resource::Food, 25}), city);
    EXPECT_EQ(city->getResourceQty(Resource::Food), 35);
    EXPECT_EQ(farm->status, BuildingStatus::Standby);
    // The time of collecting is kept because the next balloon is held back from this moment.
    EXPECT_EQ(farm->standbyTime, host.now);
    EXPECT_EQ(scene.take(), (Notes{"gain 25", "stock balloon 1"}));
}

TEST_F(Buildings, FinishedJobIsAnnouncedOnceAndNotDuringAVisit) {
    setBuildings({busyBuilding(1, Castle, 1, 10)});
    city->monitoringBuildingOfCity(true);
    host.now += 10;
    setGameStatusOn(GameStatus::Visiting);
    // The job is over by now, but a visit shows another city, so nothing is announced. The finish
    // is not lost: the first round after the visit reports it, and the second stays silent.
    city->monitoringBuildingOfCity(true);
    EXPECT_EQ(scene.take(), Notes{});

    setGameStatusOff(GameStatus::Visiting);
    city->monitoringBuildingOfCity(false);
    city->monitoringBuildingOfCity(false);
    EXPECT_EQ(scene.take(), (Notes{"balloon 1", "queue", "stock balloon 1"}));
    EXPECT_EQ(city->getBuilding(Castle)->previousStatus, BuildingStatus::Upgrading);
}

TEST_F(Buildings, AnimationShowsWhatTheBuildingIsDoing) {
    const std::pair<Cells, Notes> cases[] = {
        {building(1, Farm, 1), {"produce"}},
        {{1, Farm, 1, 0, 0, 0, 0, 0, 0, "", "", in(-900), 77, "Ally"}, {"rainbow", "rest"}},
        {busyBuilding(1, Farm, 1, 10), {"construct", "rest"}},
        {busyBuilding(1, Castle, 1, 10), {"construct"}},
        {building(1, Barrack, 1), {}},
    };
    // One building per round, so the notes of different cases cannot mix.
    for (const auto& [cells, expected] : cases) {
        setBuildings({cells});
        city->animateBuildingOfCity();
        EXPECT_EQ(scene.take(), expected);
    }
}

TEST_F(Buildings, MonstersInvadeOnlyBuildingsThatProduceOrTrain) {
    setBuildings({building(1, Farm, 1), building(2, Castle, 1)});
    city->checkBuildingInMonsterArea(12);
    EXPECT_TRUE(city->getBuildingOfCity(1)->inMonsterArea);
    EXPECT_FALSE(city->getBuildingOfCity(2)->inMonsterArea);
    // The farm's tiles end at 12, so 13 no longer touches it, and the second check also clears the
    // earlier mark.
    city->checkBuildingInMonsterArea(13);
    EXPECT_FALSE(city->getBuildingOfCity(1)->inMonsterArea);
}

TEST_F(Buildings, SlotsOpenWithASupervisorOrForAWhile) {
    setBuildings({building(1, Barrack, 1)});
    const OM_BuildingOfCity* barrack = city->getBuilding(Barrack);
    // Slot 0 is training, slot 1 needs a supervisor, and slot 2 is open for 30 seconds. So 2 is
    // offered first, then nothing once the time is up, and slot 1 as soon as hero 9 supervises the
    // barrack.
    city->setSoldierFactoryArrayOfCity(
        toRows({slot(1, 0, 1, 50), slot(1, 1), {1, 2, 255, 0, "", "", 0, 0, in(0), in(30)}}), true);
    EXPECT_EQ(city->getAvailableTrainingSlotIndex(barrack), 2);
    host.now += 30;
    EXPECT_EQ(city->getAvailableTrainingSlotIndex(barrack), -1);
    setHeroes({hero(9, 1)});
    EXPECT_EQ(city->getAvailableTrainingSlotIndex(barrack), 1);
    EXPECT_EQ(city->getOpenedTrainingSlotCount(barrack), 2);
}

TEST_F(Buildings, BarrackKeepsDrillingWhileItOffersAFinishedSlot) {
    setBuildings({building(1, Barrack, 1), building(2, Hospital, 1)});
    OM_BuildingOfCity* barrack = city->getBuilding(Barrack);
    // Slot 0 still trains while slot 2 is done, so the barrack keeps its drill animation and
    // offers the finished soldiers at the same time.
    city->setSoldierFactoryArrayOfCity(toRows({slot(1, 0, 1, 50), slot(1, 2, 1, 0), slot(2, 0)}), true);
    city->monitoringSoldierFactoryOfCity(false);
    EXPECT_EQ(scene.take(), (Notes{"drill", "produce", "soldier balloon 1", "soldier balloon 2"}));
    EXPECT_EQ(barrack->status, BuildingStatus::SoldiersReady);
    EXPECT_EQ(barrack->finishedFactory.get(), city->getSoldierFactoryOfCity(1, 2));

    // Replacing the slots destroys the finished one, and the building's link to it empties by
    // itself. The next monitoring round then takes the balloon down and returns the barrack to
    // standby.
    city->setSoldierFactoryArrayOfCity(toRows({slot(1, 0)}), true);
    EXPECT_FALSE(barrack->finishedFactory);
    city->monitoringSoldierFactoryOfCity(true);
    EXPECT_EQ(scene.take(), (Notes{"dismiss", "no balloon 1", "soldier balloon 2"}));
    EXPECT_EQ(barrack->status, BuildingStatus::Standby);
}

TEST_F(Buildings, SlotsLoseARefilledBuildingUntilTheyAreReset) {
    setBuildings({building(1, Barrack, 1), building(2, Hospital, 1)});
    city->setSoldierFactoryArrayOfCity(toRows({slot(1, 0, 1, 50), slot(2, 0, 1, 50)}), true);
    EXPECT_EQ(city->getHealingCount(1), 10);
    EXPECT_EQ(city->getSoldierSupplyCount(), 40);

    // Refilling replaces the building nodes, so both slots lose their building and count for
    // nothing, even though building 1 has returned with the same id. Monitoring must cope with
    // such slots.
    setBuildings({building(1, Barrack, 1)});
    EXPECT_EQ(city->getTrainingCount(1), 0);
    city->monitoringSoldierFactoryOfCity(false);

    // The reset ties slots to buildings again by id. Slot (1, 0) finds its barrack and counts 10
    // once more; the hospital is gone, so its slot is emptied and the supply falls from 40 to 20.
    city->resetSoldierFactory();
    EXPECT_EQ(city->getTrainingCount(1), 10);
    EXPECT_TRUE(city->getSoldierFactoryOfCity(2, 0)->isEmpty());
    EXPECT_EQ(city->getSoldierSupplyCount(), 20);
}

} // namespace
