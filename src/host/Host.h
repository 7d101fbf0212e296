// Everything the game asks of the app around it. A host overrides what it offers; whatever it leaves out does nothing
// and gives 0, false or nothing. A host answers on the game thread, and never from inside one of these calls.
#pragma once

#include "host/HostTypes.h"

// The parameters keep their names although the defaults ignore them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    // Server connections. Results arrive as nativeOnJoinServerComplete, nativeOnLeaveServer and
    // nativeOnExtensionResponse.
    virtual bool connectProudNet(std::string_view address, int port, ServerKind server) { return false; }
    virtual bool sendProudNet(std::string_view command, ByteView bytes, ServerKind server) { return false; }
    virtual void disconnectProudNet(ServerKind server) {}
    // 1 Wi-Fi, 2 mobile data, anything else unreachable.
    virtual int getNetworkType() { return 0; }
    virtual void startNetWorkChangeMonitoring() {}

    // HTTP. A download reports through nativeOnconnection..., a chat post through nativeConnection...Chat...
    virtual void downloadWebFile(std::string_view address, std::string_view targetDirectory, std::string_view name) {}
    virtual void sendChatURL(std::string_view address, std::string_view postData) {}
    virtual void sendWorldChatURL(std::string_view address, std::string_view postData) {}

    // Logs and push requests, posted without an answer.
    virtual void selectorSendNewLog(std::string_view postData, std::string_view address) {}
    virtual void sendDebugCall(std::string_view address, std::string_view deviceTag) {}
    virtual void setLogLevel(int level) {}
    virtual void sendIAPLog(std::string_view address, int a, int b, int c, int d, std::int64_t countryA, int countryB,
                            int countryC, std::int64_t countryId, int zone, std::string_view text, int platform) {}
    virtual void sendPushURL(std::string_view address, int kind, std::string_view package, int zone,
                             std::string_view text1, std::string_view text2, std::int64_t id, std::string_view text3,
                             std::string_view text4, int option) {}
    virtual void sendPushUrlFB(std::string_view address, int kind, std::string_view package, int zone, std::int64_t id1,
                               std::int64_t id2, std::string_view senderName, int option) {}

    // Notifications.
    virtual void gcmRegister() {}
    virtual void registLocalNotification(std::string_view message, std::string_view key, std::int64_t delaySeconds,
                                         int kind, bool option1, bool option2, bool option3, int extra) {}
    virtual void cancelLocalNotification(int kind, std::string_view id, std::string_view key) {}

    // Views of the host's own. Rectangles are in screen pixels.
    virtual void showWebView(int x, int y, int width, int height, std::string_view address, bool flag) {}
    virtual void showWebView2(int x, int y, int width, int height, std::string_view address, bool flag) {}
    virtual void hideWebView() {}
    virtual void hideWebView2() {}
    virtual void showCSForWebView(int x, int y, int width, int height, std::string_view address,
                                  std::string_view account, int language, std::string_view device) {}
    virtual void showForumForWebView(int x, int y, int width, int height, std::string_view address,
                                     std::string_view account, int language, std::string_view device, int zone,
                                     std::string_view countryName) {}
    virtual void openURL(std::string_view address) {}
    // Starts the store's purchase of a product; false where there is no store.
    virtual bool purchaseProduct(std::string_view storeId) { return false; }
    // Answered by nativeAlertView.
    virtual void showMessageBox(std::string_view text, std::string_view title, int buttonId) {}
    virtual void showToastMessage(std::string_view text) {}
    virtual void showTextViewStatus(std::string_view text) {}
    virtual void hideTextViewStatus() {}
    virtual bool isTextFieldVisible() { return false; }
    virtual void setKeyboardState(bool open, const KeyboardRequest& keyboard) {}
    virtual void setLoadingProgress(int state) {}
    virtual void setLoadingProgressImage(int state) {}
    virtual void showExitPopup() {}

    // The social network.
    virtual void setSessionClose() {}
    virtual void openActiveSessionWithPermissions(bool allowLoginUI, std::string_view permissions) {}
    virtual void startWithCompletionHandler(std::string_view graphPath, std::string_view parameters) {}
    virtual void requestFB2FriendList(std::string_view graphPath, std::string_view parameters) {}
    virtual void loadThumbnail(std::string_view address, std::string_view id) {}
    virtual void fbSharer(std::string_view link, std::string_view picture, std::string_view caption,
                          std::string_view description) {}
    virtual std::string currentAccessToken() { return {}; }
    virtual void openURLWithFaceBook(std::string_view address) {}
    virtual void inviteFacebookFriends(std::string_view text) {}

    // Game services.
    virtual void gsLocalPlayerAuthentication() {}
    virtual void gsLogin() {}
    virtual void gsReLogin() {}
    virtual void gsLogOut() {}
    virtual bool gsIsLogin() { return false; }
    virtual bool gsIsLoginUserCanceled() { return false; }
    virtual void gsShowAchievement() {}
    virtual void gsShowLeaderboard() {}
    virtual void gsIncrementAchievement(std::string_view id, float amount) {}
    virtual void gsSubmitScore(std::string_view leaderboard, int score) {}

    // The device and the app.
    virtual int getDefaultLanguage() { return 0; }
    virtual std::string getLocaleCountryCode() { return {}; }
    virtual std::string getLocaleCountryCodeIOS3() { return {}; }
    virtual std::string getAppVersionName() { return {}; }
    virtual std::string getPackageName() { return {}; }
    virtual std::string getDeviceModel() { return {}; }
    virtual std::string getSystemVersion() { return {}; }
    virtual std::string getMacAddress() { return {}; }
    virtual std::string getAndroidID() { return {}; }
    virtual std::string getAppFileDir() { return {}; }
    virtual bool isHomeKeyDied() { return false; }
    virtual Bytes getExpansionFileData(std::string_view path) { return {}; }

    // Time, in seconds unless the name says otherwise. Dates are "yyyyMMddHHmmss".
    virtual std::int64_t getNowTime() { return 0; }
    virtual std::int64_t getCurrentTimeMills() { return 0; }
    virtual std::int64_t getSystemTime() { return 0; }
    // The offset between the chat pages' dates and the client's clock.
    virtual std::int64_t getDefTimeWithSeoul() { return 0; }
    virtual std::int64_t dateToLongLong(std::string_view date) { return 0; }
    virtual std::string longlongToDate(std::int64_t milliseconds, std::string_view format) { return {}; }
    virtual int getNumberOfDaysInAMonth(std::int64_t time, int monthOffset) { return 31; }

    // Text.
    virtual std::string getBase64Encode(std::string_view text) { return {}; }
    virtual std::string getBase64Decode(std::string_view text) { return {}; }
    virtual std::string stringByAddingPercentEscapesUsingEncoding(std::string_view text) { return {}; }
    virtual std::string decodeString(std::string_view text) { return {}; }
    virtual std::string capitalizedString(std::string_view text) { return {}; }
    virtual std::string getShotString(std::string_view text, int maximum) { return {}; }
    virtual int lengthWithJava(std::string_view text) { return 0; }
    virtual std::string getFotmaterString(std::string_view format, std::span<const std::string> texts) { return {}; }

    // The preference store, and the 32-byte key that the platform's key store keeps for the app.
    virtual void saveDataPrefer(std::string_view key, ByteView bytes) {}
    virtual Bytes readDataPrefer(std::string_view key) { return {}; }
    virtual int readDataPreferSize(std::string_view key) { return 0; }
    virtual int deleteDataPrefer(std::string_view key) { return 0; }
    virtual Bytes getKeyStoreKey() { return {}; }
};

#pragma GCC diagnostic pop

// The current host; one that does nothing until another is set. The caller keeps its host alive, or sets null.
Host& host();
void setHost(Host* host);
