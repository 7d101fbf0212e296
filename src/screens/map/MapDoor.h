// The city map's door to the game: what the map, its buildings and the balloons over them ask of the scene, and what
// the rest of the game asks of the map. The map is a screen; nothing here sends a request. They reach the scene through
// here, not through its declaration. Without a scene of the game each does nothing and gives null or zero.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "wire/Row.h"

#include <optional>
#include <string>

class GetResourceUILayer;
class MapLayer;
class Node;
class OM_Building;
class OM_BuildingOfCity;
class OM_City;

// --- The map ---

// The map and the balloons over it leave the scene, and are made anew for it, as the game starts. Each made layer is
// the scene's from then on; null when it cannot be made.
void removeCityMap();
void removeBalloons();
Node* makeCityMap();
Node* makeBalloons();

// The map that the scene shows from now on.
void setMapLayer(MapLayer* map);
// The map takes the area that the city has grown to, and the buildings' panels follow their buildings.
void showCityArea(int areaSize);
// The panels over the buildings follow them as the map moves, and take its scale as it zooms.
void adjustBuildingUIPosition();
void adjustBuildingUIScale();
// A picture of the map's ground or of a building, as the running scene finds it.
std::string getMapBGFileName(const std::string& name);
std::string getBuildingFileName(const std::string& name);

// --- Tiles ---

// The tile under a point of the map, or of the window.
Point isoCoordsForPoint(Point mapPoint, int offset);
Point isoCoordsForPointWithUIPoint(Point windowPoint);
// The point of the map at a tile's bottom corner.
Point positionAt(Point tile);
Point getOrigin();
Size getTileSize();
int getAreaSize();
int getMonsterAreaSize();
Point getBuildingPositionWindowSpace(OM_Building* building, bool above);
// Where a point of the map stands in the window as the map is now moved and zoomed; none without a map.
std::optional<Point> mapPointInWindow(Point mapPoint);
// 1 at the map's own size.
float getZoomScale();

// --- Balloons ---

// The layer of balloons that the scene shows from now on.
void setGetResourceUILayer(GetResourceUILayer* layer);
void addGetResourceUI(OM_BuildingOfCity* building);
void removeGetResourceUI(int buildingId);
// The balloon of a building whose harvest is being collected.
void setGettingUI(int buildingId);
void refreshGetResourceUI_ForProductionBuilding(OM_BuildingOfCity* building);
void refreshGetResourceUI_ForTrainingBuilding(OM_BuildingOfCity* building);
void refreshGetResourceUI_ForTimeDungeon(OM_BuildingOfCity* building);
// What a tap on a balloon does; the balloon is the sender.
MenuHandler balloonTap();
// A balloon's harvest, soldiers or finished construction is taken, or a help given in a visited city.
void getResourceOrGetSoldier(OM_BuildingOfCity* building);

// --- What the rest of the game asks of the map ---

// While the map is locked, taps on it do nothing.
void lockMap();
void unlockMap();
// The new tutorial's view of the city, and the map's own panels placed over it.
void fitMapForNewTutorial();
void placeMapPanels();
// The buildable area of the player's selected city, and the ground of a kind of city.
void refreshMapArea();
void resetMapGround(int cityType);
bool isMapInvadedByMonster();

// --- What the map needs of the rest of the game ---

// The popup of the building tapped, shown over it or taken down.
void showBuildingPopup(Point at, bool show);
// The menus that go with a building being moved or placed.
void showBuildingMoveMenu(bool on);
void setPosition_BuildingMoveMenu(Point at);
void setPosition_BuildingConstructMenu(Point at);
// Paths laid and taken up while the paths are being edited.
void makePath(Point tile);
void deletePath(OM_Building* path);
// The only kind of building that a tutorial's step lets the player tap.
int getFocusMenuBuildingType();
// The 6th land's map goes before another land's is laid.
void clean6thDungeon();

// --- What the buildings' popups and the city's answers ask of the map ---

void selectorGotoEditPathMode();
bool checkBuildingInMonsterAreaWithBuilding(OM_BuildingOfCity* building);
void clearRewardAnimation(OM_BuildingOfCity* building);
void initBallonType(OM_BuildingOfCity* building);
void refreshGetResourceUI();
void refreshGetResourceUI(OM_BuildingOfCity* building);
void refreshGetResourceUIForVisitingGuild(OM_City* city);
void removeGetResourceUIAll();
void selectBuilding(OM_Building* building);
void setAreaStep(int step);
void setInitBuilding();
void resetNormalUI(int buildingId);
void startGetResourceAnimation(OM_BuildingOfCity* building, Rows rewards);
void startHarvestParticle(OM_BuildingOfCity* building);
void startSpeedupParticle(OM_BuildingOfCity* building);
void showSelectSpecialResource();
