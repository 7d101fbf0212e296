// The requests about the heroes that the hall of heroes and the hero popup make: the rented set, the recruits and
// the room for heroes.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/Settings.h"

namespace {

bool isRentalOn() {
    return isOn(Setting::EquipmentRental) && g_Country && g_Country->isValidEquipmentRental();
}

} // namespace

void GameScene::requestCountryInfoRentalEquip(MsgFlags flags) {
    if (isRentalOn())
        sendForShownCountry("country.info.rentalequip", flags);
}

void GameScene::sendRentalEquipHero(OM_HeroOfCity* hero) {
    if (isRentalOn())
        sendForCity("rentalequip.hero", MsgFlags::Busy, {Long(hero ? hero->id : -1)});
}

void GameScene::sendRequestCityInfoRecruitFromMenu() {
    hideMenuInNewTutorial();
    sendRequestCityInfoRecruit();
}

void GameScene::sendIncreaseHeroCapacity(PayKind pay) {
    if (const OM_City* city = currentCity())
        sendForCity("city.capa.hero", MsgFlags::Busy, {Int(city->extraHeroSlots), Int(pay)});
}
