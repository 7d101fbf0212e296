// Posts to web pages, of which nothing comes back: analytics logs, diagnostic calls and push requests.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "core/UIDevice.h"
#include "host/Deployment.h"
#include "host/HostCalls.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/OrrimundLayer.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

namespace {

// Builds form-encoded texts and sends them to web pages whose addresses come mostly from the base
// table. A log starts with the common header, gets its own fields appended and goes through
// selectorSendNewLog, which drops it if no page is configured. The logs of sessions, jewels and
// purchases, and the push requests, wait until isOutsideTutorials holds; the first-time steps do
// not, since they belong to the beginning of the game. Missing users or countries are replaced by
// placeholders such as -1 or nil, so a log can go out before either exists.
constexpr int kDeviceIdForLogs = 2;
constexpr int kDeviceTagStart = 5;
constexpr int kDeviceTagLength = 12;

constexpr int kFirstLaunchStep = 1;
constexpr int kLastTessilyStep = 2;

// The caller chooses what stands for a missing user: the logs pass -1, and
// sendPushNotificationRequest passes 0.
int recentZone(int withoutUser) {
    return g_User ? g_User->getRecentZoneID() : withoutUser;
}

std::string defaultFirstTimePage(bool fenmoor) {
    return deployment().logServer + (fenmoor ? "/zar_fte.php" : "/fte.php");
}

// The tables' text may carry line breaks, real or spelt out.
std::string configuredFirstTimePage() {
    // A missing entry becomes an empty string, which sendNewLog_FTE takes as the sign to use the
    // default page.
    std::string page = trimmed(baseString(BaseStringId::FirstTimeLogPage).value_or(""));
    for (const auto* lineBreak : {"\\n", "\n", "\r"})
        page = replaceAll(page, lineBreak, "");
    return page;
}

} // namespace

// The base table is part of the test because the pages are configured there; without it nothing
// can be addressed.
bool OrrimundLayer::isOutsideTutorials() {
    return g_BaseTable && !g_bTutorial && !g_bNewTutorial;
}

// --- Log texts ---

std::string OrrimundLayer::makePostData(std::string_view key, std::string_view value, bool first) {
    // The key FTE with value 2 gives "&FTE=2", or "FTE=2" as the first field. Only the value is
    // percent-encoded, so keys must be plain names.
    return formatText(first ? "%s=%s" : "&%s=%s", key, percentEncoded(value));
}

std::string OrrimundLayer::makePostData(std::string_view key, int64_t value, bool first) {
    return makePostData(key, std::to_string(value), first);
}

// DEVICE is the only field written as the first one. Every log must therefore begin with this
// header, and what follows is appended with first set to false.
std::string OrrimundLayer::makeNewLog_CommonHeader() {
    return makePostData("DEVICE", UI_Common::getUniqueDeviceID(kDeviceIdForLogs), true) +
           makePostData("ACCOUNT", g_User ? g_User->getAccount().value_or("nil") : "nil", false) +
           makePostData("ZONE", recentZone(-1), false) +
           makePostData("COUNTRY", g_Country ? g_Country->id : -1, false) +
           makePostData("VER", getAppVersion(), false) + makePostData("OS", kPlatformCode, false) +
           makePostData("LOCALE", g_User ? g_User->getLanguageType() : -1, false);
}

// The session is the key that logs the player in, so only its digest leaves the device.
std::string OrrimundLayer::makeNewLog_ForSession(std::string_view session, int mode) {
    return makeNewLog_CommonHeader() + makePostData("SESSION", digestOf(session), false) +
           makePostData("MODE", mode, false);
}

std::string OrrimundLayer::makeNewLog_ForUseJewel(std::string_view message, int jewels, int itemId) {
    return makeNewLog_CommonHeader() + makePostData("MSG", message, false) + makePostData("U_JEWEL", jewels, false) +
           makePostData("ITEM", itemId, false);
}

std::string OrrimundLayer::makeNewLog_ForFTE(int step) {
    return makeNewLog_CommonHeader() + makePostData("FTE", step, false);
}

// --- Analytics ---

void OrrimundLayer::selectorSendNewLog(const std::string& postData, const std::optional<std::string>& page) {
    // Without a configured page the log is dropped silently.
    if (page)
        selectorSendNewLogJNI(postData, *page);
}

void OrrimundLayer::sendNewLog_Session(const std::optional<std::string>& session, int mode) {
    if (!isOutsideTutorials() || !session)
        return;
    selectorSendNewLog(makeNewLog_ForSession(*session, mode), baseString(BaseStringId::SessionLogPage));
    // The diagnostic call has conditions of its own, so it may go out even when no session page is
    // configured. Mode 3 calls ACCESS_3.php.
    sendDebugCall(formatText("ACCESS_%d.php", mode));
}

void OrrimundLayer::sendNewLog_UseJewel(std::string_view message, int jewels, int itemId) {
    if (!isOutsideTutorials())
        return;
    selectorSendNewLog(makeNewLog_ForUseJewel(message, jewels, itemId), baseString(BaseStringId::JewelLogPage));
    // Counts a use only if it has a message other than B_Setting and an item id of 0 or more, so
    // an id of -1 is logged but not counted. The count does not depend on whether a page was
    // configured.
    if (!message.empty() && message != "B_Setting" && itemId >= 0)
        setPreferenceConfig(Preference::JewelUses, getPreferenceConfig(Preference::JewelUses) + 1);
}

// Besides the conditions of the other logs this one needs a country, because the current jewels,
// score and id are read from it directly.
void OrrimundLayer::sendIAPLog(int firstContext, int secondContext, int jewels, int itemId, std::string_view command) {
    const auto page = baseString(BaseStringId::JewelRecordPage);
    if (!isOutsideTutorials() || !g_Country || !page)
        return;
    sendIAPLogJNI(*page, firstContext, secondContext, jewels, itemId, g_Country->jewels, g_Country->score,
                  g_Country->value5, g_Country->id, recentZone(-1), command, kPlatformCode);
}

// The command is the message of the first log as well. Mind the order of the numbers: the two
// contexts come last here but first in sendIAPLog, and all are ints, so a mix-up would still
// compile.
void OrrimundLayer::logJewelUse(std::string_view command, int jewels, int itemId, int firstContext, int secondContext) {
    sendNewLog_UseJewel(command, jewels, itemId);
    sendIAPLog(firstContext, secondContext, jewels, itemId, command);
}

void OrrimundLayer::sendNewLog_FTE(int step) {
    const bool fenmoor = g_User && g_User->worldFlag == World::Fenmoor;
    // In Fenmoor every step is logged. Elsewhere only steps 1 and 2 pass, so step 3 returns here.
    if (!fenmoor && step != kFirstLaunchStep && step != kLastTessilyStep)
        return;

    const std::string log = makeNewLog_ForFTE(step);
    // The world is not known yet at the first launch, so both hear of it.
    if (step == kFirstLaunchStep) {
        selectorSendNewLog(log, defaultFirstTimePage(false));
        selectorSendNewLog(log, defaultFirstTimePage(true));
        return;
    }
    // A configured page takes precedence in both worlds; the world only decides the default. The
    // first launch has returned before this and ignores the configuration.
    const std::string page = configuredFirstTimePage();
    selectorSendNewLog(log, page.empty() ? defaultFirstTimePage(fenmoor) : page);
}

void OrrimundLayer::sendDebugCall(std::string_view page) {
    // Needs both a base address and a log level of at least 1; with level 0 no diagnostic call is
    // made.
    if (!g_strLogBase || g_nLogLevel < 1)
        return;
    const auto deviceId = g_User ? g_User->getUniqueDeviceID() : std::nullopt;
    sendDebugCallJNI(formatText("%s%s", g_strLogBase, page),
                     deviceId ? substr(*deviceId, kDeviceTagStart, kDeviceTagStart + kDeviceTagLength) : "unknown");
}

// --- Push requests ---

void OrrimundLayer::sendPushNotificationRequest(PushKind kind, OM_City* city, int64_t countryId,
                                                const std::optional<std::string>& text1, const std::string& text2) {
    // A missing first text or a country id of -1 means there is nobody or nothing to notify, and
    // the request is dropped. A missing city or own country only leaves its name empty.
    if (text1 && countryId != -1)
        selectorSendNotification(kind, getPackageNameJNI(), recentZone(0), g_Country ? g_Country->name : "",
                                 city ? city->name : "", countryId, *text1, text2, 0);
}

void OrrimundLayer::selectorSendNotification(PushKind kind, const std::string& package, int zone,
                                             const std::string& countryName, const std::string& cityName,
                                             int64_t countryId, const std::string& text1, const std::string& text2,
                                             int last) {
    // The page is looked up and the tutorials are ruled out at this last step, so direct callers
    // are bound by the same conditions.
    if (const auto page = baseString(BaseStringId::PushPage); page && isOutsideTutorials())
        sendPushURLJNI(*page, static_cast<int>(kind), package, zone, countryName, cityName, countryId, text1, text2,
                       last);
}

// Has no check of the recipient, unlike sendPushNotificationRequest, so the caller must pass a
// valid id.
void OrrimundLayer::sendPushNotificationRequestForFB(PushKind kind, const std::string& senderName, int64_t recipientId,
                                                     int64_t friendId) {
    selectorSendNotificationFB(kind, getPackageNameJNI(), recentZone(-1), recipientId, friendId, senderName, 0);
}

void OrrimundLayer::selectorSendNotificationFB(PushKind kind, const std::string& package, int zone, int64_t recipientId,
                                               int64_t friendId, const std::string& text, int last) {
    if (const auto page = baseString(BaseStringId::PushPage); page && isOutsideTutorials())
        sendPushUrlFBJNI(*page, static_cast<int>(kind), package, zone, recipientId, friendId, text, last);
}
