/*
 * Takes the player from an accepted zone login into the game, either by resuming the game in
 * memory or by a full login. The full login compares the server's table versions with the
 * client's, downloads what is stale and then asks for the country. When a download is needed, the
 * handlers of base.text and base.info carry the login on and call requestCountry themselves. The
 * two version records and the TableReloadState slot are shared with those handlers, so a change of
 * order here has to match theirs.
 */
#include "messages/login/MsgLoginZone.h"

#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "core/VersionInfoRecord.h"
#include "host/HostCalls.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/chat/ChatDoor.h"
#include "screens/login/LoginDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/social/SocialDoor.h"
#include "screens/worlds/WorldsDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"

namespace {

enum Body { TableVersion, TextVersion, ChatToken, Events };

constexpr int kCredentialRefused = 1;
constexpr int kZoneLoginStep = 2;
constexpr int kFirstChapter = 8100;

// True when the answer needs no full login.
bool resumeAfterReconnection() {
    // An interrupted reload goes before the game itself. Both starts with the texts, and their
    // answer then moves on to the tables; None and Confirm fall through to the normal resumption.
    switch (tableReloadState()) {
    case TableReload::Texts:
    case TableReload::Both: send("base.text", MsgFlags::None, {}); return true;
    case TableReload::Tables: send("base.info", MsgFlags::None, {}); return true;
    default: break;
    }
    if (!MsgLoginZone::doLoginZoneConnectOK())
        return false;
    MsgLoginZone::allowGameServicesSignIn();
    return true;
}

// The texts come first; their answer asks for the tables.
bool requestStaleTables(const VersionInfoRecord& server) {
    // A client without a version record gets one here, so the comparisons below have something to
    // read.
    VersionInfoRecord& client = g_pClientVersionInfo ? *g_pClientVersionInfo : setClientVersionInfo();

    // With client texts at 11 and tables at 20, and the server at 12 and 21, just base.text is
    // sent now.
    if (client.textVersion < server.textVersion) {
        // Tells the base.text handler that this is a login and not a change of language, so it
        // goes on to base.info.
        setTSlotValue(TSlot::TextsRequested, false);
        send("base.text", MsgFlags::None, {});
        return true;
    }
    // Not older means nothing to download, and the server's number is taken over: a client at 13
    // facing a server at 12 is set to 12.
    client.textVersion = server.textVersion;
    if (client.baseVersion < server.baseVersion) {
        send("base.info", MsgFlags::None, {});
        return true;
    }
    client.baseVersion = server.baseVersion;
    return false;
}

} // namespace

TableReload tableReloadState() {
    return static_cast<TableReload>(getTSlotValue(TSlot::TableReloadState));
}

void MsgLoginZone::beforeAnswer(const Answer&) {
    setTSlotValue(TSlot::EmergencyCancelled, false);
    stopConnectionTimer();
}

int MsgLoginZone::doBodyAction(const Answer& answer) {
    // Read before the resumption below, so a resumed game gets the new token too. An empty one
    // keeps the token held.
    if (const std::string token = answer.body().getUtfString(ChatToken); !token.empty())
        g_User->setChatToken(token);
    // A player who switches zones from inside the game has a country loaded, but of the old zone,
    // so the resumption is skipped and the full login runs. The mark is cleared below for the next
    // reconnection.
    if (getTSlotValue(TSlot::EnteringZoneFromGame) == 0 && resumeAfterReconnection())
        return 0;

    setTSlotValue(TSlot::EnteringZoneFromGame, false);
    if (g_GameScene) {
        ::hideAnimationAttack();
        cleanAllPopup(true);
        showSpinner();
    }
    // A version that did not come would read as 0 and pass stale tables as current.
    const Row body = answer.body();
    if (!body.isNumber(TableVersion) || !body.isNumber(TextVersion))
        return kNoData;
    if (answer.rows(Events))
        g_User->setEvent(answer.rows(Events));
    VersionInfoRecord& server = g_pServerVersionInfo ? *g_pServerVersionInfo : g_pServerVersionInfo.emplace();
    server.baseVersion = body.getShort(TableVersion);
    server.textVersion = body.getShort(TextVersion);
    g_User->setLoginSuccess(true);
    saveUserInfoFile(true);
    ensure(g_BaseTable);
    // A download leaves the rest of the login to its answer; going on here would ask for the
    // country with stale tables.
    if (requestStaleTables(server))
        return 0;

    if (g_CurrentScene && !isLoginMode())
        hideGameOptions();
    hideSelectGameServer(false);
    startConnectionTimer();
    requestCountry();
    return 0;
}

// Shows its own messages and returns true on every path. A refused credential in login mode is
// reported with its code; outside it the client goes back to QueryAccount and connects again for a
// new credential. Other codes show the general connection failure.
bool MsgLoginZone::handleError(int code, const Answer&) {
    setGameStatusOff(GameStatus::Visiting);
    ::hideAnimationAttack();
    if (!g_CurrentScene)
        return true;

    hideSelectGameServer(false);
    hideSpinner();
    if (code != kCredentialRefused) {
        showConnectionFail();
    } else if (isLoginMode()) {
        disconnectEntryServer();
        showConnectionFailWithErrorCode(code);
    } else {
        g_User->setConnectEntryMode(ConnectEntryMode::QueryAccount);
        connectServer();
    }
    return true;
}

void MsgLoginZone::afterAnswer(int, const Answer& answer) {
    if (answer.header().result == ResultCode::Success)
        sendNewLog_FTE(kZoneLoginStep);
}

void MsgLoginZone::requestCountry() {
    // Until the tutorial has ended there is no country to name, so -1 is sent.
    if (getTSlotValue(TSlot::TutorialEnded) == 0) {
        send("country.info.general", MsgFlags::None, {Long(-1)});
        return;
    }
    // The setting fixes the last two values together: 8100 and 1 when it is on, 0 and 0 when it is
    // off.
    const bool chapters = isOn(Setting::NewTutorial);
    send("country.tuto.end", MsgFlags::None,
         {Long(getTSlot64Value(TSlot64::TutorialCountry)), Utf(g_User->getAccount().value_or("")),
          Int(g_User->getRecentZoneID()), Byte(kPlatformCode), Utf(g_User->deviceID()),
          Int(chapters ? kFirstChapter : 0), Int(chapters ? 1 : 0)});
}

bool MsgLoginZone::doLoginZoneConnectOK() {
    checkFacebookAllowed();
    // A visit goes on as it was and reloads nothing.
    if (hasGameStatus(GameStatus::Visiting)) {
        restartBuildingAnimation();
        hideSpinner();
        return true;
    }
    // No country, or one whose id is still -1, has never been loaded; false sends the caller to
    // the full login.
    if (!g_Country || g_Country->id == -1)
        return false;
    requestCityInfo("city.info.general", MsgFlags::SecondPath | MsgFlags::Silent);
    return true;
}

void MsgLoginZone::allowGameServicesSignIn() {
    if (g_Country && !gsIsLoginUserCanceledJNI())
        g_Country->connected = true;
}

void MsgLoginZone::doLoginZoneOKProcess() {
    if (!g_GameScene)
        return;
    resetProductBuildingStatus();
    startTaggedActionForGame();
    startChattingRefreshAction();
    hideSpinner();
    resetEventButton();
    requestRemainingInformation();

    if (g_Country)
        g_Country->connected = true;
    if (!hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand)) {
        showChatUIForNewTutorial(true);
        showTapVertical();
    }
    setGameStatusOff(GameStatus::Rearranging);
}
