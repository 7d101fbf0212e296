/*
 * Passes the target screens' calls on to whichever object does the work: the game scene for
 * requests and hero popups, the UILayer for the battle popups, the current scene for help and push
 * notices. It holds no state and looks up the global scene or layer at each call. Some calls make
 * a round trip, as a GameScene method forwards to a function here that turns to the UILayer. For a
 * battle, battleToFight comes first, then the replay is opened, and sendBattle sends on the switch
 * that the replay gave.
 */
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
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/shared/rows/UI_KingdomCityUnit.h"
#include "screens/targets/UI_FullPopupBattle_ForRevenge.h"
#include "screens/targets/UI_MonsterInfoInMonsterMap.h"
#include "tables/TamperCheck.h"
#include "widgets/menus/ExMenuItem.h"

// --- Requests for targets ---

bool requestCompInfoDungeon2(int dungeonType) {
    return callIf(g_GameScene, &GameScene::requestCompInfoDungeon2, dungeonType);
}

// --- Requests for battles ---

void sendMsg_AttackDungeonNQ(int stage) {
    callIf(g_GameScene, &GameScene::sendMsg_AttackDungeonNQ, stage);
}

void sendMsg_AttackDungeonExit(int stage) {
    callIf(g_GameScene, &GameScene::sendMsg_AttackDungeonExit, stage);
}

// The stage arrives as dungeonNo, and a -1 in it chooses the entry body.
void sendMsg_BattleWithMonster(std::string_view command, int stage, bool withSwitch, int healChoice, int jewels) {
    callIf(g_GameScene, &GameScene::sendMsg_BattleWithMonster, command, stage, withSwitch, healChoice, jewels);
}

OM_BattleInfo* battleToFight() {
    OM_BattleInfo* battle = currentCity() ? currentCity()->battleInfo.get() : nullptr;
    // The tables are checked only when there is a battle. Unlike preparedBattle in
    // GameScene_Battles.cpp, this doesn't ask for a hero.
    return battle && verifyBaseTables() ? battle : nullptr;
}

// The switch must be the one that the opened replay waits on, or the answer would not reach it.
void sendBattle(std::string_view command, const SFSArray& body, MsgFlags flags, int switchId) {
    send(command, flags, body, switchId);
}

void resetAnimationMsgSwitch(int switchId) {
    callIf(getuiLayer(), &UILayer::resetAnimationMsgSwitch, switchId);
}

void logBattleJewels(std::string_view message, int jewels, int dungeon, int stage, std::string_view command) {
    // Both logs go through the scene, so without one neither is written.
    if (!g_GameScene)
        return;
    g_GameScene->sendNewLog_UseJewel(message, jewels, -1);
    g_GameScene->sendIAPLog(dungeon, stage, jewels, -1, command);
}

void sendPushNotificationRequest(PushKind kind, OM_City* city, int64_t defenderId,
                                 const std::optional<std::string>& defenderName, const std::string& cityName) {
    // Uses the current scene, since a notice needs nothing that only the game scene has.
    callIf(g_CurrentScene, &OrrimundLayer::sendPushNotificationRequest, kind, city, defenderId, defenderName, cityName);
}

void sendMsg_AttackDungeonInfo(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->sendMsg_AttackDungeonInfo(flags);
}

// --- Screens ---

bool showsNewLandsPage(UI_FullPopup& popup) {
    // For another kind of popup the cast gives null and the answer is false.
    const auto* targets = dynamic_cast<UI_FullPopupBattle*>(&popup);
    return targets && targets->getCurrentPage() == BattlePage::NewLands;
}

void showFullPopupBattle(BattlePage page, bool useStoredTarget) {
    // Checked before the popup is touched, because the scene is used directly afterwards to
    // deselect the building.
    if (!g_GameScene)
        return;
    callIf(getuiLayer(), &UILayer::showFullPopupBattle, page, useStoredTarget);
    g_GameScene->deselectBuilding();
}

void showFullPopupBattle_ForRevenge() {
    callIf(getuiLayer(), &UILayer::showFullPopupBattle_ForRevenge);
}

void hideFullPopupBattle() {
    callIf(getuiLayer(), &UILayer::hideFullPopupBattle);
}

void refreshKingdomListFullPopupBattle(int64_t countryId, bool unfold) {
    if (!g_GameScene)
        return;
    callIf(getuiLayer(), &UILayer::refreshKingdomListFullPopupBattle, countryId, unfold);
    g_GameScene->deselectBuilding();
}

void refreshFullPopupPvpListFromSortByMenu() {
    callIf(getuiLayer(), &UILayer::refreshFullPopupPvpListFromSortByMenu);
}

void refreshKingdomListOrderAfter(double seconds) {
    // The same scene runs the action and receives the call. The order is refreshed once, after the
    // delay.
    if (GameScene* scene = g_GameScene)
        scene->runAction(sequence(delay(seconds), call(scene, &GameScene::refreshFullPopupPvpListFromSortByMenu)));
}

void selectCityForPvpList(Node* sender) {
    auto* item = dynamic_cast<ExMenuItem*>(sender);
    const UI_KingdomCityUnit* unit = item ? item->getButtonInfo().as<UI_KingdomCityUnit>() : nullptr;
    // The row must still have both its country and its city, as the popups are given the two
    // together; otherwise the tap does nothing.
    if (!g_GameScene || !unit || !unit->getCountry() || !unit->getCity())
        return;
    UI_FullPopup* popup = g_GameScene->getUIFullPopup();
    // The two popups share no common call for this, so each type is tried in turn; with another
    // popup open the tap is ignored.
    if (auto* battle = dynamic_cast<UI_FullPopupBattle*>(popup))
        battle->selectCityForPvpList(unit->getCountry(), unit->getCity());
    else if (auto* revenge = dynamic_cast<UI_FullPopupBattle_ForRevenge*>(popup))
        revenge->selectCityForPvpList(unit->getCountry(), unit->getCity());
}

void resetSelectForPvpList() {
    // Only the ordinary battle popup is reached from here; the revenge popup keeps its selection.
    if (auto* battle = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup()))
        battle->resetSelectForPvpList();
}

MenuHandler enterDungeonTap() {
    // The UILayer is looked up at the tap, not when the menu is built, so the handler holds no
    // pointer to it.
    return {g_GameScene, [] { callIf(getuiLayer(), &UILayer::selectorAttackDungeon); }};
}

bool isDungeonLock(int dungeonType) {
    return UI_MonsterInfoInMonsterMap::isDungeonLock(dungeonType);
}

void showHelpForDungeonInfoWithDungeonInfo(Row dungeon) {
    callIf(g_CurrentScene, &OrrimundLayer::showHelpForDungeonInfoWithDungeonInfo, dungeon);
}

MenuHandler recommendedTroopsHelp() {
    // Bound to the scene that is current when the handler is made, not when it is tapped.
    return {g_CurrentScene, &OrrimundLayer::showHelpForRecommendSoldierSet};
}

// --- What a target screen needs of the rest of the game ---

void showFullPopupManageHeroFromBattle(BattlePage page) {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroFromBattle, page);
}

void showFullPopupManageHeroFromBattleForRevenge(BattlePage page) {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroFromBattleForRevenge, page);
}

void showFullPopupManageHeroFromReport() {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroFromReport);
}

bool checkHeroCountIsNonZero() {
    // Without a game scene the answer is false, which a caller can't tell from a refusal; no
    // message is shown then. The next check behaves alike.
    return g_GameScene && g_GameScene->checkHeroCountIsNonZero();
}

bool checkAttackNewLandMaxHeroLevel(OM_City* target) {
    return g_GameScene && g_GameScene->checkAttackNewLandMaxHeroLevel(target);
}

void showFullPopupKingdomInformationGeneral(int mode) {
    callIf(getuiLayer(), &UILayer::showFullPopupKingdomInformationGeneral, mode);
}

void refreshInviteMembers() {
    callIf(g_GameScene, &GameScene::refreshInviteMembers);
}

void showConfirmDispatchScouter() {
    callIf(g_GameScene, &GameScene::showConfirmDispatchScouter);
}

void setMonsterRegeion() {
    callIf(g_GameScene, &GameScene::setMonsterRegeion);
}
