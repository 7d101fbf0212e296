// The requests about the defense tower: the traps known and installed, and the magic flyers that it holds.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/Settings.h"

namespace {

// Nothing is sent while the SixthLand setting is off, no country is loaded or the country has no
// tower. The body opens with the tower's id and type, and the caller's values follow in their
// given order, so {Int(5)} makes a body of id, type, 5.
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
    // The level sent is the one the city has now; without a current city there is none to read.
    if (const OM_City* city = currentCity())
        sendForTower("def.magic.capa", MsgFlags::Busy, {Int(city->magicDefenseLevel)});
}

void GameScene::requestSetMagicFly(uint8_t soldierType, int count) {
    sendForTower("def.magic.troop", MsgFlags::Busy, {Byte(soldierType), Int(count)});
}

// The body is the tower's id and type alone.
void GameScene::requestCityInfoMagicFly(MsgFlags flags) {
    sendForTower("def.magic.info", flags);
}
