#include "screens/tutorial/TutorialDoor.h"

#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"

// --- The script ---

Node* tutorialScene() {
    return g_GameScene;
}

void startScript(int scriptId) {
    callIf(g_GameScene, &GameScene::startScript, scriptId);
}

void startScriptWithStep(int scriptId, int step) {
    callIf(g_GameScene, &GameScene::startScriptWithStep, scriptId, step);
}

void startNewTutorialWithStep(int tutorialId, int step) {
    callIf(g_GameScene, &GameScene::startNewTutorialWithStep, tutorialId, step);
}

bool requestCountryInfoTuto(bool quiet) {
    return callIf(g_GameScene, &GameScene::requestCountryInfoTuto, quiet);
}

void startScriptForQuestGuide(int guide) {
    callIf(g_GameScene, &GameScene::startScriptForQuestGuide, guide);
}

void startQuestGuide(int guide) {
    callIf(g_GameScene, &GameScene::startQuestGuide, guide);
}

void startScriptForFirstScreenGuide(int guide) {
    callIf(g_GameScene, &GameScene::startScriptForFirstScreenGuide, guide);
}

OM_Script* currentScript() {
    return g_GameScene ? g_GameScene->getCurrentScript() : nullptr;
}

void goToScript(OM_Script* command) {
    callIf(g_GameScene, &GameScene::goToScript, command);
}

void endScript() {
    if (g_GameScene)
        g_GameScene->endScript();
}

void endScriptForEnterBackground() {
    callIf(g_GameScene, &GameScene::endScriptForEnterBackground);
}

void endRunningQuestGuide() {
    callIf(g_GameScene, &GameScene::endQuestGuide);
}

void sendTutoEnd() {
    callIf(g_GameScene, &GameScene::sendTutoEnd);
}

void doNotCheckQuestGuideOnThisCity() {
    callIf(g_GameScene, &GameScene::doNotCheckQuestGuideOnThisCity);
}

void cleanHireFocusMenuForNewTutorial() {
    callIf(g_GameScene, &GameScene::cleanHireFocusMenuForNewTutorial);
}

void sendTutorialLog(int step) {
    callIf(g_CurrentScene, &OrrimundLayer::sendNewLog_FTE, step);
}

bool alertShown() {
    return g_GameScene && g_GameScene->getAlert();
}

bool tutorialAwaitsBuilding() {
    if (!isAnyTutorialRunning() || !g_ScriptHeader || g_ScriptHeader->paused)
        return false;
    const OM_Script* focus = g_ScriptHeader->awaitedFocus();
    return focus && focus->value1 == Tutorial_FocusLayer::Building;
}

void showHeroCardStep(int step) {
    callIf(g_GameScene, &GameScene::showAnimationHeroCardFor8100, step);
}

// --- The focus ---

void keepFocusType(int kind) {
    callIf(g_GameScene, &GameScene::setTutorialFocusType, kind);
}

void keepFocusSize(Size size) {
    callIf(g_GameScene, &GameScene::setFocusMenuSize, size);
}

void keepFocusAnchorType(int anchorType) {
    callIf(g_GameScene, &GameScene::setFocusMenuAnchorType, anchorType);
}

void keepFocusBuildingType(int buildingType) {
    callIf(g_GameScene, &GameScene::setFocusMenuBuildingType, buildingType);
}

Point focusMainMenuPosition(int menu) {
    return callIf(g_GameScene, &GameScene::getFocusMainMenuPosition, menu);
}

Size focusMainMenuSize(int menu) {
    return callIf(g_GameScene, &GameScene::getFocusMainMenuSize, menu);
}

Point focusSubMenuPosition(int sub) {
    return callIf(g_GameScene, &GameScene::getFocusSubMenuPosition, sub);
}

Size focusSubMenuSize(int sub) {
    return callIf(g_GameScene, &GameScene::getFocusSubMenuSize, sub);
}

int focusMenuUIRotation(int code) {
    return callIf(g_GameScene, &GameScene::getFocusMenuUIRotation, code);
}

Point focusMenuUIPosition(int code, int angle) {
    return callIf(g_GameScene, &GameScene::getFocusMenuUIPosition, code, angle);
}

Size focusMenuUISize(int code) {
    return callIf(g_GameScene, &GameScene::getFocusMenuUISize, code);
}

int focusMenuUIAnchorType(int rotation) {
    return callIf(g_GameScene, &GameScene::getFocusMenuUIAnchorType, rotation);
}

// --- The quest guide ---

Point recommendQuestGuidePosition(Point* anchor) {
    return callIf(g_GameScene, &GameScene::getRecommendQuestGuidePosition, anchor);
}

MenuHandler recommendQuestDetail() {
    return {g_GameScene, &OrrimundLayer::showRecommendQuestDetail};
}

// --- What the buildings' popups and the city's answers ask of the tutorial ---

void startJewelEventGuide() {
    if (g_GameScene)
        g_GameScene->startJewelEventGuide();
}
