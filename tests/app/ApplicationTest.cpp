// The launched application against a host that never answers: each test plays the host's part itself.
#include "app/GameApplication.h"
#include "app/NativeEntry.h"
#include "app/PNClient.h"
#include "core/Format.h"
#include "core/MsgTimers.h"
#include "core/MyGame.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "engine/Director.h"
#include "engine/system/NotificationCentre.h"
#include "engine/system/Resources.h"
#include "hosts/common/Screen.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "scene/OrrimundLayer.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"
#include "tests/support/paths/TestPaths.h"
#include "widgets/UI_Common.h"
#include "wire/SFSObject.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Launches the application on a 1280 by 720 surface for each test and shuts it down afterwards.
// The tests call the native entries as a host would, then read what the application did from the
// host's calls and requests and from the game's globals.
class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() {
        // A folder named after the running test keeps its files apart from those of the others. It
        // is not emptied first, so files of an earlier run may still lie there.
        const auto folder = std::filesystem::path(outputDir()) / "application" /
                            testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder);
        host.fileDir = folder.string();
        setResourceFolders({std::filesystem::path(resourceDir()).string()});
        nativeInit(1280, 720);
        nativeStep(0);
        // The end of the splash loads the sheets that every dialog is made of, and then begins the login; the tests
        // play the login's parts themselves, before that, so they load the sheets without it.
        UI_Common::loadBasicUI();
        // Some tests match the whole list of calls, so those of the launch must not be in it.
        host.calls.clear();
    }
    // Runs also after a test that has shut the application down itself or launched none, so a
    // shutdown with nothing launched must do no harm.
    ~ApplicationTest() override { nativeShutdown(); }

    // Runs the check before the login, and answers it with these keys.
    void receiveVersionInfo(const std::map<std::string, std::string>& values) {
        // Keys and values go in unescaped: an ampersand or a less-than sign in one would spoil the
        // XML.
        std::string list;
        for (const auto& [key, value] : values)
            list += formatText("<key>%s</key><string>%s</string>", key, value);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the answer is read.
        std::ofstream(host.fileDir + "/temp.plist") << "<plist><dict>" << list << "</dict></plist>";
        host.calls.clear();
        application().checkVersionInfoForServerMaintenace_OnLoginEntry();
        nativeOnconnectionDidFinishLoading();
    }

    // The requests are cleared between connecting and joining, so what they hold afterwards was
    // sent because of the join. The 0 is the result of a join that succeeded.
    void joinEntryServer() {
        application().connectSFS();
        host.requests.clear();
        nativeOnJoinServerComplete(0, "", ServerKind::Entry);
    }

    std::vector<std::string> sentCommands() const {
        std::vector<std::string> commands;
        for (const FakeHost::Request& request : host.requests)
            commands.push_back(request.command);
        return commands;
    }

    // As a member it is made before the constructor's body launches the application, and outlives
    // the shutdown in the destructor's body.
    FakeHost host;
};

TEST_F(ApplicationTest, TheSurfaceChoosesTheDesignSize) {
    // Tablets keep a design width of 960 and the others a height of 640; the other side follows
    // the surface's shape. So 1024 by 720 gives 960 * 720 / 1024 = 675 high, and 1280 by 720 gives
    // 640 * 1280 / 720 = 1137.8 wide.
    const std::tuple<int, int, Size, bool> cases[]{{1024, 768, {960, 720}, true},
                                                   {1024, 720, {960, 675}, true},
                                                   {1280, 720, {1137.8, 640}, false},
                                                   {800, 480, {1066.7, 640}, false}};
    for (const auto& [width, height, design, tablet] : cases) {
        // The fixture has launched already, and a second nativeInit alone would not launch again.
        nativeShutdown();
        nativeInit(width, height);
        EXPECT_NEAR(windowSize().width, design.width, 0.1);
        EXPECT_NEAR(windowSize().height, design.height, 0.1);
        EXPECT_EQ(gbIPad, tablet);
        EXPECT_FLOAT_EQ(gfScaleForClipping, static_cast<float>(height) / design.height);
    }

    // A surface without width launches nothing, and the shape of an empty one can still be asked
    // for.
    nativeShutdown();
    nativeInit(0, 720);
    EXPECT_FALSE(isLaunched());
    EXPECT_TRUE(isWideScreen(0, 0));
}

TEST_F(ApplicationTest, AResizedWindowKeepsTheDesignAndClipsInItsNewPixels) {
    nativeShutdown();
    // A size that comes before the launch does not count against the one given to nativeInit: the
    // clipping scale is 720 / 640, not 360 / 640.
    nativeOnSurfaceChanged(640, 360, 0, 0);
    nativeInit(1280, 720);
    EXPECT_FLOAT_EQ(gfScaleForClipping, 720.f / 640);

    // A window made wider and lower: the picture is letterboxed at the sides.
    nativeOnSurfaceChanged(889, 500, 155, 0);
    EXPECT_NEAR(windowSize().width, 1137.8, 0.1);
    EXPECT_EQ(director().surfaceSize(), Size(889, 500));
    EXPECT_EQ(director().surfaceMargin(), Point(155, 0));
    EXPECT_FLOAT_EQ(gfScaleForClipping, 500.f / 640);

    // An empty surface is ignored, so the size before it stays.
    nativeOnSurfaceChanged(0, 500, 0, 0);
    EXPECT_EQ(director().surfaceSize(), Size(889, 500));
}

TEST_F(ApplicationTest, ASecondSurfaceDoesNotLaunchAgain) {
    int notices = 0;
    notificationCentre().observe(g_CurrentScene, "event_come_to_foreground", [&](const Notification&) { ++notices; });
    // A mark set after the launch: it is still there only if the second call leaves the user as it
    // is. That call is told to the scene as one return to the foreground instead.
    g_User->setFBName("kept");
    nativeInit(1280, 720);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(g_User->getFBName(), "kept");
}

TEST_F(ApplicationTest, GoingAwayDisconnectsAndLeavesAReminderThatTheReturnCancels) {
    application().connectGameServer("game", 1);
    nativeOnPause();
    EXPECT_TRUE(g_bInBackground && director().isPaused());
    EXPECT_EQ(g_nMsgTimerSendTime[kConnectionTimer], kMsgTimerFree);
    // Only these calls are required, in whatever order; others may stand among them.
    EXPECT_THAT(host.calls, testing::IsSupersetOf({"disconnect 1", "notify -1:-1:0 259200"}));

    // The reminder left by the pause is cancelled under the same key, -1:-1:0, and -1:-1:6 is
    // cancelled with it.
    nativeOnResume();
    EXPECT_FALSE(g_bInBackground || director().isPaused());
    EXPECT_THAT(host.calls, testing::IsSupersetOf({"cancel -1:-1:0", "cancel -1:-1:6"}));
}

TEST_F(ApplicationTest, TheVersionInformationIsAppliedBeforeConnecting) {
    receiveVersionInfo({{"appVersion", "381"}, {"port", "3000"}, {"languageCount", "7"}, {"logBase", "http://log/"}});
    EXPECT_THAT(host.calls, Contains(HasSubstr("/Download/Google_ZAR_versionInfo381.plist")));
    EXPECT_THAT(host.calls, Contains("connect 127.0.0.1 3000 0"));
    EXPECT_EQ(g_nMaxLanguageTypeCount, 7);
    EXPECT_EQ(nativeGetLogBaseURL(), "http://log/");

    // What an answer leaves out is not treated alike: the language count falls back to 3 and the
    // log address to nothing, while the port keeps the 3000 of the first answer. A count above 10
    // is cut to 10, as the 12 here.
    receiveVersionInfo({{"languageCount", "12"}});
    EXPECT_EQ(g_nMaxLanguageTypeCount, 10);
    EXPECT_EQ(nativeGetLogBaseURL(), "");
    receiveVersionInfo({});
    EXPECT_EQ(g_nMaxLanguageTypeCount, 3);
    EXPECT_EQ(g_ServerPort, 3000);
}

TEST_F(ApplicationTest, MaintenanceOrANewerAppStopsTheLogin) {
    // Both reasons to stop hold here, and maintenance wins: box 103 comes, not 101. The exact list
    // also shows that no connection follows.
    receiveVersionInfo({{"appVersion", "382"}, {"maintenance", "1"}});
    EXPECT_THAT(host.calls, ElementsAre(StartsWith("download"), StartsWith("messageBox 103")));
    receiveVersionInfo({{"maintenance", "0"}});
    EXPECT_THAT(host.calls, ElementsAre(StartsWith("download"), StartsWith("messageBox 101")));
    // Plays the player's answer to box 101, which leads to the app's own page.
    nativeAlertView(101);
    EXPECT_THAT(host.calls, Contains(HasSubstr("?id=test.orrimund")));
}

TEST_F(ApplicationTest, AFailedVersionCheckStillConnects) {
    // No answer has named a port here, so the connection goes to the default 20100.
    application().checkVersionInfoForServerMaintenace_OnLoginEntry();
    nativeOnconnectionError("timed out");
    EXPECT_THAT(host.calls, Contains("connect 127.0.0.1 20100 0"));
}

TEST_F(ApplicationTest, DownloadProgress) {
    g_nVersionCheckMode = VersionCheckMode::ContentPack;
    // A total of 0 gives 0 rather than a division by zero. In the third case received * 100 would
    // not fit in 32 bits, yet the result must be 50. A negative count does not give a negative
    // percent.
    const std::tuple<int, int, int> cases[]{{50, 200, 25}, {5, 0, 0}, {1'000'000'000, 2'000'000'000, 50}, {-1, 10, 10}};
    for (const auto& [received, total, percent] : cases) {
        nativeOnconnectionStatus(received, total);
        EXPECT_EQ(g_nDownloadPercent, percent) << received << " of " << total;
    }
    // At the start the progress is not taken over: 1 of 1 would be 100, but the 10 of the last
    // case stays.
    g_nVersionCheckMode = VersionCheckMode::AtStart;
    nativeOnconnectionStatus(1, 1);
    EXPECT_EQ(g_nDownloadPercent, 10);
}

// A retried content pack is fetched again only where there is a network; the event pictures come with the pack, and
// ask for it to be needed.
TEST_F(ApplicationTest, TheRetriedDownloadsFetchTheContentPack) {
    g_User->setUpdateContentsURL("http://pack/contents.zip");
    // Counts the calls since the launch that match this address exactly. They are not cleared
    // within the test, so the later counts build on the earlier ones.
    const auto fetches = [this] {
        return std::ranges::count(host.calls, std::string("download http://pack/contents.zip"));
    };

    // Without a network neither the check nor its retry may fetch, and the player is told why.
    host.networkType = 0;
    application().checkUpdateFromInternet();
    g_CurrentScene->selectorTryAgainCheckUpdateFromInternet();
    EXPECT_EQ(fetches(), 0);
    EXPECT_NE(findLabel(TextPattern::literal(getStringForIPhone("tStringNetwork_NotReachable"))), nullptr);

    // With a network both calls fetch, hence 2.
    host.networkType = 1;
    application().checkUpdateFromInternet();
    g_CurrentScene->selectorTryAgainCheckUpdateFromInternet();
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(g_nVersionCheckMode, VersionCheckMode::ContentPack);

    using Fetch = void (*)();
    // The plus turns each lambda into a plain function pointer; without it the two would have
    // different types and could not share one list.
    for (const Fetch fetch :
         {+[] { application().updateEventFromInternet(); }, +[] { g_CurrentScene->downloadEventBy3G(); }}) {
        const auto before = fetches();
        // Cleared in each round, so that the second does not pass on what the first has set.
        application().setNeedDownloadEvent(false);
        fetch();
        EXPECT_EQ(fetches(), before + 1);
        EXPECT_TRUE(g_bNeedEventUpdate);
        EXPECT_EQ(g_nDownloadPercent, 0);
    }
}

TEST_F(ApplicationTest, WithoutAnAddressConnectingOnlyForgetsTheCountry) {
    // There must be a country first, or its absence afterwards would show nothing.
    g_Country = std::make_unique<OM_Country>();
    g_MyGame.entryHost.reset();
    application().connectSFS();
    EXPECT_EQ(g_Country, nullptr);
    // The match is on the start of the call, so a "disconnect" would not fail it.
    EXPECT_THAT(host.calls, Not(Contains(StartsWith("connect"))));
}

TEST_F(ApplicationTest, JoiningTheEntryServerSendsWhatTheConnectModeAsks) {
    // With true, the join would ask for the game services sign-in, as the test of that sign-in
    // shows.
    saveLastLoginState(false);
    g_User->setAccount("ann");
    const std::pair<ConnectEntryMode, const char*> cases[]{{ConnectEntryMode::Login, "login.entry.j"},
                                                           {ConnectEntryMode::NewEntry, "new.entry.j"},
                                                           {ConnectEntryMode::QueryAccount, "account.info"}};
    for (const auto& [mode, command] : cases) {
        g_User->setConnectEntryMode(mode);
        joinEntryServer();
        // The whole list is matched: one command per mode, and none left from the round before,
        // since joinEntryServer clears the requests.
        EXPECT_THAT(sentCommands(), ElementsAre(command));
    }
}

TEST_F(ApplicationTest, TheGameServicesSignInKeepsTheConnectionThroughThePause) {
    saveLastLoginState(true);
    joinEntryServer();
    EXPECT_THAT(host.calls, Contains("gsReLogin"));
    EXPECT_EQ(g_nMsgTimerSendTime[kConnectionTimer], kMsgTimerFree);

    // Only the calls of the pause and the return count below. An ordinary pause disconnects; this
    // one must not, and the return then clears the mark of the sign-in.
    host.calls.clear();
    nativeOnPause();
    nativeOnResume();
    EXPECT_THAT(host.calls, Not(Contains(StartsWith("disconnect"))));
    EXPECT_FALSE(g_User->gameServicesReLogin || director().isPaused());
}

TEST_F(ApplicationTest, AFailedJoinSendsNothing) {
    // Connecting first makes the failed join end an attempt under way: its timer must be free
    // again, although nothing was sent.
    application().connectGameServer("game", 1);
    nativeOnJoinServerComplete(5, "", ServerKind::Game);
    EXPECT_THAT(sentCommands(), IsEmpty());
    EXPECT_FALSE(g_User->isGameServerConnection());
    EXPECT_EQ(g_nMsgTimerSendTime[kConnectionTimer], kMsgTimerFree);
}

TEST_F(ApplicationTest, WithoutANetworkTheReconnectionGivesUpAfterTwoRetries) {
    application().connectGameServer("game", 1);
    g_Country = std::make_unique<OM_Country>();
    g_Country->id = 1;
    g_Country->tutorialFinished = true;
    g_User->setLoginOK(true);
    host.networkType = 0;
    // Looked up anew at each call, since the label appears only while the frames run.
    const auto lostNotice = [] { return findLabel(TextPattern::literal("ecode=600008")); };

    application().checkNReconnection();
    // The check comes before the step, so at frame 19 there have been 19 steps, or 1.9 seconds.
    // The notice may not show earlier, and must be there after all 25 steps, at 2.5 seconds.
    for (int frame = 0; frame < 25; ++frame) {
        EXPECT_TRUE(frame >= 19 || !lostNotice()) << frame;
        nativeStep(0.1f);
    }
    EXPECT_NE(lostNotice(), nullptr);
}

TEST_F(ApplicationTest, ABattleSubmissionWithAHoleInItsRowsIsRefused) {
    // Fills places 0 to 12 of the body with nulls, so that the given element lands at index 13.
    const auto envelope = [](SFSDataWrapper element13) {
        SFSArray body;
        while (body.size() < 13)
            body.addNull();
        body.add(std::move(element13));
        return SFSObject{{"body", body}};
    };
    // A list of two rows whose second is null: the hole.
    const SFSObject holed = envelope(SFSArray{SFSArray{Int(1)}, Null()});
    const PN_GameClient client;
    EXPECT_FALSE(client.Send(holed, "attack.city.s4"));
    // A record without any body is refused too, even under the command that lets the hole pass
    // below.
    EXPECT_FALSE(client.Send({}, "attack.c6.s"));
    EXPECT_THAT(sentCommands(), IsEmpty());

    // A null in place of all the rows is no hole, and the same holed rows pass under the other
    // command. The bytes sent must decode to the record that was given.
    EXPECT_TRUE(client.Send(envelope(Null()), "attack.city.s4"));
    EXPECT_TRUE(client.Send(holed, "attack.c6.s"));
    EXPECT_EQ(SFSObject::newFromBinaryData(host.requests.back().bytes), holed);
}

TEST_F(ApplicationTest, TheSessionLogNeverCarriesTheCredentialKey) {
    // Nothing is posted before the period and the key are set.
    EXPECT_EQ(nativeGetPostData(), "");
    setSetting(Setting::RefreshPeriod, 1);
    g_User->setCredentialKey("the-credential");
    // The digest must be found as well: an empty text would pass the next check by itself.
    EXPECT_THAT(nativeGetPostData(), HasSubstr(digestOf("the-credential")));
    EXPECT_THAT(nativeGetPostData(), Not(HasSubstr("the-credential")));
}

TEST_F(ApplicationTest, ABadFriendListLeavesOnlyItsGoodElements) {
    // The reference is kept over all the answers, so each must refill this same list, not replace
    // it.
    const OM_FBUserInfoHeader& friends = *g_User->getFBUserInfoHeader(OM_User::kPlayingFriends);
    for (const char* bad : {"", "{", "[]", R"({"data": 5})", R"({"data": {"a": {"name": "A", "id": "1"}}})"}) {
        // Only the last element counts: the others are no record, lack an id, or have a number for
        // a name. This good answer goes before each bad one, so that an empty list afterwards is
        // the bad one's doing.
        nativeOnRequestFB2FriendList(
            R"({"data": [7, {"name": "A"}, {"name": 1, "id": "2"}, {"name": "C", "id": "3"}]})");
        // Ends the test on a wrong count, before the pointer found below is used.
        ASSERT_EQ(friends.count(), 1);
        EXPECT_EQ(friends.getOM_FBUserInfoWithFBID(3)->name, "C");
        nativeOnRequestFB2FriendList(bad);
        EXPECT_TRUE(friends.empty()) << bad;
    }
}

TEST_F(ApplicationTest, PicturesAreAskedOnlyForOtherPlayers) {
    nativeOnRequestFB2FriendList(
        R"({"data": [{"name": "A", "id": "1"}, {"name": "B", "id": "2"}, {"name": "C", "id": "3"}]})");
    const OM_FBUserInfoHeader& friends = *g_User->getFBUserInfoHeader(OM_User::kPlayingFriends);
    friends.getOM_FBUserInfoWithFBID(1)->countryId = 10;
    friends.getOM_FBUserInfoWithFBID(2)->countryId = 20;
    application().loadthumbnail_ForNewFacebookPopup();
    // As long as the player has no country, nobody can be told from the player, and no picture is
    // asked for.
    EXPECT_THAT(host.calls, IsEmpty());

    g_Country = std::make_unique<OM_Country>();
    g_Country->id = 10;
    // Friend 1 has the player's own country, 10, and friend 3 was given none, so only friend 2 is
    // asked for.
    application().loadthumbnail_ForNewFacebookPopup();
    EXPECT_THAT(host.calls, ElementsAre(testing::MatchesRegex("thumbnail 2 .*/2/picture.width=64&height=64")));
}

TEST_F(ApplicationTest, AProfileAnswerCountsOnlyWithoutAnError) {
    // The refused answer goes first: after the good one the id would be 42 already, and -1 could
    // not show that the refusal was ignored.
    nativeOnStartWithCompletionHandler("42", "Ann", "denied");
    EXPECT_EQ(g_uPlayerFBID, -1);
    nativeOnStartWithCompletionHandler("42", "Ann", "");
    EXPECT_EQ(g_uPlayerFBID, 42);
    EXPECT_EQ(g_User->getFBName(), "Ann");
}

} // namespace
