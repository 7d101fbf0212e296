/*
 * Checks how quests, achievements and tutorial chapters are sorted, counted and reported. A test
 * installs design tables, passes the server's rows to setQuest, triggers a count or a check on the
 * country, and reads what reached scene.questProgress or scene.notes. The tables come first, since
 * the quest rows carry only id, progress and status, while type, goal and order come from the
 * design.
 */
#include "tests/model/country/PlayerStateTest.h"

#include "core/Globals.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/PlacedBuilding.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/quests/OM_NewTutorial.h"
#include "model/quests/OM_Quest.h"
#include "tables/columns/QuestColumns.h"

namespace {

// The defaults give a score mission with goal 10 that stays out of list 0, so a test names only
// the fields it is about. The conversion to Cells lets a Mission stand as a row in installTable.
struct Mission {
    int id = 1;
    int order = -1;
    MissionType type = MissionType::CountryScore;
    int parameter = 0;
    int goal = 10;
    int mode = 1;
    int guide = 0;

    operator Cells() const {
        using C = MissionQuestCol;
        return sparse({{C::Id, id},
                       {C::GuideOrder, order},
                       {C::ScreenMode, 2},
                       {C::MissionType, type},
                       {C::Target, parameter},
                       {C::Goal, goal},
                       {C::ProgressMode, mode},
                       {C::GuideNumber, guide}});
    }
};

class QuestTest : public PlayerStateTest {
protected:
    static Cells quest(int id, int progress = 0, QuestStatus status = QuestStatus::Opened) {
        return {0, id, progress, status, ""};
    }

    // What a check of that one mission tells the server; -1 for nothing.
    int progressOf(const Mission& mission, int known = 0) {
        // Calls may follow each other in one test because the check sends even an empty list.
        // Otherwise the progress of the call before would still be in the scene and be returned
        // instead of -1.
        installTable(Table::BaseMissionQuest, {mission});
        country.setQuest(toRows({quest(mission.id, known)}), 2, true);
        country.checkQuestRecord(MissionType::Any);
        return scene.questProgress.empty() ? -1 : Rows(scene.questProgress)[0].getInt(1);
    }
};

TEST_F(QuestTest, RowsGoToTheListThatTheirDesignNames) {
    installTable(Table::BaseMissionQuest,
                 {Mission{.id = 1, .order = 3, .guide = 100'000}, Mission{.id = 2, .order = 5, .guide = 100'001},
                  Mission{.id = 3, .order = 1}, Mission{.id = 4, .type = MissionType{107}, .parameter = 250},
                  Mission{.id = 5, .order = 2}, Mission{.id = 6}});
    // Opened quests with an order go to list 0, highest first: 5, 3, 1 gives quests 2, 1, 3. Quest
    // 4 has no order and quest 5 is closed, so both land in list 2. The cleared quest 6 and quest
    // 99, which has no design, land nowhere.
    const SFSArray rows = toRows({quest(1), quest(2), quest(3), quest(4), quest(5, 0, QuestStatus::Closed),
                                  quest(6, 10, QuestStatus::Cleared), quest(99)});
    for (int list : {0, 2, 3})
        country.setQuest(rows, list, true);

    EXPECT_THAT(keysOf(*country.getQuestHeader(0)), ElementsAre(2, 1, 3));
    EXPECT_THAT(keysOf(*country.getQuestHeader(2)), ElementsAre(4, 5));
    EXPECT_TRUE(country.getQuestHeader(3)->empty());
    EXPECT_EQ(country.getMissionValue(107), 250);
    EXPECT_EQ(country.guideQuest.get(), country.getMissionQuest(1));

    // An empty list drops the guide quest only when the last argument is true.
    country.setQuest({}, 0, false);
    EXPECT_TRUE(country.guideQuest);
    country.setQuest({}, 0, true);
    EXPECT_FALSE(country.guideQuest);
}

TEST_F(QuestTest, OnlyOpenedQuestsWithANameAreCounted) {
    installTable(Table::BaseMissionQuest, {Mission{.id = 1}, Mission{.id = 2}, Mission{.id = 3}});
    installTable(Table::TextMissionQuest, {{1, "Done"}, {3, "Unread"}});
    // Quests 1 and 2 both stand at 10 of 10, but 2 has no text, so only one is counted.
    country.setQuest(toRows({quest(1, 10), quest(2, 10), quest(3)}), 2, true);

    EXPECT_EQ(country.getCompletedQuestCount(), 1);
    EXPECT_TRUE(country.isExistUnreadDetail(false));
    EXPECT_FALSE(country.isExistUnreadDetail(true));
    // Quest 3 arrives again after this call and no longer counts as unread, so the mark outlives
    // the list that setQuest replaces.
    country.setNewQuestInfo(2, true);
    country.setQuest(toRows({quest(3)}), 2, true);
    EXPECT_FALSE(country.isExistUnreadDetail(false));
}

TEST_F(QuestTest, CountsStartFromTheServersProgress) {
    installTable(Table::BaseMissionQuest, {Mission{.id = 1, .type = MissionType::ItemUsed, .parameter = 41, .goal = 5},
                                           Mission{.id = 2, .type = MissionType::ItemUsed, .parameter = 48}});
    installTable(Table::BaseDailyQuest, {{3, 2}});
    country.setQuest(toRows({quest(1, 3), quest(2)}), 2, true);
    country.setQuest(toRows({quest(3, 1)}), kDailyQuestList, true);

    // The server's 3 plus 1 makes 4. The next call adds 2 to both quests: the first would reach 6
    // and is held at its goal of 5, the second goes from 0 to 2.
    EXPECT_EQ(country.accumulateQuestCount(MissionType::ItemUsed, 41, 1), toRows({{1, 4}}));
    country.accumulateQuestCount(MissionType::ItemUsed, kAnyQuestParameter, 2);
    EXPECT_EQ(scene.questProgress, toRows({{1, 5}, {2, 2}}));
    EXPECT_TRUE(country.getMissionQuest(1)->newlyCompleted);
    EXPECT_TRUE(country.isMissionQuestIncomplete(1));

    country.accumulateDailyQuestCount(DailyQuestId::CityAttacked);
    EXPECT_EQ(scene.questProgress, toRows({{3, 2}}));
    // Asked with the parameter and a list, the daily quests append the same row, and nothing without a list.
    SFSArray achieved;
    // Each call starts from the server's 1 and not from the 2 sent above: 1 + 2 gives 3, then 1 +
    // 1 gives 2. Id 4 is not this quest and adds no row.
    country.getQuestHeader(kDailyQuestList)->accumulateDailyQuestCount(3, 41, 2, &achieved);
    country.getDailyQuest(3)->accumulateDailyQuestCount(3, kAnyQuestParameter, 1, &achieved);
    country.getDailyQuest(3)->accumulateDailyQuestCount(4, kAnyQuestParameter, 1, &achieved);
    EXPECT_EQ(achieved, toRows({{3, 3}, {3, 2}}));
    country.getQuestHeader(kDailyQuestList)->accumulateDailyQuestCount(3, 41, 2, nullptr);
    // Comes last, because nothing is counted any more once this flag is set.
    g_bTutorial = true;
    EXPECT_THAT(country.accumulateQuestCount(MissionType::ItemUsed), IsEmpty());
}

TEST_F(QuestTest, PartialProgressIsReportedOnlyWhenAskedForAndNew) {
    country.score = 6;
    EXPECT_EQ(progressOf({.mode = 1}, 5), 6);
    EXPECT_EQ(progressOf({.mode = 1}, 6), -1);
    EXPECT_EQ(progressOf({.mode = 0}, 5), -1);

    // A check of one type sends nothing until the country is connected, unlike the check of Any in
    // progressOf. The 50 is cut to the goal of 10, which is reported although the mission still
    // has mode 0.
    country.score = 50;
    country.checkQuestRecord(MissionType::CountryScore);
    EXPECT_THAT(scene.questProgress, IsEmpty());
    country.connected = true;
    country.checkQuestRecord(MissionType::CountryScore);
    EXPECT_EQ(scene.questProgress, toRows({{1, 10}}));
}

TEST_F(QuestTest, MissionsMeasureTheSelectedCity) {
    EXPECT_EQ(progressOf({.type = MissionType::HeroCount, .goal = 1}), -1);

    OM_City& city = addCity(11, CityType::Home);
    addCity(12, CityType::Land2).areaSize = 3;
    // The id of -1 keeps this land out of NewLandCount, which stays at 1.
    addCity(-1, CityType::Land3);
    country.setSelectedCity(&city);
    const std::pair<BuildingType, int> buildings[] = {
        {BuildingType::Farm, 4}, {BuildingType::Farm, 0}, {BuildingType::TowerOfDoom, 2}, {BuildingType::Farm, 1}};
    for (const auto& [type, level] : buildings) {
        OM_BuildingOfCity& building = ensure(city.buildings).addNew();
        // Ids run from 1 to 4 in the order above, so the tower is building 3, the one that gets a
        // manager below.
        building.id = city.buildings->count();
        building.type = type;
        building.level = level;
        building.managerSlots = 1;
    }
    g_ConstructBuildingOfCity = city.buildings->getLastNode();
    for (int level : {8, 3}) {
        OM_HeroOfCity& hero = ensure(city.heroes).addNew();
        hero.id = level;
        hero.info.level = level;
    }
    city.heroes->at(0)->managedBuildingId = 3;
    for (int wearer : {8, 8, -1, 3})
        ensure(city.equipment).addNew().wearerId = wearer;

    constexpr int kFarm = static_cast<int>(BuildingType::Farm);
    using enum MissionType;
    // Of the three farms only one counts for BuildingCount: one is at level 0 and one is the
    // building in g_ConstructBuildingOfCity. Values are cut to the goal, so the level 4 farm gives
    // 3 for a goal of 3. When no hero meets the goal, the later hero's figure is reported:
    // HeroLevel gives 8 for goal 8 but 3 for goal 9, and EquipmentOnOneHero gives 2 for goal 2 but
    // 1 for goal 5.
    const std::tuple<MissionType, int, int, int> cases[] = {
        // type, parameter, goal, reported
        {BuildingLevel, kFarm, 9, 4},   {HomeBuildingLevel, kFarm, 3, 3},
        {BuildingCount, kFarm, 9, 1},   {BuildingInCity, 0, kFarm, kFarm},
        {BuildingInCity, 1, kFarm, -1}, {TowerLevel, 0, 9, 2},
        {TowerManaged, 0, 1, 1},        {ManagerCount, 11, 9, 1},
        {HeroCount, 0, 9, 2},           {HeroLevel, 0, 8, 8},
        {HeroLevel, 0, 9, 3},           {HeroesOfLevel, 4, 9, 1},
        {TroopsAssigned, 0, 1, -1},     {WornEquipment, 0, 9, 3},
        {EquipmentOnOneHero, 0, 2, 2},  {EquipmentOnOneHero, 0, 5, 1},
        {NewLandCount, 0, 9, 1},        {CityAreaSize, 1, 5, 3},
        {AllianceJoined, 0, 1, -1},     {ItemUsed, 0, 1, -1},
    };
    for (const auto& [type, parameter, goal, reported] : cases)
        EXPECT_EQ(progressOf({.type = type, .parameter = parameter, .goal = goal}), reported) << static_cast<int>(type);
}

TEST_F(QuestTest, AnAchievementIsReportedAsItGrowsToTheLinkedAccountOnly) {
    installTable(Table::BaseAchievement, {{2, 8, "raider"}});
    country.initAchievement();
    user.setReadyToReportAchievement(true);
    country.addAchievementWithCountryData(8, 1, 3);
    user.setCurrentLogInPrivateAccount("one");
    user.setLinkedPrivateAccount("other");
    country.addAchievementWithCountryData(8, 1, 3);
    EXPECT_THAT(scene.notes, IsEmpty());

    // The calls held back so far must not count as reported, so the first one now still gives 33,
    // which is 1 of 3 in whole percent. The repeat shows no growth and adds no note, and 9 has no
    // row in the table.
    user.setLinkedPrivateAccount("one");
    country.addAchievementWithCountryData(8, 1, 3);
    country.addAchievementWithCountryData(8, 1, 3);
    country.addAchievementWithCountryData(8, 2, 2);
    country.addAchievementWithCountryData(9, 1, 1);
    EXPECT_THAT(scene.notes, ElementsAre("raider 33", "raider 66"));
}

TEST(NewTutorial, TheLaterRowOfAChapterWins) {
    OM_NewTutorialHeader progress;
    // A step of -1 means completed, so the second 8100 row overrides the 3. Chapter 8200 at step 0
    // is not ongoing, which is why nothing is left once 8300 is done. 8400 has no row and is still
    // recorded as completed.
    progress.setData(toRows({{8100, 3}, {8200, 0}, {8300, 5}, {8100, -1}}));
    EXPECT_TRUE(progress.isCompletedTutorial(8100));
    EXPECT_EQ(progress.getOnGoingTutorialInfo()->tutorialID, 8300);

    progress.setTutorialComplete(8300);
    progress.setTutorialComplete(8400);
    EXPECT_EQ(progress.getOnGoingTutorialInfo(), nullptr);
    EXPECT_TRUE(progress.isCompletedTutorial(8400));
}

} // namespace
