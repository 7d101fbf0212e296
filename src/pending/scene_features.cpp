// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "scene/GameScene.h"
#include "scene/OrrimundLayer.h"

void GameScene::checkEndQuestGuide() {
    notBuiltYet();
}

void GameScene::cleanFocusMenuForNewTutorial() {
    notBuiltYet();
}

void GameScene::doNextScript() {
    notBuiltYet();
}

void GameScene::endFirstScreenGuide() {
    notBuiltYet();
}

void GameScene::endQuestGuide() {
    notBuiltYet();
}

void GameScene::endScript(bool) {
    notBuiltYet();
}

void GameScene::endScriptForEnterBackground() {
    notBuiltYet();
}

Point GameScene::getFocusMainMenuPosition(int) {
    notBuiltYet();
    return {};
}

void GameScene::hideFocus() {
    notBuiltYet();
}

void GameScene::hideMenu() {
    notBuiltYet();
}

void GameScene::refrehUnlockedSoldierInfo() {
    notBuiltYet();
}

void GameScene::showAFocus(int, const std::string&, NodeCallback) {
    notBuiltYet();
}

void GameScene::showUnlockedSoldierInfo(const RowList&) {
    notBuiltYet();
}

void GameScene::startFirstScreenGuide(int) {
    notBuiltYet();
}

void GameScene::startNewTutorial(int) {
    notBuiltYet();
}

void GameScene::startNewTutorialWithStep(int, int) {
    notBuiltYet();
}

void GameScene::startTutorial() {
    notBuiltYet();
}

void OrrimundLayer::refreshEnemyAllianceInfo() {
    notBuiltYet();
}

void OrrimundLayer::refreshHelpForHeroStatFactor(OM_HeroOfCity*, const std::array<int, 5>&) {
    notBuiltYet();
}

void OrrimundLayer::refreshRemainTimeForBuffAniOfTroopStatHelp() {
    notBuiltYet();
}

void OrrimundLayer::resetSelectForAllianceMemberList() {
    notBuiltYet();
}

void OrrimundLayer::resetSelectForPvpList() {
    notBuiltYet();
}

void OrrimundLayer::selBaseLineForNewLandUI(Node*) {
    notBuiltYet();
}

void OrrimundLayer::selectCityForPvpList(Node*) {
    notBuiltYet();
}

void OrrimundLayer::selectorChangeDungeonStageDown() {
    notBuiltYet();
}

void OrrimundLayer::selectorChangeDungeonStageUp() {
    notBuiltYet();
}

void OrrimundLayer::sendPushNotificationRequest_NewPhpCallNoti_4() {
    notBuiltYet();
}

void OrrimundLayer::showCompetitionAllianceDetail(int, Rows, Rows) {
    notBuiltYet();
}

void OrrimundLayer::showCompetitionAllianceRewardShare(Rows) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForDungeonInfoWithDungeonInfo(Row) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForEarnedItemOfPvp(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForEquipment(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForEquipmentWithEquipmentInfo(OM_Equipment*, Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForHeroSkill(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForHeroSkillOnSynthesis(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForHeroStat(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForHeroStatFactor(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForMagicUnitAddedHelp(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForRecommendSoldierSet(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForRentalEquipment(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForSetTroops(uint8_t, OM_HeroOfCity*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForSetTroopsFromSetTroopAddedStatNode(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForSoldierForDungeonMonster(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForSoldierForDungeonMonsterWithSoldierTag(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForSoldierResearchNewStyle(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForWarMedalClassForPvpReport(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showSetAllianceEnemy(Rows) {
    notBuiltYet();
}

void OrrimundLayer::startRefreshTimeForBuffAniOfTroopStatHelp() {
    notBuiltYet();
}

void OrrimundLayer::toggleSelectEquipForNewIntensify(Node*) {
    notBuiltYet();
}
