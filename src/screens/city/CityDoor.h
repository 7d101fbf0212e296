// What the city screen's menus and panels ask of the game beyond the shared doors: the queues' side window, the
// buffs' panel, the jobs' local notifications, and the way into a city, one's own or an ally's on a visit. Each does
// nothing, or gives nothing, while there is no scene of the game (those of the base layer: no running scene).
#pragma once

#include "engine/Geometry.h"
#include "engine/Weak.h"
#include "scene/ScreenModes.h"
#include "widgets/menus/ButtonInfo.h"
#include "wire/Row.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class Node;
class OM_City;
class OM_Country;
enum class NotificationKind;
class UI_CountryPannel;
class UI_RankPannel;

// --- Queues ---

int getQueueCount(QueueKind kind);
void showCityQueueInfo(QueueKind kind);
void showCityQueueTabVertical();
void registLocalNotification_Construction(OM_City* city, int buildingId, int buildingType, int64_t seconds);
void registLocalNotification_Healing(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds);
void registLocalNotification_Training(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds);
void cancelNotificationWithLocalNotification(NotificationKind kind, int64_t cityId, const std::string& key);

// --- Buffs and resources ---

// Notes which of the HUD's two buff groups have a buff running; true when neither has.
bool CheckBuffStatus(std::array<bool, 2>& running);
// For the two buff groups: whether the country owns an item that could start one.
std::array<bool, 2> CheckEnoughBuffItem();
void showFullPopupBuffList(int tab);
// The player's grade as the buff panel marks it, for the screens that tell of a grade; null for no grade. The second
// form takes the player's.
Node* addUserGradeMark(Node* parent, int grade, Point anchor, Point position, float scale = 1);
Node* addUserGradeMark(Node* parent, Point anchor, Point position, float scale = 1);
// The star of a row of the war-medal classes, as the country panel shows it, with the class's value in it or beside
// it.
Node* addWarMedalClass(Node* parent, const Row& classRow, Point anchor, Point position, float scale = 1,
                       bool numberInside = true);
void selectorShowUseItemFromResourceBar(Node* sender);
// The redesign bar's price of the paths, in the colour of whether the city's gold pays for it.
void refreshEditPathCostLabelColor();

// The chooser of the country's special resource, for a confirm to hold and to carry on its button; and the type
// chosen in the one that the sender's button carries, if it carries one.
std::pair<Node*, ButtonInfo> allocUI_SelectSpecialResource();
std::optional<int> getSelectedSpecialResourceType(const Node* sender);

// --- Entering a city, and visiting an ally's ---

// The scene's own running actions stop, and its balloons go, as when a city is left.
void stopAllActions();
void cleanVisitCountryInfo();
void showVisitGuildMode(bool on);
void refreshCityInfoForVisitingGuild(OM_City* city, OM_Country* country);
void makeCityListView(OM_City* city, OM_Country* country);
void initMsgTimer();

// --- What the buildings' popups and the city's answers ask of the city ---

void animateBuilding();
void refreshPaths();
void refreshQueueList(int tick);

// --- The HUD's city panels, as the HUD's sections of other features use them ---

// A counter of the alliance's help and gifts, for a popup to hold.
Node* allocUI_Help_N_Gift_Count();
// The war-medal class that the country panel shows now.
int getPrevWarMedalClass(const Weak<UI_CountryPannel>& panel);
// The rank panel's bottom edge, in its parent's coordinates.
float bottomOfRankPannel(const Weak<UI_RankPannel>& panel);
