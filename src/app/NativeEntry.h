// Everything a host may tell or ask the game. All of it runs on the rendering thread, with the GL context current.
// Set the Host (host/Host.h) first. Events that come before nativeInit or after nativeShutdown are ignored.
#pragma once

#include "host/HostTypes.h"

#include <optional>

// The first call chooses the design resolution and launches the game; a later one restores a lost GL context.
void nativeInit(int width, int height);
// For a host whose window changes size: the design stays, and the picture now fills width x height pixels of the
// surface, left and top pixels in from its corner.
void nativeOnSurfaceChanged(int width, int height, int left, int top);
// Ends the game and resets every global; nativeInit may then start it again.
void nativeShutdown();
bool isLaunched();
// False for the two tablet shapes, 4 : 3 and 64 : 45.
bool isWideScreen(float width, float height);

// One frame: advances by the real time since the last, and draws.
void nativeRender();
// How far nativeRender has moved the game on, in seconds, since the program started. After a stall it moves on by
// a quarter of a second at most, so on a busy machine the game's time falls behind the real one.
double nativeRenderedSeconds();
// For hosts with a clock of their own: the two halves of a frame.
void nativeStep(float seconds);
void nativeDraw();

void nativeOnPause();
void nativeOnResume();

// In surface pixels, from the top left.
struct HostTouch {
    int id = 0;
    float x = 0;
    float y = 0;
    // When the finger did it, in seconds on a clock of the host's own (its origin does not matter, only that it runs
    // on); none, when the frame that handles it came. A busy device may handle it a long frame later.
    std::optional<double> happenedAt;
};
void nativeTouchesBegin(std::span<const HostTouch> touches);
void nativeTouchesMove(std::span<const HostTouch> touches);
void nativeTouchesEnd(std::span<const HostTouch> touches);
void nativeTouchesCancel(std::span<const HostTouch> touches);

enum class HostKey { Back = 4, Menu = 82 };
// Whether the game knows the key.
bool nativeKeyDown(HostKey key);

// The edit box. Each insertion carries its whole text; "\n" alone is the return key.
void nativeInsertText(std::string_view text);
void nativeDeleteBackward();
std::string nativeGetContentText();
void nativeOnHideKeyboard();

// Build flags
constexpr bool nativeIsDEGUG() {
    return false;
}
constexpr bool nativeIsSERVICEBUILD() {
    return true;
}
constexpr bool nativeIsQUELBRANDAPP() {
    return false;
}
constexpr bool nativeIsUseExpanstionFile() {
    return false;
}

// Configuration; empty when not known
std::string nativeGetTapJoyAppID();
std::string nativeGetTapJoyAppIDTStore();
std::string nativeGetTapJoyAppIDGoogle();
std::string nativeGetTapJoyAppSecretKey();
std::string nativeGetTapJoyAppSecretKeyTStore();
std::string nativeGetTapJoyAppSecretKeyGoogle();
std::string nativeGetLogBaseURL();
std::string nativeGetSessionLoggingURL();
std::string nativeGetPostData();
std::string nativeGetNowCountryCode();

// Server connections; a join result of 0 is success
void nativeOnJoinServerComplete(int result, std::string_view message, ServerKind server);
void nativeOnLeaveServer(int code, std::string_view message, ServerKind server);
void nativeOnError(int code, std::string_view message, ServerKind server);
void nativeOnWarning(int code, std::string_view message, ServerKind server);
void nativeOnInformation(int code, std::string_view message, ServerKind server);
void nativeOnException(int code, std::string_view message, ServerKind server);
void nativeOnExtensionResponse(std::string_view command, ByteView data, ServerKind server);
void nativeOnChangedNetwork(int networkType);

// Downloads. The version information is expected as "temp.plist" in the target directory.
void nativeOnconnectionStatus(int received, int total);
void nativeOnconnectionError(std::string_view error);
void nativeOnconnectionDidFinishLoading();

// The answer to Host::showMessageBox
void nativeAlertView(int buttonId);

// Chat pages
void nativeConnectionChat(std::string_view text);
void nativeConnectionChatError(std::string_view error);
void nativeConnectionChatDidFinishLoading();
void nativeConnectionWorldChat(std::string_view text);
void nativeConnectionWorldChatError(std::string_view error);
void nativeConnectionWorldChatDidFinishLoading();

// Push messages
void nativeApplicationDeviceToken(std::string_view token);
void nativeApplicationDeviceTokenError(std::string_view error);
void nativeOnReceivePushMessage(std::string_view message);

// The social network
void nativeOnOpenSessionWithAllowLoginUI(int state, int code, std::string_view text1, std::string_view text2,
                                         std::string_view text3);
void nativeOnStartWithCompletionHandler(std::string_view id, std::string_view name, std::string_view error);
void nativeOnRequestFB2FriendList(std::string_view json);
void nativeOnLoadthumbnail(std::string_view id, ByteView picture);
void nativeOnSharer(std::string_view result);
void nativeOnSharerDidCancel();
void nativeOnSharerDidError();

// Game services
void nativeOnLocalPlayerAuthenticationChanged(bool signedIn, std::string_view playerId, std::string_view name);
void nativeOnAchievementsLoaded(std::string_view list);
void nativeOnAchievementReported(std::string_view id, int result);
void nativeOnGsCancelled();
