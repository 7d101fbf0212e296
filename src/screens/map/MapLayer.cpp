/*
 * Builds the city map from stacked children (tiles, painted land, grid, buildings) and passes work
 * on to them. The grid and the pinch layer must exist before the buildable area is set, because
 * setting a step resizes the one and reframes the other at once. Monster checks read the size held
 * by the grid, so the grid is updated first. setInitBuilding replaces the global building list, to
 * which this layer keeps only a weak reference, and then has the building layer draw it.
 */
#include "screens/map/MapLayer.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "screens/map/BuildingLayer.h"
#include "screens/map/ExTMXTiledMap.h"
#include "screens/map/GridNode.h"
#include "screens/map/MapDoor.h"
#include "screens/map/PinchZoomLayer.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "widgets/layout/Layout.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Z { Tiles, Background, Grid, Buildings };

constexpr Color4B kBackdrop{64, 64, 64, 255};
constexpr Opacity kGridOpacity = 75;
// The outer zoom limits. PinchZoomLayer::setAreaSize derives the working range from them, so a
// pinch cannot go below 0.33 + 0.055 = 0.385.
constexpr float kMinScale = 0.33f;
constexpr float kMaxScale = 1.8f;

constexpr int kQuarterCount = 4;
constexpr int kFirstQuarterTag = 1000;
constexpr Point kFirstQuarterPosition{666, 636};
constexpr Size kQuarterSize{1024, 1024};

} // namespace

MapLayer* MapLayer::create() {
    return makeInit(&MapLayer::init);
}

bool MapLayer::init() {
    textureCache().setPixelFormat(PixelFormat::Rgba8888);
    tiledMap_ = ExTMXTiledMap::tiledMapWithTMXFile("TiledMaps/base.tmx", gfScaleForTmxMap);
    if (!tiledMap_)
        return false;
    ground_ = tiledMap_->layerNamed("ground");
    if (!expect(ground_))
        return false;
    // Registered only after the tile map and its ground layer are known to exist; a failed init
    // never gets this far.
    setMapLayer(this);

    const Size tile = getTileSize();
    setFill(kBackdrop);
    setAnchor(kAnchorBottomLeft);
    setContentSize({tile.width * getMapSize().width, tile.height * getMapSize().height});
    const auto addFullSize = [this](Node* child, Z z) {
        place(this, child, kAnchorBottomLeft, {}, z)->setContentSize(contentSize());
    };

    addFullSize(tiledMap_, Z::Tiles);
    const OM_City* city = currentCity();
    resetMapBG(static_cast<int>(city ? city->cityType : CityType::None));

    const Point origin = positionAt(kOriginTile);
    grid_ = GridNode::allocGridNode(origin, tile);
    grid_->setOpacity(kGridOpacity);
    addFullSize(grid_, Z::Grid);
    buildingLayer_ = BuildingLayer::allocBuildingLayer();
    addFullSize(buildingLayer_, Z::Buildings);

    view_ = PinchZoomLayer::allocPinchZoomLayer(this, origin, windowSize(), kMinScale, kMaxScale);
    // Needs grid_ and view_, as setAreaSize calls both. Without a selected city it does nothing,
    // and areaSize_ stays 0.
    refreshCityInfoMapArea();
    return true;
}

// buildings_ is weak: once another map has replaced the global list, this map's own list is gone,
// the reference reads null and the newer list is left alone.
void MapLayer::onExit() {
    // A map that has taken over may have a list of its own by now.
    if (buildings_)
        g_BuildingHeader.reset();
    ColorLayer::onExit();
}

TileLayer* MapLayer::getGroundLayer() const {
    return ground_;
}

PinchZoomLayer* MapLayer::getPinchZoomLayer() const {
    return view_;
}

BuildingLayer* MapLayer::getBuildingLayer() const {
    return buildingLayer_;
}

// --- Geometry ---

Size MapLayer::getMapSize() const {
    return tiledMap_->mapSize();
}

Size MapLayer::getTileSize() const {
    return tiledMap_->getOriginTileSize();
}

Point MapLayer::positionAt(Point tile) const {
    return ground_->positionAt(tile) + getTileSize().at(kAnchorTop);
}

Point MapLayer::isoCoordsForPoint(Point point, int offset) const {
    const auto [columns, rows] = getMapSize();
    const auto [width, height] = getTileSize();
    const auto shift = static_cast<float>(offset);
    return {std::trunc(shift + rows - point.y / height + (point.x - width * rows / 2) / width),
            std::trunc(shift + columns - point.y / height - (point.x - width * columns / 2) / width)};
}

// One tile further on both axes, the top corner is the bottom corner of the tile under the point:
// a point in tile (1, 0) gets the position of (2, 1).
Point MapLayer::adjustPosition2MapCoord(Point point) const {
    return positionAt(isoCoordsForPoint(point, 1));
}

Point MapLayer::convertToNodeSpaceWithUIPoint(Point point) const {
    return view_->convertToNodeSpaceWithUIPoint(point);
}

Point MapLayer::getBuildingPositionWindowSpace(const OM_Building* building, bool above) const {
    return view_->getBuildingPositionWindowSpace(building, above);
}

// --- The buildable area ---

void MapLayer::setAreaStep(int step) {
    areaStep_ = step;
    setAreaSize(step);
}

// The size depends on the type of the city on screen, whichever city supplied the step. The view
// is rescaled and recentred too, so a call drops the player's own pan and zoom.
void MapLayer::setAreaSize(int step) {
    const OM_City* city = cityOnScreen();
    areaSize_ = areaSizeOfStage(city ? city->cityType : CityType::None, step);
    view_->setAreaSize(areaSize_);
    grid_->setAreaSize(areaSize_);
    grid_->setVisible(true);
}

void MapLayer::refreshCityInfoMapArea() {
    refreshCityInfoMapArea(currentCity());
}

// The step is one less than the city's areaSize, so a size of 3 becomes step 2.
void MapLayer::refreshCityInfoMapArea(const OM_City* city) {
    if (city)
        setAreaStep(city->areaSize - 1);
}

void MapLayer::setMonsterRegeion() {
    setMonsterRegeion(currentCity());
}

void MapLayer::setMonsterRegeion(OM_City* city) {
    if (!city)
        return;
    // Home gets no threat at all; elsewhere it is capped, so 130 counts as 100.
    const int percent = city->cityType == CityType::Home ? 0 : std::min(city->threat, 100);
    grid_->setMonsterRegeion(percent, city->land.cleared, city->cityType, areaStep_);
    // Runs after the grid has its new region, because firstTileOfMonsters asks the grid for the
    // size.
    checkBuildingInMonsterAreaWithCity(city);
}

bool MapLayer::IsInvadedByMonster() const {
    return grid_->IsInvadedByMonster();
}

int MapLayer::getMonsterAreaSize() const {
    return grid_->getMonsterAreaSize();
}

// Counts in map tiles, not from the area's corner: a monster area size of 20 gives 16 + 20 = 36.
int MapLayer::firstTileOfMonsters() const {
    return static_cast<int>(kOriginTile.x) + getMonsterAreaSize();
}

void MapLayer::checkBuildingInMonsterArea() {
    checkBuildingInMonsterAreaWithCity(currentCity());
}

void MapLayer::checkBuildingInMonsterAreaWithCity(OM_City* city) {
    if (hasGameStatus(GameStatus::SixthLand) || !city || city->cityType == CityType::Home || city->land.cleared)
        return;
    city->checkBuildingInMonsterArea(firstTileOfMonsters());
    refreshGetResourceUI();
}

// Tests only for null; the city form's exceptions for the sixth land, Home and cleared land are
// not applied here.
void MapLayer::checkBuildingInMonsterAreaWithBuilding(OM_BuildingOfCity* building) {
    if (!building)
        return;
    building->checkBuildingInMonsterArea(firstTileOfMonsters());
    refreshGetResourceUI(building);
}

void MapLayer::showGrid(bool show) {
    grid_->showGrid(show);
}

// --- Land and buildings ---

void MapLayer::resetMapBG(int cityType) {
    clean6thDungeon();
    if (cityType < 0 || cityType >= kCityTypeCount)
        cityType = static_cast<int>(CityType::Home);
    // The 6th land lays a map of its own over this one.
    if (std::exchange(backgroundCityType_, cityType) == cityType || CityType{cityType} == CityType::Land6)
        return;
    // Reached only when the type has changed. The exchange above stores the type even for Land6,
    // so Home, then Land6, then Home paints Home again.
    for (int quarter = 0; quarter < kQuarterCount; ++quarter)
        showQuarter(quarter, getDragonLandCityImageIndex(cityType));
}

// Replaces one quarter. Counting from 0, quarter 3 loads the picture ending in _4 and lies in
// column 1, row 1, at (666 + 1024, 636 + 1024) = (1690, 1660).
void MapLayer::showQuarter(int quarter, int picture) {
    const int tag = kFirstQuarterTag + quarter;
    // The texture is found through the old sprite, so it has to leave the cache before
    // removeChildByTag drops that sprite.
    if (const auto* previous = childByTag<Sprite>(tag))
        textureCache().remove(previous->texture());
    removeChildByTag(tag);

    const std::string name = formatText("MapBG/citytype_%d_%d.png", picture, quarter + 1);
    // A quarter is a large file: it is read when first drawn, beside its decoding, not on the way into the city.
    Sprite* land =
        Sprite::fromTexture(textureCache().loadWhenDrawn(getMapBGFileName(name), TextureCache::Parts::Never));
    if (!land)
        return;
    const int column = quarter % 2;
    place(this, land, kAnchorBottomLeft, kFirstQuarterPosition + kQuarterSize.at({column, quarter / 2}), Z::Background);
    land->setScale(static_cast<float>(gfScaleForTmxMap));
    land->setTag(tag);

    // Zoomed out on a large city, a wide screen sees past the painted land; there it goes on as its mirror image.
    const Point outwards{column == 0 ? -land->contentWidth() : land->contentWidth(), 0};
    // As a child of the quarter, the mirror image takes on its scale and is removed along with it.
    place(land, Sprite::fromTexture(land->texture()), kAnchorBottomLeft, outwards)->setFlippedX(true);
}

void MapLayer::setInitBuilding() {
    if (OM_City* city = currentCity())
        setInitBuilding(city, g_Country.get());
}

void MapLayer::setInitBuilding(OM_City* city, OM_Country* country) {
    // The selected building is about to go, and its popup or menu with it.
    if (g_BuildingSelected)
        deselectBuilding();
    g_BuildingHeader = std::make_unique<OM_BuildingHeader>();
    buildings_ = g_BuildingHeader.get();
    // Without a city the new list stays empty and the building layer is not called.
    if (!city)
        return;

    // Every new map object asks for a redraw; one at the end serves them all.
    rebuilding_ = true;
    // Meanwhile refreshBuildings drops its calls rather than queueing them; addChildWithBuilding
    // below takes the whole list.
    city->setupBuildingsForDisplay(country);
    buildings_->refreshPathImage();
    rebuilding_ = false;
    buildingLayer_->addChildWithBuilding(buildings_, CleanUp::Yes);
}

void MapLayer::refreshBuildings() {
    if (!rebuilding_)
        buildingLayer_->refreshBuildings();
}

void MapLayer::refreshGetResourceUI() {
    buildingLayer_->refreshGetResourceUI();
}

void MapLayer::refreshGetResourceUI(OM_BuildingOfCity* building) {
    buildingLayer_->refreshGetResourceUI(building);
}

void MapLayer::refreshGetResourceUIForVisitingGuild() {
    buildingLayer_->refreshGetResourceUIForVisitingGuild();
}

void MapLayer::refreshGetResourceUIForVisitingGuild(OM_BuildingOfCity* building) {
    buildingLayer_->refreshGetResourceUIForVisitingGuild(building);
}

// --- Selection and input ---

bool MapLayer::selectBuilding(OM_Building* building) {
    return view_->selectBuilding(building, PinchZoomLayer::AdvanceTutorial::No);
}

bool MapLayer::selectBuildingTutorialNextScript(OM_Building* building) {
    return view_->selectBuilding(building, PinchZoomLayer::AdvanceTutorial::Yes);
}

void MapLayer::deselectBuilding() {
    view_->deselectBuilding(PinchZoomLayer::KeepGrid::No);
}

void MapLayer::adjustBuildingUIPosition() {
    view_->setBuildingMoveMenu();
}

// A flag, not a count: one lockOff undoes any number of lockOn calls.
void MapLayer::lockOn() {
    view_->setInputEnabled(false);
}

void MapLayer::lockOff() {
    view_->setInputEnabled(true);
}

void MapLayer::setInitConfigForNewTutorial(bool fit) {
    view_->setInitConfigForNewTutorial(fit);
}
