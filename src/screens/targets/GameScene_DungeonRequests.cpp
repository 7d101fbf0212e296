// The requests about the dungeons: the city's, the attack counts, and the equipment that a dungeon may give.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/Settings.h"

void GameScene::requestCityInfoDungeon() {
    if (const OM_City* city = currentCity(); city && isOn(Setting::CityDungeonInfo))
        sendForCity("city.info.dungeon", MsgFlags::Silent, {Int(city->cityType)});
}

void GameScene::sendMsg_AttackDungeonInfo(MsgFlags flags) {
    sendForCountry("attack.dungeon.info", flags);
}

void GameScene::requestDungeonInfoEquip() {
    if (const OM_City* city = currentCity(); city && !isAnimatingSelectDungeon())
        sendForCountry("dungeon.info.equip", MsgFlags::Busy, {Int(city->cityType)});
}
