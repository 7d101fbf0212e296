package com.orrimund.host;

/** The entry point of one edition's splash screen. */
final class SplashActivity {
    static native boolean nativeIsUseExpanstionFile();
}
