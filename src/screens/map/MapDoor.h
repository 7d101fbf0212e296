// The city map's door to the game: what the map, its buildings and the balloons over them ask of the scene, and what
// the messages ask of the map. The map is a screen; nothing here sends a request. They reach the scene through here,
// not through its declaration. Without a scene of the game each does nothing and gives null or zero.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"

#include <string>

class GetResourceUILayer;
class MapLayer;
class OM_Building;
class OM_BuildingOfCity;

// --- The map ---

// The map that the scene shows from now on.
void holdMap(MapLayer* map);
// The map takes the area that the city has grown to, and the buildings' panels follow their buildings.
void showCityArea(int areaSize);
// The panels over the buildings follow them as the map moves, and take its scale as it zooms.
void followBuildingPanels();
void scaleBuildingPanels();
// A picture of the map's ground or of a building, as the running scene finds it.
std::string mapPictureFile(const std::string& name);
std::string buildingPictureFile(const std::string& name);

// --- Tiles ---

// The tile under a point of the map, or of the window.
Point tileAt(Point mapPoint, int offset);
Point tileAtWindowPoint(Point windowPoint);
// The point of the map at a tile's bottom corner.
Point tilePosition(Point tile);
Point mapOrigin();
Size mapTileSize();
int cityAreaSize();
int monsterAreaSize();
Point buildingPositionInWindow(OM_Building* building, bool above);
// 1 at the map's own size.
float mapZoomScale();

// --- Balloons ---

// The layer of balloons that the scene shows from now on.
void holdBalloons(GetResourceUILayer* layer);
void showBalloon(OM_BuildingOfCity* building);
void removeBalloon(int buildingId);
// The balloon of a building whose harvest is being collected.
void markBalloonCollecting(int buildingId);
void refreshProductionBalloon(OM_BuildingOfCity* building);
void refreshTrainingBalloon(OM_BuildingOfCity* building);
void refreshTimeDungeonBalloon(OM_BuildingOfCity* building);
// What a tap on a balloon does; the balloon is the sender.
MenuHandler balloonTap();
// A balloon's harvest, soldiers or finished construction is taken, or a help given in a visited city.
void collectFromBuilding(OM_BuildingOfCity* building);

// --- What the map needs of the rest of the game ---

// The popup of the building tapped, shown over it or taken down.
void showBuildingPopup(Point at, bool show);
// The menus that go with a building being moved or placed.
void showBuildingMoveMenu(bool on);
void placeBuildingMoveMenu(Point at);
void placeBuildingConstructMenu(Point at);
// Paths laid and taken up while the paths are being edited.
void layPath(Point tile);
void takeUpPath(OM_Building* path);
// The only kind of building that a tutorial's step lets the player tap.
int tutorialBuildingType();
// The 6th land's map goes before another land's is laid.
void clearSixthLandMap();
