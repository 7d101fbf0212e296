/*
 * Passes plain function calls on to whichever object answers them: most go to the game's scene,
 * some straight to its map layer or to the HUD, and the picture names to the running scene. No
 * state is kept here; the target is looked up anew at each call, so a replaced layer is picked up
 * at once. A call made before its target exists is dropped, and a query then gives an empty or
 * zero result, except that picture names come back unchanged.
 */
#include "screens/map/MapDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/map/MapLayer.h"
#include "screens/map/balloons/GetResourceUILayer.h"

// --- The map ---

void removeCityMap() {
    if (!g_GameScene)
        return;
    if (MapLayer* map = g_GameScene->getMapLayer())
        map->removeFromParent();
    // The scene's pointer is cleared after the layer has left its parent, which may destroy it.
    // Left in place, the pointer would send later calls to a layer that is gone.
    g_GameScene->setMapLayer(nullptr);
}

void removeBalloons() {
    if (!g_GameScene)
        return;
    if (GetResourceUILayer* balloons = g_GameScene->getGetResourceUILayer())
        balloons->removeFromParent();
    // Cleared for the same reason as the map's pointer, and also when there was no layer to
    // remove.
    g_GameScene->setGetResourceUILayer(nullptr);
}

// The scene knows the map before the caller gets it, so the other functions here already reach it.
// Nothing here adds the layer to a parent; that is left to the caller. If creation fails, the
// scene's pointer becomes null as well.
Node* makeCityMap() {
    MapLayer* map = MapLayer::create();
    setMapLayer(map);
    return map;
}

Node* makeBalloons() {
    GetResourceUILayer* balloons = GetResourceUILayer::create();
    setGetResourceUILayer(balloons);
    return balloons;
}

void setMapLayer(MapLayer* map) {
    callIf(g_GameScene, &GameScene::setMapLayer, map);
}

void showCityArea(int areaSize) {
    if (!g_GameScene)
        return;
    // Sizes count from 1 and steps from 0, so a size of 3 becomes step 2. setAreaStep below takes
    // the step itself; mixing up the two shifts the area by one stage.
    g_GameScene->setAreaStep(areaSize - 1);
    g_GameScene->adjustBuildingUIPosition();
}

void adjustBuildingUIPosition() {
    callIf(g_GameScene, &GameScene::adjustBuildingUIPosition);
}

void adjustBuildingUIScale() {
    callIf(g_GameScene, &GameScene::adjustBuildingUIScale);
}

// Asks g_CurrentScene and not g_GameScene, so a running scene other than the game's can supply its
// own picture. With none running, the name is returned as given.
std::string getMapBGFileName(const std::string& name) {
    return g_CurrentScene ? g_CurrentScene->getMapBGFileName(name) : name;
}

std::string getBuildingFileName(const std::string& name) {
    return g_CurrentScene ? g_CurrentScene->getBuildingFileName(name) : name;
}

// --- Tiles ---

Point isoCoordsForPoint(Point mapPoint, int offset) {
    return callIf(g_GameScene, &GameScene::isoCoordsForPoint, mapPoint, offset);
}

Point isoCoordsForPointWithUIPoint(Point windowPoint) {
    return callIf(g_GameScene, &GameScene::isoCoordsForPointWithUIPoint, windowPoint);
}

Point positionAt(Point tile) {
    return callIf(g_GameScene, &GameScene::positionAt, tile);
}

// An empty result keeps the lack of a map apart from a real point at (0, 0), which positionAt and
// the other point queries cannot do.
std::optional<Point> mapPointInWindow(Point mapPoint) {
    const MapLayer* map = g_GameScene ? g_GameScene->getMapLayer() : nullptr;
    if (!map)
        return std::nullopt;
    return map->toWorld(mapPoint);
}

Point getOrigin() {
    return callIf(g_GameScene, &GameScene::getOrigin);
}

// Gives a zero size without a scene or a map, so check it before dividing by the width or height.
Size getTileSize() {
    return callIf(g_GameScene, &GameScene::getTileSize);
}

int getAreaSize() {
    return callIf(g_GameScene, &GameScene::getAreaSize);
}

int getMonsterAreaSize() {
    return callIf(g_GameScene, &GameScene::getMonsterAreaSize);
}

Point getBuildingPositionWindowSpace(OM_Building* building, bool above) {
    return callIf(g_GameScene, &GameScene::getBuildingPositionWindowSpace, building, above);
}

// Zero, not 1, when there is no scene or map; a caller that divides by the scale has to allow for
// that.
float getZoomScale() {
    return callIf(g_GameScene, &GameScene::getZoomScale);
}

// --- Balloons ---

void setGetResourceUILayer(GetResourceUILayer* layer) {
    callIf(g_GameScene, &GameScene::setGetResourceUILayer, layer);
}

void addGetResourceUI(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::addGetResourceUI, building);
}

void removeGetResourceUI(int buildingId) {
    callIf(g_GameScene, &GameScene::removeGetResourceUI, buildingId);
}

void setGettingUI(int buildingId) {
    callIf(g_GameScene, &GameScene::setGettingUI, buildingId);
}

void refreshGetResourceUI_ForProductionBuilding(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::refreshGetResourceUI_ForProductionBuilding, building);
}

void refreshGetResourceUI_ForTrainingBuilding(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::refreshGetResourceUI_ForTrainingBuilding, building);
}

void refreshGetResourceUI_ForTimeDungeon(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::refreshGetResourceUI_ForTimeDungeon, building);
}

// The handler is bound to the scene that exists at this moment, so take it once the scene is set,
// and take a new one for a new scene.
MenuHandler balloonTap() {
    return {g_GameScene, &GameScene::getResource};
}

void getResourceOrGetSoldier(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::getResourceOrGetSoldier, building);
}

// --- What the rest of the game asks of the map ---

void lockMap() {
    callIf(getMapLayer(), &MapLayer::lockOn);
}

void unlockMap() {
    callIf(getMapLayer(), &MapLayer::lockOff);
}

// The view is set up first and the panels are placed afterwards, since their positions depend on
// where that view puts the buildings.
void fitMapForNewTutorial() {
    if (MapLayer* map = getMapLayer()) {
        map->setInitConfigForNewTutorial(false);
        map->adjustBuildingUIPosition();
    }
}

// Moves the map's own panels only. adjustBuildingUIPosition goes through the scene and moves the
// balloons as well.
void placeMapPanels() {
    callIf(getMapLayer(), &MapLayer::adjustBuildingUIPosition);
}

void refreshMapArea() {
    if (MapLayer* map = getMapLayer())
        map->refreshCityInfoMapArea();
}

void resetMapGround(int cityType) {
    callIf(getMapLayer(), &MapLayer::resetMapBG, cityType);
}

// False also when there is no map, so it cannot tell that case from a map free of monsters.
bool isMapInvadedByMonster() {
    return callIf(getMapLayer(), &MapLayer::IsInvadedByMonster);
}

// --- What the map needs of the rest of the game ---

void showBuildingPopup(Point at, bool show) {
    callIf(getuiLayer(), &UILayer::showBuildingPopup, at, show);
}

void showBuildingMoveMenu(bool on) {
    callIf(getuiLayer(), &UILayer::showBuildingMoveMenu, on);
}

void setPosition_BuildingMoveMenu(Point at) {
    callIf(getuiLayer(), &UILayer::setPosition_BuildingMoveMenu, at);
}

// Goes through the scene and not straight to the HUD like the move menu's calls, because the scene
// also hides the balloons while a building is being placed.
void setPosition_BuildingConstructMenu(Point at) {
    callIf(g_GameScene, &GameScene::setPosition_BuildingConstructMenu, at);
}

// The scene checks the tile and the city's gold before it sends anything, so a call may end
// without a request.
void makePath(Point tile) {
    callIf(g_GameScene, &GameScene::makePath, tile);
}

void deletePath(OM_Building* path) {
    callIf(g_GameScene, &GameScene::deletePath, path);
}

int getFocusMenuBuildingType() {
    return g_GameScene ? g_GameScene->getFocusMenuBuildingType() : 0;
}

void clean6thDungeon() {
    callIf(g_GameScene, &GameScene::clean6thDungeon);
}

// --- What the buildings' popups and the city's answers ask of the map ---

void selectorGotoEditPathMode() {
    callIf(g_GameScene, &GameScene::selectorGotoEditPathMode);
}

// False without a scene, without a map or for a null building, so false does not prove that the
// building was checked.
bool checkBuildingInMonsterAreaWithBuilding(OM_BuildingOfCity* building) {
    return g_GameScene && g_GameScene->checkBuildingInMonsterAreaWithBuilding(building);
}

void clearRewardAnimation(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::clearRewardAnimation, building);
}

void initBallonType(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::initBallonType, building);
}

// Called directly and not through callIf: the name has two overloads, and a bare member pointer
// would not tell which is meant.
void refreshGetResourceUI() {
    if (g_GameScene)
        g_GameScene->refreshGetResourceUI();
}

void refreshGetResourceUI(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->refreshGetResourceUI(building);
}

void refreshGetResourceUIForVisitingGuild(OM_City* city) {
    callIf(g_GameScene, &GameScene::refreshGetResourceUIForVisitingGuild, city);
}

void removeGetResourceUIAll() {
    callIf(g_GameScene, &GameScene::removeGetResourceUIAll);
}

void selectBuilding(OM_Building* building) {
    callIf(g_GameScene, &GameScene::selectBuilding, building);
}

void setAreaStep(int step) {
    callIf(g_GameScene, &GameScene::setAreaStep, step);
}

// Direct for the same reason, as the scene also has a setInitBuilding that takes a city and a
// country.
void setInitBuilding() {
    if (g_GameScene)
        g_GameScene->setInitBuilding();
}

void resetNormalUI(int buildingId) {
    callIf(g_GameScene, &GameScene::resetNormalUI, buildingId);
}

void startGetResourceAnimation(OM_BuildingOfCity* building, Rows rewards) {
    callIf(g_GameScene, &GameScene::startGetResourceAnimation, building, rewards);
}

void startHarvestParticle(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->startHarvestParticle(building);
}

void startSpeedupParticle(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::startSpeedupParticle, building);
}

void showSelectSpecialResource() {
    callIf(g_GameScene, &GameScene::showSelectSpecialResource);
}
