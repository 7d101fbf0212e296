/*
 * Passes free function calls on to the HUD layer, the current scene, the game scene and the city's
 * panels, so that callers can do without those classes' headers. It keeps no state of its own;
 * each call looks up its target afresh. Where a scene pointer is tested here and is null, the call
 * does nothing or returns an empty result, and the caller gets no error.
 */
#include "screens/city/CityDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/city/UI_SelectSpecialResource.h"
#include "screens/city/panels/UI_BuffIconPannel.h"
#include "screens/city/panels/UI_CountryPannel.h"
#include "screens/city/panels/UI_Help_N_Gift_Count.h"
#include "screens/city/panels/UI_RankPannel.h"
#include "screens/hud/UILayer.h"
#include "widgets/layout/Layout.h"

// --- Queues ---

int getQueueCount(QueueKind kind) {
    return callIf(getuiLayer(), &UILayer::getQueueCount, kind);
}

void showCityQueueInfo(QueueKind kind) {
    callIf(getuiLayer(), &UILayer::showCityQueueInfo, kind);
}

void showCityQueueTabVertical() {
    callIf(getuiLayer(), &UILayer::showCityQueueTabVertical);
}

void registLocalNotification_Construction(OM_City* city, int buildingId, int buildingType, int64_t seconds) {
    // Goes to g_CurrentScene, not g_GameScene, as do the other notification calls. Without a scene
    // the request is dropped, not kept for later.
    if (g_CurrentScene)
        g_CurrentScene->registLocalNotification_Construction(city, buildingId, buildingType, seconds);
}

void registLocalNotification_Healing(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds) {
    if (g_CurrentScene)
        g_CurrentScene->registLocalNotification_Healing(city, buildingId, slot, soldierType, seconds);
}

void registLocalNotification_Training(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds) {
    if (g_CurrentScene)
        g_CurrentScene->registLocalNotification_Training(city, buildingId, slot, soldierType, seconds);
}

void cancelNotificationWithLocalNotification(NotificationKind kind, int64_t cityId, const std::string& key) {
    // Without a scene nothing is cancelled, and the void return gives the caller no sign of it.
    if (g_CurrentScene)
        g_CurrentScene->cancelNotificationWithLocalNotification(kind, cityId, key);
}

// --- Buffs and resources ---

bool CheckBuffStatus(std::array<bool, 2>& running) {
    // Without a game scene this returns false and leaves the array untouched, so the caller should
    // fill it before the call.
    return g_GameScene && g_GameScene->CheckBuffStatus(running);
}

std::array<bool, 2> CheckEnoughBuffItem() {
    // The empty array is value-initialised, so without a game scene both entries are false.
    return g_GameScene ? g_GameScene->CheckEnoughBuffItem() : std::array<bool, 2>();
}

void showFullPopupBuffList(int tab) {
    if (g_GameScene)
        g_GameScene->showFullPopupBuffList(tab);
}

Node* addUserGradeMark(Node* parent, int grade, Point anchor, Point position, float scale) {
    // The grade comes from the caller here; the overload below passes none and leaves the choice
    // to UI_BuffIconPannel. Both are static calls and need no panel to exist.
    return UI_BuffIconPannel::addUserGradeMark(parent, grade, anchor, position, scale);
}

Node* addUserGradeMark(Node* parent, Point anchor, Point position, float scale) {
    return UI_BuffIconPannel::addUserGradeMark(parent, anchor, position, scale);
}

Node* addWarMedalClass(Node* parent, const Row& classRow, Point anchor, Point position, float scale,
                       bool numberInside) {
    return UI_CountryPannel::addWarMedalClass(parent, classRow, anchor, position, scale, numberInside);
}

void selectorShowUseItemFromResourceBar(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->selectorShowUseItemFromResourceBar(sender);
}

void refreshEditPathCostLabelColor() {
    callIf(getuiLayer(), &UILayer::refreshEditPathCostLabelColor);
}

std::pair<Node*, ButtonInfo> allocUI_SelectSpecialResource() {
    UI_SelectSpecialResource* choice = UI_SelectSpecialResource::allocUI_SelectSpecialResource();
    // Both halves come from the same object: the node to place, and the button info through which
    // getSelectedSpecialResourceType finds the choice again.
    return {choice, choice};
}

std::optional<int> getSelectedSpecialResourceType(const Node* sender) {
    // A sender that doesn't carry this class gives nullopt, which callers can tell apart from
    // every type number, 0 included.
    if (const auto* choice = buttonInfoOf<UI_SelectSpecialResource>(sender))
        return choice->getSelectedSpecialResourceType();
    return std::nullopt;
}

// --- Entering a city, and visiting an ally's ---

void stopAllActions() {
    // The member is called through the pointer, so this doesn't call itself despite the shared
    // name.
    if (g_GameScene)
        g_GameScene->stopAllActions();
}

void cleanVisitCountryInfo() {
    if (g_GameScene)
        g_GameScene->cleanVisitCountryInfo();
}

void showVisitGuildMode(bool on) {
    if (g_GameScene)
        g_GameScene->showVisitGuildMode(on);
}

void refreshCityInfoForVisitingGuild(OM_City* city, OM_Country* country) {
    // Only the scene is tested here; city and country are handed on as they come, null or not.
    if (g_GameScene)
        g_GameScene->refreshCityInfoForVisitingGuild(city, country);
}

void makeCityListView(OM_City* city, OM_Country* country) {
    // The layer is fetched once, so the test and the call use the same pointer.
    if (UILayer* hud = getuiLayer())
        hud->makeCityListView(city, country);
}

void initMsgTimer() {
    // Uses the current scene, unlike the visiting calls above, which need the game scene.
    if (g_CurrentScene)
        g_CurrentScene->initMsgTimer();
}

// --- What the buildings' popups and the city's answers ask of the city ---

void animateBuilding() {
    callIf(g_GameScene, &GameScene::animateBuilding);
}

void refreshPaths() {
    callIf(g_GameScene, &GameScene::refreshPaths);
}

void refreshQueueList(int tick) {
    callIf(g_GameScene, &GameScene::refreshQueueList, tick);
}

// --- The HUD's city panels, as the HUD's sections of other features use them ---

Node* allocUI_Help_N_Gift_Count() {
    // Returned as a plain Node, so the caller can place it without knowing the panel's class.
    return UI_Help_N_Gift_Count::allocUI_Help_N_Gift_Count();
}

int getPrevWarMedalClass(const Weak<UI_CountryPannel>& panel) {
    // The weak reference itself is handed to callIf, so callers needn't resolve it first.
    return callIf(panel, &UI_CountryPannel::getPrevWarMedalClass);
}

float bottomOfRankPannel(const Weak<UI_RankPannel>& panel) {
    // The full class is known here, so a caller can ask for the edge with only a forward
    // declaration of the panel.
    return bottomOf(panel.get());
}
