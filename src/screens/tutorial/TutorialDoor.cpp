/*
 * Turns free functions into calls on the running scene, the HUD layer or the tutorial's overlay,
 * so that callers need none of those classes. Most calls go through callIf with the scene or the
 * HUD as the receiver and keep no state here. The overlay is passed around as a plain Node and
 * cast back to its class in each function that needs it, with a negative result when the cast
 * fails.
 */
#include "screens/tutorial/TutorialDoor.h"

#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "widgets/menus/UI_Button.h"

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

// The guide's number is passed on unchanged as the script's id.
void startScriptForQuestGuide(int guide) {
    callIf(g_GameScene, &GameScene::startScriptForQuestGuide, guide);
}

void startQuestGuide(int guide) {
    callIf(g_GameScene, &GameScene::startQuestGuide, guide);
}

void startScriptForFirstScreenGuide(int guide) {
    callIf(g_GameScene, &GameScene::startScriptForFirstScreenGuide, guide);
}

OM_Script* getCurrentScript() {
    return g_GameScene ? g_GameScene->getCurrentScript() : nullptr;
}

void goToScript(OM_Script* command) {
    callIf(g_GameScene, &GameScene::goToScript, command);
}

void endScript() {
    // Called directly because the method's default argument applies only to a direct call; a
    // pointer to a member, as callIf takes, carries no defaults.
    if (g_GameScene)
        g_GameScene->endScript();
}

void endScriptForEnterBackground() {
    callIf(g_GameScene, &GameScene::endScriptForEnterBackground);
}

void sendTutoEnd() {
    callIf(g_GameScene, &GameScene::sendTutoEnd);
}

void doNotCheckQuestGuideOnThisCity() {
    callIf(g_GameScene, &GameScene::doNotCheckQuestGuideOnThisCity);
}

// All of it must hold: a tutorial runs, its script is loaded and not paused, and the command waits
// on a focus. The focus's kind is in value1, so a step that points at anything but a building
// gives false.
bool tutorialAwaitsBuilding() {
    if (!isAnyTutorialRunning() || !g_ScriptHeader || g_ScriptHeader->paused)
        return false;
    const OM_Script* focus = g_ScriptHeader->awaitedFocus();
    return focus && focus->value1 == Tutorial_FocusLayer::Building;
}

// --- The focus ---

void setTutorialFocusType(int kind) {
    callIf(g_GameScene, &GameScene::setTutorialFocusType, kind);
}

void setFocusMenuSize(Size size) {
    callIf(g_GameScene, &GameScene::setFocusMenuSize, size);
}

void setFocusMenuAnchorType(int anchorType) {
    callIf(g_GameScene, &GameScene::setFocusMenuAnchorType, anchorType);
}

void setFocusMenuBuildingType(int buildingType) {
    callIf(g_GameScene, &GameScene::setFocusMenuBuildingType, buildingType);
}

// The sub-menu belongs to the HUD, so this asks the UI layer and not the scene, as does the size
// below.
Point getFocusSubMenuPosition(int sub) {
    return callIf(getuiLayer(), &UILayer::getFocusSubMenuPosition, sub);
}

Size getFocusSubMenuSize(int sub) {
    return callIf(getuiLayer(), &UILayer::getFocusSubMenuSize, sub);
}

int getFocusMenuUIRotation(int code) {
    return callIf(g_GameScene, &GameScene::getFocusMenuUIRotation, code);
}

Point getFocusMenuUIPosition(int code, int angle) {
    return callIf(g_GameScene, &GameScene::getFocusMenuUIPosition, code, angle);
}

Size getFocusMenuUISize(int code) {
    return callIf(g_GameScene, &GameScene::getFocusMenuUISize, code);
}

// Takes a rotation, not a focus number as the three functions above do, and is answered by the
// HUD.
int getFocusMenuUIAnchorType(int rotation) {
    return callIf(getuiLayer(), &UILayer::getFocusMenuUIAnchorType, rotation);
}

// --- The quest guide ---

Point getRecommendQuestGuidePosition(Point* anchor) {
    return callIf(getuiLayer(), &UILayer::getRecommendQuestGuidePosition, anchor);
}

MenuHandler recommendQuestDetail() {
    // The handler is bound to the scene that g_GameScene names at this moment, so it should be
    // fetched anew for a new scene.
    return {g_GameScene, &OrrimundLayer::showRecommendQuestDetail};
}

// --- What the buildings' popups and the city's answers ask of the tutorial ---

void startJewelEventGuide() {
    callIf(g_GameScene, &GameScene::startJewelEventGuide);
}

// --- The scene's overlay and focus layer ---

Node* getTutorialOverlay() {
    if (!g_GameScene)
        return nullptr;
    // Looks among the scene's children, so an overlay that has not been added to the scene is not
    // found. A hidden one is returned as well; isTutorialTouchLocked checks visibility separately.
    for (Node* child : g_GameScene->children())
        if (auto* layer = dynamic_cast<Tutorial_Text*>(child))
            return layer;
    return nullptr;
}

bool isTutorialOverlay(const Node* node) {
    // A null node gives false, since a dynamic_cast of null is null.
    return dynamic_cast<const Tutorial_Text*>(node) != nullptr;
}

const Node* getTutorialSkipButton(const Node* overlay) {
    const auto* text = dynamic_cast<const Tutorial_Text*>(overlay);
    return text ? text->skipButton() : nullptr;
}

bool isTutorialTouchLocked(const Node* overlay) {
    const auto* text = dynamic_cast<const Tutorial_Text*>(overlay);
    // A hidden overlay holds back no touches even if its lock is still set. This matters after
    // endScript, which hides the overlay and leaves it in place.
    return text && text->isTouchLocked() && text->isVisible();
}

bool hideTutorialAnimationAttack(Node* overlay) {
    auto* text = dynamic_cast<Tutorial_Text*>(overlay);
    // Checked first, so that true means a battle really was ended by this call and the caller can
    // tell whether its request had an effect.
    if (!text || !text->isShowingAnimationAttack())
        return false;
    text->hideAnimationAttack();
    return true;
}

void startFocusAnimationForQuickQuestGuide(Node* focusLayer, Point point, int angle) {
    callIf(focusLayer, &Tutorial_FocusLayer::startFocusAnimationForQuickQuestGuide, point, angle);
}

// --- What other screens borrow of the tutorial ---

void startFocusMenuAnimation(Node* sprite) {
    // A static method, so it works on another screen's button without an overlay or a running
    // scene.
    Tutorial_Text::startFocusMenuAnimation(sprite);
}
