// Moving about the game, for screens that need nothing else of the scene: home and back, the HUD's side windows, the
// pages of the main menu, the jewel shop, the item-use popup and the announcements that cover the city. Each does
// nothing while there is no scene of the game (the item-use popup and the shop: no running scene).
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "scene/ScreenModes.h"
#include "screens/items/ItemUse.h"

#include <string>

class MapLayer;
class Node;
class OM_BuildingOfCity;
class OM_Equipment;
class OM_HeroOfCity;
class OM_RemainTimeInfo;
class RowList;
class UILayer;
class UI_ConfirmUseItem;
class UI_FullPopup;

// --- The scene's layers ---

// Null outside the game.
UILayer* getuiLayer();
MapLayer* getMapLayer();
UI_FullPopup* getUIFullPopup();
bool isLoginMode();
// Whether the battle on show is a dungeon's.
bool isAttackDungeon();
// Whether a battle is being replayed over the city.
bool isAnimationAttack();

// --- Home, back and the side windows ---

// True when a dungeon report took over with its own way out; the caller must then open nothing.
bool selectorHome(bool leaveBack, bool restartGuide = false);
void selectorHome_FromAlert();
void selectorHomeForReportMode();
void selectorBack();
void selectorBack_WithHomeButtonSound();
// The same as a full popup's back button takes it, bound to the scene.
MenuHandler backWithSound();
void hideSubWindow();
void hideSubWindowWithOption(SubWindow keep, bool deselect);
// Whether another of the sliding windows is still moving, so that the asker must wait.
bool isSubWindowAnimationProgress(SubWindow asker);
// The sliding windows other than the one kept close; with deselect the selected building is let go too.
void hideSubWindow(SubWindow keep, bool deselect);
void deselectBuilding();
// Whether any popup stands over the game; false without a scene of the game.
bool isPopupOpened();
bool isAttendanceChartShown();
bool isEventViewShown();
// `full` also ends the chat, the queues and the game tick.
void cleanAllPopup(bool full);
// The tutorial's menu and its hand go from the screen they point at.
void hideMenu();

// --- Pages of the main menu ---

void selectorMenu_MyCity_City();
void selectorMenu_MyCity_Battle(BattlePage page);
void selectorMenu_MyCity_Build(int page);
void selectorMenu_MyCity_Equipment();
void selectorMenu_MyCity_Troops(bool clearGoBack);
void selectorMenu_MyCity_Hero();
void selectorMenu_MyCity_KingdomInformation();
void selectorMenu_MyCity_Quest();
void selectorMenu_MyCity_Mail();
void selectorMenu_MyCity_Item(int tab);
void selectorMenu_MyCity_Alliance();
void selectorMenu_goto_MyCountry();

// --- Jewels ---

void selectorMenu_BuyJewel();
// Opens the shop when they do not suffice.
bool checkJewels(int price);
void showBuyJewel();
void hideBuyJewel(bool refresh);

// --- The item-use popup ---

void showUseItem(const std::string& title, const RowList& items, UseItemType type = UseItemType::Plain);
void showUseItem(const std::string& title, const RowList& items, OM_HeroOfCity* hero);
void showUseItem(const std::string& title, const RowList& items, UseItemType type, OM_Equipment* equipment);
void showUseItem(const std::string& title, const RowList& items, UseItemType type, SpeedupKind kind,
                 const OM_RemainTimeInfo* time, int buildingId, int slot);
void showUseItem(const std::string& title, const RowList& items, UseItemType type, int firstResource, int lastResource);
void showUseItem_ForUnlockManagerSlot(const std::string& title, const RowList& items, OM_BuildingOfCity* building);
void refreshUseItem(const OM_RemainTimeInfo* time);
void hideUseItem();
UI_ConfirmUseItem* getConfirmUseItem();
// The last two travel only with a buff.
void sendMsgUseItem(int itemId, PayKind pay, int ownedCount = 0, int jewelCost = 0);

// --- Announcements over the city ---

void hideAnimation();
void hideAnimationForEquip();
// The sparkle of a harvest, on a node of the caller's.
void startHarvestParticle(Node* parent, Point position, int tag);
