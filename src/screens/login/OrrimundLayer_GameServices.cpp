// The platform's game services: signing in, achievements and scores.
#include "app/GameApplication.h"
#include "app/PNClient.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "model/local/GameServices.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "screens/hud/UILayer.h"
#include "screens/options/OptionsDoor.h"

#include <cjson/cJSON.h>

namespace {

// The servers know these accounts with both underscores.
constexpr auto kPrivateAccountPrefix = "Android_GP__";

// Without a country the answer depends on the new tutorial alone. With one, two cases differ: if
// the entry client has a server connection and the user's check flag is set, the tutorial has to
// be finished; otherwise it is enough that the country is connected.
bool isTimeToLinkAccount() {
    if (!g_Country)
        return !g_bNewTutorial;
    const bool checkingAtEntry =
        callIf(g_EntryClient, &PNClient::HasServerConnection) && g_User->getCheckLinkPrivateAccountFlag();
    return checkingAtEntry ? g_Country->tutorialFinished : g_Country->connected;
}

void setAccountInfo(const std::optional<std::string>& info) {
    g_User->setPrivateAccountInfo_ForLoadConfirm(info);
    g_User->setPrivateAccountInfo_ForSaveConfirm(info);
}

// The count goes up first, because onLocalPlayerAuthenticationChanged drops further signed-in
// reports while it is above zero. The account name is stored even when it is too early to link;
// just the link query and the data it needs wait for isTimeToLinkAccount.
void signIn(const std::string& account, const std::string& info) {
    ++g_User->gameServicesSignInCount;
    saveLastLoginState(true);
    g_User->setGCAccount(account);
    if (!isTimeToLinkAccount())
        return;
    g_User->setCurrentLogInPrivateAccount(kPrivateAccountPrefix + account);
    setAccountInfo(info);
    g_User->queryAccountInfo(AccountInfoMode::Link);
}

// Puts the count back to 0, so that the next signed-in report is handled again. The connection
// flag is read here and cleared by the caller afterwards; clearing it earlier would suppress the
// query.
void signOut() {
    g_User->gameServicesSignInCount = 0;
    g_User->setGCAccount(std::nullopt);
    setAccountInfo(std::nullopt);
    saveLastLoginState(false);
    if (g_bFromConnectionProcess)
        g_User->queryAccountInfo(AccountInfoMode::SignedOut);
}

} // namespace

void OrrimundLayer::onAchievementsLoaded(std::string_view json) {
    // The view need not end in a zero byte, so its length is passed along. The pointer frees the
    // whole tree on every return, and text that can't be parsed gives null, which fails the array
    // test below.
    const std::unique_ptr<cJSON, void (*)(cJSON*)> list(cJSON_ParseWithLength(json.data(), json.size()), cJSON_Delete);
    if (!g_Country || !cJSON_IsArray(list.get()))
        return;
    for (const cJSON* entry = list->child; entry; entry = entry->next) {
        const char* id = cJSON_GetStringValue(cJSON_GetObjectItem(entry, "achievementId"));
        const cJSON* percent = cJSON_GetObjectItem(entry, "percentComplete");
        // An entry without a text id or without a percentage is skipped and the rest still count.
        // The id points into the parsed tree, so it is valid only while the list lives.
        if (id && percent)
            g_Country->addAchievementWithGameCenterData(id, percent->valueint);
    }
}

void OrrimundLayer::onAchievementReported(const std::string& id, int percent) {
    callIf(g_Country, &OM_Country::addAchievementWithGameCenterData, id, percent);
}

void OrrimundLayer::onLocalPlayerAuthenticationChanged(bool signedIn, const std::string& account,
                                                       const std::string& info) {
    if (!g_User)
        return;
    g_User->gameServicesReLogin = false;
    changeLoginButtonString();

    // A repeated sign-in ends here: the first report raises the count from 0 to 1, the second
    // finds 1 and neither links again nor touches the button and the connection flag below.
    if (signedIn && g_User->gameServicesSignInCount > 0)
        return;
    if (signedIn)
        signIn(account, info);
    else
        signOut();

    callIf(getuiLayer(), &UILayer::resetGameCenterBtn);
    g_bFromConnectionProcess = false;
}

void OrrimundLayer::authenticateLocalPlayer(bool fromInterface) {
    g_bFromConnectionProcess = false;
    g_bGameCenterLoginMode_FromUI = fromInterface;
    if (!g_Country || !g_Country->tutorialFinished || !g_Country->connected)
        return;

    if (gsIsLogin()) {
        g_User->queryAccountInfo(AccountInfoMode::Check);
    } else if (!fromInterface) {
        gsLogin();
    } else {
        g_User->gameServicesReLogin = true;
        gsReLogin(true);
    }
}

void OrrimundLayer::checkAuthenticatePlayer() {
    if (g_bNewTutorial || isReplayRunning() || g_bCheckAuthenticateDone)
        return;
    g_bCheckAuthenticateDone = true;
    // This has to come before the call below, which returns at once while the country isn't
    // connected.
    if (g_Country)
        g_Country->connected = true;
    authenticateLocalPlayer();
    if (!currentAccessTokenJNI().empty())
        application().requestFB2MyData();
}

void OrrimundLayer::reportAchievementWithID(const std::string& id, float amount) {
    gsIncrementAchievementJNI(id, amount);
}

void OrrimundLayer::submitScoreToGameCenter(int score, const std::string& leaderboard) {
    if (g_User && g_User->getLinkedPrivateAccount() != kUndefinedText && g_User->isLinkedAccountSignedIn())
        gsSubmitScoreJNI(leaderboard, score);
}
