package com.orrimund.host;

/** Every host method of the activity: each records its call and gives a fixed answer. */
final class GameActivity {
    static native boolean nativeIsDEGUG();
    static native boolean nativeIsSERVICEBUILD();
    static native boolean nativeIsQUELBRANDAPP();
    static native String nativeGetTapJoyAppID();
    static native String nativeGetTapJoyAppIDTStore();
    static native String nativeGetTapJoyAppIDGoogle();
    static native String nativeGetTapJoyAppSecretKey();
    static native String nativeGetTapJoyAppSecretKeyTStore();
    static native String nativeGetTapJoyAppSecretKeyGoogle();
    static native String nativeGetLogBaseURL();
    static native String nativeGetSessionLoggingURL();
    static native String nativeGetPostData();

    static boolean connectProudNet(String a, int b, int c) { return Calls.record("connectProudNet", true, a, b, c); }
    static boolean sendProudNet(String a, byte[] b, int c, int d) {
        return Calls.record("sendProudNet", true, a, b, c, d);
    }
    static void disconnectProudNet(int a) { Calls.record("disconnectProudNet", null, a); }
    static int getNetworkType() { return Calls.record("getNetworkType", 7); }
    static void startNetWorkChangeMonitoring() { Calls.record("startNetWorkChangeMonitoring", null); }
    static void downloadWebFile(String a, String b, String c) { Calls.record("downloadWebFile", null, a, b, c); }
    static void sendChatURL(String a, String b) { Calls.record("sendChatURL", null, a, b); }
    static void sendWorldChatURL(String a, String b) { Calls.record("sendWorldChatURL", null, a, b); }
    static void selectorSendNewLog(String a, String b) { Calls.record("selectorSendNewLog", null, a, b); }
    static void sendDebugCall(String a, String b) { Calls.record("sendDebugCall", null, a, b); }
    static void setLogLevel(int a) { Calls.record("setLogLevel", null, a); }
    static void sendIAPLog(String a, int b, int c, int d, int e, long f, int g, int h, long i, int j, String k, int l) {
        Calls.record("sendIAPLog", null, a, b, c, d, e, f, g, h, i, j, k, l);
    }
    static void sendPushURL(String a, int b, String c, int d, String e, String f, long g, String h, String i, int j) {
        Calls.record("sendPushURL", null, a, b, c, d, e, f, g, h, i, j);
    }
    static void sendPushUrlFB(String a, int b, String c, int d, long e, long f, String g, int h) {
        Calls.record("sendPushUrlFB", null, a, b, c, d, e, f, g, h);
    }
    static void gcmRegister() { Calls.record("gcmRegister", null); }
    static void registLocalNotification(String a, String b, long c, int d, boolean e, boolean f, boolean g, int h) {
        Calls.record("registLocalNotification", null, a, b, c, d, e, f, g, h);
    }
    static void cancelLocalNotification(int a, String b, String c) {
        Calls.record("cancelLocalNotification", null, a, b, c);
    }
    static void showWebView(int a, int b, int c, int d, String e, boolean f) {
        Calls.record("showWebView", null, a, b, c, d, e, f);
    }
    static void showWebView2(int a, int b, int c, int d, String e, boolean f) {
        Calls.record("showWebView2", null, a, b, c, d, e, f);
    }
    static void hideWebView() { Calls.record("hideWebView", null); }
    static void hideWebView2() { Calls.record("hideWebView2", null); }
    static void showCSForWebView(int a, int b, int c, int d, String e, String f, int g, String h) {
        Calls.record("showCSForWebView", null, a, b, c, d, e, f, g, h);
    }
    static void showForumForWebView(int a, int b, int c, int d, String e, String f, int g, String h, int i, String j) {
        Calls.record("showForumForWebView", null, a, b, c, d, e, f, g, h, i, j);
    }
    static void openURL(String a) { Calls.record("openURL", null, a); }
    static void showToastMessage(String a) { Calls.record("showToastMessage", null, a); }
    static void showTextViewStatus(String a) { Calls.record("showTextViewStatus", null, a); }
    static void hideTextViewStatus() { Calls.record("hideTextViewStatus", null); }
    static void setLoadingProgress(int a) { Calls.record("setLoadingProgress", null, a); }
    static void setLoadingProgressImage(int a) { Calls.record("setLoadingProgressImage", null, a); }
    static void showExitPopup() { Calls.record("showExitPopup", null); }
    static void setSessionClose() { Calls.record("setSessionClose", null); }
    static void openActiveSessionWithPermissions(boolean a, String b) {
        Calls.record("openActiveSessionWithPermissions", null, a, b);
    }
    static void startWithCompletionHandler(String a, String b) {
        Calls.record("startWithCompletionHandler", null, a, b);
    }
    static void requestFB2FriendList(String a, String b) { Calls.record("requestFB2FriendList", null, a, b); }
    static void loadThumbnail(String a, String b) { Calls.record("loadThumbnail", null, a, b); }
    static void fbSharer(String a, String b, String c, String d) { Calls.record("fbSharer", null, a, b, c, d); }
    static String currentAccessToken() { return Calls.record("currentAccessToken", "text"); }
    static void openURLWithFaceBook(String a) { Calls.record("openURLWithFaceBook", null, a); }
    static void inviteFacebookFriends(String a) { Calls.record("inviteFacebookFriends", null, a); }
    static void gsLocalPlayerAuthentication() { Calls.record("gsLocalPlayerAuthentication", null); }
    static void gsLogin() { Calls.record("gsLogin", null); }
    static void gsReLogin() { Calls.record("gsReLogin", null); }
    static void gsLogOut() { Calls.record("gsLogOut", null); }
    static boolean gsIsLogin() { return Calls.record("gsIsLogin", true); }
    static boolean gsIsLoginUserCanceled() { return Calls.record("gsIsLoginUserCanceled", true); }
    static void gsShowAchievement() { Calls.record("gsShowAchievement", null); }
    static void gsShowLeaderboard() { Calls.record("gsShowLeaderboard", null); }
    static void gsIncrementAchievement(String a, float b) { Calls.record("gsIncrementAchievement", null, a, b); }
    static void gsSubmitScore(String a, int b) { Calls.record("gsSubmitScore", null, a, b); }
    static int getDefaultLanguage() { return Calls.record("getDefaultLanguage", 7); }
    static String getLocaleCountryCode() { return Calls.record("getLocaleCountryCode", "text"); }
    static String getLocaleCountryCodeIOS3() { return Calls.record("getLocaleCountryCodeIOS3", "text"); }
    static String getAppVersionName() { return Calls.record("getAppVersionName", "text"); }
    static String getDeviceModel() { return Calls.record("getDeviceModel", "text"); }
    static String getSystemVersion() { return Calls.record("getSystemVersion", "text"); }
    static String getMacAddress() { return Calls.record("getMacAddress", "text"); }
    static String getAndroidID() { return Calls.record("getAndroidID", "text"); }
    static String getAppFileDir() { return Calls.record("getAppFileDir", "text"); }
    static boolean isHomeKeyDied() { return Calls.record("isHomeKeyDied", true); }
    static byte[] getExpansionFileData(String a) { return Calls.record("getExpansionFileData", Calls.BYTES, a); }
    static long getNowTime() { return Calls.record("getNowTime", 6_000_000_000L); }
    static long getCurrentTimeMills() { return Calls.record("getCurrentTimeMills", 6_000_000_000L); }
    static long getSystemTime() { return Calls.record("getSystemTime", 6_000_000_000L); }
    static long getDefTimeWithSeoul() { return Calls.record("getDefTimeWithSeoul", 6_000_000_000L); }
    static long dateToLongLong(String a) { return Calls.record("dateToLongLong", 6_000_000_000L, a); }
    static String longlongToDate(String a, long b) { return Calls.record("longlongToDate", "text", a, b); }
    static int getNumberOfDaysInAMonth(long a, int b) { return Calls.record("getNumberOfDaysInAMonth", 7, a, b); }
    static String getBase64Encode(String a) { return Calls.record("getBase64Encode", "text", a); }
    static String getBase64Decode(String a) { return Calls.record("getBase64Decode", "text", a); }
    static String stringByAddingPercentEscapesUsingEncoding(String a) {
        return Calls.record("stringByAddingPercentEscapesUsingEncoding", "text", a);
    }
    static String decodeString(String a) { return Calls.record("decodeString", "text", a); }
    static String capitalizedString(String a) { return Calls.record("capitalizedString", "text", a); }
    static String getShotString(String a, int b) { return Calls.record("getShotString", "text", a, b); }
    static int lengthWithJava(String a) { return Calls.record("lengthWithJava", 7, a); }
    static String getFotmaterString(String a, String[] b, int c) {
        return Calls.record("getFotmaterString", "text", a, b, c);
    }
    static void saveDataPrefer(String a, byte[] b, int c) { Calls.record("saveDataPrefer", null, a, b, c); }
    static byte[] readDataPrefer(String a) { return Calls.record("readDataPrefer", Calls.BYTES, a); }
    static int readDataPreferSize(String a) { return Calls.record("readDataPreferSize", 7, a); }
    static int deleteDataPrefer(String a) { return Calls.record("deleteDataPrefer", 7, a); }
    static void showMessageBox(String a, String b, int c) { Calls.record("showMessageBox", null, a, b, c); }
    static String getPackageName() { return Calls.record("getPackageName", "text"); }
    static byte[] getKeyStoreKey() { return Calls.record("getKeyStoreKey", Calls.BYTES); }
}
