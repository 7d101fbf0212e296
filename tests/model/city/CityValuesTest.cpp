/*
 * Checks figures that the city works out from its buildings, heroes, soldiers, tables and
 * settings: room, storage, training costs, bonuses and troop counts. A test installs the design
 * tables it needs, fills the city, and compares a getter with a sum worked out by hand. A changed
 * setting shows at the next question, so some tests switch one and ask again; the remembered
 * storage capacity is refreshed only on request.
 */
#include "CityTest.h"

namespace {

using enum BuildingType;

class CityValues : public CityTest {
protected:
    CityValues() {
        installTable(Table::BaseBuildingType,
                     {{Castle, 2},
                      {Barrack, 1},
                      {Hospital, 1},
                      {Academy, 1},
                      {TowerOfDoom, 1},
                      sparse({{BuildingTypeCol::Type, Path1}, {BuildingTypeCol::Kind, BuildingKind::Path}})});
    }
};

TEST_F(CityValues, RoomForSoldiersIsWhatAllOfThemLeave) {
    installTable(Table::BaseBuildingLevelAbility,
                 {{Village1, 0, 2, 100}, {HumanSupplyDeco1, 0, 1, 20}, {MonsterVillage, 0, 1, 10}});
    installTable(Table::BaseSoldierType,
                 {soldierDesign(1, SoldierKind::Soldier, 2), soldierDesign(21, SoldierKind::Monster, 3)});
    // The room is 100 + 20. Building 4 is a village of level 0 and adds nothing.
    setBuildings({building(1, Village1, 2), building(2, HumanSupplyDeco1, 1), building(3, MonsterVillage, 1),
                  building(4, Village1, 0)});
    // Ten soldiers of weight 2 take 20; the 99 in the third cell take nothing. The hero's 15 take
    // 30 and the scouts one each. Monsters have room of their own: 4 of weight 3 need 12 where 10
    // is on offer, and the room left is then 0, not -2.
    city->setSoldierArrayOfCity(toRows({{1, 10, 99}, {21, 4, 0}}));
    setHeroes({hero(9)}, {}, {{9, 0, 1, 15}});
    city->scoutsInTower = 7;

    EXPECT_EQ(city->getResourceQty(Resource::HumanSupply), 120 - 20 - 30 - 7);
    EXPECT_EQ(city->getMonsterSupplyCount(), 12);
    EXPECT_EQ(city->getResourceQty(Resource::MonsterSupply), 0);

    city->deleteHeroOfCity(9);
    // A scout count of -1 is taken as none; otherwise the 20 of the standing soldiers would drop
    // to 19.
    city->scoutsInTower = -1;
    EXPECT_EQ(city->getSoldierSupplyCount(), 20);
}

TEST_F(CityValues, SharedWarehouseNeverFillsWithGold) {
    setSetting(Setting::BaseWarehouseCapacity, 100);
    installTable(Table::BaseBuildingLevelAbility, {{Warehouse, 0, 1, 400}});
    setBuildings({building(1, Warehouse, 1)});
    // The capacity is 100 + 400, so 499 leaves room and 500 is full. Gold is outside this limit
    // and not full even at 9000.
    city->setResourceArrayOfCity(toRows({{Resource::Gold, 9000}, {Resource::Food, 499}, {Resource::Wood, 500}}));
    EXPECT_FALSE(city->isWarehouseFull(Resource::Gold, true));
    EXPECT_FALSE(city->isWarehouseFull(Resource::Food, true));
    EXPECT_TRUE(city->isWarehouseFull(Resource::Wood, true));
}

TEST_F(CityValues, StoragePerResourceIsRememberedUntilAskedAgain) {
    setSetting(Setting::PerResourceStorage, 1);
    installTable(Table::BaseStorage,
                 {{0, StorageGroup::Gold, 0, 50}, {0, StorageGroup::Gold, 1, 300}, {0, StorageGroup::Common, 1, 200}});
    installTable(Table::BaseBuildingLevelAbility, {{GoldVault1, 0, 1, 5}});
    city->setResourceArrayOfCity(toRows({{Resource::Gold, 55}}));
    setBuildings({building(1, Warehouse, 0), building(2, GoldVault1, 1)});
    // Nothing is remembered yet, so even false works the capacity out: 50 for level 0 and 5 from
    // the vault, which 55 gold just fill.
    EXPECT_TRUE(city->isWarehouseFull(Resource::Gold, false));

    setBuildings({building(1, Warehouse, 1), building(2, GoldVault1, 1), building(3, Warehouse, 1)});
    // Two warehouses of level 1 give 2 x 300, and the vault 5. Wood goes by the Common group: 2 x
    // 200.
    EXPECT_EQ(city->getNewWarehouseCapacity(Resource::Gold), 605);
    EXPECT_EQ(city->getNewWarehouseCapacity(Resource::Wood), 400);
    // Still judged by the remembered 55, which the capacity questions above did not refresh.
    // Passing true works it out again.
    EXPECT_TRUE(city->isWarehouseFull(Resource::Gold, false));
    EXPECT_FALSE(city->isWarehouseFull(Resource::Gold, true));
    EXPECT_FALSE(city->isWarehouseFull(Resource::Jewel, true));
}

TEST_F(CityValues, HospitalLimitIsAskedForALevel) {
    installTable(Table::BaseBuildingLevelAbility,
                 {{Hospital, 1, 1, 50}, {Hospital, 1, 2, 80}, {WoundedDeco1, 0, 1, 5}});
    setBuildings({building(1, Hospital, 1), building(2, WoundedDeco1, 1)});
    // The level asked for stands in for the hospital's own level 1: 80, plus 5 from the decoration
    // as built.
    EXPECT_EQ(city->getHospitalLimitWounded(2), 85);
}

TEST_F(CityValues, SupervisorsAndLevelsCutTrainingAndResearchRaisesIt) {
    installTable(Table::BaseBuildingLevelAbility, {{Barrack, 0, 1, 10}, {Barrack, 0, 2, 95}});
    installTable(Table::BaseHeroStatFactor, {{StatFactor::BarrackTime, 10, 20, 5}});
    setBuildings({building(1, Barrack, 1)});
    setHeroes({hero(9, 1)}, {skill(9, HeroSkillType::BarrackTime, 15), skill(9, HeroSkillType::BarrackCost, 25)});
    const OM_BuildingOfCity* barrack = city->getBuilding(Barrack);
    const SFSArray soldier = row(sparse({{SoldierCol::Type, 1},
                                         {SoldierCol::TrainSeconds, 45},
                                         {SoldierCol::Food, 10},
                                         {SoldierCol::Iron, 100},
                                         {SoldierCol::Jewels, 8}}));

    // Level 2 gives 95, the supervisor's skill 15 and the factor row 5: 115, held at 100. At the
    // barrack's own level 1 the same sum is 10 + 15 + 5 = 30.
    EXPECT_EQ(city->getBarrackCostTime(barrack, 2), 100);
    EXPECT_EQ(city->getTrainingCostTime(barrack, soldier), 32) << "45 less 30 per cent, rounded";
    // The cost skill takes 25 per cent off: 10 food become 7.5, rounded to 8. Iron is spared until
    // the setting widens the cut, jewels even after that.
    EXPECT_EQ(city->getTrainingCostResource(barrack, soldier, SoldierCol::Food), 8);
    EXPECT_EQ(city->getTrainingCostResource(barrack, soldier, SoldierCol::Iron), 100);
    setSetting(Setting::CostCutOnAllResources, 1);
    EXPECT_EQ(city->getTrainingCostResource(barrack, soldier, SoldierCol::Iron), 75);
    EXPECT_EQ(city->getTrainingCostResource(barrack, soldier, SoldierCol::Jewels), 8);

    installTable(Table::BaseResearch, {{4, ResearchCenter, 5, kSoldierResearchCategoryBase + 1, 1}});
    installTable(Table::BaseResearchLevel, {sparse({{ResearchLevelCol::Id, 4},
                                                    {ResearchLevelCol::Level, 1},
                                                    {ResearchLevelCol::TrainTimePercent, 10},
                                                    {ResearchLevelCol::TrainCostPercent, 45}})});
    g_Country->addResearch(row({4, 1, 0}));
    // The research's 10 per cent counts only once the setting is on, and then works against the
    // cut: 30 - 10.
    EXPECT_EQ(city->getTrainingDecreaseCostTimePercentage(barrack, soldier), 30);
    setSetting(Setting::TrainingCostCut, 1);
    EXPECT_EQ(city->getTrainingDecreaseCostTimePercentage(barrack, soldier), 20);
    // The cut of 25 and the rise of 45 are summed before they are applied: 100 + 45 - 25. One
    // after the other they would give 108.75.
    EXPECT_EQ(city->getTrainingCostResource(barrack, soldier, SoldierCol::Iron), 120);
}

TEST_F(CityValues, TowerBuffAddsItsLevelAndTheSupervisorsAttack) {
    installTable(Table::BaseBuildingLevelAbility, {{TowerOfDoom, 0, 3, 20}});
    // The factor holds for exactly 11, which among the stats of hero() is ATK alone, so its 4
    // shows that the attack was used. The buff is then 20 for level 3, 6 from the skill and 4; the
    // endurance is the bare skill value.
    installTable(Table::BaseHeroStatFactor, {{StatFactor::TowerOfDoom, 11, 11, 4}});
    setBuildings({building(1, TowerOfDoom, 1)});
    setHeroes({hero(9, 1)},
              {skill(9, HeroSkillType::TowerOfDoomBuff, 6), skill(9, HeroSkillType::TowerOfDoomEndurance, 9)});
    const OM_BuildingOfCity* tower = city->getBuilding(TowerOfDoom);
    EXPECT_EQ(city->getDefenseTowerBuf(tower, HeroSkillType::TowerOfDoomBuff, 3), 30);
    EXPECT_EQ(city->getDefenseTowerBuf(tower, HeroSkillType::TowerOfDoomEndurance, 3), 9);
}

TEST_F(CityValues, ProductionBonusAddsCastleAllianceLandAndPaths) {
    installTable(Table::BaseBuildingLevelAbility, {{Path1, 0, 1, 2}});
    installTable(Table::BaseHeroStatFactor, {{StatFactor::CastleSupervisor2, 28, 28, 1}});
    installTable(Table::BaseCityType, {{0, 0, 0, Resource::Wood, 20}});
    installTable(Table::BaseAllianceGradeBuff, {{3, BuffType::AllianceWood, 4}});
    setBuildings({building(1, Castle, 1), building(2, Path1, 1), building(3, Path1, 1), building(4, Academy, 1)});
    setHeroes({hero(7, 1), hero(8, 1), hero(9, 4)},
              {skill(7, HeroSkillType::Production, 5), skill(9, HeroSkillType::AcademyProduction, 3)});
    g_Country->allianceId = 1;
    g_Country->allianceGrade = 3;

    // Per cents count tenfold: the castle's 5 + 1 make 60, the alliance's 4 make 40, the land's 20
    // make 200. The two paths add 2 each as they stand. The farm goes without the wood parts, and
    // the academy takes its own supervisor's 3 instead of the castle's.
    EXPECT_EQ(city->getBonusPermill(LumberMill), 60 + 40 + 200 + 4);
    EXPECT_EQ(city->getBonusPermill(Farm), 60 + 4);
    EXPECT_EQ(city->getBonusPermill(Academy), 30 + 4);
    EXPECT_EQ(city->getBonusPermill(Barrack), 4);
}

TEST_F(CityValues, DeployedSoldiersIncludeThoseInTheTower) {
    setHeroes({hero(9)}, {}, {{9, 0, 5, 3}, {9, 1, 61, 2}});
    city->scoutsInTower = 10;
    EXPECT_EQ(city->getDeployedCount(SoldierType::Scout, SoldierClass::None), 13);
    EXPECT_EQ(city->getDeployedCount(61, SoldierClass::FirstMagicFlyer), 2);
    // Once the post is set, its 40 replace the 2 in the hero's troop; they are not added up.
    city->setMagicFlyInfo(row({1, 61, 40}));
    EXPECT_EQ(city->getDeployedCount(61, SoldierClass::FirstMagicFlyer), 40);
}

TEST_F(CityValues, FlyerChoicesShowThePoolAndThePost) {
    const auto design = [](int type, int soldierClass, int enabled) {
        return sparse({{SoldierCol::Type, type},
                       {SoldierCol::Enabled, enabled},
                       {SoldierCol::CountryType, 100},
                       {SoldierCol::Order, type},
                       {SoldierCol::Class, soldierClass}});
    };
    // Type 62 is not enabled and type 1 is of another class, so neither is offered.
    installTable(Table::BaseSoldierType, {design(1, 1, 1), design(61, 61, 1), design(62, 62, 0), design(63, 63, 1)});
    city->setMagicFlyInfo(row({1, 63, 40}));
    std::vector<StandingSoldiers> pool{{SoldierType{61}, 5}, {SoldierType{63}, 1}};
    // The pool already has an entry for type 61, which grows from 5 to 7.
    OM_City::addStandingSoldierCount_ForSetTroop(61, 2, pool);

    const auto choices = city->getSoldierListForMagicFly(pool);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(std::tuple(choices[0].type, choices[0].standing, choices[0].assigned), std::tuple(SoldierType{61}, 7, 0));
    EXPECT_EQ(std::tuple(choices[1].type, choices[1].standing, choices[1].assigned),
              std::tuple(SoldierType{63}, 1, 40));
}

} // namespace
