#include "screens/announcements/AnnouncementsDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"

// --- Where on the HUD ---

Point getDefenseTowerBallonPosition() {
    return g_GameScene ? g_GameScene->getDefenseTowerBallonPosition() : Point();
}

Point getMainMenuPosition(int menu) {
    return g_GameScene ? g_GameScene->getMainMenuPosition(menu) : Point();
}

Point getSubMenuPosition(int menu, int sub) {
    return g_GameScene ? g_GameScene->getSubMenuPosition(menu, sub) : Point();
}

Point getSoldierLimitIconPosition(int limitKind) {
    return g_GameScene ? g_GameScene->getSoldierLimitIconPosition(limitKind) : Point();
}

Point getStarPositionOfCountryPannel() {
    return g_GameScene ? g_GameScene->getStarPositionOfCountryPannel() : Point();
}

void up2DepthMenu(int menu, int sub) {
    if (g_GameScene)
        g_GameScene->up2DepthMenu(menu, sub);
}

void downAll2DepthMainMenu() {
    if (g_GameScene)
        g_GameScene->downAll2DepthMainMenu();
}

void showSoldierLimitBar() {
    if (g_GameScene)
        g_GameScene->showSoldierLimitBar();
}

// --- What waits on an announcement ---

void hideAndNextCityStatus() {
    if (g_GameScene)
        g_GameScene->hideAndNextCityStatus();
}

void hideSystemAnimation() {
    callIf(g_GameScene, &GameScene::hideSystemAnimation);
}

bool hasCheckedCityStatus() {
    return g_GameScene && g_GameScene->hasCheckedCityStatus();
}

void setChangeWarMedalAnimationFlag(bool runs) {
    if (g_GameScene)
        g_GameScene->setChangeWarMedalAnimationFlag(runs);
}

// --- What the answers announce ---

void showAnimationReward(Rows rewards, int kind) {
    if (g_GameScene)
        g_GameScene->showAnimationReward(rewards, kind);
}

void showServerNotification(ServerNotification kind, int64_t cityId) {
    if (g_GameScene)
        g_GameScene->showServerNotification(kind, cityId);
}

// --- What the buildings' popups and the city's answers ask of the announcements ---

void showAnimationMessageForHeroLevelup(int64_t heroId, int previousLevel, int dragonCommandGain, int statPointGain,
                                        int commandGain) {
    callIf(getuiLayer(), &UILayer::showAnimationMessageForHeroLevelup, heroId, previousLevel, dragonCommandGain,
           statPointGain, commandGain);
}

void showAnimationMessageForSoldierCapacityUp(const std::string& text, int limitKind, int switchId) {
    callIf(getuiLayer(), &UILayer::showAnimationMessageForSoldierCapacityUp, text, limitKind, switchId);
}
