/*
 * Carries the game's calls to Java: an override names a static Java method, passes its arguments
 * on and hands back the converted result. The keyboard and text field calls go to the view class,
 * the rest to the activity class. Those two members are the only state, and nothing here depends
 * on the order of calls. Enums cross as int, and byte views and text lists take their element
 * count with them. Java methods are found by name at run time, so the compiler cannot check the
 * strings below.
 */
#include "jni/JniHost.h"

#include "jni/JavaClass.h"

namespace {

// Serves byte views and spans of texts alike; passing one by value copies a pointer and a length,
// not the elements. Java's int is 32 bits and signed, so the result holds for up to 2147483647
// items.
template <class Sequence>
int countOf(Sequence items) {
    return static_cast<int>(items.size());
}

// JNI finds a method by its name and its exact argument types, and int and std::int64_t are
// different types to it. A name or parameter type changed here therefore has to change in Java
// too. A shrinker such as R8 sees no Java caller for a method reached only this way, so it needs a
// keep rule.
class JniHost final : public Host {
public:
    // Takes the JavaVM and not a JNIEnv, because a JNIEnv belongs to a single thread while the VM
    // is shared by the whole process.
    JniHost(JavaVM* vm, const char* activityClass, const char* viewClass)
        : activity_(vm, activityClass), view_(vm, viewClass) {}

    // Java receives the enum's number, so renumbering ServerKind changes the meaning of this call
    // and of the other two that take a server.
    bool connectProudNet(std::string_view address, int port, ServerKind server) override {
        return activity_.call<bool>("connectProudNet", address, port, static_cast<int>(server));
    }
    // The count is an argument of its own, taken from the same view as the bytes, so the two
    // agree; an empty view gives 0.
    bool sendProudNet(std::string_view command, ByteView bytes, ServerKind server) override {
        return activity_.call<bool>("sendProudNet", command, bytes, countOf(bytes), static_cast<int>(server));
    }
    void disconnectProudNet(ServerKind server) override {
        activity_.call("disconnectProudNet", static_cast<int>(server));
    }
    int getNetworkType() override { return activity_.call<int>("getNetworkType"); }
    void startNetWorkChangeMonitoring() override { activity_.call("startNetWorkChangeMonitoring"); }

    void downloadWebFile(std::string_view address, std::string_view targetDirectory, std::string_view name) override {
        activity_.call("downloadWebFile", address, targetDirectory, name);
    }
    void sendChatURL(std::string_view address, std::string_view postData) override {
        activity_.call("sendChatURL", address, postData);
    }
    void sendWorldChatURL(std::string_view address, std::string_view postData) override {
        activity_.call("sendWorldChatURL", address, postData);
    }

    // The post data comes before the address, the reverse of sendChatURL and sendWorldChatURL.
    // Both are texts, so swapping them would still compile and reach the same Java method.
    void selectorSendNewLog(std::string_view postData, std::string_view address) override {
        activity_.call("selectorSendNewLog", postData, address);
    }
    void sendDebugCall(std::string_view address, std::string_view deviceTag) override {
        activity_.call("sendDebugCall", address, deviceTag);
    }
    void setLogLevel(int level) override { activity_.call("setLogLevel", level); }
    // countryA and countryId are 64-bit while countryB and countryC are int, and that mix is part
    // of the Java signature. Between neighbours of one type, only the order tells Java which is
    // which.
    void sendIAPLog(std::string_view address, int a, int b, int c, int d, std::int64_t countryA, int countryB,
                    int countryC, std::int64_t countryId, int zone, std::string_view text, int platform) override {
        activity_.call("sendIAPLog", address, a, b, c, d, countryA, countryB, countryC, countryId, zone, text,
                       platform);
    }
    void sendPushURL(std::string_view address, int kind, std::string_view package, int zone, std::string_view text1,
                     std::string_view text2, std::int64_t id, std::string_view text3, std::string_view text4,
                     int option) override {
        activity_.call("sendPushURL", address, kind, package, zone, text1, text2, id, text3, text4, option);
    }
    void sendPushUrlFB(std::string_view address, int kind, std::string_view package, int zone, std::int64_t id1,
                       std::int64_t id2, std::string_view senderName, int option) override {
        activity_.call("sendPushUrlFB", address, kind, package, zone, id1, id2, senderName, option);
    }

    void gcmRegister() override { activity_.call("gcmRegister"); }
    void registLocalNotification(std::string_view message, std::string_view key, std::int64_t delaySeconds, int kind,
                                 bool option1, bool option2, bool option3, int extra) override {
        activity_.call("registLocalNotification", message, key, delaySeconds, kind, option1, option2, option3, extra);
    }
    void cancelLocalNotification(int kind, std::string_view id, std::string_view key) override {
        activity_.call("cancelLocalNotification", kind, id, key);
    }

    void showWebView(int x, int y, int width, int height, std::string_view address, bool flag) override {
        activity_.call("showWebView", x, y, width, height, address, flag);
    }
    void showWebView2(int x, int y, int width, int height, std::string_view address, bool flag) override {
        activity_.call("showWebView2", x, y, width, height, address, flag);
    }
    void hideWebView() override { activity_.call("hideWebView"); }
    void hideWebView2() override { activity_.call("hideWebView2"); }
    void showCSForWebView(int x, int y, int width, int height, std::string_view address, std::string_view account,
                          int language, std::string_view device) override {
        activity_.call("showCSForWebView", x, y, width, height, address, account, language, device);
    }
    void showForumForWebView(int x, int y, int width, int height, std::string_view address, std::string_view account,
                             int language, std::string_view device, int zone, std::string_view countryName) override {
        activity_.call("showForumForWebView", x, y, width, height, address, account, language, device, zone,
                       countryName);
    }
    void openURL(std::string_view address) override { activity_.call("openURL", address); }
    bool purchaseProduct(std::string_view storeId) override { return activity_.call<bool>("purchaseProduct", storeId); }
    void showMessageBox(std::string_view text, std::string_view title, int buttonId) override {
        activity_.call("showMessageBox", text, title, buttonId);
    }
    void showToastMessage(std::string_view text) override { activity_.call("showToastMessage", text); }
    void showTextViewStatus(std::string_view text) override { activity_.call("showTextViewStatus", text); }
    void hideTextViewStatus() override { activity_.call("hideTextViewStatus"); }
    bool isTextFieldVisible() override { return view_.call<bool>("isTextFieldVisible"); }
    // Opening spreads the request into single arguments, so Java needs no class of the same shape,
    // but their order has to match the Java method. Closing does not read the request, so its
    // contents do not matter then. Like isTextFieldVisible, both go to the view.
    void setKeyboardState(bool open, const KeyboardRequest& keyboard) override {
        if (open)
            view_.call("openIMEKeyboard", keyboard.inputMode, keyboard.maxLength, keyboard.width, keyboard.height,
                       keyboard.x, keyboard.y, keyboard.fontSize, keyboard.hint, keyboard.singleLine, keyboard.text);
        else
            view_.call("closeIMEKeyboard");
    }
    void setLoadingProgress(int state) override { activity_.call("setLoadingProgress", state); }
    void setLoadingProgressImage(int state) override { activity_.call("setLoadingProgressImage", state); }
    void showExitPopup() override { activity_.call("showExitPopup"); }

    void setSessionClose() override { activity_.call("setSessionClose"); }
    void openActiveSessionWithPermissions(bool allowLoginUI, std::string_view permissions) override {
        activity_.call("openActiveSessionWithPermissions", allowLoginUI, permissions);
    }
    void startWithCompletionHandler(std::string_view graphPath, std::string_view parameters) override {
        activity_.call("startWithCompletionHandler", graphPath, parameters);
    }
    void requestFB2FriendList(std::string_view graphPath, std::string_view parameters) override {
        activity_.call("requestFB2FriendList", graphPath, parameters);
    }
    void loadThumbnail(std::string_view address, std::string_view id) override {
        activity_.call("loadThumbnail", address, id);
    }
    void fbSharer(std::string_view link, std::string_view picture, std::string_view caption,
                  std::string_view description) override {
        activity_.call("fbSharer", link, picture, caption, description);
    }
    std::string currentAccessToken() override { return activity_.call<std::string>("currentAccessToken"); }
    void openURLWithFaceBook(std::string_view address) override { activity_.call("openURLWithFaceBook", address); }
    void inviteFacebookFriends(std::string_view text) override { activity_.call("inviteFacebookFriends", text); }

    void gsLocalPlayerAuthentication() override { activity_.call("gsLocalPlayerAuthentication"); }
    void gsLogin() override { activity_.call("gsLogin"); }
    void gsReLogin() override { activity_.call("gsReLogin"); }
    void gsLogOut() override { activity_.call("gsLogOut"); }
    bool gsIsLogin() override { return activity_.call<bool>("gsIsLogin"); }
    bool gsIsLoginUserCanceled() override { return activity_.call<bool>("gsIsLoginUserCanceled"); }
    void gsShowAchievement() override { activity_.call("gsShowAchievement"); }
    void gsShowLeaderboard() override { activity_.call("gsShowLeaderboard"); }
    // Java has to declare the amount as float: to JNI a double is another type, and the lookup
    // would fail.
    void gsIncrementAchievement(std::string_view id, float amount) override {
        activity_.call("gsIncrementAchievement", id, amount);
    }
    void gsSubmitScore(std::string_view leaderboard, int score) override {
        activity_.call("gsSubmitScore", leaderboard, score);
    }

    // The getters from here on keep no copy: each call crosses into Java again, so a caller that
    // needs a value often does better to hold on to it.
    int getDefaultLanguage() override { return activity_.call<int>("getDefaultLanguage"); }
    std::string getLocaleCountryCode() override { return activity_.call<std::string>("getLocaleCountryCode"); }
    std::string getLocaleCountryCodeIOS3() override { return activity_.call<std::string>("getLocaleCountryCodeIOS3"); }
    std::string getAppVersionName() override { return activity_.call<std::string>("getAppVersionName"); }
    std::string getPackageName() override { return activity_.call<std::string>("getPackageName"); }
    std::string getDeviceModel() override { return activity_.call<std::string>("getDeviceModel"); }
    std::string getSystemVersion() override { return activity_.call<std::string>("getSystemVersion"); }
    std::string getMacAddress() override { return activity_.call<std::string>("getMacAddress"); }
    std::string getAndroidID() override { return activity_.call<std::string>("getAndroidID"); }
    std::string getAppFileDir() override { return activity_.call<std::string>("getAppFileDir"); }
    bool isHomeKeyDied() override { return activity_.call<bool>("isHomeKeyDied"); }
    // By the rule of fromJava a null array reads as empty, so an empty result does not tell
    // whether Java had no data or data of length 0.
    Bytes getExpansionFileData(std::string_view path) override {
        return activity_.call<Bytes>("getExpansionFileData", path);
    }

    std::int64_t getNowTime() override { return activity_.call<std::int64_t>("getNowTime"); }
    std::int64_t getCurrentTimeMills() override { return activity_.call<std::int64_t>("getCurrentTimeMills"); }
    std::int64_t getSystemTime() override { return activity_.call<std::int64_t>("getSystemTime"); }
    std::int64_t getDefTimeWithSeoul() override { return activity_.call<std::int64_t>("getDefTimeWithSeoul"); }
    std::int64_t dateToLongLong(std::string_view date) override {
        return activity_.call<std::int64_t>("dateToLongLong", date);
    }
    // The arguments change places: Host takes the time first, the Java method the format. The time
    // is 64-bit because a count of milliseconds passes an int's limit of 2147483647 in less than
    // 25 days.
    std::string longlongToDate(std::int64_t milliseconds, std::string_view format) override {
        return activity_.call<std::string>("longlongToDate", format, milliseconds);
    }
    // When tryCall brings no value, the base class's version supplies the result. The argument of
    // value_or is computed beforehand, so that version runs even if Java answered. The Host::
    // prefix is essential: without it the virtual call would come back to this method and recurse
    // without end.
    int getNumberOfDaysInAMonth(std::int64_t time, int monthOffset) override {
        return activity_.tryCall<int>("getNumberOfDaysInAMonth", time, monthOffset)
            .value_or(Host::getNumberOfDaysInAMonth(time, monthOffset));
    }

    // In this group, text goes to Java as UTF-16 and is converted back on return. The functions
    // therefore suit characters, not arbitrary bytes, which have ByteView and Bytes for their way
    // across.
    std::string getBase64Encode(std::string_view text) override {
        return activity_.call<std::string>("getBase64Encode", text);
    }
    std::string getBase64Decode(std::string_view text) override {
        return activity_.call<std::string>("getBase64Decode", text);
    }
    std::string stringByAddingPercentEscapesUsingEncoding(std::string_view text) override {
        return activity_.call<std::string>("stringByAddingPercentEscapesUsingEncoding", text);
    }
    std::string decodeString(std::string_view text) override {
        return activity_.call<std::string>("decodeString", text);
    }
    std::string capitalizedString(std::string_view text) override {
        return activity_.call<std::string>("capitalizedString", text);
    }
    std::string getShotString(std::string_view text, int maximum) override {
        return activity_.call<std::string>("getShotString", text, maximum);
    }
    int lengthWithJava(std::string_view text) override { return activity_.call<int>("lengthWithJava", text); }
    // The texts go over as one Java array with their count behind it. The method name has to match
    // Java's letter for letter, so its spelling can change only on both sides at once.
    std::string getFotmaterString(std::string_view format, std::span<const std::string> texts) override {
        return activity_.call<std::string>("getFotmaterString", format, texts, countOf(texts));
    }

    // The value crosses as a byte array and not as text, so zero bytes and other binary content
    // arrive unchanged.
    void saveDataPrefer(std::string_view key, ByteView bytes) override {
        activity_.call("saveDataPrefer", key, bytes, countOf(bytes));
    }
    Bytes readDataPrefer(std::string_view key) override { return activity_.call<Bytes>("readDataPrefer", key); }
    int readDataPreferSize(std::string_view key) override { return activity_.call<int>("readDataPreferSize", key); }
    int deleteDataPrefer(std::string_view key) override { return activity_.call<int>("deleteDataPrefer", key); }
    Bytes getKeyStoreKey() override { return activity_.call<Bytes>("getKeyStoreKey"); }

private:
    JavaClass activity_;
    JavaClass view_;
};

} // namespace

// JniHost is local to this file, so callers get one here, own it, and see only the Host interface.
// Both class names are plain strings: swapped, they would compile, but calls would look for their
// methods in the wrong class.
std::unique_ptr<Host> makeJniHost(JavaVM* vm, const char* activityClass, const char* viewClass) {
    return std::make_unique<JniHost>(vm, activityClass, viewClass);
}
