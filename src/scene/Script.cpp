/*
 * Hands calls from free functions on to the scene that can carry them out, so callers need no
 * scene pointer of their own. Scripts, tutorials and quest guides go to g_GameScene; showing and
 * hiding the new guides goes to g_CurrentScene. Both pointers are read afresh on each call, so a
 * change of scene takes effect with the next one. Without a scene, a call that would ask it for a
 * result answers false or -1 instead. The halves of a guide's number and the new guides'
 * conditions come from static methods and need no scene object.
 */
#include "scene/Script.h"

#include "scene/GameScene.h"

// --- Scripts and tutorials ---

void doNextScript() {
    if (g_GameScene)
        g_GameScene->doNextScript();
}

void doNextScriptWithDelay(double seconds) {
    if (g_GameScene)
        g_GameScene->doNextScriptWithDelay(seconds);
}

void exceptionTuto() {
    if (g_GameScene)
        g_GameScene->exceptionTuto();
}

bool checkStartNewTutorial(bool checkScreen, bool testOnly) {
    // False has two meanings here: there is no scene of the game, or the scene itself said no.
    return g_GameScene && g_GameScene->checkStartNewTutorial(checkScreen, testOnly);
}

void showChatUIForNewTutorial(bool show) {
    if (g_GameScene)
        g_GameScene->showChatUIForNewTutorial(show);
}

// --- The focus ---

void showAFocus(int kind, int target, NodeCallback tapped) {
    if (g_GameScene)
        g_GameScene->showAFocus(kind, target, std::move(tapped));
}

void showAFocus(int kind, const std::string& code, NodeCallback tapped) {
    if (g_GameScene)
        g_GameScene->showAFocus(kind, code, std::move(tapped));
}

void hideFocus() {
    if (g_GameScene)
        g_GameScene->hideFocus();
}

int getTutorialFocusType() {
    return g_GameScene ? g_GameScene->getTutorialFocusType() : -1;
}

void removeNewHelpSqurareFocus() {
    // Unlike the other focus calls this one asks g_CurrentScene, so it still reaches a layer after
    // setLoginMode has set g_GameScene to null.
    if (g_CurrentScene)
        g_CurrentScene->removeNewHelpSqurareFocus();
}

// --- Guides ---

void startFirstScreenGuide(int guide) {
    if (g_GameScene)
        g_GameScene->startFirstScreenGuide(guide);
}

void startFirstScreenGuide(int guide, Node* target, NodeCallback done) {
    if (g_GameScene)
        g_GameScene->startFirstScreenGuide(guide, target, std::move(done));
}

void endFirstScreenGuide() {
    if (g_GameScene)
        g_GameScene->endFirstScreenGuide();
}

void checkEndQuestGuide() {
    if (g_GameScene)
        g_GameScene->checkEndQuestGuide();
}

void showQuickQuestGuideFocusArrow(Node* target, int angle) {
    if (g_GameScene)
        g_GameScene->showQuickQuestGuideFocusArrow(target, angle);
}

void pointAtGuideButton(int angle) {
    // Two things must hold before an arrow appears: the weak reference still has its button image,
    // and showQuickQuestGuideFocusArrow finds a scene of the game.
    if (g_uiFocusBtnForQuickQuestGuide)
        showQuickQuestGuideFocusArrow(g_uiFocusBtnForQuickQuestGuide.get(), angle);
}

Node* quickQuestGuideFocus() {
    return g_uiFocusBtnForQuickQuestGuide.get();
}

void setFocusSpriteForQuickQuestGuideWithButton(UI_Button* button) {
    if (g_GameScene)
        g_GameScene->setFocusSpriteForQuickQuestGuideWithButton(button);
}

void gotoQuickQuestGuide(Node* sender) {
    if (g_GameScene)
        g_GameScene->gotoQuickQuestGuide(sender);
}

void gotoQuickQuestDetail() {
    if (g_GameScene)
        g_GameScene->gotoQuickQuestDetail();
}

void resetQuickQuestGuide() {
    if (g_GameScene)
        g_GameScene->resetQuickQuestGuide();
}

int getQuickQuestGuideMode(int guideNumber) {
    return GameScene::getQuickQuestGuideMode(guideNumber);
}

int getQuickQuestGuideType(int guideNumber) {
    return GameScene::getQuickQuestGuideType(guideNumber);
}

// --- New guides ---

bool isUnlockEquipExperience() {
    return OrrimundLayer::isUnlockEquipExperience();
}

void setTriggerNewGuide(int guide) {
    OrrimundLayer::setTriggerNewGuide(guide);
}

bool isNewGuideEndCondition(int guide) {
    return OrrimundLayer::isNewGuideEndCondition(guide);
}

bool isNewGuideStartCondition(int guide, bool strict) {
    return OrrimundLayer::isNewGuideStartCondition(guide, strict);
}

bool showNewGuide(int guide, bool fromList) {
    // Goes to the current layer, whether or not it is the scene of the game; false also when no
    // layer stands.
    return g_CurrentScene && g_CurrentScene->showNewGuide(guide, fromList);
}

void showNewGuideList() {
    if (g_CurrentScene)
        g_CurrentScene->showNewGuideList();
}

void hideNewGuideFromButton() {
    if (g_CurrentScene)
        g_CurrentScene->hideNewGuideFromButton();
}

bool showNewGuideFromList(int guide) {
    return g_CurrentScene && g_CurrentScene->showNewGuideFromList(guide);
}

void hideNewGuide() {
    if (g_CurrentScene)
        g_CurrentScene->hideNewGuide();
}
