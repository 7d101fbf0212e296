// The map of the 6th land and the requests about its dungeons.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/lands/OM_6thDungeon.h"
#include "model/lands/OM_C6Dungeon.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Placement.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/UI_6thDungeonStatusBar.h"
#include "screens/newlands/UI_New6thLandUI.h"
#include "tables/TamperCheck.h"
#include "widgets/UI_Common.h"

// --- The map ---

void GameScene::makeNew6thLandUI() {
    if (hud_)
        sixthLand_.show(hud_.get(), atOrigin(UI_New6thLandUI::allocUI_New6thLandUI()));
}

// The selection is dropped first, then the dungeon's panel is hidden while the map still exists,
// then the map itself. The sprite sheet is freed last, after the map that was shown has been
// hidden.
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

// The argument is ignored; the status bar, if there is one, refreshes as a whole.
void GameScene::refresh6thDungeonStatus(int) {
    callIf(sixthDungeonStatusBar_, &UI_6thDungeonStatusBar::refresh);
}

// --- Requests ---

void GameScene::requestCountryInfoC6(MsgFlags flags) {
    sendForCountry("country.info.c6", flags);
}

void GameScene::requestC6Unlock(int land) {
    sendForCountry("c6.unlock", MsgFlags::Busy, {Int(land)});
}

void GameScene::requestC6Speed(int dungeonType, int jewels) {
    if (verifyBaseTables())
        sendForCountry("c6.speed", MsgFlags::Busy, {Int(dungeonType), Int(jewels)});
}

// Besides the item and the way to pay, the message reports how many of the item and how many
// jewels the client believes the player has, which is why it needs g_Country.
void GameScene::requestC6SpeedItem(int dungeonType, int itemId, PayKind pay) {
    if (g_Country)
        sendForCountry(
            "c6.speed.item", MsgFlags::Busy,
            {Int(dungeonType), Int(itemId), Int(pay), Int(g_Country->getItemCount(itemId)), Int(g_Country->jewels)});
}

// The client works out how the monsters have grown back, and the server confirms it.
void GameScene::requestC6Regen(int dungeonType) {
    // A missing country or dungeon ends up as 0 times, so the one test below covers both as well
    // as a dungeon with nothing to grow back.
    const OM_C6Dungeon* dungeon = callIf(g_Country, &OM_Country::getC6Dungeon, dungeonType);
    const int times = dungeon ? dungeon->getRegenCount() : 0;
    if (times <= 0)
        return;
    // Five fixed values come first, then one number for each count from regenMonster(), in its
    // order: three counts make a message of eight values.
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
    // With no owner, or with the owner already current, the panel opens at once. Otherwise the
    // owner's data is requested with SwitchCity and the panel is not opened here; if the hero
    // level check fails, nothing is sent.
    if (!owner || owner == city)
        show6thDungeonInfo();
    else if (checkVisitCityMaxHeroLevelFor6thLand(owner))
        sendForCountry("city.info.general", MsgFlags::SwitchCity | MsgFlags::Busy, {Long(owner->id)});
}
