// The app's Java classes. An edition with another package changes it here.
#pragma once

inline constexpr const char* kActivityClass = "com/orrimund/host/GameActivity";
inline constexpr const char* kViewClass = "com/orrimund/host/GameView";

// The head of an exported entry point, by the class that declares it.
#define JAVA_ENTRY(Result, className, name) extern "C" JNIEXPORT Result JNICALL Java_com_orrimund_##className##_##name
#define ACTIVITY_ENTRY(Result, name) JAVA_ENTRY(Result, host_GameActivity, name)
#define SPLASH_ENTRY(Result, name) JAVA_ENTRY(Result, host_SplashActivity, name)
#define RENDERER_ENTRY(Result, name) JAVA_ENTRY(Result, host_GameRenderer, name)
#define RECEIVER_ENTRY(Result, edition, name) JAVA_ENTRY(Result, edition##_NotificationReceiver, name)

// Each edition's package has a notification receiver of its own.
// clang-format off
#define FOR_EACH_EDITION(X) \
    X(edition1) \
    X(edition2) \
    X(edition3) \
    X(edition4) \
    X(edition5) \
    X(edition6) \
    X(edition7) \
    X(edition8) \
    X(edition9) \
    X(edition10) \
    X(edition11) \
    X(edition12)
// clang-format on
