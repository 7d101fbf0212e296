// The scene's part of the 6th land's road: the switch to the land's map, the map, the requests about its dungeons,
// and the reminder of its opening.
#include "app/GameApplication.h"
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/lands/OM_6thDungeon.h"
#include "model/lands/OM_C6Dungeon.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Placement.h"
#include "scene/Reminders.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/newlands/UI_6thDungeonStatusBar.h"
#include "screens/newlands/UI_New6thLandUI.h"
#include "tables/Settings.h"
#include "tables/TamperCheck.h"
#include "widgets/UI_Common.h"

// --- The map ---

namespace {

constexpr int kDaysPerWeek = 7;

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

constexpr int kDungeonTagBase = 40000; // the tag of a dungeon's tap item, less the dungeon's type

} // namespace

// The switch between the city and the land's map.
void GameScene::show6thLandMode(bool on) {
    if (on) {
        setGameStatusOn(GameStatus::SixthLand);
        set6thLandMap();
    } else {
        setGameStatusOff(GameStatus::SixthLand);
    }
    callIf(hud_, &UILayer::show6thLandMode, on);
}

void GameScene::set6thLandMap() {
    hide6thDungeonInfo();
    stopActionQueueInfoAll();
    stopTaggedActionForGame();
    stopChattingRefreshAction();
    callIf(g_audio, &TheAudioCode::startBattleBGM);
    removeGetResourceUIAll();
    UI_Common::loadPlist("6thLand.json");
    makeNew6thLandUI();
}

void GameScene::show6thLandMainMenu(bool show) {
    callIf(sixthLand_, &UI_New6thLandUI::show6thLandMainMenu, show);
}

void GameScene::makeNew6thLandUI() {
    if (hud_)
        sixthLand_.show(hud_.get(), atOrigin(UI_New6thLandUI::allocUI_New6thLandUI()));
}

void GameScene::clean6thDungeon() {
    g_6thDungeonHeader.reset();
    g_6thDungeonSelected.reset();
    if (sixthLand_)
        hide6thDungeonInfo();
    sixthLand_.hide();
    UI_Common::freePlist("6thLand.json");
}

void GameScene::remove6thLandLockUI(int land) {
    callIf(sixthLand_, &UI_New6thLandUI::remove6thLandLockUI, land);
}

void GameScene::refreshCurrentCityFor6thLand() {
    callIf(sixthLand_, &UI_New6thLandUI::refreshCurrentCityFor6thLand);
}

// A tap on a dungeon of the map: ignored while the land groups turn, and during the new tutorial.
void GameScene::selector6thDungeonSelected(Node* item) {
    const UI_New6thLandUI* map = sixthLand_.get();
    if (g_bNewTutorial || !item || !map || map->isMovingMenu())
        return;
    const OM_6thDungeon* before = g_6thDungeonSelected.get();
    check6thDungeonSelected(item->tag() - kDungeonTagBase);
    if (g_6thDungeonSelected.get() != before || g_6thDungeonSelected)
        refresh6thDungeonSelected();
}

// Selects an opened dungeon, when the city of its land group may go there; anything else clears the selection.
bool GameScene::check6thDungeonSelected(int index) {
    OM_6thDungeon* marker = g_6thDungeonHeader ? g_6thDungeonHeader->getDungeon(index) : nullptr;
    if (!marker || !marker->unlocked) {
        deselect6thDungeon();
        hide6thDungeonInfo();
        return false;
    }
    const OM_City* current = currentCity();
    OM_City* owner = g_Country ? g_Country->getCityByCityType(marker->landGroup) : nullptr;
    if (owner && current && owner != current && !checkVisitCityMaxHeroLevelFor6thLand(owner))
        return false;
    select6thDungeon(marker);
    return true;
}

void GameScene::refresh6thDungeonStatus(int) {
    callIf(sixthDungeonStatusBar_, &UI_6thDungeonStatusBar::refresh);
}

// The dungeon chosen on the land's map.

void GameScene::select6thDungeon(OM_6thDungeon* dungeon) {
    g_6thDungeonSelected = dungeon;
}

void GameScene::deselect6thDungeon() {
    ::deselect6thDungeon();
}

// --- Requests ---

void GameScene::requestCountryInfoC6(MsgFlags flags) {
    ::requestCountryInfoC6(flags);
}

void GameScene::requestC6Unlock(int land) {
    ::requestC6Unlock(land);
}

void GameScene::requestC6Speed(int dungeonType, int jewels) {
    if (verifyBaseTables())
        sendForCountry("c6.speed", MsgFlags::Busy, {Int(dungeonType), Int(jewels)});
}

void GameScene::requestC6SpeedItem(int dungeonType, int itemId, PayKind pay) {
    if (g_Country)
        sendForCountry(
            "c6.speed.item", MsgFlags::Busy,
            {Int(dungeonType), Int(itemId), Int(pay), Int(g_Country->getItemCount(itemId)), Int(g_Country->jewels)});
}

// The client works out how the monsters have grown back, and the server confirms it.
void GameScene::requestC6Regen(int dungeonType) {
    const OM_C6Dungeon* dungeon = callIf(g_Country, &OM_Country::getC6Dungeon, dungeonType);
    const int times = dungeon ? dungeon->getRegenCount() : 0;
    if (times <= 0)
        return;
    SFSArray values{Int(dungeonType), Int(dungeon->stage), Int(dungeon->stageValue), Utf(dungeon->regenBaseText),
                    Int(times)};
    for (const int count : dungeon->regenMonster(times))
        values.addInt(count);
    sendForCountry("c6.regen", MsgFlags::Busy, values);
}

void GameScene::refresh6thDungeonSelected() {
    const OM_City* city = currentCity();
    if (!city || !g_6thDungeonSelected)
        return;
    // A dungeon is attacked from the city whose land it lies in.
    OM_City* owner = g_Country->getCityByCityType(g_6thDungeonSelected->landGroup);
    if (!owner || owner == city)
        show6thDungeonInfo();
    else if (checkVisitCityMaxHeroLevelFor6thLand(owner))
        sendForCountry("city.info.general", MsgFlags::SwitchCity | MsgFlags::Busy, {Long(owner->id)});
}

// --- The reminder of the land's opening ---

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
