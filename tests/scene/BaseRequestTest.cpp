#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/city/OM_BuildingOfCity.h"
#include "tables/columns/BattleColumns.h"
#include "tests/scene/SceneTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using BaseRequestTest = SceneTest;

TEST_F(BaseRequestTest, NothingIsSentWithoutACountry) {
    enterGame();
    g_Country.reset();
    scene->requestCityInfoRefresh();
    scene->requestCountryInfoItem();
    scene->sendUserInfoGrade();
    scene->requestBattleLog();
    EXPECT_EQ(scene->requestNewTerritory(), kNoMsgSwitch);
    EXPECT_EQ(scene->requestKingdomListForBattle(MsgFlags::Switch), kNoMsgSwitch);
    EXPECT_THAT(host.requests, IsEmpty());
}

TEST_F(BaseRequestTest, OnlyProducingBuildingsAreAskedFor) {
    OM_City& city = enterGame();
    for (int id : {4, 5, 6})
        ensure(city.buildings).addNew().id = id;
    scene->requestCityInfoProduceBuilding();
    EXPECT_THAT(host.requests, IsEmpty());

    city.getBuildingOfCity(5)->producing = true;
    scene->requestCityInfoProduceBuilding();
    EXPECT_THAT(takeSent("city.info.bldg"), ElementsAre(SFSArray{Long(kCountryId), Long(kCityId), Nested({Int(5)})}));
}

TEST_F(BaseRequestTest, BuffsAreCheckedOnlyOnceTheProtectionHasEnded) {
    enterGame().protectionEnd = serverNow() + 60;
    scene->requestCityInfoBuff(true);
    EXPECT_THAT(host.requests, IsEmpty());
    scene->requestCityInfoBuff(false);
    host.now += 60;
    scene->requestCityInfoBuff(true);
    EXPECT_THAT(takeSent("city.info.buff"), SizeIs(2));
}
