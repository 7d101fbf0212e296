// The host's questions, and its events on their way to the application object.
#include "app/NativeEntry.h"

#include "app/AppDoor.h"
#include "app/GameApplication.h"
#include "app/PNClient.h"
#include "host/Deployment.h"
#include "model/OM_User.h"
#include "tables/OM_BaseTable.h"

namespace {

// Calls an application method, and drops the event when the game is not launched. type_identity_t
// keeps the arguments out of template deduction, so the parameter types come from the method alone
// and the arguments convert to them. The method must not be overloaded, or its address would not
// say which one is meant.
template <class... Params>
void forward(void (GameApplication::*event)(Params...), std::type_identity_t<Params>... args) {
    if (isLaunched())
        (application().*event)(args...);
}

// A report goes to the client of its server, if there is one yet.
void report(void (PNClient::*handler)(int, std::string_view) const, int code, std::string_view message,
            ServerKind server) {
    // The casts to the common base give both branches one type. There is no isLaunched check here:
    // a client that does not exist yet is what stops a report.
    const PNClient* client = server == ServerKind::Entry ? static_cast<const PNClient*>(g_EntryClient.get())
                                                         : static_cast<const PNClient*>(g_GameClient.get());
    if (client)
        (client->*handler)(code, message);
}

} // namespace

// This and the five getters after it read the deployment settings without asking whether the game
// is launched. The host chooses the store variant by the function it calls.
std::string nativeGetTapJoyAppID() {
    return deployment().offerWall.appId;
}

std::string nativeGetTapJoyAppIDTStore() {
    return deployment().offerWallTStore.appId;
}

std::string nativeGetTapJoyAppIDGoogle() {
    return deployment().offerWallGoogle.appId;
}

std::string nativeGetTapJoyAppSecretKey() {
    return deployment().offerWall.secretKey;
}

std::string nativeGetTapJoyAppSecretKeyTStore() {
    return deployment().offerWallTStore.secretKey;
}

std::string nativeGetTapJoyAppSecretKeyGoogle() {
    return deployment().offerWallGoogle.secretKey;
}

// applyVersionInfo sets this from the version information and clears it when the key is missing,
// so the answer can change after each check.
std::string nativeGetLogBaseURL() {
    return g_strLogBase.value_or("");
}

std::string nativeGetSessionLoggingURL() {
    return baseString(BaseStringId::SessionLogPage).value_or("");
}

std::string nativeGetPostData() {
    constexpr int kSessionEndLog = 2;
    // The user, the base table and a credential key must all be there; if one is missing the
    // answer is empty and no log is made.
    if (!g_User || !g_BaseTable)
        return {};
    const auto& credentialKey = g_User->getCredentialKey();
    return credentialKey ? makeNewLog_ForSession(*credentialKey, kSessionEndLog) : std::string();
}

std::string nativeGetNowCountryCode() {
    return g_pSelectedCity.value_or("");
}

// The message is dropped, because acceptJoin shows a failed join from its number.
void nativeOnJoinServerComplete(int result, std::string_view, ServerKind server) {
    forward(&GameApplication::onJoinServerComplete, result, server);
}

// The code must be passed on: the clients compare it with kLeftOnRequest to stay silent when the
// game itself asked to leave.
void nativeOnLeaveServer(int code, std::string_view, ServerKind server) {
    forward(&GameApplication::onLeaveServer, code, server);
}

// The four reports from here on go straight to a client, not through the application object. Their
// handlers share one signature, which is what lets report take any of them.
void nativeOnError(int code, std::string_view message, ServerKind server) {
    report(&PNClient::onError, code, message, server);
}

void nativeOnWarning(int code, std::string_view message, ServerKind server) {
    report(&PNClient::onWarning, code, message, server);
}

void nativeOnInformation(int code, std::string_view message, ServerKind server) {
    report(&PNClient::onInformation, code, message, server);
}

void nativeOnException(int code, std::string_view message, ServerKind server) {
    report(&PNClient::onException, code, message, server);
}

// The server kind is not passed on, so the handler has only the command to go by.
void nativeOnExtensionResponse(std::string_view command, ByteView data, ServerKind) {
    forward(&GameApplication::onExtensionResponse, command, data);
}

void nativeOnChangedNetwork(int) {
    forward(&GameApplication::reachabilityChanged);
}

// connection has two overloads, so forward could not tell which one is meant; in a direct call the
// arguments decide. The error callback does the same.
void nativeOnconnectionStatus(int received, int total) {
    if (isLaunched())
        application().connection(received, total);
}

void nativeOnconnectionError(std::string_view error) {
    if (isLaunched())
        application().connection(error);
}

void nativeOnconnectionDidFinishLoading() {
    forward(&GameApplication::connectionDidFinishLoading);
}

// The number is cast as it stands, so a host must send back the values of HostAlert.
void nativeAlertView(int buttonId) {
    forward(&GameApplication::alertView, static_cast<HostAlert>(buttonId));
}

// The view does not own its text, and forward passes it on without copying. A handler that needs
// the text after the call has to make its own copy. The same goes for the other text events.
void nativeConnectionChat(std::string_view text) {
    forward(&GameApplication::connectionChat, text);
}

void nativeConnectionChatError(std::string_view error) {
    forward(&GameApplication::connectionChatError, error);
}

void nativeConnectionChatDidFinishLoading() {
    forward(&GameApplication::connectionChatDidFinishLoading);
}

void nativeConnectionWorldChat(std::string_view text) {
    forward(&GameApplication::connectionWorldChat, text);
}

void nativeConnectionWorldChatError(std::string_view error) {
    forward(&GameApplication::connectionWorldChatError, error);
}

void nativeConnectionWorldChatDidFinishLoading() {
    forward(&GameApplication::connectionWorldChatDidFinishLoading);
}

void nativeApplicationDeviceToken(std::string_view token) {
    forward(&GameApplication::applicationDeviceToken, token);
}

void nativeApplicationDeviceTokenError(std::string_view error) {
    forward(&GameApplication::applicationDeviceTokenError, error);
}

// The message itself is not used; any push leads to the same refresh.
void nativeOnReceivePushMessage(std::string_view) {
    forward(&GameApplication::refreshCityInfoOnPush);
}

// State, code and texts are all dropped. Whether the login worked shows in the access token, which
// requestFB2MyData checks before it goes on.
void nativeOnOpenSessionWithAllowLoginUI(int, int, std::string_view, std::string_view, std::string_view) {
    forward(&GameApplication::onOpenSessionWithAllowLoginUI);
}

void nativeOnStartWithCompletionHandler(std::string_view id, std::string_view name, std::string_view error) {
    forward(&GameApplication::onStartWithCompletionHandler, id, name, error);
}

void nativeOnRequestFB2FriendList(std::string_view json) {
    forward(&GameApplication::onRequestFB2FriendList, json);
}

void nativeOnLoadthumbnail(std::string_view id, ByteView picture) {
    forward(&GameApplication::onLoadthumbnail, id, picture);
}

// The result text is not needed, since onSharer knows the share by g_nFacebookShareID.
void nativeOnSharer(std::string_view) {
    forward(&GameApplication::onSharer);
}

void nativeOnSharerDidCancel() {
    forward(&GameApplication::onSharerDidCancel);
}

void nativeOnSharerDidError() {
    forward(&GameApplication::onSharerDidError);
}

// Passing the launch check is not enough for the game-service events: the application methods drop
// them again while there is no current scene.
void nativeOnLocalPlayerAuthenticationChanged(bool signedIn, std::string_view playerId, std::string_view name) {
    forward(&GameApplication::onLocalPlayerAuthenticationChanged, signedIn, playerId, name);
}

void nativeOnAchievementsLoaded(std::string_view list) {
    forward(&GameApplication::onAchievementsLoaded, list);
}

void nativeOnAchievementReported(std::string_view id, int result) {
    forward(&GameApplication::onAchievementReported, id, result);
}

void nativeOnGsCancelled() {
    forward(&GameApplication::onGsCancelled);
}
