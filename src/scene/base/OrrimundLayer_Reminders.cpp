// The local notifications that the host shows while the app is away.
#include "app/GameApplication.h"
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/OrrimundLayer.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"

namespace {

constexpr int kDefaultTowerReminderMinutes = 30;
constexpr int kDaysPerWeek = 7;

constexpr auto kNoTowerManager = NotificationKind::DefenseTower1;
constexpr auto kNoMagicFlyers = NotificationKind::DefenseTower2;

// A city has one notification of each kind: the later job replaces the earlier.
void announceJob(Preference wanted, NotificationKind kind, std::string_view textKey, const OM_City* city,
                 const std::string& jobName, int64_t seconds) {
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

void remindOfTower(NotificationKind kind, const OM_City& city) {
    const int64_t seconds =
        int64_t{settingOr(Setting::TowerNotifications, kDefaultTowerReminderMinutes)} * kSecondsPerMinute;
    cancelReminder(kind, city.id);
    application().registLocalNotification(formatText(reminderText(kind), city.name), notificationKey(city.id, kind),
                                          seconds, kind, false, true, false, -1);
}

bool isSixthLandOpenOn(int weekday) {
    return setting(Setting::SixthLandOpenDayFirst + (weekday - 1)) != 0;
}

// None when the land is open today, or on no day at all.
std::optional<int> nextOpeningDay(int today) {
    if (isSixthLandOpenOn(today))
        return std::nullopt;
    for (int ahead = 0; ahead < kDaysPerWeek - 1; ++ahead)
        if (const int day = (today + ahead) % kDaysPerWeek + 1; isSixthLandOpenOn(day))
            return day;
    return std::nullopt;
}

} // namespace

void OrrimundLayer::registLocalNotification_Construction(OM_City* city, int /*buildingId*/, int buildingType,
                                                         int64_t seconds) {
    if (isOutsideTutorials())
        announceJob(Preference::NotifyConstruction, NotificationKind::ConstructionDone,
                    "tNotification_Format_Construction", city,
                    baseTable().getBuildingTypeText(buildingType, TextCol::Name), seconds);
}

void OrrimundLayer::registLocalNotification_Healing(OM_City* city, int /*buildingId*/, int /*slot*/, int soldierType,
                                                    int64_t seconds) {
    if (isOutsideTutorials())
        announceJob(Preference::NotifyTraining, NotificationKind::TrainingDone, "tNotification_Format_Healing", city,
                    baseTable().getSoldierTypeText(soldierType), seconds);
}

void OrrimundLayer::registLocalNotification_Training(OM_City* city, int /*buildingId*/, int /*slot*/, int soldierType,
                                                     int64_t seconds) {
    if (isOutsideTutorials())
        announceJob(Preference::NotifyTraining, NotificationKind::TrainingDone, "tNotification_Format_Training", city,
                    baseTable().getSoldierTypeText(soldierType), seconds);
}

void OrrimundLayer::cancelNotificationWithLocalNotification(NotificationKind kind, int64_t cityId,
                                                            const std::string& key) {
    application().cancelNotificationWithLocalNotification(kind, cityId, key);
}

void OrrimundLayer::removeNotificationWhenGoBackCity() {
    if (const OM_City* city = currentCity()) {
        cancelReminder(kNoTowerManager, city->id);
        cancelReminder(kNoMagicFlyers, city->id);
    }
}

void OrrimundLayer::checkLocalNotificationForDefenseTowerStatus() {
    const OM_City* city = currentCity();
    if (!isOutsideTutorials() || !city || hasGameStatus(GameStatus::Visiting))
        return;
    const OM_BuildingOfCity* tower = g_Country->getDefenseTower();
    if (!tower || tower->level <= 0)
        return;
    if (!tower->getManagedHero(0))
        remindOfTower(kNoTowerManager, *city);
    if (city->magicFlyerCount < 1)
        remindOfTower(kNoMagicFlyers, *city);
}

void OrrimundLayer::checkLocalNotificationForOpening6thLand() {
    constexpr auto kKind = NotificationKind::SixthLandOpen;
    if (!isOutsideTutorials() || !currentCity())
        return;
    cancelReminder(kKind, -1);
    if (!isOn(Setting::SixthLand) || !isOn(Setting::SixthLandUnlocked))
        return;

    const int64_t now = serverNow();
    const auto day = nextOpeningDay(getDayOfWeek(now));
    const int64_t opening = day ? getTargetTimeOfNextDayOfWeek(*day, now) : now;
    if (opening > now)
        application().registLocalNotification(reminderText(kKind), notificationKey(-1, kKind), opening - now, kKind,
                                              true, true, false, -1);
}

void OrrimundLayer::showExitPoup() {
    application().registMissUNotification();
    checkLocalNotificationForOpening6thLand();
    checkLocalNotificationForDefenseTowerStatus();
    showExitPopupJNI();
}
