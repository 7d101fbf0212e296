// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "scene/GameScene.h"
#include "scene/OrrimundLayer.h"

void GameScene::checkEndQuestGuide() {
    notBuiltYet();
}

void GameScene::checkTrainCompleteForNewTutorial() {
    notBuiltYet();
}

void GameScene::cleanFocusMenuForNewTutorial() {
    notBuiltYet();
}

void GameScene::cleanHireFocusMenuForNewTutorial() {
    notBuiltYet();
}

void GameScene::connectSFS() {
    notBuiltYet();
}

void GameScene::delayScript(int) {
    notBuiltYet();
}

void GameScene::doNextScript() {
    notBuiltYet();
}

void GameScene::endFirstScreenGuide() {
    notBuiltYet();
}

void GameScene::endNewTutorial(bool) {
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

void GameScene::endTutorial() {
    notBuiltYet();
}

void GameScene::fillOff() {
    notBuiltYet();
}

void GameScene::fillOn(int) {
    notBuiltYet();
}

OM_Script* GameScene::getCurrentScript() const {
    notBuiltYet();
    return {};
}

void GameScene::goNextBGText() {
    notBuiltYet();
}

void GameScene::goToScript(OM_Script*) {
    notBuiltYet();
}

void GameScene::gotoForFirstGuide(int) {
    notBuiltYet();
}

void GameScene::hideBG() {
    notBuiltYet();
}

void GameScene::hideBG2() {
    notBuiltYet();
}

void GameScene::hideBoxText() {
    notBuiltYet();
}

void GameScene::hideFocus() {
    notBuiltYet();
}

void GameScene::hideImage(int) {
    notBuiltYet();
}

void GameScene::hideMenu() {
    notBuiltYet();
}

void GameScene::ifConditionIsFullfillThenEndScript(int, int) {
    notBuiltYet();
}

void GameScene::lockOff() {
    notBuiltYet();
}

void GameScene::lockOn() {
    notBuiltYet();
}

void GameScene::refrehUnlockedSoldierInfo() {
    notBuiltYet();
}

Node* GameScene::refreshStatInfoNodeForUnlockedSolder(int) {
    notBuiltYet();
    return {};
}

void GameScene::setFocusMenuAnchorType(int) {
    notBuiltYet();
}

void GameScene::setFocusMenuSize(Size) {
    notBuiltYet();
}

void GameScene::setImageOpacity(int, int) {
    notBuiltYet();
}

void GameScene::showAFocus(int, const std::string&, NodeCallback) {
    notBuiltYet();
}

void GameScene::showBG(int) {
    notBuiltYet();
}

void GameScene::showBG2(int, bool, const std::string&) {
    notBuiltYet();
}

void GameScene::showBGText(int, int) {
    notBuiltYet();
}

void GameScene::showBGText(int, int, int) {
    notBuiltYet();
}

void GameScene::showBoxFText(int, int, const std::string&) {
    notBuiltYet();
}

void GameScene::showBoxText(int, int, const std::string&) {
    notBuiltYet();
}

void GameScene::showFocus(int, bool, int, int, const std::string&) {
    notBuiltYet();
}

void GameScene::showImage(int, Point) {
    notBuiltYet();
}

void GameScene::showLetterText(int, int) {
    notBuiltYet();
}

void GameScene::showMenu(int, int, int, bool) {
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

void GameScene::startQuestGuide(int) {
    notBuiltYet();
}

void GameScene::startScript(int) {
    notBuiltYet();
}

void GameScene::startScriptForFirstScreenGuide(int) {
    notBuiltYet();
}

void GameScene::startScriptForQuestGuide(int) {
    notBuiltYet();
}

void GameScene::startScriptWithStep(int, int) {
    notBuiltYet();
}

void GameScene::startTutorial() {
    notBuiltYet();
}

void OrrimundLayer::doScriptForQuestDetail() {
    notBuiltYet();
}

void OrrimundLayer::refreshHelpForHeroStatFactor(OM_HeroOfCity*, const std::array<int, 5>&) {
    notBuiltYet();
}

void OrrimundLayer::refreshRemainTimeForBuffAniOfTroopStatHelp() {
    notBuiltYet();
}

void OrrimundLayer::selectorChangeDungeonStageDown() {
    notBuiltYet();
}

void OrrimundLayer::selectorChangeDungeonStageUp() {
    notBuiltYet();
}

void OrrimundLayer::showFocusForQuestDetail() {
    notBuiltYet();
}

void OrrimundLayer::showHelpForDungeonInfoWithDungeonInfo(Row) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForEquipment(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForEquipmentWithEquipmentInfo(OM_Equipment*, Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForHeroStat(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForHeroStatFactor(Node*) {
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

void OrrimundLayer::startRefreshTimeForBuffAniOfTroopStatHelp() {
    notBuiltYet();
}
