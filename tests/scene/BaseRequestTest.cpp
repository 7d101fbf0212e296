/*
 * Drives the game scene's requests against a recording host and checks which commands go out, with
 * what contents, and when none should. Each test enters the game first, sets the country, city or
 * user state a request depends on, then calls the scene. Taking the sent commands by name gives
 * the bodies to compare, while the host's plain request list shows that nothing was sent.
 */
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/GameScene.h"
#include "tests/scene/SceneTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using BaseRequestTest = SceneTest;

TEST_F(BaseRequestTest, NothingIsSentWithoutACountry) {
    enterGame();
    // Dropped only after the game is entered, so the scene exists and meets a missing country.
    g_Country.reset();
    scene->requestCityInfoRefresh();
    scene->requestCountryInfoItem();
    scene->sendUserInfoGrade();
    scene->requestBattleLog();
    EXPECT_EQ(scene->requestNewTerritory(), kNoMsgSwitch);
    EXPECT_EQ(scene->requestKingdomListForBattle(MsgFlags::Switch), kNoMsgSwitch);
    EXPECT_THAT(host.requests, IsEmpty());
}

// Only the answer to a request sent with a switch frees it, so one sent without, as the list after a report is, must
// take none: one taken would wait on the realm for good.
TEST_F(BaseRequestTest, OnlyARequestSentWithASwitchHoldsOne) {
    enterGame();
    // Lists every switch position in use, so a switch taken by mistake shows up wherever it lies.
    const auto held = [] {
        std::vector<int> positions;
        for (int position = 0; position < kMsgSwitchCount; ++position)
            if (g_Country->isStartedMsgSwitch(position))
                positions.push_back(position);
        return positions;
    };
    // These flags lack Switch, so the request is still sent but returns no position.
    EXPECT_EQ(scene->requestKingdomListForBattle(MsgFlags::AfterReport | MsgFlags::Busy), kNoMsgSwitch);
    EXPECT_THAT(takeSent("battle.info.target"), SizeIs(1));
    EXPECT_THAT(held(), IsEmpty());

    const int position = scene->requestKingdomListForBattle(MsgFlags::Switch);
    EXPECT_THAT(takeSent("battle.info.target"), SizeIs(1));
    EXPECT_THAT(held(), ElementsAre(position));
}

TEST_F(BaseRequestTest, OnlyProducingBuildingsAreAskedFor) {
    OM_City& city = enterGame();
    for (int id : {4, 5, 6})
        ensure(city.buildings).addNew().id = id;
    // With no building producing, no request goes out at all, not even one with an empty list.
    scene->requestCityInfoProduceBuilding();
    EXPECT_THAT(host.requests, IsEmpty());

    city.getBuildingOfCity(5)->producing = true;
    scene->requestCityInfoProduceBuilding();
    EXPECT_THAT(takeSent("city.info.bldg"), ElementsAre(SFSArray{Long(kCountryId), Long(kCityId), Nested({Int(5)})}));
}

TEST_F(BaseRequestTest, BuffsAreCheckedOnlyOnceTheProtectionHasEnded) {
    // The protection has 60 seconds to run. Passing true holds the request back until then, while
    // false sends it at once. After the clock moves by 60 the end is reached exactly, which
    // already counts as ended, so two requests are found in all.
    enterGame().protectionEnd = serverNow() + 60;
    scene->requestCityInfoBuff(true);
    EXPECT_THAT(host.requests, IsEmpty());
    scene->requestCityInfoBuff(false);
    host.now += 60;
    scene->requestCityInfoBuff(true);
    EXPECT_THAT(takeSent("city.info.buff"), SizeIs(2));
}

TEST_F(BaseRequestTest, TheOptionsGoOutAsNineBytesAndCancelWhatIsSwitchedOff) {
    enterGame();
    g_User->setAccount("ada");
    // Gives each slot its own number as value, so a byte in the body tells which slot it came
    // from: the expected body starts with slots 15, 16 and 17 and goes on with 9, 10 and 11.
    for (int slot = 9; slot <= 17; ++slot)
        setPreferenceConfig(static_cast<Preference>(slot), slot);
    setPreferenceConfig(Preference::NotifyTraining, 0);
    scene->sendUserOption();

    const SFSArray options{Byte(15), Byte(16), Byte(17), Byte(9), Byte(10), Byte(11), Byte(0), Byte(13), Byte(0)};
    EXPECT_THAT(takeSent("user.opt"), ElementsAre(SFSArray{Utf("ada"), Nested(options)}));
    EXPECT_THAT(takeCalls("cancel"), ElementsAre("cancel -1:9001:2"));
}
