/*
 * Gives the announcements and other screens free functions that pass their calls on, mostly to the
 * running scene or to the HUD layer from getuiLayer(). The HUD calls go through callIf(), while
 * the calls to the scene test g_GameScene by hand, so a caller need not check first that either
 * exists. The last group works without scene or HUD: it builds message nodes, or tells by their
 * class which announcements are messages. No state is kept here, so each answer holds only for the
 * moment of the call.
 */
#include "screens/announcements/AnnouncementsDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/announcements/UI_SimpleAnimationMessage.h"
#include "screens/hud/UILayer.h"

// --- Where on the HUD ---

Point getDefenseTowerBallonPosition() {
    return g_GameScene ? g_GameScene->getDefenseTowerBallonPosition() : Point();
}

Point getMainMenuPosition(int menu) {
    return callIf(getuiLayer(), &UILayer::getMainMenuPosition, menu);
}

Point getSubMenuPosition(int menu, int sub) {
    return callIf(getuiLayer(), &UILayer::getSubMenuPosition, menu, sub);
}

Point getSoldierLimitIconPosition(int limitKind) {
    return callIf(getuiLayer(), &UILayer::getSoldierLimitIconPosition, limitKind);
}

Point getStarPositionOfCountryPannel() {
    return callIf(getuiLayer(), &UILayer::getStarPositionOfCountryPannel);
}

void up2DepthMenu(int menu, int sub) {
    callIf(getuiLayer(), &UILayer::up2DepthMenu, menu, sub);
}

void downAll2DepthMainMenu() {
    callIf(getuiLayer(), &UILayer::downAll2DepthMainMenu);
}

void showSoldierLimitBar() {
    callIf(getuiLayer(), &UILayer::showSoldierLimitBar);
}

// --- What waits on an announcement ---

void hideAndNextCityStatus() {
    if (g_GameScene)
        g_GameScene->hideAndNextCityStatus();
}

void hideSystemAnimation() {
    callIf(getuiLayer(), &UILayer::hideSystemAnimation);
}

bool hasCheckedCityStatus() {
    return g_GameScene && g_GameScene->hasCheckedCityStatus();
}

bool isTappedWarningWaitingForTap() {
    // The order of the tests matters, as each one guards the next: first the scene, then its
    // warning, then the question to that warning. With no warning on show the answer is false.
    return g_GameScene && g_GameScene->tappedWarning() && g_GameScene->tappedWarning()->waitsForTap();
}

void setChangeWarMedalAnimationFlag(bool runs) {
    if (g_GameScene)
        g_GameScene->setChangeWarMedalAnimationFlag(runs);
}

// --- What the answers announce ---

void showAnimationReward(Rows rewards, int kind) {
    callIf(getuiLayer(), &UILayer::showAnimationReward, rewards, kind);
}

void showServerNotification(ServerNotification kind, int64_t cityId) {
    if (g_GameScene)
        g_GameScene->showServerNotification(kind, cityId);
}

// --- What the buildings' popups and the city's answers ask of the announcements ---

void showAnimationMessageForHeroLevelup(int64_t heroId, int previousLevel, int dragonCommandGain, int statPointGain,
                                        int commandGain) {
    // All three gains are plain ints side by side, so swapping two of them still compiles. Keep
    // the order dragon command, stat points, command.
    callIf(getuiLayer(), &UILayer::showAnimationMessageForHeroLevelup, heroId, previousLevel, dragonCommandGain,
           statPointGain, commandGain);
}

void showAnimationMessageForSoldierCapacityUp(const std::string& text, int limitKind, int switchId) {
    callIf(getuiLayer(), &UILayer::showAnimationMessageForSoldierCapacityUp, text, limitKind, switchId);
}

// --- The messages, for other screens ---

UI_AnimationControlBase* allocUI_AnimationMessageWithContentNode(Node* content, bool holdForTouch,
                                                                 const AnimationSetup& setup) {
    return UI_AnimationMessage::allocUI_AnimationMessageWithContentNode(content, holdForTouch, setup);
}

Node* addNewPopupTitle(std::string_view title, Node* parent, Point anchor, Point position) {
    return UI_AnimationMessage::addNewPopupTitle(title, parent, anchor, position);
}

bool isAnimationMessage(Node* announcement) {
    // Either class will do, and a cast of a null pointer gives null, so a null announcement is
    // answered with false.
    return dynamic_cast<UI_SimpleAnimationMessage*>(announcement) || dynamic_cast<UI_AnimationMessage*>(announcement);
}

ExNode_ForClip* getAnimationMessageFrame(Node* announcement) {
    // A toast passes isAnimationMessage() but fails this cast, so a caller must test the frame for
    // null even after that function has said yes.
    const auto* message = dynamic_cast<UI_AnimationMessage*>(announcement);
    return message ? message->getFrameNode() : nullptr;
}
