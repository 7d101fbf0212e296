package com.orrimund.host;

/** The entry points that the rendering thread calls. */
final class GameRenderer {
    static native void nativeInit(int width, int height);
    static native boolean nativeKeyDown(int keyCode);
    // Each with its motion event's time (MotionEvent.getEventTime).
    static native void nativeTouchesBegin(int id, float x, float y, long eventTime);
    static native void nativeTouchesEnd(int id, float x, float y, long eventTime);
    static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys, long eventTime);
    static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys, long eventTime);
    static native void nativeShutdown();
    static native void nativeRender();
    static native void nativeOnPause();
    static native void nativeOnResume();
    static native void nativeInsertText(String text);
    static native void nativeDeleteBackward();
    static native String nativeGetContentText();
    static native void nativeOnHideKeyboard();
    static native void nativeOnJoinServerComplete(int result, String message, int server);
    static native void nativeOnLeaveServer(int code, String message, int server);
    static native void nativeOnError(int code, String message, int server);
    static native void nativeOnWarning(int code, String message, int server);
    static native void nativeOnInformation(int code, String message, int server);
    static native void nativeOnException(int code, String message, int server);
    static native void nativeOnExtensionResponse(String command, byte[] data, int size, int server);
    static native void nativeOnChangedNetwork(int networkType);
    static native void nativeOnconnectionStatus(int received, int total);
    static native void nativeOnconnectionError(String error);
    static native void nativeOnconnectionDidFinishLoading();
    static native void nativeAlertView(int buttonId);
    static native void nativeConnectionChat(String text);
    static native void nativeConnectionChatError(String error);
    static native void nativeConnectionChatDidFinishLoading();
    static native void nativeConnectionWorldChat(String text);
    static native void nativeConnectionWorldChatError(String error);
    static native void nativeConnectionWorldChatDidFinishLoading();
    static native void nativeApplicationDeviceToken(String token);
    static native void nativeApplicationDeviceTokenError(String error);
    static native void nativeOnReceivePushMessage(String message);
    static native void nativeOnOpenSessionWithAllowLoginUI(int state, int code, String a, String b, String c);
    static native void nativeOnStartWithCompletionHandler(String id, String name, String error);
    static native void nativeOnRequestFB2FriendList(String json);
    static native void nativeOnLoadthumbnail(String id, byte[] picture, int size);
    static native void nativeOnSharer(String result);
    static native void nativeOnSharerDidCancel();
    static native void nativeOnSharerDidError();
    static native void nativeOnLocalPlayerAuthenticationChanged(boolean signedIn, String playerId, String name);
    static native void nativeOnAchievementsLoaded(String list);
    static native void nativeOnAchievementReported(String id, int result);
    static native void nativeOnGsCancelled();
}
