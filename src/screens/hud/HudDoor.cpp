/*
 * Forwards requests of the HUD's sections to the game scene, the running scene or the HUD layer,
 * whichever answers them. Each target is tested at the moment of the call, and a request that
 * finds none is dropped, not kept for later. Questions then give false or an empty value, so an
 * answer of false can also mean that there is no scene.
 */
#include "screens/hud/HudDoor.h"

#include "core/Globals.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"

// --- The HUD itself ---

void setUILayer(UILayer* layer) {
    if (g_GameScene)
        g_GameScene->setUILayer(layer);
}

// Either tutorial flag is enough to make the tap do nothing.
void selectorMenu_MyCity_SwitchResource() {
    if (!g_bTutorial && !g_bNewTutorial)
        callIf(getuiLayer(), &UILayer::switchResourcePage);
}

void showNewLandMode(bool on) {
    callIf(getuiLayer(), &UILayer::showNewLandMode, on);
}

void refreshCostJewelColor() {
    callIf(getuiLayer(), &UILayer::refreshCostJewelColor);
}

void sendUserOption() {
    if (g_CurrentScene)
        g_CurrentScene->sendUserOption();
}

Point getFocusMainMenuPosition(int menu) {
    return callIf(getuiLayer(), &UILayer::getFocusMainMenuPosition, menu);
}

// --- What waits on an announcement ---

void showSystemNotice() {
    if (g_GameScene)
        g_GameScene->showSystemNotice();
}

void endQuestGuide() {
    if (g_GameScene)
        g_GameScene->endQuestGuide();
}

bool getChangeWarMedalAnimationFlag() {
    // The null test has to stay on the left: && stops there when no scene exists.
    return g_GameScene && g_GameScene->getChangeWarMedalAnimationFlag();
}

// --- The cities' list ---

void requestVisitCityInfo(int64_t countryId, int64_t cityId) {
    if (g_CurrentScene)
        g_CurrentScene->requestVisitCityInfo(countryId, cityId);
}

bool checkVisitCityMaxHeroLevel(OM_City* city) {
    return g_GameScene && g_GameScene->checkVisitCityMaxHeroLevel(city);
}

void checkLocalNotificationForDefenseTowerStatus() {
    if (g_CurrentScene)
        g_CurrentScene->checkLocalNotificationForDefenseTowerStatus();
}

Size getFocusMainMenuSize(int menu) {
    return callIf(getuiLayer(), &UILayer::getFocusMainMenuSize, menu);
}
