// Requests about the city and the country: their information, attendance, capacities, defenses and products.
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/OM_BaseTable.h"
#include "tables/TamperCheck.h"

namespace {

// The rating counter is written up to this number and then left alone.
constexpr int kMaxCountedCollections = 100;

// During a visit the screens show the host's presents, researches and traps.
void sendForShownCountry(std::string_view command, MsgFlags flags) {
    if (!g_Country)
        return;
    // Both the status and a loaded host are needed; if either is missing, the player's own country
    // is asked about.
    const bool visiting = hasGameStatus(GameStatus::Visiting) && g_Country->visitedCountry;
    send(command, flags, {Long(visiting ? g_Country->visitedCountry->id : g_Country->id)});
}

// Puts the tower's ID and type in front of the given values, so callers pass only what is their
// own. requestSetMagicFly(3, 50) sends the ID, the type, 3 and 50. Without a tower, or with the
// sixth land switched off, nothing is sent.
void sendForTower(std::string_view command, MsgFlags flags, const SFSArray& values = {}) {
    const OM_BuildingOfCity* tower = isOn(Setting::SixthLand) && g_Country ? g_Country->getDefenseTower() : nullptr;
    if (!tower)
        return;
    SFSArray body{Int(tower->id), Short(tower->type)};
    for (const auto& value : values)
        body.add(value);
    sendForCity(command, flags, body);
}

// Needs both the setting and the country's own rental state, and so is false without a country.
bool isRentalOn() {
    return isOn(Setting::EquipmentRental) && g_Country && g_Country->isValidEquipmentRental();
}

} // namespace

// --- Information ---

void GameScene::requestPeriodic() {
    // During a new tutorial the whole round is skipped, so neither fresh data nor the buttons
    // reset here disturb the script.
    if (!g_Country || g_bNewTutorial)
        return;
    requestCityInfoRefresh();
    resetEventButton();
    resetSpecialOfferBtn();
    requestCompInfo(false);
}

void GameScene::requestCityInfoDungeon() {
    // Sent silently and without the Busy flag, for the city type in front. With the setting off,
    // it is not sent at all.
    if (const OM_City* city = currentCity(); city && isOn(Setting::CityDungeonInfo))
        sendForCity("city.info.dungeon", MsgFlags::Silent, {Int(city->cityType)});
}

void GameScene::sendMsg_AttackDungeonInfo(MsgFlags flags) {
    sendForCountry("attack.dungeon.info", flags);
}

void GameScene::requestDungeonInfoEquip() {
    // Held back while the dungeon selection is still animating.
    if (const OM_City* city = currentCity(); city && !isAnimatingSelectDungeon())
        sendForCountry("dungeon.info.equip", MsgFlags::Busy, {Int(city->cityType)});
}

void GameScene::requestCountryInfoPresent(MsgFlags flags) {
    sendForShownCountry("country.info.present", flags);
}

void GameScene::requestCountryInfoResearch(MsgFlags flags) {
    // The research system can be switched off in the tables, and then there is nothing to ask for.
    if (baseTable().isResearchSystemEnabled())
        sendForShownCountry("country.info.research", flags);
}

void GameScene::requestCountryInfoTrap(MsgFlags flags) {
    sendForShownCountry("country.info.trap", flags);
}

void GameScene::requestCityInfoInstalledTrap(MsgFlags flags) {
    // Unlike the trap request above, this one is about a city and does not choose between host and
    // own country.
    sendForCity("def.info.trap", flags);
}

void GameScene::requestCountryInfoRentalEquip(MsgFlags flags) {
    if (isRentalOn())
        sendForShownCountry("country.info.rentalequip", flags);
}

void GameScene::sendRentalEquipHero(OM_HeroOfCity* hero) {
    // A null hero is allowed and is sent as -1.
    if (isRentalOn())
        sendForCity("rentalequip.hero", MsgFlags::Busy, {Long(hero ? hero->id : -1)});
}

void GameScene::sendRequestCityInfoRecruitFromMenu() {
    // The menu path differs from the direct request only in hiding the menu first when a new
    // tutorial is on.
    hideMenuInNewTutorial();
    sendRequestCityInfoRecruit();
}

void GameScene::sendRequestCityInfoEquipment() {
    // The alert is closed here, which is why hideAlert_NeedRefreshEquipment can consist of this
    // call alone.
    hideAlert();
    deselectBuilding();
    sendForCity("city.info.equip", MsgFlags::Busy);
}

void GameScene::hideAlert_NeedRefreshEquipment() {
    sendRequestCityInfoEquipment();
}

// --- Attendance ---

void GameScene::sendAttendInfo() {
    sendForCountry("attend.info", MsgFlags::Busy);
}

void GameScene::sendAttendReward() {
    if (!g_Country)
        return;
    // The date and the reward are read from the country, where both must have been stored before
    // this is sent. The message lists year, month and day, then kind, ID and quantity.
    const auto [year, month, day] = g_Country->attendanceDate;
    const auto [kind, id, quantity] = g_Country->chosenAttendanceReward;
    sendForCity("attend.reward", MsgFlags::Busy, {Int(year), Int(month), Int(day), Int(kind), Int(id), Int(quantity)});
}

// --- Capacities ---

void GameScene::requestExpandInventorySlot(PayKind pay) {
    // The capacity sent is the present one, not the one wanted after the purchase.
    if (const OM_City* city = currentCity())
        sendForCity("city.capa.equip", MsgFlags::Busy, {Int(city->equipmentCapacity), Int(pay)});
}

void GameScene::sendIncreaseHeroCapacity(PayKind pay) {
    // Sends the extra slots the city has now, in the same way as the inventory request above.
    if (const OM_City* city = currentCity())
        sendForCity("city.capa.hero", MsgFlags::Busy, {Int(city->extraHeroSlots), Int(pay)});
}

void GameScene::sendCapaManager() {
    const OM_City* city = currentCity();
    if (!city || !verifyBaseTables())
        return;
    // Read before the request goes out, so the log records the castle level at which the slot was
    // bought.
    const int castleLevel = city->getCastleLevel();
    sendForCity("city.capa.manager", MsgFlags::Busy, {Int(city->unlockedCastleSlots)});
    logJewelUse("city.capa.manager", setting(Setting::ManagerSlotJewelCost), -1, castleLevel);
}

void GameScene::sendBuildingCapaManager(OM_BuildingOfCity* building, int slot) {
    // Carries the number of slots already unlocked for this type of building as well as the slot
    // asked for. All of the conditions must hold, or nothing is sent.
    if (const OM_City* city = currentCity(); city && building && verifyBaseTables())
        sendForCity("city.capa.manager2", MsgFlags::Busy,
                    {Short(building->type), Int(city->getUnlockedManagerSlotCount(building->type)), Int(slot)});
}

// --- The tower's magic flyers ---

void GameScene::requestUpgradeMagicFlyCapa() {
    // The current level goes with the request, behind the tower's ID and type that sendForTower
    // adds.
    if (const OM_City* city = currentCity())
        sendForTower("def.magic.capa", MsgFlags::Busy, {Int(city->magicDefenseLevel)});
}

void GameScene::requestSetMagicFly(uint8_t soldierType, int count) {
    sendForTower("def.magic.troop", MsgFlags::Busy, {Byte(soldierType), Int(count)});
}

void GameScene::requestCityInfoMagicFly(MsgFlags flags) {
    sendForTower("def.magic.info", flags);
}

// --- Products ---

void GameScene::getResourceWithBuildingOfCity(OM_BuildingOfCity* building) {
    const OM_City* city = currentCity();
    if (!building || !city)
        return;
    const int bonusPermill = static_cast<int>(city->getBonusPermill(building->type));
    // The bonus is worked out on this side and sent with the building's ID, as a whole number per
    // mille.
    sendForCity("product.get2", MsgFlags::None, {Int(building->id), Int(bonusPermill)});
    // Counts collections up to the limit: at 99 it stores 100, and from then on the preference is
    // no longer written.
    if (const int collections = getPreferenceConfig(Preference::RatingCollections);
        collections < kMaxCountedCollections)
        setPreferenceConfig(Preference::RatingCollections, collections + 1);
}

void GameScene::giveAHelpToSomeone(OM_BuildingOfCity* building) {
    const OM_Country* host = g_Country ? g_Country->visitedCountry.get() : nullptr;
    // A helperId of -1 means that nobody has helped this building yet, so a second help is not
    // sent. The host's country and selected city are both needed, because the message names them
    // along with the building.
    if (building && building->helperId == -1 && host && host->selectedCity)
        sendForCountry("product.help2", MsgFlags::None,
                       {Long(host->id), Long(host->selectedCity->id), Int(building->id)});
}
