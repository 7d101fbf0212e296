#include "screens/targets/TargetDoor.h"

#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/reports/OM_BattleInfo.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/UI_FullPopupBattle.h"
#include "screens/shared/UI_KingdomCityUnit.h"
#include "screens/targets/UI_FullPopupBattle_ForRevenge.h"
#include "tables/TamperCheck.h"
#include "widgets/menus/ExMenuItem.h"

// --- Requests for targets ---

void askCityToVisit(int64_t countryId, int64_t cityId) {
    callIf(g_CurrentScene, &OrrimundLayer::requestVisitCityInfo, countryId, cityId);
}

bool askDungeonCompetition(int dungeonType) {
    return callIf(g_GameScene, &GameScene::requestCompInfoDungeon2, dungeonType);
}

int askNewLands() {
    return g_GameScene ? g_GameScene->requestNewTerritory() : kNoMsgSwitch;
}

// --- Requests for battles ---

void queryDungeonStage(int stage) {
    callIf(g_GameScene, &GameScene::sendMsg_AttackDungeonNQ, stage);
}

void leaveDungeonAfter(int stage) {
    callIf(g_GameScene, &GameScene::sendMsg_AttackDungeonExit, stage);
}

void fightMonsters(std::string_view command, int stage, bool withSwitch, int healChoice, int jewels) {
    callIf(g_GameScene, &GameScene::sendMsg_BattleWithMonster, command, stage, withSwitch, healChoice, jewels);
}

OM_BattleInfo* battleToFight() {
    OM_BattleInfo* battle = currentCity() ? currentCity()->battleInfo.get() : nullptr;
    return battle && verifyBaseTables() ? battle : nullptr;
}

void sendBattle(std::string_view command, const SFSArray& body, MsgFlags flags, int switchId) {
    send(command, flags, body, switchId);
}

void moveWaitingTo(int switchId) {
    callIf(g_GameScene, &GameScene::resetAnimationMsgSwitch, switchId);
}

void logBattleJewels(std::string_view message, int jewels, int dungeon, int stage, std::string_view command) {
    if (!g_GameScene)
        return;
    g_GameScene->sendNewLog_UseJewel(message, jewels, -1);
    g_GameScene->sendIAPLog(dungeon, stage, jewels, -1, command);
}

void notifyDefender(OM_City* city, int64_t defenderId, const std::optional<std::string>& defenderName,
                    const std::string& cityName) {
    callIf(g_CurrentScene, &OrrimundLayer::sendPushNotificationRequest, PushKind::Battle, city, defenderId,
           defenderName, cityName);
}

void sendMsg_AttackDungeonInfo(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->sendMsg_AttackDungeonInfo(flags);
}

// --- Screens ---

bool showsNewLandsPage(UI_FullPopup& popup) {
    const auto* targets = dynamic_cast<UI_FullPopupBattle*>(&popup);
    return targets && targets->getCurrentPage() == BattlePage::NewLands;
}

void showKingdomsIntro(int switchId) {
    callIf(g_GameScene, &GameScene::showAnimationPVPIntro, switchId);
}

void showDungeonsIntro() {
    callIf(g_GameScene, &GameScene::showAnimationDungeonIntro);
}

void showBattlePopup(BattlePage page, bool useStoredTarget) {
    if (!g_GameScene)
        return;
    callIf(getuiLayer(), &UILayer::showFullPopupBattle, page, useStoredTarget);
    g_GameScene->deselectBuilding();
}

void showRevengePopup() {
    callIf(getuiLayer(), &UILayer::showFullPopupBattle_ForRevenge);
}

void hideBattlePopup() {
    callIf(getuiLayer(), &UILayer::hideFullPopupBattle);
}

void refreshKingdomList(int64_t countryId, bool unfold) {
    if (!g_GameScene)
        return;
    callIf(getuiLayer(), &UILayer::refreshKingdomListFullPopupBattle, countryId, unfold);
    g_GameScene->deselectBuilding();
}

void refreshKingdomListOrder() {
    callIf(getuiLayer(), &UILayer::refreshFullPopupPvpListFromSortByMenu);
}

void refreshKingdomListOrderAfter(double seconds) {
    if (GameScene* scene = g_GameScene)
        scene->runAction(sequence(delay(seconds), call(scene, &GameScene::refreshFullPopupPvpListFromSortByMenu)));
}

void selectKingdomCity(Node* sender) {
    auto* item = dynamic_cast<ExMenuItem*>(sender);
    const UI_KingdomCityUnit* unit = item ? item->getButtonInfo().as<UI_KingdomCityUnit>() : nullptr;
    if (!g_GameScene || !unit || !unit->getCountry() || !unit->getCity())
        return;
    UI_FullPopup* popup = g_GameScene->getUIFullPopup();
    if (auto* battle = dynamic_cast<UI_FullPopupBattle*>(popup))
        battle->selectCityForPvpList(unit->getCountry(), unit->getCity());
    else if (auto* revenge = dynamic_cast<UI_FullPopupBattle_ForRevenge*>(popup))
        revenge->selectCityForPvpList(unit->getCountry(), unit->getCity());
}

void resetKingdomCitySelection() {
    if (auto* battle = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup()))
        battle->resetSelectForPvpList();
}

MenuHandler enterDungeonTap() {
    return {g_GameScene, &GameScene::selectorAttackDungeon};
}

void showDungeonHelp(Row dungeon) {
    callIf(g_CurrentScene, &OrrimundLayer::showHelpForDungeonInfoWithDungeonInfo, dungeon);
}

MenuHandler recommendedTroopsHelp() {
    return {g_CurrentScene, &OrrimundLayer::showHelpForRecommendSoldierSet};
}

// --- What a target screen needs of the rest of the game ---

void chooseHeroForBattle(BattlePage page) {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroFromBattle, page);
}

void chooseHeroForRevenge(BattlePage page) {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroFromBattleForRevenge, page);
}

void chooseHeroForReport() {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroFromReport);
}

bool hasHeroToSend() {
    return g_GameScene && g_GameScene->checkHeroCountIsNonZero();
}

bool canVisitWithHeroes(OM_City* city) {
    return g_GameScene && g_GameScene->checkVisitCityMaxHeroLevel(city);
}

bool canAttackNewLandWithHeroes(OM_City* target) {
    return g_GameScene && g_GameScene->checkAttackNewLandMaxHeroLevel(target);
}

void showOtherKingdom(int mode) {
    callIf(g_GameScene, &GameScene::showFullPopupKingdomInformationGeneral, mode);
}

void refreshAllianceInvitations() {
    callIf(g_GameScene, &GameScene::refreshInviteMembers);
}

void refreshCompetitionAfterBattle() {
    callIf(g_GameScene, &GameScene::refreshCompetitionProgress);
}

bool askTutorialProgress(bool quiet) {
    return callIf(g_GameScene, &GameScene::requestCountryInfoTuto, quiet);
}

void checkTowerNotifications() {
    callIf(g_CurrentScene, &OrrimundLayer::checkLocalNotificationForDefenseTowerStatus);
}

void confirmScouting() {
    callIf(g_GameScene, &GameScene::showConfirmDispatchScouter);
}

void showMonsterRegion() {
    callIf(g_GameScene, &GameScene::setMonsterRegeion);
}
