// Opening, refreshing and closing the popups about troops and defenses, and the requests and reminders about the
// defense tower.
#include "app/GameApplication.h"
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Reminders.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/troops/UI_FullPopupManageTroops.h"
#include "screens/troops/UI_FullPopupTrainingSoldier.h"
#include "tables/Settings.h"

// --- Troops ---

void GameScene::showFullPopupManageTroopsFromTrainingBuilding(OM_BuildingOfCity* building) {
    // The opening has to come first, because the building to go back to is set on the full popup
    // that is open after it.
    callIf(hud_, &UILayer::showFullPopupManageTroops);
    callIf(getUIFullPopup(), &UI_FullPopupManageTroops::setGoBackBuilding, building);
}

void GameScene::trainingSoldier() {
    // The record comes from the selected building, so it is fetched before deselectBuilding drops
    // that selection.
    OM_BuildingOfCity* building = selectedBuildingRecord();
    if (!building)
        return;
    callIf(hud_, &UILayer::showFullPopupTrainingSoldier, building);
    deselectBuilding();
    advanceTutorial();
}

// Goes straight to the open full popup, where the neighbouring methods go through the HUD.
void GameScene::stopSoldierFactoryAction() {
    callIf(getUIFullPopup(), &UI_FullPopupTrainingSoldier::stopSoldierFactoryAction);
}

void GameScene::refreshFullPopupManageTroops() {
    callIf(hud_, &UILayer::refreshFullPopupManageTroops);
    deselectBuilding();
}

void GameScene::showFullPopupSetTroops(OM_HeroOfCity* hero, int slot) {
    callIf(hud_, &UILayer::showFullPopupSetTroops, hero, slot);
    deselectBuilding();
}

void GameScene::refreshSetTroops() {
    callIf(hud_, &UILayer::refreshSetTroops);
    deselectBuilding();
}

void GameScene::refreshSoldierFactory() {
    callIf(hud_, &UILayer::refreshSoldierFactory);
    deselectBuilding();
}

void GameScene::refreshSoldierList() {
    callIf(hud_, &UILayer::refreshSoldierList);
    deselectBuilding();
}

void GameScene::hideFullPopupTrainingSoldier() {
    callIf(hud_, &UILayer::hideFullPopupTrainingSoldier);
}

// --- Defenses and research ---

void GameScene::showFullPopupManageMagicFly(int level, int buildingId, int buildingType) {
    callIf(hud_, &UILayer::showFullPopupManageMagicFly, level, buildingId, buildingType);
    deselectBuilding();
}

// The selected building stays selected here, unlike in the refreshes of the troops.
void GameScene::refreshFullPopupManageMagicFly() {
    callIf(hud_, &UILayer::refreshFullPopupManageMagicFly);
}

void GameScene::showFullPopupManageScouter(int level, int buildingId, int buildingType) {
    callIf(hud_, &UILayer::showFullPopupManageScouter, level, buildingId, buildingType);
    deselectBuilding();
}

void GameScene::refreshFullPopupManageScouter() {
    callIf(hud_, &UILayer::refreshFullPopupManageScouter);
}

void GameScene::refreshFullPopupInstallTrap() {
    callIf(hud_, &UILayer::refreshFullPopupInstallTrap);
    deselectBuilding();
}

void GameScene::hideFullPopupInstallTrap() {
    callIf(hud_, &UILayer::hideFullPopupInstallTrap);
}

void GameScene::refreshFullPopupTrapList() {
    callIf(hud_, &UILayer::refreshFullPopupTrapList);
    deselectBuilding();
}

// --- Requests about the defense tower ---

namespace {

// Used when the setting gives no value: 30 minutes become 30 * 60 = 1800 seconds in remindOfTower.
constexpr int kDefaultTowerReminderMinutes = 30;

// The two kinds are told apart only by number, so these names fix which one stands for which lack.
constexpr auto kNoTowerManager = NotificationKind::DefenseTower1;
constexpr auto kNoMagicFlyers = NotificationKind::DefenseTower2;

// Sets one reminder for the city, counted from now. Its key is made of the city and the kind, so
// both kinds can wait side by side for one city.
void remindOfTower(NotificationKind kind, const OM_City& city) {
    // Widened before the multiplication, so a long time in the setting cannot overflow an int.
    const int64_t seconds =
        int64_t{settingOr(Setting::TowerNotifications, kDefaultTowerReminderMinutes)} * kSecondsPerMinute;
    // The earlier reminder goes first, so repeated checks push the time back instead of piling up
    // reminders.
    cancelReminder(kind, city.id);
    application().registLocalNotification(formatText(reminderText(kind), city.name), notificationKey(city.id, kind),
                                          seconds, kind, false, true, false, -1);
}

// Puts the tower's id and type before the caller's values, so the requests below name only what is
// their own. Without the SixthLand setting, a country or a tower, it returns and tells the caller
// nothing.
void sendForTower(std::string_view command, MsgFlags flags, const SFSArray& values = {}) {
    const OM_BuildingOfCity* tower = isOn(Setting::SixthLand) && g_Country ? g_Country->getDefenseTower() : nullptr;
    if (!tower)
        return;
    SFSArray body{Int(tower->id), Short(tower->type)};
    for (const auto& value : values)
        body.add(value);
    sendForCity(command, flags, body);
}

} // namespace

void GameScene::requestCountryInfoTrap(MsgFlags flags) {
    sendForShownCountry("country.info.trap", flags);
}

void GameScene::requestCityInfoInstalledTrap(MsgFlags flags) {
    sendForCity("def.info.trap", flags);
}

// --- The tower's magic flyers ---

void GameScene::requestUpgradeMagicFlyCapa() {
    if (const OM_City* city = currentCity())
        sendForTower("def.magic.capa", MsgFlags::Busy, {Int(city->magicDefenseLevel)});
}

void GameScene::requestSetMagicFly(uint8_t soldierType, int count) {
    // The tower's id and type go ahead of these two, so the type is third in the body and the
    // count fourth.
    sendForTower("def.magic.troop", MsgFlags::Busy, {Byte(soldierType), Int(count)});
}

void GameScene::requestCityInfoMagicFly(MsgFlags flags) {
    sendForTower("def.magic.info", flags);
}

// --- The tower's reminders: a tower without a manager or without magic flyers ---

void OrrimundLayer::removeNotificationWhenGoBackCity() {
    // Cancels both kinds without asking which was set, as the check below may have set either,
    // both or none.
    if (const OM_City* city = currentCity()) {
        cancelReminder(kNoTowerManager, city->id);
        cancelReminder(kNoMagicFlyers, city->id);
    }
}

// Run for the player's current city, it sets a reminder for each thing the tower lacks. It only
// adds reminders: one whose reason has gone is cancelled by removeNotificationWhenGoBackCity, not
// here.
void OrrimundLayer::checkLocalNotificationForDefenseTowerStatus() {
    const OM_City* city = currentCity();
    // While visiting, during the tutorials or without a city, no reminder is set.
    if (!isOutsideTutorials() || !city || hasGameStatus(GameStatus::Visiting))
        return;
    const OM_BuildingOfCity* tower = g_Country->getDefenseTower();
    // A tower at level 0 counts like no tower at all.
    if (!tower || tower->level <= 0)
        return;
    // Only the manager's place 0 is looked at. The two tests are independent, so a tower with no
    // manager and 0 flyers gets two reminders.
    if (!tower->getManagedHero(0))
        remindOfTower(kNoTowerManager, *city);
    if (city->magicFlyerCount < 1)
        remindOfTower(kNoMagicFlyers, *city);
}
