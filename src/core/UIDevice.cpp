/*
 * Passes on what the host reports about the device and the app, adding a fixed platform name and
 * the formats of the combined strings.
 */
#include "core/UIDevice.h"

#include "core/Format.h"
#include "host/HostCalls.h"

std::string UIDevice::uniqueId(int kind) {
    // Kind 2 and a host id of "ab12" give "_QB2_ab12".
    return formatText("_QB%d_%s", kind, getAndroidIDJNI());
}

std::string UIDevice::model() {
    return getDeviceModelJNI();
}

std::string UIDevice::systemName() {
    return "Android";
}

std::string UIDevice::systemVersion() {
    return getSystemVersionJNI();
}

std::string UIDevice::description() {
    return formatText("%s %s %s", model(), systemName(), systemVersion());
}

std::string getAppVersion() {
    return getAppVersionNameJNI();
}

std::string getAppVersionName() {
    return getAppVersion() + " GS";
}
