// What the library exports: each entry point converts its arguments and calls its namesake in app/NativeEntry.h.
#include "app/NativeEntry.h"
#include "engine/system/Resources.h"
#include "host/HostCalls.h"
#include "jni/JavaClasses.h"
#include "jni/JavaTouches.h"
#include "jni/JavaValues.h"
#include "jni/JniHost.h"

#include <array>

namespace {

// Only 0 means the entry server; any other number, even 2 or -1, becomes Game, so no value outside
// the enumeration gets past this point. The numbers on the Java side must agree with those of
// ServerKind.
ServerKind serverOf(jint kind) {
    return kind == 0 ? ServerKind::Entry : ServerKind::Game;
}

} // namespace

// The virtual machine calls this once as it loads the library, before any Java_ entry point can
// run, so the host is in place when nativeInit asks it for a folder. It is also a moment when
// FindClass sees the app's own classes, which a thread started in native code would not.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Never destroyed: by the time the process ends, the virtual machine may be gone.
    setHost(makeJniHost(vm, kActivityClass, kViewClass).release());
    // The virtual machine refuses the library if it does not support the version returned.
    // JavaClass::Frame asks for its environment with the same version.
    return JNI_VERSION_1_4;
}

namespace exported {

// This has no JNIEnv and no Java_ name, so it is reached by its plain C symbol and not as a Java
// method. The namespace keeps it apart from the global isWideScreen in C++, while the exported
// symbol ignores the namespace.
extern "C" JNIEXPORT int isWideScreen(float width, float height) {
    // The leading :: picks the app's function; without it the name would find this very function
    // and recurse without end.
    return ::isWideScreen(width, height);
}

} // namespace exported

RENDERER_ENTRY(void, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    // The app unpacks its resources there before it creates the surface.
    setResourceFolders({getAppFileDirJNI() + "/resources"});
    // This calls the app's function, not the entry point, whose real name after the macro is
    // Java_com_orrimund_host_GameRenderer_nativeInit. It comes after setResourceFolders so that
    // the folder is known to whatever it loads.
    nativeInit(width, height);
}

RENDERER_ENTRY(jboolean, nativeKeyDown)(JNIEnv*, jclass, jint keyCode) {
    // The cast checks nothing: a key code that HostKey does not name is passed on with its number
    // unchanged.
    return nativeKeyDown(static_cast<HostKey>(keyCode));
}

// Each motion event comes with its own time (MotionEvent.getEventTime), which the view reads as it queues the event
// for the rendering thread.
RENDERER_ENTRY(void, nativeTouchesBegin)(JNIEnv*, jclass, jint id, jfloat x, jfloat y, jlong eventTime) {
    // A single touch goes in an array of one, because the app takes touches as a group. The array
    // is a temporary and is gone when the statement ends.
    nativeTouchesBegin(std::array{touchOf(id, x, y, eventTime)});
}

RENDERER_ENTRY(void, nativeTouchesEnd)(JNIEnv*, jclass, jint id, jfloat x, jfloat y, jlong eventTime) {
    nativeTouchesEnd(std::array{touchOf(id, x, y, eventTime)});
}

// The three arrays run in parallel: index i in each belongs to the same finger. All fingers of one
// call share one event time.
RENDERER_ENTRY(void, nativeTouchesMove)
(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys, jlong eventTime) {
    nativeTouchesMove(touchesOf(env, ids, xs, ys, eventTime));
}

RENDERER_ENTRY(void, nativeTouchesCancel)
(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys, jlong eventTime) {
    // When one of the arrays is null the list is empty, but the cancel is still delivered.
    nativeTouchesCancel(touchesOf(env, ids, xs, ys, eventTime));
}

RENDERER_ENTRY(void, nativeShutdown)(JNIEnv*, jclass) {
    nativeShutdown();
}

RENDERER_ENTRY(void, nativeRender)(JNIEnv*, jclass) {
    nativeRender();
}

RENDERER_ENTRY(void, nativeOnPause)(JNIEnv*, jclass) {
    nativeOnPause();
}

RENDERER_ENTRY(void, nativeOnResume)(JNIEnv*, jclass) {
    nativeOnResume();
}

RENDERER_ENTRY(void, nativeInsertText)(JNIEnv* env, jclass, jstring text) {
    // A null string arrives as empty text. Characters beyond the basic plane, such as emoji,
    // arrive as standard UTF-8, not as the surrogate pairs of JNI's modified form.
    nativeInsertText(fromJava(env, text));
}

RENDERER_ENTRY(void, nativeDeleteBackward)(JNIEnv*, jclass) {
    nativeDeleteBackward();
}

RENDERER_ENTRY(jstring, nativeGetContentText)(JNIEnv* env, jclass) {
    // The new string is a local reference, which the virtual machine releases after handing it to
    // Java. Java gets null if the string could not be made.
    return toJava(env, nativeGetContentText());
}

RENDERER_ENTRY(void, nativeOnHideKeyboard)(JNIEnv*, jclass) {
    nativeOnHideKeyboard();
}

// The spelling of the name is part of the exported symbol, so it can change only together with the
// native declaration in the Java class.
ACTIVITY_ENTRY(jboolean, nativeIsDEGUG)(JNIEnv*, jclass) {
    return nativeIsDEGUG();
}

ACTIVITY_ENTRY(jboolean, nativeIsSERVICEBUILD)(JNIEnv*, jclass) {
    return nativeIsSERVICEBUILD();
}

ACTIVITY_ENTRY(jboolean, nativeIsQUELBRANDAPP)(JNIEnv*, jclass) {
    return nativeIsQUELBRANDAPP();
}

// The splash activity declares this one, not the game activity: the symbol is
// Java_com_orrimund_host_SplashActivity_nativeIsUseExpanstionFile. Under the wrong class macro it
// would still compile, but Java would fail to find it when it calls.
SPLASH_ENTRY(jboolean, nativeIsUseExpanstionFile)(JNIEnv*, jclass) {
    return nativeIsUseExpanstionFile();
}

ACTIVITY_ENTRY(jstring, nativeGetTapJoyAppID)(JNIEnv* env, jclass) {
    return toJava(env, nativeGetTapJoyAppID());
}

ACTIVITY_ENTRY(jstring, nativeGetTapJoyAppIDTStore)(JNIEnv* env, jclass) {
    return toJava(env, nativeGetTapJoyAppIDTStore());
}

ACTIVITY_ENTRY(jstring, nativeGetTapJoyAppIDGoogle)(JNIEnv* env, jclass) {
    return toJava(env, nativeGetTapJoyAppIDGoogle());
}

ACTIVITY_ENTRY(jstring, nativeGetTapJoyAppSecretKey)(JNIEnv* env, jclass) {
    return toJava(env, nativeGetTapJoyAppSecretKey());
}

ACTIVITY_ENTRY(jstring, nativeGetTapJoyAppSecretKeyTStore)(JNIEnv* env, jclass) {
    return toJava(env, nativeGetTapJoyAppSecretKeyTStore());
}

ACTIVITY_ENTRY(jstring, nativeGetTapJoyAppSecretKeyGoogle)(JNIEnv* env, jclass) {
    return toJava(env, nativeGetTapJoyAppSecretKeyGoogle());
}

ACTIVITY_ENTRY(jstring, nativeGetLogBaseURL)(JNIEnv* env, jclass) {
    return toJava(env, nativeGetLogBaseURL());
}

ACTIVITY_ENTRY(jstring, nativeGetSessionLoggingURL)(JNIEnv* env, jclass) {
    return toJava(env, nativeGetSessionLoggingURL());
}

ACTIVITY_ENTRY(jstring, nativeGetPostData)(JNIEnv* env, jclass) {
    return toJava(env, nativeGetPostData());
}

RENDERER_ENTRY(void, nativeOnJoinServerComplete)(JNIEnv* env, jclass, jint result, jstring message, jint server) {
    // The result code goes through unread, and a null message becomes an empty one; only the
    // server number is translated.
    nativeOnJoinServerComplete(result, fromJava(env, message), serverOf(server));
}

RENDERER_ENTRY(void, nativeOnLeaveServer)(JNIEnv* env, jclass, jint code, jstring message, jint server) {
    // A leave that the client asked for is not filtered out here, so the receiver has to compare
    // the code with kLeftOnRequest itself.
    nativeOnLeaveServer(code, fromJava(env, message), serverOf(server));
}

RENDERER_ENTRY(void, nativeOnError)(JNIEnv* env, jclass, jint code, jstring message, jint server) {
    nativeOnError(code, fromJava(env, message), serverOf(server));
}

RENDERER_ENTRY(void, nativeOnWarning)(JNIEnv* env, jclass, jint code, jstring message, jint server) {
    nativeOnWarning(code, fromJava(env, message), serverOf(server));
}

RENDERER_ENTRY(void, nativeOnInformation)(JNIEnv* env, jclass, jint code, jstring message, jint server) {
    nativeOnInformation(code, fromJava(env, message), serverOf(server));
}

RENDERER_ENTRY(void, nativeOnException)(JNIEnv* env, jclass, jint code, jstring message, jint server) {
    nativeOnException(code, fromJava(env, message), serverOf(server));
}

RENDERER_ENTRY(void, nativeOnExtensionResponse)
(JNIEnv* env, jclass, jstring command, jbyteArray data, jint size, jint server) {
    // The size says how much of the array counts, since the array may be longer than the message:
    // with 1024 bytes and a size of 300, 300 are copied; with a size of 2000, all 1024; with a
    // negative size, none. The game gets its own copy, so Java may reuse the array afterwards.
    nativeOnExtensionResponse(fromJava(env, command), fromJava(env, data, size), serverOf(server));
}

RENDERER_ENTRY(void, nativeOnChangedNetwork)(JNIEnv*, jclass, jint networkType) {
    nativeOnChangedNetwork(networkType);
}

RENDERER_ENTRY(void, nativeOnconnectionStatus)(JNIEnv*, jclass, jint received, jint total) {
    // Both counts pass through unchecked, so a total of 0 or less reaches the receiver as Java
    // gave it.
    nativeOnconnectionStatus(received, total);
}

RENDERER_ENTRY(void, nativeOnconnectionError)(JNIEnv* env, jclass, jstring error) {
    nativeOnconnectionError(fromJava(env, error));
}

RENDERER_ENTRY(void, nativeOnconnectionDidFinishLoading)(JNIEnv*, jclass) {
    nativeOnconnectionDidFinishLoading();
}

RENDERER_ENTRY(void, nativeAlertView)(JNIEnv*, jclass, jint buttonId) {
    nativeAlertView(buttonId);
}

RENDERER_ENTRY(void, nativeConnectionChat)(JNIEnv* env, jclass, jstring text) {
    nativeConnectionChat(fromJava(env, text));
}

RENDERER_ENTRY(void, nativeConnectionChatError)(JNIEnv* env, jclass, jstring error) {
    nativeConnectionChatError(fromJava(env, error));
}

RENDERER_ENTRY(void, nativeConnectionChatDidFinishLoading)(JNIEnv*, jclass) {
    nativeConnectionChatDidFinishLoading();
}

RENDERER_ENTRY(void, nativeConnectionWorldChat)(JNIEnv* env, jclass, jstring text) {
    nativeConnectionWorldChat(fromJava(env, text));
}

RENDERER_ENTRY(void, nativeConnectionWorldChatError)(JNIEnv* env, jclass, jstring error) {
    nativeConnectionWorldChatError(fromJava(env, error));
}

RENDERER_ENTRY(void, nativeConnectionWorldChatDidFinishLoading)(JNIEnv*, jclass) {
    nativeConnectionWorldChatDidFinishLoading();
}

RENDERER_ENTRY(void, nativeApplicationDeviceToken)(JNIEnv* env, jclass, jstring token) {
    nativeApplicationDeviceToken(fromJava(env, token));
}

RENDERER_ENTRY(void, nativeApplicationDeviceTokenError)(JNIEnv* env, jclass, jstring error) {
    nativeApplicationDeviceTokenError(fromJava(env, error));
}

RENDERER_ENTRY(void, nativeOnReceivePushMessage)(JNIEnv* env, jclass, jstring message) {
    nativeOnReceivePushMessage(fromJava(env, message));
}

RENDERER_ENTRY(void, nativeOnOpenSessionWithAllowLoginUI)
(JNIEnv* env, jclass, jint state, jint code, jstring text1, jstring text2, jstring text3) {
    nativeOnOpenSessionWithAllowLoginUI(state, code, fromJava(env, text1), fromJava(env, text2), fromJava(env, text3));
}

RENDERER_ENTRY(void, nativeOnStartWithCompletionHandler)(JNIEnv* env, jclass, jstring id, jstring name, jstring error) {
    // Null and empty texts look the same after conversion, so a missing error reaches the app as
    // an empty string.
    nativeOnStartWithCompletionHandler(fromJava(env, id), fromJava(env, name), fromJava(env, error));
}

RENDERER_ENTRY(void, nativeOnRequestFB2FriendList)(JNIEnv* env, jclass, jstring json) {
    nativeOnRequestFB2FriendList(fromJava(env, json));
}

RENDERER_ENTRY(void, nativeOnLoadthumbnail)(JNIEnv* env, jclass, jstring id, jbyteArray picture, jint size) {
    // The picture is cut to the given size in the same way as the data of
    // nativeOnExtensionResponse.
    nativeOnLoadthumbnail(fromJava(env, id), fromJava(env, picture, size));
}

RENDERER_ENTRY(void, nativeOnSharer)(JNIEnv* env, jclass, jstring result) {
    nativeOnSharer(fromJava(env, result));
}

RENDERER_ENTRY(void, nativeOnSharerDidCancel)(JNIEnv*, jclass) {
    nativeOnSharerDidCancel();
}

RENDERER_ENTRY(void, nativeOnSharerDidError)(JNIEnv*, jclass) {
    nativeOnSharerDidError();
}

RENDERER_ENTRY(void, nativeOnLocalPlayerAuthenticationChanged)
(JNIEnv* env, jclass, jboolean signedIn, jstring playerId, jstring name) {
    // A jboolean is a whole byte; the comparison turns any value other than 0 into true.
    nativeOnLocalPlayerAuthenticationChanged(signedIn != JNI_FALSE, fromJava(env, playerId), fromJava(env, name));
}

RENDERER_ENTRY(void, nativeOnAchievementsLoaded)(JNIEnv* env, jclass, jstring list) {
    nativeOnAchievementsLoaded(fromJava(env, list));
}

RENDERER_ENTRY(void, nativeOnAchievementReported)(JNIEnv* env, jclass, jstring id, jint result) {
    nativeOnAchievementReported(fromJava(env, id), result);
}

RENDERER_ENTRY(void, nativeOnGsCancelled)(JNIEnv*, jclass) {
    nativeOnGsCancelled();
}

// Defines the same entry point for one edition's receiver. For edition1 the symbol is
// Java_com_orrimund_edition1_NotificationReceiver_nativeGetNowCountryCode.
#define NOW_COUNTRY_CODE_ENTRY(edition)                                                                                \
    RECEIVER_ENTRY(jstring, edition, nativeGetNowCountryCode)(JNIEnv * env, jclass) {                                  \
        return toJava(env, nativeGetNowCountryCode());                                                                 \
    }
// Each expansion is a complete function, so no semicolon follows. An edition that is not in the
// list gets no symbol, and its receiver's call would fail in Java with an UnsatisfiedLinkError.
FOR_EACH_EDITION(NOW_COUNTRY_CODE_ENTRY)
