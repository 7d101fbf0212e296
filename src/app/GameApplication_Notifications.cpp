/*
 * Registers and cancels the host's local notifications, and passes push tokens and notices on. The
 * absence reminder is set as the game is left and removed on return, which works because both
 * sides build the same key.
 */
#include "app/GameApplication.h"

#include "app/AppDoor.h"
#include "core/GameTime.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "model/OM_User.h"
#include "scene/SceneRefs.h"
#include "screens/troops/TroopDoor.h"
#include "tables/Settings.h"

namespace {

constexpr std::int64_t kNoCity = -1;
// Three days, 259200 seconds.
constexpr int kDefaultAbsence = 3 * kSecondsPerDay;

} // namespace

// City 42 with TrainingDone gives "-1:42:2"; the absence reminder, which has no city, gives
// "-1:-1:0". A changed format would no longer match reminders already registered.
std::string notificationKey(std::int64_t city, NotificationKind kind) {
    return formatText("%d:%lld:%d", -1, city, kind);
}

void GameApplication::registLocalNotification(std::string_view message, std::string_view key, std::int64_t delaySeconds,
                                              NotificationKind kind, bool option1, bool option2, bool option3,
                                              int extra) {
    registLocalNotificationJNI(message, key, delaySeconds, static_cast<int>(kind), option1, option2, option3, extra);
}

void GameApplication::cancelNotificationWithLocalNotification(NotificationKind kind, std::int64_t id,
                                                              std::string_view key) {
    cancelLocalNotificationJNI(static_cast<int>(kind), std::to_string(id), key);
}

// A setting of zero or less falls back to the three days.
void GameApplication::registMissUNotification() {
    const int absence = setting(Setting::AbsenceReminderDelay);
    registLocalNotification(getStringForIPhone("tNotification_MissU_AfterThreeDay"),
                            notificationKey(kNoCity, NotificationKind::MissYou),
                            absence > 0 ? absence : kDefaultAbsence, NotificationKind::MissYou, true, true, false, -1);
}

void GameApplication::removeNotificationWhenGoBack() {
    for (const NotificationKind kind : {NotificationKind::MissYou, NotificationKind::SixthLandOpen})
        cancelNotificationWithLocalNotification(kind, kNoCity, notificationKey(kNoCity, kind));
    // The cities' own reminders are removed only when a scene is there.
    if (g_CurrentScene)
        removeNotificationWhenGoBackCity();
}

// A token that comes before there is a user is not kept.
void GameApplication::applicationDeviceToken(std::string_view token) {
    if (g_User)
        g_User->setDeviceTokenForPush(token);
}

// The :: picks the free function; without it the method would call itself.
void GameApplication::refreshCityInfoOnPush() {
    if (g_CurrentScene)
        ::refreshCityInfoOnPush();
}
