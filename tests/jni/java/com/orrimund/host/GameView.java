package com.orrimund.host;

/** The host methods of the GL view. */
final class GameView {
    static boolean isTextFieldVisible() { return Calls.record("isTextFieldVisible", true); }
    static void openIMEKeyboard(int a, int b, int c, int d, int e, int f, int g, String h, boolean i, String j) {
        Calls.record("openIMEKeyboard", null, a, b, c, d, e, f, g, h, i, j);
    }
    static void closeIMEKeyboard() { Calls.record("closeIMEKeyboard", null); }
}
