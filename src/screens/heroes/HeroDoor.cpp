#include "screens/heroes/HeroDoor.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/hud/UILayer.h"
#include "tables/Settings.h"

// --- Requests ---

void rentEquipmentFor(OM_HeroOfCity* hero) {
    callIf(g_GameScene, &GameScene::sendRentalEquipHero, hero);
}

void askPremiumHeroes(MsgFlags flags) {
    sendForCity("hero.info.buy", flags);
}

void askRecruits() {
    hideAlert();
    sendForCity("city.info.recruit", MsgFlags::Busy);
}

void setHeroBattleType(int64_t heroId, int battleType) {
    sendForCity("hero.battletype", MsgFlags::Busy, {Long(heroId), Int(battleType)});
}

void sendEquipCollection(OM_HeroOfCity* hero) {
    if (hero && currentCity() && isOn(Setting::EquipCollections) && !hasGameStatus(GameStatus::Visiting))
        sendForCity("hero.equip.collection", MsgFlags::None,
                    {Long(hero->id), Int(hero->resetCurrentEquipCollection(false))});
}

void sendPremiumHeroSale(OM_HeroOfCity* hero) {
    if (!hero)
        return;
    const int64_t heroId = hero->id;
    const int userGrade = callIf(g_User, &OM_User::getUserGrade);
    if (sendForCity("hero.exec.sell", MsgFlags::Busy, {Long(heroId), Int(userGrade)}))
        sendNewLog_UseJewel(formatText("%s.%lld", "hero.exec.sell", heroId), userGrade, -1);
}

void completeHeroTraining(int64_t heroId) {
    sendForCity("hero.train.complete", MsgFlags::Busy,
                {Int(g_nTimeDungeonBuildingID), Short(g_nTimeDungeonBuildingType), Long(heroId)});
}

void payMissingForTraining(const SFSArray& body) {
    if (GameScene* scene = g_GameScene)
        scene->showBuyMissingResource("hero.train.start", body);
}

void synthesiseHeroes(int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId, uint8_t skill1Index,
                      int64_t skill2HeroId, uint8_t skill2Index, int64_t skill3HeroId, uint8_t skill3Index, int imageId,
                      int itemId, int itemCount, int jewels) {
    if (OrrimundLayer* scene = g_CurrentScene)
        scene->requestHeroSynthesis(keptHeroId, materialHeroId, skill1HeroId, skill1Index, skill2HeroId, skill2Index,
                                    skill3HeroId, skill3Index, imageId, itemId, itemCount, jewels);
}

void sendHeroSynthesis(int switchId, int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId,
                       uint8_t skill1Index, int64_t skill2HeroId, uint8_t skill2Index, int64_t skill3HeroId,
                       uint8_t skill3Index, int imageId, int itemId, int itemCount, int jewels) {
    const SFSArray body = cityBody({Long(keptHeroId), Long(materialHeroId), Long(skill1HeroId), Byte(skill1Index),
                                    Long(skill2HeroId), Byte(skill2Index), Int(imageId), Int(itemId), Int(itemCount),
                                    Int(jewels), Long(skill3HeroId), Byte(skill3Index)});
    send("hero.synthesis", MsgFlags::Switch, body, switchId);
    sendNewLog_UseJewel("hero.synthesis", jewels, itemId);
}

void requestCountryInfoRentalEquip(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestCountryInfoRentalEquip(flags);
}

// --- Screens ---

void showEquipRental(OM_HeroOfCity* hero) {
    callIf(g_CurrentScene, &OrrimundLayer::showConfirmForEquipRental, hero);
}

void hideEquipRental() {
    callIf(g_CurrentScene, &OrrimundLayer::hideConfirmForEquipRental);
}

void showHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId) {
    callIf(g_GameScene, &GameScene::showFullPopupHeroSynthesis, firstHeroId, secondHeroId);
}

void hideHeroSynthesis() {
    callIf(g_GameScene, &GameScene::hideFullPopupHeroSynthesis);
}

void showHeroSynthesisChooser() {
    callIf(g_GameScene, &GameScene::showFullPopupHeroSynthesisSelectHero);
}

void hideHeroSynthesisChooser() {
    callIf(g_GameScene, &GameScene::hideFullPopupHeroSynthesisSelectHero);
}

void confirmHeroSynthesis(OM_HeroOfCity* first, OM_HeroOfCity* second, int skillLimit, int* optionSlots) {
    callIf(g_CurrentScene, &OrrimundLayer::showConfirmHeroSynthesis, first, second, skillLimit, optionSlots);
}

void refreshHeroPopup(int page) {
    callIf(g_GameScene, &GameScene::refreshFullPopupManageHero, page);
}

void showHeroTroopsPage() {
    callIf(getUIFullPopup(), &UI_FullPopupManageHero::selectorGotoHeroTroops);
}

void showSetEquip(OM_HeroOfCity* hero) {
    callIf(g_GameScene, &GameScene::showFullPopupSetEquip, hero);
}

void showEquipmentInfoOfHero(Node* sender, UI_EquipmentIcon* icon) {
    callIf(g_GameScene, &GameScene::showEquipmentInfoForSetEquip, sender, icon);
}

void showSetTroops(OM_HeroOfCity* hero, int line) {
    callIf(g_GameScene, &GameScene::showFullPopupSetTroops, hero, line);
}

void showSellPremiumHeroes() {
    callIf(g_GameScene, &GameScene::selectorShowSellPremiumHeroFromRecruitHero);
}

void hideSellPremiumHeroes() {
    callIf(getuiLayer(), &UILayer::hideFullPopupSellPremiumHero);
}

void refreshRecruitsForNormalMode() {
    callIf(getuiLayer(), &UILayer::refreshRecruitHeroForNormalMode);
}

void confirmRecruitRefresh() {
    callIf(g_GameScene, &GameScene::showConfirmRefreshRecruitHeroList);
}

void hideHireAnimation() {
    callIf(g_GameScene, &GameScene::hideAnimationForHeroHire);
}

void selectorAppointHero(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorAppointHero, sender);
}

void selectorDismissHero(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorDismissHero, sender);
}

void selectorShowConfirmFire(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorShowConfirmFire, sender);
}

void selectorDispatchHero(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorDispatchHero, sender);
}

void selectorRefreshRecruit() {
    callIf(g_GameScene, &GameScene::selectorRefreshRecruit);
}

void selectorShowConfirmHire(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorShowConfirmHire, sender);
}

void showFullPopupRecruitHero(int mode) {
    callIf(g_GameScene, &GameScene::showFullPopupRecruitHero, mode);
}

void refreshAllRecruitHero() {
    callIf(g_GameScene, &GameScene::refreshAllRecruitHero);
}

// --- What the hero answers show ---

void showHireAnimation(int64_t heroId) {
    callIf(g_GameScene, &GameScene::showAnimationForHeroHire, heroId);
}

void hideHeroPopup() {
    callIf(g_GameScene, &GameScene::hideFullPopupManageHero);
}

void showVisitedCityHeroes() {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroForAlliance);
}

void refreshHeroList(int64_t heroId) {
    callIf(g_GameScene, &GameScene::refreshHeroListOfManageHeroPopup, heroId);
}

void refreshSetTroopsPage() {
    callIf(g_GameScene, &GameScene::refreshSetTroops);
}

void refreshSetEquipPage() {
    callIf(g_GameScene, &GameScene::refreshSetEquip);
}

void refreshHeroCardName(int64_t heroId) {
    callIf(g_GameScene, &GameScene::refreshHeroNameOfHeroCard, heroId);
}

void refreshShownBattleType() {
    callIf(g_GameScene, &GameScene::refreshHeroBattleType);
}

void refreshTimeDungeonPage() {
    callIf(g_GameScene, &GameScene::refreshFullPopupManageHeroForTimeDungeon);
}

void hideTimeDungeon() {
    callIf(g_GameScene, &GameScene::hideFullPopupTimeDungeon);
}

void refreshRecruitsForBuyHero() {
    callIf(g_GameScene, &GameScene::refreshRecruitHeroForBuyHero);
}

void refreshRecruitHeroLimit() {
    callIf(g_GameScene, &GameScene::refreshHeroLimitOfRecruitHeroPopup);
}

void refreshPremiumHeroCost() {
    callIf(g_GameScene, &GameScene::refreshPremiumHeroCostJewelColor);
}

void refreshPremiumPoints() {
    callIf(g_GameScene, &GameScene::refreshPemiumPointInfo);
}

void refreshSellPremiumHeroes() {
    callIf(g_GameScene, &GameScene::refreshFullPopupSellPremiumHero);
}

void showMergedHero(OM_HeroOfCity* hero) {
    callIf(getUIFullPopup(), &UI_FullPopupHeroSynthesis::setSuccessHeroInfo, hero);
}

void showEquipAnimation(int64_t heroId, const std::optional<std::string>& title, int64_t equipmentId) {
    callIf(g_GameScene, &GameScene::showAnimationForEquip, heroId, title, equipmentId);
}

void runEquipAnimation(int64_t equipmentId) {
    callIf(g_GameScene, &GameScene::startAnimationForEquip, equipmentId, false, std::nullopt);
}

void selectOnMap(OM_Building* building) {
    callIf(g_GameScene, &GameScene::selectBuilding, building);
}

void resetTrainingBalloon(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::initBallonType, building);
}

void removeCollectButton(int buildingId) {
    callIf(g_GameScene, &GameScene::removeGetResourceUI, buildingId);
}

void rememberSharedHero(int missionType, const SFSArray& quests, int imageId) {
    callIf(g_GameScene, &GameScene::setFacebookShareHeroImageIDWithMissionType, missionType, quests, imageId);
}

// --- Effects ---

void showSynthesisSparkle(Node* card) {
    if (GameScene* scene = g_GameScene)
        scene->showParticle("particle/00_SpeedUp.plist", card, 16, 0, 1.5, kAnchorCentre, card->contentSize().centre());
}

void showAnimationHeroSynthesis(int switchId) {
    callIf(g_GameScene, &GameScene::showAnimationHeroSynthesis, switchId);
}

void showHarvestSparkle(Node* parent, Point position) {
    if (GameScene* scene = g_GameScene)
        scene->startHarvestParticle(parent, position, 0);
}

std::optional<float> mainMenuCoverTop() {
    if (const UILayer* layer = getuiLayer())
        return layer->getMainMenuCoverTop();
    return std::nullopt;
}

// --- Checks, which tell the player why not ---

bool checkHeroLimitCount() {
    return !g_GameScene || g_GameScene->checkHeroLimitCount();
}

bool checkSellPreimiumHero(OM_HeroOfCity* hero) {
    return g_GameScene && g_GameScene->checkSellPreimiumHero(hero);
}

std::string getConfirmMessageForSellPremiumHero(OM_HeroOfCity* hero) {
    return g_GameScene ? g_GameScene->getConfirmMessageForSellPremiumHero(hero) : std::string();
}
