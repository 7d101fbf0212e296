/*
 * Gives the game plain functions for reaching the app around it, so callers need not handle the
 * Host object. Each one passes its arguments on, unchanged and in the same order, to the method of
 * the current host and returns what that gives. The host is looked up anew on every call, so a
 * change through setHost() counts from the next call on. With no host set, the defaults of Host
 * answer. Texts and bytes travel as views that own nothing: a host that works on after returning
 * must copy them first.
 */
#include "host/HostCalls.h"

#include "host/Host.h"

// False from the idle host. True is not yet a joined server, since the outcome comes later through
// a native callback.
bool connectProudNetJNI(std::string_view address, int port, ServerKind server) {
    return host().connectProudNet(address, port, server);
}

// The bytes are only borrowed for the call, so a host that queues them needs its own copy.
bool sendProudNetJNI(std::string_view command, ByteView bytes, ServerKind server) {
    return host().sendProudNet(command, bytes, server);
}

void disconnectProudNetJNI(ServerKind server) {
    host().disconnectProudNet(server);
}

// The idle host's 0 counts as unreachable.
int getNetworkTypeJNI() {
    return host().getNetworkType();
}

void startNetWorkChangeMonitoring_JNI() {
    host().startNetWorkChangeMonitoring();
}

void downloadWebFileJNI(std::string_view address, std::string_view targetDirectory, std::string_view name) {
    host().downloadWebFile(address, targetDirectory, name);
}

void sendChatURLJNI(std::string_view address, std::string_view postData) {
    host().sendChatURL(address, postData);
}

void sendWorldChatURLJNI(std::string_view address, std::string_view postData) {
    host().sendWorldChatURL(address, postData);
}

// The post data comes before the address here, the other way round from the chat calls. Both are
// string views, so the compiler does not notice a swap.
void selectorSendNewLogJNI(std::string_view postData, std::string_view address) {
    host().selectorSendNewLog(postData, address);
}

void sendDebugCallJNI(std::string_view address, std::string_view deviceTag) {
    host().sendDebugCall(address, deviceTag);
}

void setLogLevelJNI(int level) {
    host().setLogLevel(level);
}

// Long runs of integers convert into one another silently, so a changed order here must be matched
// by hand in Host and in the callers.
void sendIAPLogJNI(std::string_view address, int a, int b, int c, int d, std::int64_t countryA, int countryB,
                   int countryC, std::int64_t countryId, int zone, std::string_view text, int platform) {
    host().sendIAPLog(address, a, b, c, d, countryA, countryB, countryC, countryId, zone, text, platform);
}

// The id stands between the second and third text; the four texts can be swapped without a compile
// error.
void sendPushURLJNI(std::string_view address, int kind, std::string_view package, int zone, std::string_view text1,
                    std::string_view text2, std::int64_t id, std::string_view text3, std::string_view text4,
                    int option) {
    host().sendPushURL(address, kind, package, zone, text1, text2, id, text3, text4, option);
}

void sendPushUrlFBJNI(std::string_view address, int kind, std::string_view package, int zone, std::int64_t id1,
                      std::int64_t id2, std::string_view senderName, int option) {
    host().sendPushUrlFB(address, kind, package, zone, id1, id2, senderName, option);
}

void gcmRegisterJNI() {
    host().gcmRegister();
}

// The delay is counted from now in seconds, not a point in time. The three flags in a row are easy
// to mix up, as any order of them compiles.
void registLocalNotificationJNI(std::string_view message, std::string_view key, std::int64_t delaySeconds, int kind,
                                bool option1, bool option2, bool option3, int extra) {
    host().registLocalNotification(message, key, delaySeconds, kind, option1, option2, option3, extra);
}

// The kind comes first and the key last, unlike in the registration, where the key comes before
// the kind.
void cancelLocalNotificationJNI(int kind, std::string_view id, std::string_view key) {
    host().cancelLocalNotification(kind, id, key);
}

void showWebViewJNI(int x, int y, int width, int height, std::string_view address, bool flag) {
    host().showWebView(x, y, width, height, address, flag);
}

// Drives a second web view apart from the first: what this shows is hidden by hideWebViewJNI2(),
// not by hideWebViewJNI().
void showWebViewJNI2(int x, int y, int width, int height, std::string_view address, bool flag) {
    host().showWebView2(x, y, width, height, address, flag);
}

void hideWebViewJNI() {
    host().hideWebView();
}

void hideWebViewJNI2() {
    host().hideWebView2();
}

void showCSForWebViewJNI(int x, int y, int width, int height, std::string_view address, std::string_view account,
                         int language, std::string_view device) {
    host().showCSForWebView(x, y, width, height, address, account, language, device);
}

// Takes the same first eight arguments as showCSForWebViewJNI() and adds the zone and the country
// name.
void showForumForWebViewJNI(int x, int y, int width, int height, std::string_view address, std::string_view account,
                            int language, std::string_view device, int zone, std::string_view countryName) {
    host().showForumForWebView(x, y, width, height, address, account, language, device, zone, countryName);
}

void openURLJNI(std::string_view address) {
    host().openURL(address);
}

// False means that no purchase was started, which is also the idle host's answer.
bool purchaseProductJNI(std::string_view storeId) {
    return host().purchaseProduct(storeId);
}

// Returns without the player's choice, which arrives later through nativeAlertView.
void showMessageBoxJNI(std::string_view text, std::string_view title, int buttonId) {
    host().showMessageBox(text, title, buttonId);
}

void showToastMessageJNI(std::string_view text) {
    host().showToastMessage(text);
}

void showTextViewStatusJNI(std::string_view text) {
    host().showTextViewStatus(text);
}

void hideTextViewStatusJNI() {
    host().hideTextViewStatus();
}

bool isTextFieldVisibleJNI() {
    return host().isTextFieldVisible();
}

// The request is passed by reference, so a host that needs it after the call must copy it.
void setKeyboardStateJNI(bool open, const KeyboardRequest& keyboard) {
    host().setKeyboardState(open, keyboard);
}

void setLoadingProgressJNI(int state) {
    host().setLoadingProgress(state);
}

void setLoadingProgressImageJNI(int state) {
    host().setLoadingProgressImage(state);
}

void showExitPopupJNI() {
    host().showExitPopup();
}

void setSessionCloseJNI() {
    host().setSessionClose();
}

void openActiveSessionWithPermissionsJNI(bool allowLoginUI, std::string_view permissions) {
    host().openActiveSessionWithPermissions(allowLoginUI, permissions);
}

void startWithCompletionHandlerJNI(std::string_view graphPath, std::string_view parameters) {
    host().startWithCompletionHandler(graphPath, parameters);
}

void requestFB2FriendListJNI(std::string_view graphPath, std::string_view parameters) {
    host().requestFB2FriendList(graphPath, parameters);
}

void loadThumbnailJNI(std::string_view address, std::string_view id) {
    host().loadThumbnail(address, id);
}

void fbSharerJNI(std::string_view link, std::string_view picture, std::string_view caption,
                 std::string_view description) {
    host().fbSharer(link, picture, caption, description);
}

// Empty when the host offers no social network, so callers should test for that before using it.
std::string currentAccessTokenJNI() {
    return host().currentAccessToken();
}

void openURLWithFaceBookJNI(std::string_view address) {
    host().openURLWithFaceBook(address);
}

void inviteFacebookFriendsJNI(std::string_view text) {
    host().inviteFacebookFriends(text);
}

void gsLocalPlayerAuthenticationJNI() {
    host().gsLocalPlayerAuthentication();
}

void gsLoginJNI() {
    host().gsLogin();
}

void gsReLoginJNI() {
    host().gsReLogin();
}

void gsLogOutJNI() {
    host().gsLogOut();
}

// False also when the host has no game services at all, so it does not tell the two cases apart.
bool gsIsLoginJNI() {
    return host().gsIsLogin();
}

bool gsIsLoginUserCanceledJNI() {
    return host().gsIsLoginUserCanceled();
}

void gsShowAchievementJNI() {
    host().gsShowAchievement();
}

void gsShowLeaderboardJNI() {
    host().gsShowLeaderboard();
}

void gsIncrementAchievementJNI(std::string_view id, float amount) {
    host().gsIncrementAchievement(id, amount);
}

void gsSubmitScoreJNI(std::string_view leaderboard, int score) {
    host().gsSubmitScore(leaderboard, score);
}

int getDefaultLanguageJNI() {
    return host().getDefaultLanguage();
}

std::string getLocaleCountryCodeJNI() {
    return host().getLocaleCountryCode();
}

std::string getLocaleCountryCodeIOS3JNI() {
    return host().getLocaleCountryCodeIOS3();
}

std::string getAppVersionNameJNI() {
    return host().getAppVersionName();
}

// storePageAddress() puts this after "?id=", so with the idle host that address ends in an empty
// id.
std::string getPackageNameJNI() {
    return host().getPackageName();
}

std::string getDeviceModelJNI() {
    return host().getDeviceModel();
}

std::string getSystemVersionJNI() {
    return host().getSystemVersion();
}

std::string getMacAddressJNI() {
    return host().getMacAddress();
}

std::string getAndroidIDJNI() {
    return host().getAndroidID();
}

// Empty from the idle host, and a path built on it would then lose its directory.
std::string getAppFileDirJNI() {
    return host().getAppFileDir();
}

bool isHomeKeyDiedJNI() {
    return host().isHomeKeyDied();
}

// The whole content is returned by value. Empty bytes are the idle host's answer, so they do not
// prove that a file exists.
Bytes getExpansionFileDataJNI(std::string_view path) {
    return host().getExpansionFileData(path);
}

std::int64_t getNowTimeJNI() {
    return host().getNowTime();
}

// Milliseconds, a thousand times finer than getNowTimeJNI(): 90 seconds here are 90000. The two
// must not be compared without converting.
std::int64_t getCurrentTimeMillsJNI() {
    return host().getCurrentTimeMills();
}

std::int64_t getSystemTimeJNI() {
    return host().getSystemTime();
}

std::int64_t getDefTimeWithSeoulJNI() {
    return host().getDefTimeWithSeoul();
}

std::int64_t dateToLongLongJNI(std::string_view date) {
    return host().dateToLongLong(date);
}

// Takes milliseconds, so a time in seconds has to be multiplied by 1000 first.
std::string longlongToDateJNI(std::int64_t milliseconds, std::string_view format) {
    return host().longlongToDate(milliseconds, format);
}

// The idle host answers 31, not 0, so a calendar still has days to show.
int getNumberOfDaysInAMonthJNI(std::int64_t time, int monthOffset) {
    return host().getNumberOfDaysInAMonth(time, monthOffset);
}

// Without a host both this and the decoding give an empty text, so nothing survives a round trip.
std::string getBase64EncodeJNI(std::string_view text) {
    return host().getBase64Encode(text);
}

std::string getBase64DecodeJNI(std::string_view text) {
    return host().getBase64Decode(text);
}

std::string stringByAddingPercentEscapesUsingEncodingJNI(std::string_view text) {
    return host().stringByAddingPercentEscapesUsingEncoding(text);
}

std::string decodeStringJNI(std::string_view text) {
    return host().decodeString(text);
}

std::string capitalizedStringJNI(std::string_view text) {
    return host().capitalizedString(text);
}

std::string getShotStringJNI(std::string_view text, int maximum) {
    return host().getShotString(text, maximum);
}

int lengthWithJavaJNI(std::string_view text) {
    return host().lengthWithJava(text);
}

// The span refers to the caller's strings, which must live until the call returns.
std::string getFotmaterStringJNI(std::string_view format, std::span<const std::string> texts) {
    return host().getFotmaterString(format, texts);
}

void saveDataPreferJNI(std::string_view key, ByteView bytes) {
    host().saveDataPrefer(key, bytes);
}

// Empty from the idle host, whatever was saved before, since its saveDataPrefer() drops the bytes.
Bytes readDataPreferJNI(std::string_view key) {
    return host().readDataPrefer(key);
}

int readDataPreferSizeJNI(std::string_view key) {
    return host().readDataPreferSize(key);
}

int deleteDataPreferJNI(std::string_view key) {
    return host().deleteDataPrefer(key);
}

// The idle host gives no bytes instead of 32, so the length must be checked before the key is
// used.
Bytes getKeyStoreKeyJNI() {
    return host().getKeyStoreKey();
}
