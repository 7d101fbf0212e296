#include "screens/targets/TargetDoor.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/reports/OM_BattleInfo.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/replay/ReplayDoor.h"
#include "tables/TamperCheck.h"

namespace {

UILayer* hud() {
    return g_GameScene ? g_GameScene->getuiLayer() : nullptr;
}

} // namespace

// --- Requests for targets ---

int askKingdomList(MsgFlags flags) {
    return g_CurrentScene ? g_CurrentScene->requestKingdomListForBattle(flags) : kNoMsgSwitch;
}

void askKingdom(int64_t countryId, MsgFlags flags) {
    callIf(g_CurrentScene, &OrrimundLayer::requestKingdomForBattleWithID, countryId, flags);
}

void askKingdomNamed(const std::string& name, MsgFlags flags) {
    callIf(g_CurrentScene, &OrrimundLayer::requestKingdomForBattle, name, flags);
}

void askRevengeTarget(int64_t countryId, int64_t mailId, int folder, int medalsLost, MsgFlags flags) {
    callIf(g_CurrentScene, &OrrimundLayer::requestKingdomForRevenge, countryId, mailId, folder, medalsLost, flags);
}

void askCityToVisit(int64_t countryId, int64_t cityId) {
    callIf(g_CurrentScene, &OrrimundLayer::requestVisitCityInfo, countryId, cityId);
}

bool askDungeonCompetition(int dungeonType) {
    return callIf(g_GameScene, &GameScene::requestCompInfoDungeon2, dungeonType);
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

bool sendBattleWithReplay(std::string_view command, const SFSArray& body, MsgFlags flags, bool scouting) {
    OM_BattleInfo* battle = currentCity() ? currentCity()->battleInfo.get() : nullptr;
    if (!battle || !verifyBaseTables())
        return false;
    const int switchId = g_Country->getEmptyMsgSwitch();
    if (scouting)
        showScoutReplay(battle, switchId);
    else
        showReplay(battle, switchId);
    send(command, flags, body, switchId);
    return true;
}

// --- Screens ---

void showBattlePopup(BattlePage page, bool useStoredTarget) {
    if (!g_GameScene)
        return;
    callIf(hud(), &UILayer::showFullPopupBattle, page, useStoredTarget);
    g_GameScene->deselectBuilding();
}

void showRevengePopup() {
    callIf(hud(), &UILayer::showFullPopupBattle_ForRevenge);
}

void hideBattlePopup() {
    callIf(hud(), &UILayer::hideFullPopupBattle);
}

void refreshKingdomList(int64_t countryId, bool unfold) {
    if (!g_GameScene)
        return;
    callIf(hud(), &UILayer::refreshKingdomListFullPopupBattle, countryId, unfold);
    g_GameScene->deselectBuilding();
}

void refreshKingdomListOrder() {
    callIf(hud(), &UILayer::refreshFullPopupPvpListFromSortByMenu);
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

void confirmScouting() {
    callIf(g_GameScene, &GameScene::showConfirmDispatchScouter);
}

void showMonsterRegion() {
    callIf(g_GameScene, &GameScene::setMonsterRegeion);
}
