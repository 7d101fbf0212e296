#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/country/OM_NotEnoughCost.h"
#include "model/heroes/OM_HeroOfCity.h"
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
    static constexpr int64_t kHeroId = 501;

    SenderTest() : city(enterGame()) { setSetting(Setting::RefreshPeriod, 120); }

    OM_BuildingOfCity& addBuilding(int id, BuildingType type, int level = 1) {
        OM_BuildingOfCity& building = ensure(city.buildings).addNew();
        building.id = id;
        building.type = type;
        building.level = level;
        return building;
    }

    void addTraining(int buildingId, int slot, int secondsLeft) {
        OM_SoldierFactoryOfCity& factory = ensure(city.soldierFactories).addNew();
        factory.buildingId = buildingId;
        factory.slot = slot;
        factory.soldierType = SoldierType{2};
        factory.count = 30 + slot;
        factory.jobTime.setData(serverNow() - 100, serverNow() + secondsLeft);
    }

    OM_HeroOfCity& addHero() {
        OM_HeroOfCity& hero = ensure(city.heroes).addNew();
        hero.id = kHeroId;
        hero.setTroops(SFSArray{Nested({Long(kHeroId), Byte(1), Byte(3), Int(40)})});
        return hero;
    }

    std::vector<std::string> takeCommands() {
        std::vector<std::string> commands;
        for (const auto& request : std::exchange(host.requests, {}))
            commands.push_back(request.command);
        return commands;
    }

    OM_City& city;
};

} // namespace

TEST_F(SenderTest, SpeedUpsAreNeverFree) {
    OM_BuildingOfCity& building = addBuilding(4, BuildingType::Barrack);
    scene->requestBldgSpeedup(4, 0);
    scene->requestTrainingSpeedup(4, 0, -1);
    scene->requestResearchSpeedup(&building, 1, 0);
    EXPECT_THAT(host.requests, IsEmpty());

    scene->requestBldgSpeedup(4, 12);
    EXPECT_THAT(takeSent("bldg.speed"), ElementsAre(SFSArray{Long(kCountryId), Long(kCityId), Int(4), Int(12)}));
}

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
    EXPECT_THAT(takeCommands(), ElementsAre("item.open.many", "city.reset.recruit", "city.capa.hero"));

    g_Country->jewels = 250;
    g_Country->setItem(SFSArray{Nested({Int(10), Int(3)})});
    scene->sendMsgUseItem(10, PayKind::Buy);
    const auto sent = takeSent("item.open.one");
    ASSERT_THAT(sent, SizeIs(1));
    for (int index = 0; const int64_t expected : {kCountryId, kCityId, 10L, 1L, 3L, 250L})
        EXPECT_EQ(Row(sent[0]).getLong(index++), expected);
}

TEST_F(SenderTest, CollectingABuildingAsksOnlyForFinishedSlots) {
    OM_BuildingOfCity& barrack = addBuilding(4, BuildingType::Barrack);
    addTraining(4, 0, 50);
    addTraining(4, 1, -1);
    scene->getSoldierWithBuildingOfCity(&barrack, -1);

    const auto sent = takeSent("training.get");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(Row(sent[0]).getInt(3), 1);
    EXPECT_EQ(getTSlotValue(TSlot::CollectedSoldierQuantity + 2), 31);
}

TEST_F(SenderTest, AParkedRequestWaitsForTheJewels) {
    installShippedTables();
    addNotEnoughResourceCost(Resource::Gold, 5000, 1);
    const int price = getNeedJewelForNotEnoughCost();
    ASSERT_GT(price, 0);
    const SFSArray body{Long(kCountryId), Long(kCityId), Short(28), Int(0), Int(price)};
    setBuyMissingResourceMessageInfo("city.expand2", body);

    g_Country->jewels = price - 1;
    scene->sendRequest_BuyMissingResource();
    EXPECT_THAT(takeSent("city.expand2"), IsEmpty());

    g_Country->jewels = price;
    scene->sendRequest_BuyMissingResource();
    scene->sendRequest_BuyMissingResource();
    EXPECT_THAT(takeSent("city.expand2"), ElementsAre(body));
}

TEST_F(SenderTest, ABarrackThatTrainsIsNotUpgradedAndKeepsItsSupervisor) {
    installShippedTables();
    addBuilding(4, BuildingType::Barrack);
    addTraining(4, 0, 50);
    Node* button = make<Node>();
    button->setTag(4);
    scene->showUpgradeConfirm(button);
    EXPECT_EQ(alertText(), getErrorMsg(23));
    EXPECT_EQ(scene->getConfirmWithTitle(), nullptr);

    OM_HeroOfCity& hero = addHero();
    hero.appointHero(4);
    EXPECT_FALSE(scene->checkManagerHeroOnWorking(&hero, &city, ManagerAction::Dispatch));
    EXPECT_THAT(alertText(), HasSubstr(baseTable().getBuildingTypeText(BuildingType::Barrack, 1)));
    host.now += 50;
    EXPECT_TRUE(scene->checkManagerHeroOnWorking(&hero, &city, ManagerAction::Dispatch));
}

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
    for (const GameStatus status : {GameStatus::Visiting, GameStatus::SixthLand, GameStatus::None}) {
        g_nGameStatus = status;
        scene->gotoQuickQuestGuide(button);
        EXPECT_FALSE(g_bGoingQuickQuestGuide);
        EXPECT_EQ(alertText(), "");
    }

    setSetting(Setting::HeroSynthesis, 1);
    scene->gotoQuickQuestGuide(button);
    EXPECT_THAT(alertText(), HasSubstr(baseTable().getBuildingTypeText(BuildingType::HallOfHeroes, 1)));
}

TEST_F(SenderTest, AnAttendanceRewardWithoutARowOpensNoTooltip) {
    Node* day = make<Node>();
    day->setTag(1);
    scene->addChild(day);
    const auto childrenBefore = scene->children().size();
    for (const int kind : {4, 9, 12}) {
        g_Country->setAttendInfo(0, 0, SFSArray{Nested({Int(1), Int(kind), Int(0), Int(1)})});
        scene->showHelpForAttendanceReward(day);
        EXPECT_EQ(scene->children().size(), childrenBefore);
    }
}
