// The local notifications that the host shows while the app is away: taking one back, and the checks as the app
// leaves.
#include "app/GameApplication.h"
#include "host/HostCalls.h"
#include "scene/OrrimundLayer.h"

void OrrimundLayer::cancelNotificationWithLocalNotification(NotificationKind kind, int64_t cityId,
                                                            const std::string& key) {
    application().cancelNotificationWithLocalNotification(kind, cityId, key);
}

void OrrimundLayer::showExitPoup() {
    application().registMissUNotification();
    checkLocalNotificationForOpening6thLand();
    checkLocalNotificationForDefenseTowerStatus();
    showExitPopupJNI();
}
