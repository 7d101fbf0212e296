/*
 * Checks what the scene does beside its game requests: log posts, local notifications, guides, the
 * choice of opponents, sign-in and the making of a scene by name. The host records its calls as
 * lines of text, which the tests take by their first word or compare as a whole. Much of the
 * outcome hangs on settings, preferences, the host's clock and global flags, so each test sets
 * those it needs before it calls the scene.
 */
#include "core/Globals.h"
#include "core/GuideFlags.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/country/OM_CountryHeader.h"
#include "scene/GameScene.h"
#include "scene/SceneRefs.h"
#include "screens/help/NewGuides.h"
#include "tests/scene/SceneTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class SceneServicesTest : public SceneTest {
protected:
    static void build(OM_City& city, BuildingType type, int level) {
        auto& building = ensure(city.buildings).addNew();
        // The count already includes the new entry, so ids run 1, 2, 3 in a list that began empty.
        building.id = city.buildings->count();
        building.type = type;
        building.level = level;
    }
};

TEST_F(SceneServicesTest, TheSessionLogEscapesItsValuesAndKeepsTheKeySecret) {
    installTable(Table::BaseString, {{BaseStringId::SessionLogPage, "session.php"}});
    // Left as it is, this name would add a second MODE field to the post. Its & must become %26
    // and its = must become %3D.
    g_User->setAccount("a&MODE=9");
    scene->sendNewLog_Session("secret-key", 1);

    // The key may appear only as its digest. Zone and country are -1 because no game has been
    // entered.
    EXPECT_THAT(takeCalls("post"), ElementsAre(AllOf(StartsWith("post session.php DEVICE="),
                                                     HasSubstr("&ACCOUNT=a%26MODE%3D9&ZONE=-1&COUNTRY=-1&"),
                                                     HasSubstr("&SESSION=" + digestOf("secret-key") + "&MODE=1"),
                                                     Not(HasSubstr("secret-key")))));
}

// Before the change of server, step 1 is posted to two pages and step 5 to none. After it, step 5
// goes to the single page named in the string table.
TEST_F(SceneServicesTest, FirstTimeStepsGoToThePagesOfTheirWorld) {
    scene->sendNewLog_FTE(1);
    EXPECT_THAT(takeCalls("post"), ElementsAre(HasSubstr("/fte.php"), HasSubstr("/zar_fte.php")));
    scene->sendNewLog_FTE(5);
    EXPECT_THAT(takeCalls("post"), IsEmpty());

    scene->changeServerToFenmoor(false);
    // The text holds a leading space, a backslash followed by the letter n, and a real line break.
    // All three must be gone from the address that is posted.
    installTable(Table::BaseString, {{BaseStringId::FirstTimeLogPage, " first.php\\n\n"}});
    scene->sendNewLog_FTE(5);
    EXPECT_THAT(takeCalls("post"), ElementsAre(AllOf(StartsWith("post first.php DEVICE"), HasSubstr("&FTE=5"))));
}

TEST_F(SceneServicesTest, ATowerRemindsOfWhatItLacks) {
    OM_City& city = enterGame();
    // The setting counts minutes: 10 becomes the 600 seconds of the reminders.
    setSetting(Setting::TowerNotifications, 10);
    build(city, BuildingType::TowerOfDoom, 1);
    scene->checkLocalNotificationForDefenseTowerStatus();
    EXPECT_THAT(takeCalls("notify"), ElementsAre("notify -1:9001:4 600", "notify -1:9001:5 600"));

    // One magic flyer settles the reminder that ends in 5, while the one ending in 4 is still due.
    city.magicFlyerCount = 1;
    scene->checkLocalNotificationForDefenseTowerStatus();
    EXPECT_THAT(takeCalls("notify"), ElementsAre("notify -1:9001:4 600"));
}

TEST_F(SceneServicesTest, TheSixthLandIsAnnouncedForItsNextOpeningDay) {
    enterGame();
    setSetting(Setting::SixthLand, 1);
    setSetting(Setting::SixthLandUnlocked, 1);
    // Days are counted from Sunday as 0, so an offset of 2 means Tuesday.
    setSetting(Setting::SixthLandOpenDayFirst + 2, 1); // Tuesday

    // From Sunday noon to the start of Tuesday is 36 hours, or 129600 seconds. On the opening day
    // itself nothing new is announced, and from the start of Wednesday the wait is six days, or
    // 518400 seconds.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"20231112120000", {"cancel -1:-1:6", "notify -1:-1:6 129600"}}, // Sunday noon
        {"20231114120000", {"cancel -1:-1:6"}},
        {"20231115000000", {"cancel -1:-1:6", "notify -1:-1:6 518400"}},
    };
    for (const auto& [date, calls] : cases) {
        host.setDate(date);
        // Cleared after the date is set, so that the comparison sees just the calls of the check.
        // It covers their order too: the old notice is cancelled before a new one is set.
        host.calls.clear();
        scene->checkLocalNotificationForOpening6thLand();
        EXPECT_EQ(host.calls, calls) << date;
    }
}

// A hall at level 5 is past the moment at which its guide starts, yet the guide counts as open.
// The barrack at level 2 is right at its moment.
TEST_F(SceneServicesTest, AGuideIsDueOnlyAtItsMomentButStaysOpenAfterIt) {
    using namespace NewGuideId;
    OM_City& city = enterGame();
    build(city, BuildingType::HallOfHeroes, 5);
    build(city, BuildingType::Barrack, 2);

    EXPECT_FALSE(OrrimundLayer::isNewGuideStartCondition(HallOfHeroes));
    EXPECT_TRUE(OrrimundLayer::isNewGuideStartCondition(Barrack));
    OrrimundLayer::checkNewGuideOpen(true);
    EXPECT_TRUE(g_bNewGuideOpen[HallOfHeroes]);
    EXPECT_EQ(g_nCurrentNewGuideOpenCount, 2);

    // A second city opens all but the three that have rules of their own, and ends the beginners' guides.
    addCity(CityType::Land2);
    OrrimundLayer::checkNewGuideOpen(false);
    EXPECT_EQ(g_nCurrentNewGuideOpenCount, 11);
    EXPECT_TRUE(OrrimundLayer::isNewGuideEndCondition(Barrack));
    EXPECT_FALSE(OrrimundLayer::isNewGuideEndCondition(NewLandAttack));
}

// Medals of 350 fall in the fourth row, class 3, so the spans -1 and 2 give the window 2 to 5. The
// cases then move it up, move it down or widen it.
TEST_F(SceneServicesTest, TheWindowOfTargetClassesFollowsThePlayersWins) {
    enterGame();
    g_Country->warMedals = 350;
    installTable(Table::BaseQtyNotationWM, {{0, 99}, {100, 199}, {200, 299}, {300, 399}});
    ASSERT_EQ(baseTable().getBaseWarMedalClassFromQtyNotationWM(350), 3);
    setSetting(Setting::TargetClassSpanLow, -1);
    setSetting(Setting::TargetClassSpanHigh, 2);
    setSetting(Setting::TargetMode1WinsToRise, 5);
    setSetting(Setting::TargetMode1WinsToFall, 1);
    setSetting(Setting::TargetMode1Wait, 600);
    setSetting(Setting::TargetMode2WinsToRise, 3);
    setSetting(Setting::TargetMode2Wait, 300);

    struct Case {
        int outcome, wins, waited, low, high;
    };
    // In mode 1, five wins lift the window to 3 to 6. One win lowers it to 1 to 4, but only after
    // the full 600 seconds, and two wins are too many for that. In mode 2, three wins lift it, and
    // a wait of 300 seconds without a win widens it at both ends, to 1 to 6. Outcome 0 ignores
    // even nine wins.
    for (const Case& c : {Case{0, 9, 0, 2, 5}, Case{1, 5, 0, 3, 6}, Case{1, 1, 599, 2, 5}, Case{1, 1, 600, 1, 4},
                          Case{1, 2, 600, 2, 5}, Case{2, 3, 0, 3, 6}, Case{2, 0, 300, 1, 6}}) {
        // Puts the window back to that of class 3, so no case builds on the one before; the case's
        // own values must therefore be written after it.
        OrrimundLayer::initPvpTargetListConfig(3);
        setPreferenceConfig(Preference::PvpListOutcome, c.outcome);
        setPreferenceConfig(Preference::PvpListsFetched, c.wins);
        host.now += c.waited;
        scene->requestKingdomListForBattleWithWarMedalClass(MsgFlags::None);
        EXPECT_EQ(std::pair(getPreferenceConfig(Preference::PvpLowerMedalClass),
                            getPreferenceConfig(Preference::PvpUpperMedalClass)),
                  std::pair(c.low, c.high))
            << c.outcome << " " << c.wins << " " << c.waited;
    }
}

// With the search by war medals on, the kingdom list asks by classes; but the first tutorial's list, which the game
// answers itself with the tutorial's kingdom, is still the plain one.
TEST_F(SceneServicesTest, TheListByWarMedalsWaitsForTheFirstTutorialsEnd) {
    OM_City& city = enterGame();
    setSetting(Setting::TargetSearchByWarMedal, 1);
    scene->requestKingdomListForBattle(MsgFlags::Switch);
    EXPECT_THAT(takeSent("battle.info.target1"), SizeIs(1));

    g_bTutorial = true;
    scene->requestKingdomListForBattle(MsgFlags::Switch);
    // The flag is global, so it is lowered before the checks: a failing ASSERT leaves the test at
    // once and would skip a later reset.
    g_bTutorial = false;
    EXPECT_THAT(takeSent("battle.info.target1"), IsEmpty());
    ASSERT_TRUE(city.kingdoms);
    EXPECT_NE(city.kingdoms->getCountry(kCountryId + 1), nullptr) << "the tutorial's kingdom";
}

TEST_F(SceneServicesTest, ARepeatedSignInChangesNothing) {
    enterGame();
    scene->onLocalPlayerAuthenticationChanged(true, "g1", "Ada");
    // A different id and name are used here, so that any effect of the second sign-in would show
    // below.
    scene->onLocalPlayerAuthenticationChanged(true, "g2", "Bob");
    EXPECT_EQ(g_User->getCurrentLogInPrivateAccount(), "Android_GP__g1");
    EXPECT_EQ(g_User->getPrivateAccountInfo_ForSaveConfirm(), "Ada");
}

TEST_F(SceneServicesTest, OnlyTheGameSceneIsMadeByItsName) {
    const Ref<Scene> game = NSClassFromString("GameScene");
    ASSERT_TRUE(game);
    ASSERT_THAT(game->children(), SizeIs(1));
    EXPECT_TRUE(dynamic_cast<GameScene*>(game->children().front()));
    EXPECT_EQ(host.takeAssertCount(), 0);

    // An unknown name yields null and is reported by one assert, where the known name raised none.
    EXPECT_EQ(NSClassFromString("TitleScene"), nullptr);
    EXPECT_EQ(host.takeAssertCount(), 1);
}
