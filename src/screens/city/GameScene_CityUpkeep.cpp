// Keeping the city view current between answers: its set-up, the HUD's figures and queues.
#include "core/Globals.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/map/MapDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"

#include <algorithm>

namespace {

// Ticks 0, 10, 20 and so on pass true to monitoringBuildingOfCity; the ticks between them pass
// false.
constexpr int kTicksPerProductionCheck = 10;

// A CountPerUse of 0 is read as 1. Without that, an item the country has none of would pass, as 0
// >= 0. With a CountPerUse of 5, owning 4 is not enough.
bool canUse(Row item) {
    return g_Country->getItemCount(item.getInt(ItemCol::Id)) >= std::max(item.getInt(ItemCol::CountPerUse), 1);
}

// Goes through the buff types of this kind and, for each, the items that give it; the search ends
// at the first item that canUse accepts.
bool ownsItemForBuff(BuffKind kind) {
    return std::ranges::any_of(baseTable().getBaseBuffTypeAry(), [kind](Row buff) {
        return buff.get<BuffKind>(BuffCol::Kind) == kind &&
               std::ranges::any_of(baseTable().getBaseItemAryWithBuffType(buff.getInt(BuffCol::Type)), canUse);
    });
}

} // namespace

// --- The periodic refresh ---

void GameScene::requestPeriodic() {
    // Nothing is requested during the new tutorial or before there is a country.
    if (!g_Country || g_bNewTutorial)
        return;
    requestCityInfoRefresh();
    resetEventButton();
    resetSpecialOfferBtn();
    requestCompInfo(false);
}

// --- City configuration ---

void GameScene::initCityConfig() {
    // The scene's tagged actions rest during the whole set-up and start again near its end, so an
    // early return put in between would leave them stopped.
    stopTaggedActionForGame();
    if (OM_City* city = currentCity()) {
        // Only the builders' limit and the ground depend on a current city; the steps after this
        // block run without one too.
        city->setBuilderLimit();
        resetMapGround(static_cast<int>(city->cityType));
    }
    setInitBuilding();
    refreshGetResourceUI();
    refreshBuffIconOfTheMainUI();
    // Tick 0 is a multiple of ten, so the production check is made at once and not up to ten ticks
    // later.
    refreshQueueList(0);
    startTaggedActionForGame();
    resetChattingRefreshAction();
}

void GameScene::refreshCityInfoGeneral() {
    // The resource marks are cleared before the map area is refreshed; initCityConfig asks for
    // them again through refreshGetResourceUI, once the buildings are set.
    removeGetResourceUIAll();
    refreshMapArea();
    if (hud_) {
        hud_->refreshCountryPannel();
        hud_->refreshCityInfoResource();
        hud_->rebuildBattleMenu();
        hud_->rebuildBuildMenu();
    }
    // Runs without a HUD too, so the map's side of the refresh does not depend on the panels.
    initCityConfig();
    setMonsterRegeion();
}

void GameScene::refreshQueueList(int tick) {
    if (OM_City* city = currentCity()) {
        city->monitoringBuildingOfCity(tick % kTicksPerProductionCheck == 0);
        city->monitoringSoldierFactoryOfCity(false);
    }
}

void GameScene::animateBuilding() {
    // The inner call's result, the visited city, is the object that the outer call works on.
    callIf(callIf(g_Country, &OM_Country::getCurrentVisitCity), &OM_City::animateBuildingOfCity);
}

// No country yet at a new player's first entry.
void GameScene::cleanVisitCountryInfo() {
    callIf(g_Country, &OM_Country::cleanVisitCountry);
}

void GameScene::refreshPaths() {
    // refreshPathImage tells by its result whether the buildings have to be refreshed as well; on
    // false they are left alone.
    if (callIf(g_BuildingHeader, &OM_BuildingHeader::refreshPathImage))
        refreshBuildings();
}

// Index 0 stands for the city buffs and index 1 for the attack buffs, so the order of the two
// calls matters to the reader of the array. Without a country both are false.
std::array<bool, 2> GameScene::CheckEnoughBuffItem() const {
    if (!g_Country)
        return {};
    return {ownsItemForBuff(BuffKind::City), ownsItemForBuff(BuffKind::Attack)};
}

// --- HUD figures and buttons ---

void GameScene::refreshCityInfoResourceLimit() {
    callIf(hud_, &UILayer::refreshCityInfoResourceLimit);
}

void GameScene::refreshCityInfoResourceExceptSoldier() {
    callIf(hud_, &UILayer::refreshCityInfoResourceExceptSoldier);
}

void GameScene::refreshCityInfoSoldier() {
    callIf(hud_, &UILayer::refreshCityInfoSoldier);
}

void GameScene::refreshCountryInfoJewel() {
    callIf(hud_, &UILayer::refreshCountryInfoJewel);
}

void GameScene::refreshMainMenuLanguage() {
    callIf(hud_, &UILayer::refreshMainMenuLanguage);
}

void GameScene::resetSpecialOfferBtn() {
    callIf(hud_, &UILayer::resetSpecialOfferBtn);
}

void GameScene::resetEventButton() {
    callIf(hud_, &UILayer::resetEventButton);
}

// The anchor pointer goes to the HUD untouched; the scene neither reads nor fills it.
Point GameScene::getRecommendQuestGuidePosition(Point* anchor) {
    return callIf(hud_, &UILayer::getRecommendQuestGuidePosition, anchor);
}

// --- Queues and city list ---

void GameScene::refreshQueueInfo(QueueKind kind, bool force) {
    callIf(hud_, &UILayer::refreshQueueInfo, kind, force);
}

// Names the two kinds one by one, so a further QueueKind would need its own line here. Both
// refreshes are forced.
void GameScene::refreshQueueInfoAll() {
    refreshQueueInfo(QueueKind::Training, true);
    refreshQueueInfo(QueueKind::Construction, true);
}

void GameScene::stopActionQueueInfo(QueueKind kind) {
    callIf(hud_, &UILayer::stopActionQueueInfo, kind);
}

void GameScene::showCityQueueInfo(QueueKind kind) {
    callIf(hud_, &UILayer::showCityQueueInfo, kind);
}

int GameScene::getQueueCount(QueueKind kind) {
    return callIf(hud_, &UILayer::getQueueCount, kind);
}

void GameScene::stopActionQueueInfoAll() {
    callIf(hud_, &UILayer::stopActionQueueInfoAll);
}

void GameScene::showCityQueueTabVertical() {
    callIf(hud_, &UILayer::showCityQueueTabVertical);
}

// Also reached from hideSubWindowWithOption, whenever the window to keep is not the queue's.
void GameScene::hideQueueInfo() {
    callIf(hud_, &UILayer::hideQueueInfo);
}

void GameScene::hideCityListView() {
    callIf(hud_, &UILayer::hideCityListView);
}
