// What the host says about the device and the app.
#pragma once

#include <string>

struct UIDevice {
    // The kind of id that the servers know this platform by.
    static constexpr int kIdKind = 2;

    static std::string uniqueId(int kind);
    static std::string model();
    static std::string systemName();
    static std::string systemVersion();
    // The three together, as the servers and the support pages are told them.
    static std::string description();
};

std::string getAppVersion();
// With the edition's mark.
std::string getAppVersionName();
