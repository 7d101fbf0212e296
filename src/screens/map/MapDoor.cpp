#include "screens/map/MapDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"

// --- The map ---

void holdMap(MapLayer* map) {
    callIf(g_GameScene, &GameScene::setMapLayer, map);
}

void showCityArea(int areaSize) {
    if (!g_GameScene)
        return;
    g_GameScene->setAreaStep(areaSize - 1);
    g_GameScene->adjustBuildingUIPosition();
}

void followBuildingPanels() {
    callIf(g_GameScene, &GameScene::adjustBuildingUIPosition);
}

void scaleBuildingPanels() {
    callIf(g_GameScene, &GameScene::adjustBuildingUIScale);
}

std::string mapPictureFile(const std::string& name) {
    return g_CurrentScene ? g_CurrentScene->getMapBGFileName(name) : name;
}

std::string buildingPictureFile(const std::string& name) {
    return g_CurrentScene ? g_CurrentScene->getBuildingFileName(name) : name;
}

// --- Tiles ---

Point tileAt(Point mapPoint, int offset) {
    return callIf(g_GameScene, &GameScene::isoCoordsForPoint, mapPoint, offset);
}

Point tileAtWindowPoint(Point windowPoint) {
    return callIf(g_GameScene, &GameScene::isoCoordsForPointWithUIPoint, windowPoint);
}

Point tilePosition(Point tile) {
    return callIf(g_GameScene, &GameScene::positionAt, tile);
}

Point mapOrigin() {
    return callIf(g_GameScene, &GameScene::getOrigin);
}

Size mapTileSize() {
    return callIf(g_GameScene, &GameScene::getTileSize);
}

int cityAreaSize() {
    return callIf(g_GameScene, &GameScene::getAreaSize);
}

int monsterAreaSize() {
    return callIf(g_GameScene, &GameScene::getMonsterAreaSize);
}

Point buildingPositionInWindow(OM_Building* building, bool above) {
    return callIf(g_GameScene, &GameScene::getBuildingPositionWindowSpace, building, above);
}

float mapZoomScale() {
    return callIf(g_GameScene, &GameScene::getZoomScale);
}

// --- Balloons ---

void holdBalloons(GetResourceUILayer* layer) {
    callIf(g_GameScene, &GameScene::setGetResourceUILayer, layer);
}

void showBalloon(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::addGetResourceUI, building);
}

void removeBalloon(int buildingId) {
    callIf(g_GameScene, &GameScene::removeGetResourceUI, buildingId);
}

void markBalloonCollecting(int buildingId) {
    callIf(g_GameScene, &GameScene::setGettingUI, buildingId);
}

void refreshProductionBalloon(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::refreshGetResourceUI_ForProductionBuilding, building);
}

void refreshTrainingBalloon(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::refreshGetResourceUI_ForTrainingBuilding, building);
}

void refreshTimeDungeonBalloon(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::refreshGetResourceUI_ForTimeDungeon, building);
}

MenuHandler balloonTap() {
    return {g_GameScene, &GameScene::getResource};
}

void collectFromBuilding(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::getResourceOrGetSoldier, building);
}

// --- What the map needs of the rest of the game ---

void showBuildingPopup(Point at, bool show) {
    callIf(g_GameScene, &GameScene::showBuildingPopup, at, show);
}

void showBuildingMoveMenu(bool on) {
    callIf(g_GameScene, &GameScene::showBuildingMoveMenu, on);
}

void placeBuildingMoveMenu(Point at) {
    callIf(g_GameScene, &GameScene::setPosition_BuildingMoveMenu, at);
}

void placeBuildingConstructMenu(Point at) {
    callIf(g_GameScene, &GameScene::setPosition_BuildingConstructMenu, at);
}

void layPath(Point tile) {
    callIf(g_GameScene, &GameScene::makePath, tile);
}

void takeUpPath(OM_Building* path) {
    callIf(g_GameScene, &GameScene::deletePath, path);
}

int tutorialBuildingType() {
    return g_GameScene ? g_GameScene->getFocusMenuBuildingType() : 0;
}

void clearSixthLandMap() {
    callIf(g_GameScene, &GameScene::clean6thDungeon);
}
