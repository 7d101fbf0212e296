/*
 * Calls the scene's request methods and checks the command names and bodies that reach the test
 * host. A test first sets up the model, settings and slots that the scene reads, then makes the
 * call and takes what was sent. The first fixture enters the game and offers builders for
 * buildings, trainings and a hero; the second adds an enemy kingdom and the battle info from which
 * attack requests are filled. Taking requests removes them, so a later check in the same test sees
 * just what was sent since.
 */
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_CityHeader.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/country/OM_NotEnoughCost.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/BattleKind.h"
#include "model/reports/OM_BattleInfo.h"
#include "scene/GameScene.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"
#include "tests/scene/SceneTest.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class SenderTest : public SceneTest {
protected:
    // Serves both as the hero's id and as the first value of his troop row, so the two must stay
    // equal.
    static constexpr int64_t kHeroId = 501;

    // The city is bound in the initialiser list, so the game is already entered when the body and
    // any derived fixture's constructor run.
    SenderTest() : city(enterGame()) { setSetting(Setting::RefreshPeriod, 120); }

    // Hands back the new entry itself, so that a test can pass its address on to the scene.
    OM_BuildingOfCity& addBuilding(int id, BuildingType type, int level = 1) {
        OM_BuildingOfCity& building = ensure(city.buildings).addNew();
        building.id = id;
        building.type = type;
        building.level = level;
        return building;
    }

    // Adds a training that began 100 seconds ago and ends secondsLeft from now; a negative value
    // makes one that is already over. The count is 30 plus the slot, so a collected number tells
    // which slot it came from: slot 1 gives 31.
    void addTraining(int buildingId, int slot, int secondsLeft) {
        OM_SoldierFactoryOfCity& factory = ensure(city.soldierFactories).addNew();
        factory.buildingId = buildingId;
        factory.slot = slot;
        factory.soldierType = SoldierType{2};
        factory.count = 30 + slot;
        factory.jobTime.setData(serverNow() - 100, serverNow() + secondsLeft);
    }

    // Gives the hero one troop row: line index 1, soldier type 3, 40 men. The bodies built by
    // withTroops repeat these numbers, so change both together.
    OM_HeroOfCity& addHero() {
        OM_HeroOfCity& hero = ensure(city.heroes).addNew();
        hero.id = kHeroId;
        hero.setTroops(SFSArray{Nested({Long(kHeroId), Byte(1), Byte(3), Int(40)})});
        return hero;
    }

    // Returns the names in sending order and drops the bodies; use takeSent where the values
    // matter.
    std::vector<std::string> takeCommands() {
        std::vector<std::string> commands;
        // The exchange leaves the host's list empty, and the loop keeps the old list alive until
        // it ends.
        for (const auto& request : std::exchange(host.requests, {}))
            commands.push_back(request.command);
        return commands;
    }

    OM_City& city;
};

} // namespace

// A speed-up without a positive price must send nothing at all, so the first check looks at the
// whole request list and not at one command. The last call, priced 12, shows that the building
// request does go out otherwise, with the price at its end.
TEST_F(SenderTest, SpeedUpsAreNeverFree) {
    OM_BuildingOfCity& building = addBuilding(4, BuildingType::Barrack);
    scene->requestBldgSpeedup(4, 0);
    scene->requestTrainingSpeedup(4, 0, -1);
    scene->requestResearchSpeedup(&building, 1, 0);
    EXPECT_THAT(host.requests, IsEmpty());

    scene->requestBldgSpeedup(4, 12);
    EXPECT_THAT(takeSent("bldg.speed"), ElementsAre(SFSArray{Long(kCountryId), Long(kCityId), Int(4), Int(12)}));
}

// Item 11 is sent by its group. Items 41 and 49 share the group Other, so their ids decide, and
// each gets a command of its own.
TEST_F(SenderTest, AnItemTakesTheRequestOfItsGroupOrElseOfItsId) {
    const auto item = [](int id, ItemGroup group) {
        return sparse({{ItemCol::Id, id}, {ItemCol::Group, group}, {ItemCol::BuffType, 7}, {ItemCol::CountPerUse, 1}});
    };
    installTable(Table::BaseItem, {item(10, ItemGroup::OneReward), item(11, ItemGroup::ManyRewards),
                                   item(12, ItemGroup::RentalExtension), item(41, ItemGroup::Other),
                                   item(49, ItemGroup::Other), item(76, ItemGroup::SpeedUp)});
    // Rentals are off, a speed-up needs its popup, and 999 is no item.
    for (int id : {11, 12, 41, 49, 76, 999})
        scene->sendMsgUseItem(id, PayKind::Owned);
    // Six calls leave three commands, in the order of the ids 11, 41 and 49. An exact match also
    // proves that 12, 76 and 999 sent nothing.
    EXPECT_THAT(takeCommands(), ElementsAre("item.open.many", "city.reset.recruit", "city.capa.hero"));

    g_Country->jewels = 250;
    // The player holds three of item 10. This count and the 250 jewels must both come back in the
    // body of the purchase.
    g_Country->setItem(SFSArray{Nested({Int(10), Int(3)})});
    scene->sendMsgUseItem(10, PayKind::Buy);
    const auto sent = takeSent("item.open.one");
    ASSERT_THAT(sent, SizeIs(1));
    // Values are read by position, so the order of this list is the order of the body: country,
    // city, item 10, then 1, the 3 held and the 250 jewels.
    for (int index = 0; const int64_t expected : {kCountryId, kCityId, 10L, 1L, 3L, 250L})
        EXPECT_EQ(Row(sent[0]).getLong(index++), expected);
}

// Slot 0 still has 50 seconds to run and slot 1 ended a second ago, so one request for slot 1 is
// expected.
TEST_F(SenderTest, CollectingABuildingAsksOnlyForFinishedSlots) {
    OM_BuildingOfCity& barrack = addBuilding(4, BuildingType::Barrack);
    addTraining(4, 0, 50);
    addTraining(4, 1, -1);
    // With -1 in place of a slot number, the scene picks the finished slots of the building
    // itself.
    scene->getSoldierWithBuildingOfCity(&barrack, -1);

    const auto sent = takeSent("training.get");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(Row(sent[0]).getInt(3), 1);
    // Collected soldiers are kept by type: type 2 lands two places after the base slot, and 31 is
    // the count that addTraining gave to slot 1.
    EXPECT_EQ(getTSlotValue(TSlot::CollectedSoldierQuantity + 2), 31);
}

// A request that lacks resources is stored with its command and body, and goes out unchanged once
// the jewels cover the price. Being refused does not discard it, but being sent does.
TEST_F(SenderTest, AParkedRequestWaitsForTheJewels) {
    installShippedTables();
    addNotEnoughResourceCost(Resource::Gold, 5000, 1);
    const int price = getNeedJewelForNotEnoughCost();
    // With a price of 0 the refusal below would prove nothing, since price - 1 would be a negative
    // balance.
    ASSERT_GT(price, 0);
    const SFSArray body{Long(kCountryId), Long(kCityId), Short(28), Int(0), Int(price)};
    setBuyMissingResourceMessageInfo("city.expand2", body);

    // One jewel short is the nearest refusal; having exactly the price is enough.
    g_Country->jewels = price - 1;
    scene->sendRequest_BuyMissingResource();
    EXPECT_THAT(takeSent("city.expand2"), IsEmpty());

    g_Country->jewels = price;
    scene->sendRequest_BuyMissingResource();
    // This second call must add nothing, because the first one has used up the stored request.
    scene->sendRequest_BuyMissingResource();
    EXPECT_THAT(takeSent("city.expand2"), ElementsAre(body));
}

// One running training blocks two things: the upgrade of its building and the dispatch of the hero
// appointed there.
TEST_F(SenderTest, ABarrackThatTrainsIsNotUpgradedAndKeepsItsSupervisor) {
    installShippedTables();
    addBuilding(4, BuildingType::Barrack);
    addTraining(4, 0, 50);
    Node* button = make<Node>();
    // The scene learns which building is meant from the button's tag, so the tag must equal the id
    // given to addBuilding.
    button->setTag(4);
    scene->showUpgradeConfirm(button);
    EXPECT_EQ(alertText(), getErrorMsg(23));
    EXPECT_EQ(scene->getConfirmWithTitle(), nullptr);

    OM_HeroOfCity& hero = addHero();
    hero.appointHero(4);
    EXPECT_FALSE(scene->checkManagerHeroOnWorking(&hero, &city, ManagerAction::Dispatch));
    EXPECT_THAT(alertText(), HasSubstr(baseTable().getBuildingTypeText(BuildingType::Barrack, 1)));
    // Moves the clock to the very second at which the training ends; from then on the hero is free
    // to go.
    host.now += 50;
    EXPECT_TRUE(scene->checkManagerHeroOnWorking(&hero, &city, ManagerAction::Dispatch));
}

// The body holds the visited country's id, 8002, and not the player's own.
TEST_F(SenderTest, DuringAVisitTheHostsPresentsAreAskedFor) {
    ensure(g_Country->visitedCountry).id = 8002;
    setGameStatusOn(GameStatus::Visiting);
    scene->requestCountryInfoPresent(MsgFlags::None);
    EXPECT_THAT(takeSent("country.info.present"), ElementsAre(SFSArray{Long(8002)}));
}

TEST_F(SenderTest, TheQuestGuideButtonStaysAliveWhenNoGuideStarts) {
    constexpr int kHeroSynthesisGuide = 1000002;
    installShippedTables();
    setSetting(Setting::HeroSynthesis, 0);
    Node* button = make<Node>();
    button->setTag(kHeroSynthesisGuide);
    // None comes last on purpose of order: the status stays as the loop leaves it, so the check
    // after the loop runs outside any visit.
    for (const GameStatus status : {GameStatus::Visiting, GameStatus::SixthLand, GameStatus::None}) {
        g_nGameStatus = status;
        scene->gotoQuickQuestGuide(button);
        EXPECT_FALSE(g_bGoingQuickQuestGuide);
        EXPECT_EQ(alertText(), "");
    }

    // With the setting on, the same tag is answered by an alert that names the Hall of Heroes, a
    // building this test never adds.
    setSetting(Setting::HeroSynthesis, 1);
    scene->gotoQuickQuestGuide(button);
    EXPECT_THAT(alertText(), HasSubstr(baseTable().getBuildingTypeText(BuildingType::HallOfHeroes, 1)));
}

TEST_F(SenderTest, AnAttendanceRewardWithoutARowOpensNoTooltip) {
    Node* day = make<Node>();
    day->setTag(1);
    scene->addChild(day);
    // Counted after the day node was added, so any further child would be the tooltip.
    const auto childrenBefore = scene->children().size();
    for (const int kind : {4, 9, 12}) {
        g_Country->setAttendInfo(0, 0, SFSArray{Nested({Int(1), Int(kind), Int(0), Int(1)})});
        scene->showHelpForAttendanceReward(day);
        EXPECT_EQ(scene->children().size(), childrenBefore);
    }
}

namespace {

// Prepares an attack by hero 501 on a foreign city. A test for another kind of battle calls
// setData again and keeps the hero.
class BattleRequestTest : public SenderTest {
protected:
    static constexpr int64_t kEnemyId = 8100;
    static constexpr int64_t kEnemyCityId = 8200;

    BattleRequestTest() : enemy(std::make_unique<OM_Country>()) {
        enemy->id = kEnemyId;
        enemy->inEnemyAlliance = true;
        OM_City& target = ensure(enemy->cities).addNew();
        target.id = kEnemyCityId;
        city.battleInfo = std::make_unique<OM_BattleInfo>();
        // The battle info is given plain pointers, so the fixture holds the enemy for as long as a
        // test runs.
        city.battleInfo->setData(BattleKind::City, enemy.get(), &target);
        city.battleInfo->hero = &addHero();
        // Three different values show which preference a request has read: a body for a city ends
        // in 2, one for a new land in 3.
        setPreferenceConfig(Preference::DungeonReportMail, 1);
        setPreferenceConfig(Preference::CityReportMail, 2);
        setPreferenceConfig(Preference::NewLandReportMail, 3);
    }

    // The hero leads 40 soldiers of type 3 on its second line.
    static SFSArray withTroops(std::initializer_list<SFSDataWrapper> rest) {
        // Five line types are followed by five counts, matched by position. An empty line has type
        // 255 and count 0, and the hero's single row fills index 1.
        SFSArray body{Long(kCountryId), Long(kCityId), Long(kHeroId),
                      Nested({Byte(255), Byte(3), Byte(255), Byte(255), Byte(255)}),
                      Nested({Int(0), Int(40), Int(0), Int(0), Int(0)})};
        for (const auto& value : rest)
            body.add(value);
        return body;
    }

    // Sets the flag and three values that differ from each other, so that a mixed-up slot shows in
    // the body.
    void openRevengeMail() {
        setTSlotValue(TSlot::Revenge, 1);
        setTSlot64Value(TSlot64::RevengeMail, 77);
        setTSlotValue(TSlot::RevengeMailFolder, 5);
        setTSlotValue(TSlot::RevengeQueryValue, 9);
    }

    std::unique_ptr<OM_Country> enemy;
};

} // namespace

// The query q4 carries the 9 at its end, while q has the same body without it. The attack carries
// mail 77 and folder 5; a scout sends -1 and 0 instead, even with the flag set.
TEST_F(BattleRequestTest, AKingdomIsAttackedWithTheRevengeValuesOfTheMailThatLedThereAndAScoutWithNone) {
    openRevengeMail();
    scene->sendMsg_AttackCityQ("attack.city.q4", BattleKind::City);
    EXPECT_THAT(takeSent("attack.city.q4"), ElementsAre(SFSArray{Long(kCountryId), Long(kCityId), Long(kHeroId),
                                                                 Long(kEnemyId), Long(kEnemyCityId), Int(9)}));
    scene->sendMsg_AttackCityQ("attack.city.q", BattleKind::City);
    EXPECT_THAT(takeSent("attack.city.q"), ElementsAre(SFSArray{Long(kCountryId), Long(kCityId), Long(kHeroId),
                                                                Long(kEnemyId), Long(kEnemyCityId)}));

    scene->sendMsg_BattleWithCity("attack.city", BattleKind::City);
    scene->sendMsg_BattleWithCity("attack.city", BattleKind::Scout);
    EXPECT_THAT(takeSent("attack.city"),
                ElementsAre(withTroops({Long(kEnemyId), Long(kEnemyCityId), Long(77), Int(5), Int(2)}),
                            withTroops({Long(kEnemyId), Long(kEnemyCityId), Long(-1), Int(0), Int(2)})));

    // Only the flag is cleared. The 77 and the 5 stay in their slots, which shows that the flag
    // alone decides whether they are sent.
    setTSlotValue(TSlot::Revenge, 0);
    scene->sendMsg_BattleWithCity("attack.city", BattleKind::City);
    EXPECT_THAT(takeSent("attack.city"),
                ElementsAre(withTroops({Long(kEnemyId), Long(kEnemyCityId), Long(-1), Int(0), Int(2)})));
}

// The first request is made before the player owns a city of this type and carries -1 in its
// place; the second carries the id of the city added in between.
TEST_F(BattleRequestTest, ANewLandIsAttackedFromTheOwnCityOfItsType) {
    city.battleInfo->setData(BattleKind::NewLand, static_cast<int>(CityType::Land2));
    scene->sendMsg_BattleWithNewLand("city.new.attack");
    const OM_City& land = addCity(CityType::Land2);
    scene->sendMsg_BattleWithNewLand("city.new.attack");
    const int type = static_cast<int>(CityType::Land2);
    EXPECT_THAT(takeSent("city.new.attack"),
                ElementsAre(withTroops({Long(kCountryId), Long(-1), Int(type), Int(3)}),
                            withTroops({Long(kCountryId), Long(land.id), Int(type), Int(3)})));
}

TEST_F(BattleRequestTest, DungeonRequestsFollowTheirCallerAndHealingIsNeverFree) {
    installShippedTables();
    city.battleInfo->setData(BattleKind::Dungeon, 2);
    // No fight is played here, so requests that follow a fight report five empty lines, although
    // the hero still leads his 40 men.
    const SFSArray noSurvivors{Long(kCountryId), Long(kCityId), Long(kHeroId),
                               Nested({Byte(255), Byte(255), Byte(255), Byte(255), Byte(255)}),
                               Nested({Int(0), Int(0), Int(0), Int(0), Int(0)})};
    const auto afterFight = [&](std::initializer_list<SFSDataWrapper> rest) {
        SFSArray body = noSurvivors;
        for (const auto& value : rest)
            body.add(value);
        return body;
    };

    // Entering sends the hero's own troops, unlike the later steps.
    scene->sendMsg_BattleWithMonster("attack.dungeon.enter", -1, true, -1, 0);
    EXPECT_THAT(takeSent("attack.dungeon.enter"), ElementsAre(withTroops({Int(2), Int(1)})));
    // The two calls differ in the flag alone, which arrives as 1 or 0 before the last value. That
    // last value is the dungeon mail preference, 1.
    scene->sendMsg_BattleWithMonster("attack.dungeon.next", 3, true, -1, 0);
    scene->sendMsg_BattleWithMonster("attack.dungeon.next", 3, false, -1, 0);
    EXPECT_THAT(takeSent("attack.dungeon.next"), ElementsAre(afterFight({Int(2), Int(3), Int(1), Int(1)}),
                                                             afterFight({Int(2), Int(3), Int(0), Int(1)})));
    // The heal priced 0 is dropped, so the one body found is that of the second call, ending in
    // 25.
    scene->sendMsg_BattleWithMonster("attack.dungeon.heal", 3, false, 4, 0);
    scene->sendMsg_BattleWithMonster("attack.dungeon.heal", 3, false, 4, 25);
    EXPECT_THAT(takeSent("attack.dungeon.heal"), ElementsAre(afterFight({Int(2), Int(3), Int(4), Int(25)})));

    // The third version of the query wins whenever it is on: the second setting stays at 1
    // throughout, yet only the first call uses q2.
    setSetting(Setting::DungeonQuery3, 0);
    setSetting(Setting::DungeonQuery2, 1);
    scene->sendMsg_AttackDungeonEQ();
    setSetting(Setting::DungeonQuery3, 1);
    scene->sendMsg_AttackDungeonEQ();
    scene->sendMsg_AttackDungeonNQ(3);
    EXPECT_THAT(takeCommands(), ElementsAre("attack.dungeon.e.q2", "attack.dungeon.e.q3", "attack.dungeon.n.q3"));
}
