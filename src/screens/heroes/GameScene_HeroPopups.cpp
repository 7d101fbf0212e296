// The scene's part of the heroes' road: the hero popup opened for each purpose, the hall of heroes, the sale of
// premium heroes and the synthesis. The HUD holds the popups; these pick the mode and the page.
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/citymap/OM_Building.h"

namespace {

// Page numbers for showFullPopupManageHero; the status page has its constant in the popup's own
// class.
constexpr int kEquipmentPage = 1;
constexpr int kTroopsPage = 2;

// Tells the sale popup which of the two ways it was opened.
constexpr int kSellFromMenu = 0;
constexpr int kSellFromRecruits = 1;

// Goes from the building to its training record and from there to the hero. Null means that there
// is no city, no training in this building, or no such hero in the city.
OM_HeroOfCity* heroInTraining(const OM_BuildingOfCity& building) {
    const OM_City* city = currentCity();
    const OM_HeroTrainingOfCity* training = city ? city->getHeroTrainingInfo(building.id) : nullptr;
    return training ? city->getHeroOfCity(training->heroId) : nullptr;
}

} // namespace

// --- Hero management ---

OM_HeroOfCity* GameScene::getRecentDispatchHero() const {
    // Only the hero's id is remembered, as a 64-bit preference, and he is looked up again in the
    // current city on each call. The result may be null, for instance when he has since been
    // dismissed, and it is passed on as the popup's first choice.
    return callIf(currentCity(), &OM_City::getHeroOfCity, getPreference64Config(Preference64::DispatchedHero));
}

void GameScene::showFullPopupManageHeroForAlliance() {
    // Counts the heroes of the city on screen, where the other entries use the current city. The
    // popup opens as a plain list with no hero chosen beforehand.
    if (hud_ && checkHeroCountIsNonZero(cityOnScreen()))
        hud_->showFullPopupManageHero(HeroPopupMode::List, UI_FullPopupManageHero::kStatusPage, nullptr);
}

// Leads to the same HUD call as the revenge entry; the mode alone tells the popup which of the two
// it serves.
void GameScene::showFullPopupManageHeroFromBattle(BattlePage page) {
    deselectBuilding();
    callIf(hud_, &UILayer::showFullPopupManageHeroFromBattle, HeroPopupMode::Dispatch, page, getRecentDispatchHero());
}

void GameScene::showFullPopupManageHeroFromReport() {
    callIf(hud_, &UILayer::showFullPopupManageHeroFromReport, HeroPopupMode::DispatchFromReport,
           getRecentDispatchHero());
    deselectBuilding();
}

void GameScene::showFullPopupManageHeroFromBattleForRevenge(BattlePage page) {
    callIf(hud_, &UILayer::showFullPopupManageHeroFromBattle, HeroPopupMode::Revenge, page, getRecentDispatchHero());
    deselectBuilding();
}

// The building comes from the selection, so it is read first and the selection is dropped only
// after the popup has received it.
void GameScene::showFullPopupManageHeroFromTimeDungeon() {
    OM_BuildingOfCity* building = selectedBuildingRecord();
    // The hero check may show an alert, so it runs only when there is a HUD. It comes before the
    // building test, which means that a player without heroes hears about it even if no building
    // is selected.
    if (!hud_ || !checkHeroCountIsNonZero() || !building)
        return;
    hud_->showFullPopupManageHeroFromTimeDungeon(HeroPopupMode::TimeDungeon, building, heroInTraining(*building));
    deselectBuilding();
}

// Opens on the troops page and leaves the building selection alone, as does its equipment
// counterpart.
void GameScene::showFullPopupManageHeroFromManageTroop() {
    if (hud_ && checkHeroCountIsNonZero())
        hud_->showFullPopupManageHero(HeroPopupMode::FromTroops, kTroopsPage, getRecentDispatchHero());
}

void GameScene::showFullPopupManageHeroFromManageTroopSelectN() {
    showFullPopupManageHeroFromManageTroop();
}

void GameScene::showFullPopupManageHeroFromManageEquip() {
    if (hud_ && checkHeroCountIsNonZero())
        hud_->showFullPopupManageHero(HeroPopupMode::FromEquipment, kEquipmentPage, getRecentDispatchHero());
}

// The sender's tag goes to the popup together with the building, so a missing sender has to be
// refused before the tag is read. No hero is chosen beforehand.
void GameScene::assignHero(Node* sender) {
    OM_BuildingOfCity* building = selectedBuildingRecord();
    if (!hud_ || !sender || !checkHeroCountIsNonZero() || !building)
        return;
    hud_->showFullPopupManageHero(HeroPopupMode::Supervisor, sender->tag(), building,
                                  UI_FullPopupManageHero::kStatusPage, nullptr);
    deselectBuilding();
}

// Goes straight to the open popup and not through the HUD's own methods, as the jump to the troops
// page below does too.
void GameScene::refreshHeroNameOfHeroCard(int64_t heroId) {
    callIf(getUIFullPopup(), &UI_FullPopupManageHero::refreshHeroNameOfHeroCard, heroId);
}

void GameScene::selectorGotoHeroTroops() {
    callIf(getUIFullPopup(), &UI_FullPopupManageHero::selectorGotoHeroTroops);
}

void GameScene::hideFullPopupManageHero() {
    callIf(hud_, &UILayer::hideFullPopupManageHero);
}

// The time dungeon uses the same hero popup in another mode, so closing it is the same call as for
// hero management.
void GameScene::hideFullPopupTimeDungeon() {
    callIf(hud_, &UILayer::hideFullPopupManageHero);
}

void GameScene::refreshFullPopupManageHero(int page) {
    callIf(hud_, &UILayer::refreshFullPopupManageHero, page);
}

// Also drops the building selection, which the general refresh above does not.
void GameScene::refreshFullPopupManageHeroForTimeDungeon() {
    callIf(hud_, &UILayer::refreshFullPopupManageHeroForTimeDungeon);
    deselectBuilding();
}

void GameScene::refreshHeroListOfManageHeroPopup(int64_t heroId) {
    callIf(hud_, &UILayer::refreshHeroListOfManageHeroPopup, heroId);
    deselectBuilding();
}

void GameScene::refreshHeroBattleType() {
    callIf(hud_, &UILayer::refreshHeroBattleType);
}

// The HUD answers this from its own state; the scene keeps no copy of the mode.
bool GameScene::isTroopMode() {
    return callIf(hud_, &UILayer::isTroopMode);
}

bool GameScene::isEquipMode() {
    return callIf(hud_, &UILayer::isEquipMode);
}

void GameScene::refreshCastleBuildingPopup_HeroSlot() {
    callIf(hud_, &UILayer::refreshCastleBuildingPopup_HeroSlot);
}

void GameScene::refreshBuildingPopupHeroSlot(int slot) {
    callIf(hud_, &UILayer::refreshBuildingPopupHeroSlot, slot);
}

// --- Recruiting, selling and merging ---

void GameScene::showFullPopupRecruitHero(int mode) {
    // The mode is passed through as it is. The popup is opened before the selection is cleared.
    callIf(hud_, &UILayer::showFullPopupRecruitHero, mode);
    deselectBuilding();
}

void GameScene::refreshRecruitHero(int slot) {
    callIf(hud_, &UILayer::refreshRecruitHero, slot);
    deselectBuilding();
}

void GameScene::refreshAllRecruitHero() {
    callIf(hud_, &UILayer::refreshAllRecruitHero);
    deselectBuilding();
}

void GameScene::refreshRecruitHeroForNormalMode() {
    callIf(hud_, &UILayer::refreshRecruitHeroForNormalMode);
}

void GameScene::refreshRecruitHeroForBuyHero() {
    callIf(hud_, &UILayer::refreshRecruitHeroForBuyHero);
}

void GameScene::refreshHeroLimitOfRecruitHeroPopup() {
    callIf(hud_, &UILayer::refreshHeroLimitOfRecruitHeroPopup);
}

void GameScene::refreshPremiumHeroCostJewelColor() {
    callIf(hud_, &UILayer::refreshPremiumHeroCostJewelColor);
}

void GameScene::refreshPemiumPointInfo() {
    callIf(hud_, &UILayer::refreshPemiumPointInfo);
}

// Both conditions are tested before the recruit popup is closed, so a player with no premium hero
// gets the alert and keeps the recruits open. The check also passes when there is no current city.
void GameScene::selectorShowSellPremiumHeroFromRecruitHero() {
    if (!hud_ || !checkPremiumHeroExist())
        return;
    hud_->hideFullPopupRecruitHero();
    hud_->showFullPopupSellPremiumHero(kSellFromRecruits);
}

// From the menu there is no recruit popup to close, but a building may be selected, so that is
// cleared before the sale opens.
void GameScene::selectorShowSellPremiumHeroFromMenu() {
    if (!hud_ || !checkPremiumHeroExist())
        return;
    deselectBuilding();
    hud_->showFullPopupSellPremiumHero(kSellFromMenu);
}

void GameScene::refreshFullPopupSellPremiumHero() {
    callIf(hud_, &UILayer::refreshFullPopupSellPremiumHero);
}

// The two ids keep their order on the way to the HUD.
void GameScene::showFullPopupHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId) {
    callIf(hud_, &UILayer::showFullPopupHeroSynthesis, firstHeroId, secondHeroId);
    deselectBuilding();
}

void GameScene::hideFullPopupHeroSynthesis() {
    callIf(hud_, &UILayer::hideFullPopupHeroSynthesis);
}

// The choice of a hero is a popup of its own beside the synthesis, with its own show, refresh and
// hide calls. None of them touches the building selection.
void GameScene::showFullPopupHeroSynthesisSelectHero() {
    callIf(hud_, &UILayer::showFullPopupHeroSynthesisSelectHero);
}

void GameScene::refreshFullPopupHeroSynthesisSelectHero() {
    callIf(hud_, &UILayer::refreshFullPopupHeroSynthesisSelectHero);
}

void GameScene::hideFullPopupHeroSynthesisSelectHero() {
    callIf(hud_, &UILayer::hideFullPopupHeroSynthesisSelectHero);
}
