/*
 * Downloads the version information, applies it to the user and the globals, and decides whether
 * the player meets a notice, the start or the server connection. g_nVersionCheckMode says what the
 * running download is for; it is set before each request because the callbacks do not carry that
 * and read it to choose their path. Content packs use the same callbacks, but their completion
 * ends after the language count is set.
 */
#include "app/GameApplication.h"

#include "app/AppDoor.h"
#include "core/Texts.h"
#include "engine/system/PropertyList.h"
#include "host/Deployment.h"
#include "host/HostCalls.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/login/LoginDoor.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr int kComplete = 100;

void setLanguageCount(int count) {
    g_nMaxLanguageTypeCount = std::clamp(count, kMinLanguageCount, kLanguageCount);
    g_nMaxLanguageTypeCountExceptDB = g_nMaxLanguageTypeCount;
}

// Gives nullopt for text that does not parse and for a root that is not a dictionary. A file that
// cannot be opened reaches the parser as empty text.
std::optional<PropertyList> readDictionary(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    auto list = PropertyList::fromString(std::string(std::istreambuf_iterator<char>(file), {}), path);
    return list && list->kind() == PropertyList::Kind::Dictionary ? list : std::nullopt;
}

void applyVersionInfo(const PropertyList& info, OM_User& user) {
    if (const PropertyList* version = info.find("appVersion"))
        user.setNewAppVersion(version->toInt());
    if (const PropertyList* address = info.find("helpBase"))
        user.setHelpBaseURL(address->text());
    if (const PropertyList* maintenance = info.find("maintenance"))
        user.setServerOnMaintenance(maintenance->toInt());
    // updateDownloaded has just set the count to the minimum, so a missing key leaves the minimum,
    // not the count of an earlier check. Port and log level keep their present values instead.
    setLanguageCount(info["languageCount"].toInt(g_nMaxLanguageTypeCount));
    g_ServerPort = info["port"].toInt(g_ServerPort);
    g_nLogLevel = info["logLevel"].toInt(g_nLogLevel);
    setLogLevelJNI(g_nLogLevel);
    const PropertyList* logBase = info.find("logBase");
    // A missing key clears the old value here, unlike the settings above.
    g_strLogBase = logBase ? std::optional(logBase->text()) : std::nullopt;
}

// True when a notice stands in the player's way.
bool showBlockingNotice(HostAlert maintenanceButton, HostAlert updateButton) {
    // Maintenance wins when both apply, so one notice is shown at most. g_User is used unchecked;
    // the caller must have made sure of it.
    if (g_User->isServerOnMaintenance())
        showServerOnMaintenance(maintenanceButton);
    else if (g_User->isNeedUpdateApp())
        showNeedUpdateApp(updateButton);
    else
        return false;
    return true;
}

} // namespace

void GameApplication::checkVersionInfo() {
    setNeedDownload(false);
    setNeedDownloadEvent(false);
    downloadVersionInfo(VersionCheckMode::AtStart);
}

void GameApplication::checkVersionInfoForServerMaintenace_OnLoginEntry() {
    downloadVersionInfo(VersionCheckMode::BeforeLogin);
}

void GameApplication::downloadVersionInfo(VersionCheckMode mode) {
    if (!isReachable()) {
        if (g_CurrentScene)
            showInternetConnectionLost_ForStartULM();
        return;
    }
    // Cleared when the check begins; updateDownloaded sets it again if a notice blocks the start.
    if (mode == VersionCheckMode::AtStart)
        g_bCheckVersionInfo = false;
    g_nVersionCheckMode = mode;
    const std::string name = formatText("Download/Google_ZAR_versionInfo%d.plist", kClientVersion);
    downloadWebFileJNI(formatText("%s/%s", deployment().helpServer, name), appFileDir_, name);
}

void GameApplication::setNeedDownload(bool need) {
    g_bNeedContentsUpdate = need;
    g_nDownloadPercent = need ? 0 : kComplete;
}

// Shares g_nDownloadPercent with setNeedDownload, so the later of two calls decides the
// percentage.
void GameApplication::setNeedDownloadEvent(bool need) {
    g_bNeedEventUpdate = need;
    g_nDownloadPercent = need ? 0 : kComplete;
}

void GameApplication::updateFromInternet() {
    if (!g_User)
        return;
    g_nVersionCheckMode = VersionCheckMode::ContentPack;
    if (g_CurrentScene) {
        cleanAllPopup(true);
        if (!isLoginMode())
            setLoginMode();
        showLoginNetworkStatus();
    }
    downloadWebFileJNI(g_User->getUpdateContentsURL(), appFileDir_, "");
}

void GameApplication::checkUpdateFromInternet() {
    if (isReachable())
        updateFromInternet();
    else if (g_CurrentScene)
        showInternetConnectionLost_ForStartULM();
}

void GameApplication::updateEventFromInternet() {
    setNeedDownloadEvent(true);
    updateFromInternet();
}

void GameApplication::connection(int received, int total) {
    if (g_nVersionCheckMode != VersionCheckMode::ContentPack)
        return;
    // 64 bits, because done * 100 passes the range of int above about 21 million bytes. With
    // 30,000,000 of 40,000,000 the product is 3,000,000,000 and the result 75. A negative count is
    // taken as 1, and a total of zero or less shows 0.
    const std::int64_t done = received < 0 ? 1 : std::min(received, total);
    g_nDownloadPercent = total > 0 ? static_cast<int>(done * kComplete / total) : 0;
    if (g_CurrentScene && isLoginMode())
        refreshNetworkStatusLabel();
}

// A failed download never keeps the player out.
void GameApplication::connection(std::string_view /*error*/) {
    if (g_nVersionCheckMode == VersionCheckMode::BeforeLogin) {
        setLanguageCount(kMinLanguageCount);
        if (!g_bTutorial && g_CurrentScene)
            connectServer();
    } else {
        // Shared by the start check and the content pack: after a failure both go to startULM,
        // unless the tutorial is on.
        g_nCheckNReconnectionCount = 0;
        if (!g_bTutorial)
            startULM();
    }
}

void GameApplication::connectionDidFinishLoading() {
    updateDownloaded();
}

void GameApplication::updateDownloaded() {
    setLanguageCount(kMinLanguageCount);
    if (g_nVersionCheckMode == VersionCheckMode::ContentPack || !g_User || !g_CurrentScene)
        return;

    const bool atStart = g_nVersionCheckMode == VersionCheckMode::AtStart;
    const std::string path = appFileDir_ + "/temp.plist";
    // An unreadable file is no obstacle: the notices below are then decided by what the user
    // object already holds.
    if (const auto info = readDictionary(path)) {
        applyVersionInfo(*info, *g_User);
        sendDebugCall(atStart ? "VIOK_0.php" : "VIOK_1.php");
    }
    // Removed whether or not it could be read, so that a later check cannot pick up old
    // information.
    deleteDataPreferJNI(path);

    if (atStart) {
        if (showBlockingNotice(HostAlert::MaintenanceAtStart, HostAlert::UpdateAtStart))
            g_bCheckVersionInfo = true;
        else
            startULM();
    } else if (!showBlockingNotice(HostAlert::MaintenanceAtLogin, HostAlert::UpdateAtLogin)) {
        // Set before connecting, because the entry client reads the mode on joining to choose its
        // first request.
        g_User->setConnectEntryMode(ConnectEntryMode::QueryAccount);
        connectServer();
    }
}

// At the start, the update button only opens the store page; at login it also goes back to the
// start. Values without a case do nothing.
void GameApplication::alertView(HostAlert button) {
    switch (button) {
    case HostAlert::UpdateAtStart: openURLJNI(storePageAddress()); break;
    case HostAlert::UpdateAtLogin:
        openURLJNI(storePageAddress());
        startULM();
        break;
    case HostAlert::MaintenanceAtStart:
    case HostAlert::MaintenanceAtLogin: startULM(); break;
    case HostAlert::None: break;
    }
}
