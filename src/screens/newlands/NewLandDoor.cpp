/*
 * Gives the rest of the program plain functions for the new lands, so that callers need neither
 * the scene classes nor UI_NewLand. Most calls pass straight on to the game scene, the current
 * scene, the HUD layer or a static function of UI_NewLand, and those that test a scene pointer do
 * nothing when it is null. Handlers for menus are bound to the scene that exists when they are
 * asked for. The few rules decided here concern access to the 6th land and which land is the
 * dragon land.
 */
#include "screens/newlands/NewLandDoor.h"

#include "core/Texts.h"
#include "model/lands/OM_6thDungeon.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/UI_GoNextDungeonConfirm.h"
#include "screens/newlands/UI_NewLand.h"
#include "tables/Catalogues.h"
#include "tables/Settings.h"

namespace {

// Serves as the fallback, as the upper bound of the setting and as the image index of the dragon
// land.
constexpr int kDefaultDragonLand = static_cast<int>(CityType::Land5);

using HelpTip = void (OrrimundLayer::*)(Node*);

// Without a default case, a compiler can warn when a new tip is added to the enum but not here. A
// value outside the enum falls through to nullptr.
HelpTip helpTipOf(NewLandHelp tip) {
    switch (tip) {
    case NewLandHelp::ThreatOfMonster: return &OrrimundLayer::showHelpForNewLandThreatOfMonster;
    case NewLandHelp::ThreatOfMonster2: return &OrrimundLayer::showHelpForNewLandThreatOfMonster2;
    case NewLandHelp::ThreatOfMonsterForNewUI: return &OrrimundLayer::showHelpForNewLandThreatOfMonsterForNewUI;
    case NewLandHelp::CityScore: return &OrrimundLayer::showHelpForNewLandCityScore;
    case NewLandHelp::CityScoreForNewUI: return &OrrimundLayer::showHelpForNewLandCityScoreForNewUI;
    case NewLandHelp::ControlScoreForNewUI: return &OrrimundLayer::showHelpForNewLandControlScoreForNewUI;
    case NewLandHelp::RequiredHeroLevel: return &OrrimundLayer::showHelpForNewLandRequiredHeroLevel;
    case NewLandHelp::RemainTime: return &OrrimundLayer::showHelpForNewLandRemainTime;
    // This is the scene's member that takes the sender; the free function of the same name further
    // down takes a map and an index.
    case NewLandHelp::BaseLine: return &OrrimundLayer::selBaseLineForNewLandUI;
    case NewLandHelp::LevelLimit6thDungeon: return &OrrimundLayer::showHelpLevelLimit6thDungeon;
    case NewLandHelp::SoldierLimit6thDungeon: return &OrrimundLayer::showHelpSoldierLimit6thDungeon;
    case NewLandHelp::Unlock6thDungeon: return &OrrimundLayer::showHelpUnlock6thDungeon;
    }
    return nullptr;
}

} // namespace

// --- Requests ---

void requestCountryInfoC6(MsgFlags flags) {
    // The caller chooses the flags, so the same request can be sent with or without a busy
    // display.
    sendForCountry("country.info.c6", flags);
}

void requestC6Unlock(int land) {
    sendForCountry("c6.unlock", MsgFlags::Busy, {Int(land)});
}

// --- Screens ---

GoNextDungeonConfirm allocUI_GoNextDungeonConfirm() {
    // The content and its confirm mode are returned together, because the mode is asked of the
    // content just created.
    UI_GoNextDungeonConfirm* content = UI_GoNextDungeonConfirm::allocUI_GoNextDungeonConfirm();
    return {content, content->getConfirmMode()};
}

// Clears the selection only. A dungeon's open info panel is closed separately, by
// hide6thDungeonInfo.
void deselect6thDungeon() {
    g_6thDungeonSelected.reset();
}

void hide6thDungeonInfo() {
    callIf(g_CurrentScene, &OrrimundLayer::hide6thDungeonInfo);
}

// The handler reads the dungeon from the tapped item's tag less 40000, so an item for dungeon 3
// must be tagged 40003.
MenuHandler sixthDungeonTap() {
    return {g_GameScene, &GameScene::selector6thDungeonSelected};
}

void showUseItem_ForC6Dungeon(const std::string& title, const RowList& items, UseItemType type, SpeedupKind kind,
                              int dungeonId) {
    if (g_GameScene)
        g_GameScene->showUseItem_ForC6Dungeon(title, items, type, kind, dungeonId);
}

void hideNewLandGuide() {
    callIf(g_CurrentScene, &OrrimundLayer::hideNewLandGuide);
}

void goAheadAttackNewLand(int cityType) {
    callIf(getuiLayer(), &UILayer::goAheadAttackNewLand, cityType);
}

// --- The 6th land's rules ---

bool sixthLandRefuses() {
    // Refuses only when the setting is on and the HUD reports the land as not active. With the
    // setting at zero or below it returns false, which does not mean that the land is open.
    if (setting(Setting::SixthLandUnlocked) > 0 && !isActiveFor6thLand()) {
        // An empty text suppresses the alert but not the refusal, so callers must go by the result
        // and not count on the player having been told.
        if (const std::string text = getStringForIPhone("tST_20140616_001"); !text.empty())
            showAlert(text);
        return true;
    }
    return false;
}

// Without a scene the answer is false, that is, not short of jewels; the cost check below behaves
// alike.
bool isNotEnoughJewelFor6thDungeon() {
    return g_CurrentScene && g_CurrentScene->isNotEnoughJewelFor6thDungeon();
}

bool isNotEnoughCostFor6thDungeon() {
    return g_CurrentScene && g_CurrentScene->isNotEnoughCostFor6thDungeon();
}

// --- A land's state, and its map in the battle popup ---

LandInfo getNewLandInfo(int land) {
    return UI_NewLand::getNewLandInfo(land);
}

bool isClearedLand(const OM_City* city) {
    return UI_NewLand::isClearedLand(city);
}

int getBaseLineIndexForNewLandUI(int threat) {
    return UI_NewLand::getBaseLineIndexForNewLandUI(threat);
}

Node* allocUI_NewLand(int land, unsigned char mode) {
    return UI_NewLand::allocUI_NewLand(land, mode);
}

// The longer form adds the land's state and a target with its handler. These values come from the
// caller, so a map can be drawn for a state other than the present one.
Node* allocUI_NewLand(int land, unsigned char mode, int resultMode, unsigned char locked, unsigned char cleared,
                      int stage, int threat, Node* target, MenuHandler handler) {
    return UI_NewLand::allocUI_NewLand(land, mode, resultMode, locked, cleared, stage, threat, target,
                                       std::move(handler));
}

int getMonsterLevel(int threat) {
    return UI_NewLand::getMonsterLevel(threat);
}

// Maps are handed out as plain Node pointers, so this and the next two functions cast back. A null
// pointer or another kind of node is ignored.
void showBaseLineInfoNode(Node* map, bool show) {
    if (auto* land = dynamic_cast<UI_NewLand*>(map))
        land->showBaseLineInfoNode(show ? 1 : 0);
}

void selBaseLineForNewLandUI(Node* map, int index) {
    if (auto* land = dynamic_cast<UI_NewLand*>(map))
        land->selBaseLineForNewLandUI(index);
}

// A node that is not a new land's map counts as not animating.
bool isAniControlTroop(const Node* map) {
    const auto* land = dynamic_cast<const UI_NewLand*>(map);
    return land && land->isAniControlTroop();
}

// --- The dragon land ---

int getDragonLandCityType() {
    // The setting is accepted only from Land2 to Land5; anything else, such as an unset zero below
    // that range, gives Land5.
    const int type = setting(Setting::DragonLandCityType);
    return type >= static_cast<int>(CityType::Land2) && type <= kDefaultDragonLand ? type : kDefaultDragonLand;
}

// The dragon land borrows Land5's image wherever it lies. If the setting names Land3, Land3 yields
// Land5's index, and Land5 itself keeps its own.
int getDragonLandCityImageIndex(int cityType) {
    return cityType == getDragonLandCityType() ? kDefaultDragonLand : cityType;
}

// --- Help ---

MenuHandler newLandHelp(NewLandHelp tip) {
    // Bound to the current scene, since the help tips are members of OrrimundLayer; the two
    // handlers below need GameScene itself.
    return {g_CurrentScene, helpTipOf(tip)};
}

MenuHandler sixthLandHelpPages() {
    return {g_GameScene, &GameScene::showWebViewHelpFor6thLand};
}

MenuHandler sixthLandTypeHelp() {
    return {g_GameScene, &GameScene::selectorHelpFor6thLandType};
}

// --- What the lands' answers redraw ---

void refresh6thDungeonSelected() {
    // May do more than redraw: when the dungeon belongs to another city's land, the scene can ask
    // the server to switch to that city.
    if (g_GameScene)
        g_GameScene->refresh6thDungeonSelected();
}

// The scene ignores the id and refreshes the whole status bar.
void refresh6thDungeonStatus(int dungeonId) {
    if (g_GameScene)
        g_GameScene->refresh6thDungeonStatus(dungeonId);
}

void refreshNewLandMonsterInfo(int cityType) {
    if (g_CurrentScene)
        g_CurrentScene->refreshNewLandMonsterInfo(cityType);
}

// Reaches the HUD's country panel as well as the battle popup.
void refreshNewLandThreatGage(int cityType) {
    if (g_GameScene)
        g_GameScene->refreshNewLandThreatGage(cityType);
}

void remove6thLandLockUI(int land) {
    if (g_GameScene)
        g_GameScene->remove6thLandLockUI(land);
}

// Switching on also builds the land's map; switching off clears the status and tells the HUD, but
// leaves the map's removal to clean6thDungeon.
void show6thLandMode(bool on) {
    if (g_GameScene)
        g_GameScene->show6thLandMode(on);
}

void showAnimationNewLandIntro(int switchId) {
    callIf(getuiLayer(), &UILayer::showAnimationNewLandIntro, switchId);
}

void showAnimationNewLandUnlock() {
    callIf(getuiLayer(), &UILayer::showAnimationNewLandUnlock);
}

void showDungeonEquipBonusHistory() {
    if (g_GameScene)
        g_GameScene->showDungeonEquipBonusHistory();
}

// Starting and stopping go straight to the HUD, while restartRefreshTimeForRegen goes through the
// scene, which sends a request.
void startRefreshTimeForRegen() {
    callIf(getuiLayer(), &UILayer::startRefreshTimeForRegen);
}

void stopRefreshTimeForRegen() {
    callIf(getuiLayer(), &UILayer::stopRefreshTimeForRegen);
}

void restartRefreshTimeForRegen() {
    if (g_GameScene)
        g_GameScene->restartRefreshTimeForRegen();
}

// The HUD holds the answer that sixthLandRefuses relies on.
bool isActiveFor6thLand() {
    return callIf(getuiLayer(), &UILayer::isActiveFor6thLand);
}

// --- The 6th land's map, as a city is entered or its figures change ---

void refreshCurrentCityFor6thLand() {
    if (g_GameScene)
        g_GameScene->refreshCurrentCityFor6thLand();
}

// Goes to the current scene, like its counterpart hide6thDungeonInfo, while the map's own
// functions around it need the game scene.
void show6thDungeonInfo() {
    if (g_CurrentScene)
        g_CurrentScene->show6thDungeonInfo();
}

void show6thLandMainMenu(bool show) {
    if (g_GameScene)
        g_GameScene->show6thLandMainMenu(show);
}

void refresh6thDungeonInfoCostColor() {
    if (g_CurrentScene)
        g_CurrentScene->refresh6thDungeonInfoCostColor();
}

void gotoNewLandFromRegenRemainTimeUI(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->gotoNewLandFromRegenRemainTimeUI(sender);
}
