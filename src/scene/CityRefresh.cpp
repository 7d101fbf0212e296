/*
 * Passes requests to refresh figures on to the scene, so that a caller needs no scene pointer of
 * its own. What the HUD shows, badges and balloons included, goes to g_GameScene, while most
 * requests to the server go to g_CurrentScene and so also work in a running scene outside the
 * game. A call with no matching scene is dropped: nothing is remembered for later and no result
 * tells the caller. Arguments go on unchanged, so their meaning is settled in the scene's methods.
 */
#include "scene/CityRefresh.h"

#include "scene/GameScene.h"

// --- What the HUD shows again ---

void refreshCountryPannel() {
    if (g_GameScene)
        g_GameScene->refreshCountryPannel();
}

void refreshCityInfoGeneral() {
    if (g_GameScene)
        g_GameScene->refreshCityInfoGeneral();
}

void refreshCityInfoResource() {
    if (g_GameScene)
        g_GameScene->refreshCityInfoResource();
}

void refreshCityInfoResourceLimit() {
    if (g_GameScene)
        g_GameScene->refreshCityInfoResourceLimit();
}

void refreshCityInfoResourceExceptSoldier() {
    if (g_GameScene)
        g_GameScene->refreshCityInfoResourceExceptSoldier();
}

void refreshCityInfoSoldier() {
    if (g_GameScene)
        g_GameScene->refreshCityInfoSoldier();
}

void refreshCountryInfoJewel() {
    if (g_GameScene)
        g_GameScene->refreshCountryInfoJewel();
}

void refreshBuffIconOfTheMainUI() {
    if (g_GameScene)
        g_GameScene->refreshBuffIconOfTheMainUI();
}

void refreshBuildings() {
    if (g_GameScene)
        g_GameScene->refreshBuildings();
}

// Both the kind and `force` are left to the scene; refreshQueueInfoAll takes neither, so a forced
// refresh has to be asked for by kind.
void refreshQueueInfo(QueueKind kind, bool force) {
    if (g_GameScene)
        g_GameScene->refreshQueueInfo(kind, force);
}

void refreshQueueInfoAll() {
    if (g_GameScene)
        g_GameScene->refreshQueueInfoAll();
}

// Stops one kind only; stopActionQueueInfoAll is the call for leaving none running.
void stopActionQueueInfo(QueueKind kind) {
    if (g_GameScene)
        g_GameScene->stopActionQueueInfo(kind);
}

void stopActionQueueInfoAll() {
    if (g_GameScene)
        g_GameScene->stopActionQueueInfoAll();
}

void makeCityListView() {
    if (g_GameScene)
        g_GameScene->makeCityListView();
}

// --- Badges ---

void refreshHelpNGift() {
    if (g_GameScene)
        g_GameScene->refreshHelpNGift();
}

void refreshQuestBadge() {
    if (g_GameScene)
        g_GameScene->refreshQuestBadge();
}

void refreshDailyEventBadge() {
    if (g_GameScene)
        g_GameScene->refreshDailyEventBadge();
}

void refreshNewQuestBadge() {
    if (g_GameScene)
        g_GameScene->refreshNewQuestBadge();
}

void refreshNewHeroesBadge() {
    if (g_GameScene)
        g_GameScene->refreshNewHeroesBadge();
}

void refreshGiftBoxBadge() {
    if (g_GameScene)
        g_GameScene->refreshGiftBoxBadge();
}

void refreshAllanceStatueBallon() {
    if (g_GameScene)
        g_GameScene->refreshAllanceStatueBallon();
}

void refreshDefenseTowerBallon() {
    if (g_GameScene)
        g_GameScene->refreshDefenseTowerBallon();
}

void refreshHallOfHeroesBallonStatus() {
    if (g_GameScene)
        g_GameScene->refreshHallOfHeroesBallonStatus();
}

void refreshBuffItemMark() {
    if (g_GameScene)
        g_GameScene->refreshBuffItemMark();
}

void refreshBuyJewelBtn() {
    if (g_GameScene)
        g_GameScene->refreshBuyJewelBtn();
}

// --- What is asked of the server anew ---

void requestCityInfo(std::string_view command, MsgFlags flags) {
    // The command is a view passed on uncopied, so its characters have to last at least until the
    // call returns.
    if (g_CurrentScene)
        g_CurrentScene->requestCityInfo(command, flags);
}

void requestCityInfoResource() {
    if (g_CurrentScene)
        g_CurrentScene->requestCityInfoResource();
}

// The slot is not checked here: -1, which stands for all of them, goes on like any other number.
void requestCityFactoryInfo(std::string_view command, int slot, MsgFlags flags) {
    if (g_CurrentScene)
        g_CurrentScene->requestCityFactoryInfo(command, slot, flags);
}

void requestCityInfoRefresh() {
    if (g_CurrentScene)
        g_CurrentScene->requestCityInfoRefresh();
}

// The condition is not tested here; it travels with the request to the scene, so the call is made
// whether or not the city is protected.
void requestCityInfoBuff(bool onlyIfUnprotected, MsgFlags flags) {
    if (g_CurrentScene)
        g_CurrentScene->requestCityInfoBuff(onlyIfUnprotected, flags);
}

void requestCityInfoProduceBuilding() {
    if (g_CurrentScene)
        g_CurrentScene->requestCityInfoProduceBuilding();
}

void requestCountryInfoItem(MsgFlags flags) {
    if (g_CurrentScene)
        g_CurrentScene->requestCountryInfoItem(flags);
}

void requestCountryInfoRefresh() {
    if (g_CurrentScene)
        g_CurrentScene->requestCountryInfoRefresh();
}

void requestCountryInfoGeneral2(MsgFlags flags) {
    if (g_CurrentScene)
        g_CurrentScene->requestCountryInfoGeneral2(flags);
}

// This request and the next two need the scene of the game. With another scene running they are
// dropped, while requestCountryInfoItem above still goes out.
void requestCountryInfoPresent(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestCountryInfoPresent(flags);
}

void requestCountryInfoResearch(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestCountryInfoResearch(flags);
}

void requestCountryInfoTrap(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestCountryInfoTrap(flags);
}

// Named like the HUD's refreshes but sent to the current scene like the requests, so it does not
// need the scene of the game.
void refreshCityInfoAllBldg() {
    if (g_CurrentScene)
        g_CurrentScene->refreshCityInfoAllBldg();
}
