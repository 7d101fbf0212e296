/*
 * Builds notification texts and keys and passes them to the application; setting and cancelling
 * meet on the key that notificationKey makes of city id and kind.
 */
#include "scene/Reminders.h"

#include "app/GameApplication.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"

void announceJob(Preference wanted, NotificationKind kind, std::string_view textKey, const OM_City* city,
                 const std::string& jobName, int64_t seconds) {
    // The setting must be exactly 1, and the city is tested first because its name and id are read
    // below.
    if (!city || getPreferenceConfig(wanted) != 1)
        return;
    application().registLocalNotification(formatText(getStringForIPhone(textKey), city->name, jobName),
                                          notificationKey(city->id, kind), seconds, kind, false, false, false, -1);
}

std::string reminderText(NotificationKind kind) {
    return getStringForIPhone_DBFirst(formatText("tNewLocalNoti_%d", kind));
}

void cancelReminder(NotificationKind kind, int64_t cityId) {
    application().cancelNotificationWithLocalNotification(kind, cityId, notificationKey(cityId, kind));
}
