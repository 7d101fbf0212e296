/*
 * Plays the answers that lead from the sign-in to a city, and checks what they leave in the user,
 * the preferences, the store and the country. The tests of the fixture deliver handwritten answers
 * without a scene and make a city only where they need one. The last two run a whole headless game
 * instead: they mute its host, deliver one bad envelope by hand, unmute it and expect the game to
 * find its own way back. In those the order matters, since the host has to be unmuted before the
 * game tries again.
 */
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/VersionInfoRecord.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/OrrimundLayer.h"
#include "tables/columns/BuildingColumns.h"
#include "tests/messages/MessageTest.h"
#include "tests/support/Tables.h"
#include "widgets/dialogs/UI_CustomAlert.h"

namespace {

class LoginAnswerTest : public MessageTest {
protected:
    // One list of zones with a single row in it, so a body can carry it as one element.
    static SFSDataWrapper zones(int id) { return Nested({Nested({Int(id), Utf("Zone"), Byte(1)})}); }

    // The row is written by column, so a test names just the values it depends on. The country's
    // id is 77, unlike kCountry, and kOtherCity has type 1, the type that the table in the hero
    // level test speaks of.
    static SFSArray countryBody(bool tutorialFinished, int maxHeroLevel) {
        using Col = OM_Country::Col;
        SFSArray country = *toRows({sparse({{Col::Id, 77},
                                            {Col::MaxHeroLevel, maxHeroLevel},
                                            {Col::TutorialFinished, tutorialFinished},
                                            {Col::FlagIndex, 0}})})
                                .getSFSArray(0);
        return {country, SFSArray{SFSArray{Long(kCity), Utf("Home"), Int(1), Byte(0)},
                                  SFSArray{Long(kOtherCity), Utf("Outpost"), Int(1), Byte(1)}}};
    }

    // A key that is absent gives "(none)", which keeps it apart from a key stored with an empty
    // value.
    std::string stored(const std::string& key) {
        const auto item = host.store.find(key);
        return item == host.store.end() ? "(none)" : std::string(item->second.begin(), item->second.end());
    }
};

TEST_F(LoginAnswerTest, ANewAccountTakesAllThatTheSignInBrings) {
    g_User->setConnectEntryMode(ConnectEntryMode::NewEntry);
    // Each option equals its place in the list, so a preference shows which element it was read
    // from: the 3 expected below is the third one, the 4 the fourth.
    const SFSArray options{Byte(1), Byte(2), Byte(3), Byte(4), Byte(5), Byte(6), Byte(7), Byte(8), Byte(9)};
    answer("new.entry.j", {Utf("key"), Null(), zones(3), Null(), Int(12), Long(9'000'000'000), Utf(""), Int(4), options,
                           Utf("me@example.org"), Utf("guest1")});
    EXPECT_EQ(g_User->getCredentialKey(), "key");
    EXPECT_EQ(g_User->getAccount(), "guest1");
    EXPECT_EQ(g_User->getEmailID(), "me@example.org");
    // The number does not fit in 32 bits, so it would come back changed if it were narrowed on the
    // way.
    EXPECT_EQ(g_User->getFBID(), 9'000'000'000u);
    EXPECT_EQ(std::pair(g_User->getFBFriendNum(), g_User->getRemainGiftNum()), std::pair(12, 4));
    EXPECT_TRUE(g_User->getZoneInfo(3));
    EXPECT_EQ(getPreferenceConfig(Preference::NewLandReportMail), 3);
    EXPECT_EQ(getPreferenceConfig(Preference::FirstNotification), 4);
    EXPECT_FALSE(g_User->getCheckLinkPrivateAccountFlag());
    EXPECT_EQ(g_User->getConnectEntryMode(), ConnectEntryMode::QueryAccount);
}

TEST_F(LoginAnswerTest, AZoneNeedsAnAddressAndARefusalMayBringTheList) {
    // Without a colon there is no port to split off, and the port stays at 0.
    answer("zone.select", {Utf("no port")});
    EXPECT_EQ(g_User->getGameServerPort(), 0);
    answer("zone.select", {Utf("10.0.0.2:20101")});
    EXPECT_EQ(g_User->getGameServerIP(), "10.0.0.2");
    EXPECT_EQ(g_User->getGameServerPort(), 20101);

    // A refusal carries the list as its second element. The next one has a null body, which
    // answer() cannot send because it takes an array; it must leave the list that has just come.
    answer("zone.select", {Null(), zones(5)}, {.error = 1});
    deliver("zone.select", answerEnvelope(Null(), {.error = 1}));
    EXPECT_TRUE(g_User->getZoneInfo(5));
}

// Product codes become keys of the same store that holds the game's records, so a code that could
// name such a record is dropped.
TEST_F(LoginAnswerTest, ProductCodesCannotOverwriteTheGamesOwnRecords) {
    enterCity();
    g_bIapInfoFirst = false;
    SFSArray products;
    // Each row takes the list's size so far as its number, from 0 to 5. The first five codes are a
    // record's name, another with a number, a path, nothing at all, and the key under which the
    // codes themselves are stored.
    for (const char* code : {"UserInfo", "Preferences_3", "../x", "", "IAP_CODE0", "jewels.small"})
        products.add(SFSArray{Int(products.size()), Int(199), Int(0), Int(0), Int(0), Utf(""), Utf(""), Utf(code),
                              Int(0), Int(0), Byte(1)});
    // Emptied after the city is entered, so that the size below counts nothing but what this
    // answer writes.
    host.store.clear();
    answer("iap.info.android", {Nested(products)});
    EXPECT_EQ(host.store.size(), 3u);
    // The one accepted code sits in the sixth row but is stored as number 0: dropped rows use up
    // no number, and the count is 1.
    EXPECT_EQ(stored("IAP_CODE0"), "jewels.small");
    EXPECT_EQ(stored("jewels.small"), "199");
    EXPECT_EQ(stored("IAP_CODE_COUNT"), "1");
}

TEST_F(LoginAnswerTest, AZoneLoginWithoutBothVersionsIsAnError) {
    // One version alone, a null in place of the first, a text in place of the second, and a list
    // in place of the first. Each must leave neither version info nor a login history.
    const SFSArray bodies[] = {{Short(3)}, {Null(), Short(4)}, {Short(3), Utf("4")}, {Nested({}), Short(4)}};
    for (const SFSArray& body : bodies) {
        answer("login.zone", body);
        EXPECT_FALSE(g_pServerVersionInfo);
        EXPECT_FALSE(g_User->haveLoginSuccessHistory());
    }
    // The complete answer comes last, on the same user, so the failed ones have not spoiled a
    // later login.
    answer("login.zone", {Short(3), Short(4)});
    ASSERT_TRUE(g_pServerVersionInfo);
    EXPECT_EQ(g_pServerVersionInfo->baseVersion, 3);
    EXPECT_EQ(g_pServerVersionInfo->textVersion, 4);
    EXPECT_TRUE(g_User->haveLoginSuccessHistory());
}

TEST_F(LoginAnswerTest, TheLastCityIsEnteredAgainIfAHeroIsGreatEnough) {
    // Cities of type 1 now ask for a hero of level 20. The rule is switched on by the setting that
    // follows.
    installTable(Table::BaseCityType, {sparse({{CityTypeCol::Type, 1}, {CityTypeCol::RequiredHeroLevel, 20}})});
    setSetting(Setting::CityHeroLevelRule, 1);
    // Level 20 just meets the demand, so the remembered city is entered. At 19 it is not, and 404
    // is no city of this country. In both of these cases kCity is selected and the remembered
    // value becomes -1.
    const struct {
        std::int64_t remembered;
        int heroLevel;
        std::int64_t selected, rememberedAfter;
    } cases[] = {{kOtherCity, 20, kOtherCity, kOtherCity}, {kOtherCity, 19, kCity, -1}, {404, 20, kCity, -1}};
    for (const auto& expected : cases) {
        setPreference64Config(Preference64::SelectedCity, expected.remembered);
        answer("country.info.general", countryBody(true, expected.heroLevel));
        ASSERT_TRUE(currentCity());
        EXPECT_EQ(currentCity()->id, expected.selected);
        EXPECT_EQ(getPreference64Config(Preference64::SelectedCity), expected.rememberedAfter);
    }
}

// The tutorial is not finished, so the country is made from its row but no city is selected, even
// though the body lists two.
TEST_F(LoginAnswerTest, ANewCountryGetsNeitherQuestsNorACity) {
    answer("country.info.general", countryBody(false, 0));
    ASSERT_TRUE(g_Country);
    EXPECT_EQ(g_Country->id, 77);
    EXPECT_FALSE(currentCity());
    EXPECT_FALSE(g_Country->getQuestHeader(0));
}

// An answer to the choice of a world that neither gives an address nor refuses, of a result that the game does not
// know, ends the wait: the player is told, and the world list stays to try again, which enters the game.
TEST(ZoneChoice, AnAnswerOfNoKnownResultLetsThePlayerTryAgain) {
    for (const int result : {5, 6, 9, 255}) {
        // A new game for each result, so that one failed recovery cannot influence the next.
        HeadlessGame game({.zoneCount = 2});
        game.play("until tTitleWorldListPopup");
        // Muted before the choice is sent, so that the envelope delivered by hand is the answer
        // the game acts on.
        game.host().setMuted(true);
        game.play("tap tButtonTextEnterToGameServer \n until-sent zone.select");
        SFSObject envelope = answerEnvelope(SFSArray{Utf("127.0.0.1:20101")});
        // answerEnvelope() writes 0 or 1 as the result, so it is replaced here. The body holds a
        // well-formed address, which must not be used when the result is unknown.
        envelope.put("r_cd", Byte(result));
        deliver("zone.select", envelope);
        game.host().setMuted(false);
        game.play("wait 30");

        // The spinner must be gone as well as the alert shown: a spinner left behind would keep
        // the player waiting.
        EXPECT_FALSE(game.host().showsSpinner()) << result;
        ASSERT_TRUE(g_CurrentScene->getAlert()) << result;
        EXPECT_EQ(g_CurrentScene->getAlert()->getMessage(), getStringForIPhone("tError_InvalidGameServerData"))
            << result;
        game.play("tap tButtonTextClose \n until tTitleWorldListPopup \n tap tButtonTextEnterToGameServer");
        game.play("enter-city");
        EXPECT_TRUE(g_Country && g_Country->connected) << result;
        EXPECT_THAT(game.takeFaults(), testing::IsEmpty()) << result;
    }
}

// An answer of the login that cannot be read at all, as when a table download comes back damaged, does not leave the
// title waiting for good: the login starts again and reaches the city.
TEST(DamagedLogin, AnUnreadableAnswerStartsTheLoginAgain) {
    HeadlessGame game;
    game.play("until-sent login.zone");
    game.host().setMuted(true);
    game.play("until-sent base.text");
    // The object has none of the envelope's fields: no result, no error code, no body and no echo.
    deliver("base.text", SFSObject{});
    // The host has to answer again before the wait, or the restarted login would get no reply.
    game.host().setMuted(false);
    game.play("wait 5 \n enter-city");
    EXPECT_TRUE(g_Country && g_Country->connected);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
