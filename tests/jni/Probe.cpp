// Natives for BridgeTest.java: they make every host call through the real bridge, without a game behind it.
#include "host/HostCalls.h"
#include "jni/JavaClasses.h"
#include "jni/JavaTouches.h"
#include "jni/JavaValues.h"
#include "jni/JniHost.h"

namespace {

// Too big for 32 bits, so a long cut to an int on its way through the bridge gives a different
// number. The zeros at its end leave room for a position: kLong + 6 is 5,000,000,006.
constexpr std::int64_t kLong = 5'000'000'000;

// Builds a bridge on the given Java classes and makes it the current host. setHost gets a bare
// pointer, so the caller must hold the returned owner for as long as host calls are made, and
// unset the host before letting go of it.
std::unique_ptr<Host> useClasses(JNIEnv* env, const char* activityClass, const char* viewClass) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    auto bridge = makeJniHost(vm, activityClass, viewClass);
    setHost(bridge.get());
    return bridge;
}

// Each argument's value is its position. Gives the results, in order.
std::string callEverything() {
    // A zero in the middle and a 255 at the end show whether bytes are cut at a zero or changed by
    // their sign.
    const Bytes bytes{1, 0, 255};
    const std::vector<std::string> texts{"a", "b"};
    std::string results;
    // Numbers go through to_string, so a bool becomes 1 or 0, and anything else is copied as a run
    // of characters. The space follows even an empty result: true, an empty text and 5 give "1",
    // two spaces, "5" and a last space.
    const auto keep = [&]<class T>(const T& result) {
        if constexpr (std::is_arithmetic_v<T>)
            results += std::to_string(result);
        else
            results.append(result.begin(), result.end());
        results += ' ';
    };

    // The results carry no names, just their order, so adding, moving or dropping a kept call
    // shifts what a reader of the returned string finds after it.
    keep(connectProudNetJNI("t1", 2, ServerKind::Game));
    keep(sendProudNetJNI("t1", bytes, ServerKind::Game));
    disconnectProudNetJNI(ServerKind::Game);
    keep(getNetworkTypeJNI());
    startNetWorkChangeMonitoring_JNI();
    downloadWebFileJNI("t1", "t2", "t3");
    sendChatURLJNI("t1", "t2");
    sendWorldChatURLJNI("t1", "t2");
    selectorSendNewLogJNI("t1", "t2");
    sendDebugCallJNI("t1", "t2");
    setLogLevelJNI(1);
    // Texts, ints and longs are mixed here, and each still tells its place: the sixth argument is
    // kLong + 6 and the eleventh is "t11". Two arguments that change places therefore show on the
    // other side.
    sendIAPLogJNI("t1", 2, 3, 4, 5, kLong + 6, 7, 8, kLong + 9, 10, "t11", 12);
    sendPushURLJNI("t1", 2, "t3", 4, "t5", "t6", kLong + 7, "t8", "t9", 10);
    sendPushUrlFBJNI("t1", 2, "t3", 4, kLong + 5, kLong + 6, "t7", 8);
    gcmRegisterJNI();
    // A bool can't hold a position, so the three flags alternate, and a swap of two neighbours
    // shows.
    registLocalNotificationJNI("t1", "t2", kLong + 3, 4, true, false, true, 8);
    cancelLocalNotificationJNI(1, "t2", "t3");
    showWebViewJNI(1, 2, 3, 4, "t5", false);
    showWebViewJNI2(1, 2, 3, 4, "t5", false);
    hideWebViewJNI();
    hideWebViewJNI2();
    showCSForWebViewJNI(1, 2, 3, 4, "t5", "t6", 7, "t8");
    showForumForWebViewJNI(1, 2, 3, 4, "t5", "t6", 7, "t8", 9, "t10");
    openURLJNI("t1");
    showMessageBoxJNI("t1", "t2", 3);
    showToastMessageJNI("t1");
    showTextViewStatusJNI("t1");
    hideTextViewStatusJNI();
    keep(isTextFieldVisibleJNI());
    // The settings in braces count from 1 again, apart from the bool in front of them. Their ninth
    // value is a bool and so has no number.
    setKeyboardStateJNI(true, {1, 2, 3, 4, 5, 6, 7, "t8", true, "t10"});
    setKeyboardStateJNI(false);
    setLoadingProgressJNI(1);
    setLoadingProgressImageJNI(1);
    showExitPopupJNI();
    setSessionCloseJNI();
    openActiveSessionWithPermissionsJNI(true, "t2");
    startWithCompletionHandlerJNI("t1", "t2");
    requestFB2FriendListJNI("t1", "t2");
    loadThumbnailJNI("t1", "t2");
    fbSharerJNI("t1", "t2", "t3", "t4");
    keep(currentAccessTokenJNI());
    openURLWithFaceBookJNI("t1");
    inviteFacebookFriendsJNI("t1");
    gsLocalPlayerAuthenticationJNI();
    gsLoginJNI();
    gsReLoginJNI();
    gsLogOutJNI();
    keep(gsIsLoginJNI());
    keep(gsIsLoginUserCanceledJNI());
    gsShowAchievementJNI();
    gsShowLeaderboardJNI();
    // The half shows whether the value stays a float, as an int would arrive as 2.
    gsIncrementAchievementJNI("t1", 2.5f);
    gsSubmitScoreJNI("t1", 2);
    keep(getDefaultLanguageJNI());
    keep(getLocaleCountryCodeJNI());
    keep(getLocaleCountryCodeIOS3JNI());
    keep(getAppVersionNameJNI());
    keep(getPackageNameJNI());
    keep(getDeviceModelJNI());
    keep(getSystemVersionJNI());
    keep(getMacAddressJNI());
    keep(getAndroidIDJNI());
    keep(getAppFileDirJNI());
    keep(isHomeKeyDiedJNI());
    keep(getExpansionFileDataJNI("t1"));
    keep(getNowTimeJNI());
    keep(getCurrentTimeMillsJNI());
    keep(getSystemTimeJNI());
    keep(getDefTimeWithSeoulJNI());
    keep(dateToLongLongJNI("t1"));
    keep(longlongToDateJNI(kLong + 1, "t2"));
    keep(getNumberOfDaysInAMonthJNI(kLong + 1, 2));
    keep(getBase64EncodeJNI("t1"));
    keep(getBase64DecodeJNI("t1"));
    keep(stringByAddingPercentEscapesUsingEncodingJNI("t1"));
    keep(decodeStringJNI("t1"));
    keep(capitalizedStringJNI("t1"));
    keep(getShotStringJNI("t1", 2));
    keep(lengthWithJavaJNI("t1"));
    keep(getFotmaterStringJNI("t1", texts));
    saveDataPreferJNI("t1", bytes);
    keep(readDataPreferJNI("t1"));
    keep(readDataPreferSizeJNI("t1"));
    keep(deleteDataPreferJNI("t1"));
    keep(getKeyStoreKeyJNI());
    return results;
}

} // namespace

JAVA_ENTRY(jstring, host_BridgeTest, callEverything)(JNIEnv* env, jclass, jboolean hostIsComplete) {
    // The incomplete host gets an activity class that exists but has none of the host's methods,
    // and a view class that can't be found. The same list of calls then has to run through to its
    // end, each one coping with a method or class that isn't there.
    const auto bridge = hostIsComplete ? useClasses(env, kActivityClass, kViewClass)
                                       : useClasses(env, "java/lang/Object", "no/such/View");
    const std::string results = callEverything();
    // The host is unset while the bridge still lives, since the bridge is destroyed on return and
    // the current host would then point at freed memory. The results are a string of their own and
    // don't depend on it.
    setHost(nullptr);
    return toJava(env, results);
}

// Text goes from Java to native and comes back as raw bytes, so that the caller can check the
// encoding itself, not just that a round trip restores the text.
JAVA_ENTRY(jbyteArray, host_BridgeTest, utf8Of)(JNIEnv* env, jclass, jstring text) {
    return toJava(env, asBytes(fromJava(env, text)));
}

// The size comes apart from the array, so a caller can pass one that differs from the array's real
// length.
JAVA_ENTRY(jstring, host_BridgeTest, textOf)(JNIEnv* env, jclass, jbyteArray bytes, jint size) {
    return toJava(env, asText(fromJava(env, bytes, size)));
}

// Each touch as its id, x, y and the moment it happened, in seconds.
JAVA_ENTRY(jdoubleArray, host_BridgeTest, touchesOf)
(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys, jlong eventTime) {
    std::vector<double> values;
    // The touches are laid flat, four doubles each, so the second touch starts at index 4. A touch
    // without a moment gets -1 in its fourth place.
    for (const HostTouch& touch : touchesOf(env, ids, xs, ys, eventTime))
        values.insert(values.end(), {static_cast<double>(touch.id), touch.x, touch.y, touch.happenedAt.value_or(-1)});
    jdoubleArray array = env->NewDoubleArray(static_cast<jsize>(values.size()));
    // NewDoubleArray gives null when memory runs out and leaves an exception pending. Filling the
    // array is skipped then, and Java sees the exception once this returns.
    if (array)
        env->SetDoubleArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
    return array;
}
