// The requests about the buildings' supervisors' slots, and the collecting of products: one's own, or a help in an
// ally's city.
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/Settings.h"
#include "tables/TamperCheck.h"

namespace {

// Caps the count kept under Preference::RatingCollections: once it reads 100, collecting no longer
// writes the preference.
constexpr int kMaxCountedCollections = 100;

} // namespace

// Sends how many castle slots are unlocked now, before this purchase. The price isn't checked
// here; sendUnlockManager does that first.
void GameScene::sendCapaManager() {
    const OM_City* city = currentCity();
    if (!city || !verifyBaseTables())
        return;
    const int castleLevel = city->getCastleLevel();
    sendForCity("city.capa.manager", MsgFlags::Busy, {Int(city->unlockedCastleSlots)});
    logJewelUse("city.capa.manager", setting(Setting::ManagerSlotJewelCost), -1, castleLevel);
}

// The per-building counterpart of sendCapaManager: it names the building's type, that type's
// unlocked count and the slot wanted. A null building sends nothing.
void GameScene::sendBuildingCapaManager(OM_BuildingOfCity* building, int slot) {
    if (const OM_City* city = currentCity(); city && building && verifyBaseTables())
        sendForCity("city.capa.manager2", MsgFlags::Busy,
                    {Short(building->type), Int(city->getUnlockedManagerSlotCount(building->type)), Int(slot)});
}

// --- Products ---

void GameScene::getResourceWithBuildingOfCity(OM_BuildingOfCity* building) {
    const OM_City* city = currentCity();
    if (!building || !city)
        return;
    const int bonusPermill = static_cast<int>(city->getBonusPermill(building->type));
    sendForCity("product.get2", MsgFlags::None, {Int(building->id), Int(bonusPermill)});
    // Counted when the request goes out, without waiting for an answer: 99 becomes 100, and 100
    // stays.
    if (const int collections = getPreferenceConfig(Preference::RatingCollections);
        collections < kMaxCountedCollections)
        setPreferenceConfig(Preference::RatingCollections, collections + 1);
}

void GameScene::giveAHelpToSomeone(OM_BuildingOfCity* building) {
    // Help goes to the city selected in the visited country, so both ids in the body are the
    // host's, not the player's.
    const OM_Country* host = g_Country ? g_Country->visitedCountry.get() : nullptr;
    // A helperId other than -1 means a helper is already noted, and no second request is made.
    if (building && building->helperId == -1 && host && host->selectedCity)
        sendForCountry("product.help2", MsgFlags::None,
                       {Long(host->id), Long(host->selectedCity->id), Int(building->id)});
}
