// What the HUD's own sections ask of the game beyond the shared doors: the bars and buttons it builds for the scene,
// what waits on an announcement, the cities' list. Each does nothing, or gives nothing, while there is no
// scene of the game (those of the base layer: no running scene).
#pragma once

#include "engine/Geometry.h"
#include "scene/ScreenModes.h"

#include <cstdint>

class Node;
class OM_City;
class UILayer;

// --- The HUD itself ---

// The HUD announces itself to the scene as it is made.
void setUILayer(UILayer* layer);
void selectorMenu_MyCity_SwitchResource();
void showNewLandMode(bool on);
void refreshCostJewelColor();
void sendUserOption();
Point getFocusMainMenuPosition(int menu);
Size getFocusMainMenuSize(int menu);

// --- What waits on an announcement ---

void showSystemNotice();
void endQuestGuide();
bool getChangeWarMedalAnimationFlag();

// --- The cities' list ---

void requestVisitCityInfo(int64_t countryId, int64_t cityId);
bool checkVisitCityMaxHeroLevel(OM_City* city);
void checkLocalNotificationForDefenseTowerStatus();
