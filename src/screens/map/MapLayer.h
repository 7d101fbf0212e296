// The city drawn as an isometric map, with its buildings, grid, panning and zooming.
//
// Tiles count down to the right (x) and down to the left (y) from the map's top corner. A map point lies in this
// layer's own space, a window point in the scene's, and a UI point is a window point with y growing downwards.
#pragma once

#include "engine/Layer.h"

class BuildingLayer;
class ExTMXTiledMap;
class GridNode;
class OM_Building;
class OM_BuildingHeader;
class OM_BuildingOfCity;
class OM_City;
class OM_Country;
class PinchZoomLayer;
class TileLayer;

class MapLayer : public ColorLayer {
public:
    // Null when the map file cannot be loaded.
    static MapLayer* create();
    bool init();
    void onExit() override;

    // --- Geometry ---
    Size getMapSize() const; // in tiles
    Size getTileSize() const;
    // The tile at the top corner of the buildable area.
    Point getOrigin() const { return kOriginTile; }
    TileLayer* getGroundLayer() const;
    // The top corner of the tile's diamond.
    Point positionAt(Point tile) const;
    // The tile under a map point; the offset is added to both coordinates before they are truncated.
    Point isoCoordsForPoint(Point point, int offset) const;
    // The bottom corner of the tile that holds the point.
    Point adjustPosition2MapCoord(Point point) const;
    Point convertToNodeSpaceWithUIPoint(Point point) const;
    // The footprint's bottom corner, or with `above` its middle.
    Point getBuildingPositionWindowSpace(const OM_Building* building, bool above) const;
    float getZoomScale() const { return scale(); }

    // --- The buildable area. The forms without a city take the player's selected one. ---
    int getAreaSize() const { return areaSize_; }
    int getAreaStep() const { return areaStep_; }
    void setAreaStep(int step);
    void refreshCityInfoMapArea();
    void refreshCityInfoMapArea(const OM_City* city);
    void setMonsterRegeion();
    void setMonsterRegeion(OM_City* city);
    bool IsInvadedByMonster() const;
    int getMonsterAreaSize() const;
    void checkBuildingInMonsterArea();
    void checkBuildingInMonsterAreaWithCity(OM_City* city);
    void checkBuildingInMonsterAreaWithBuilding(OM_BuildingOfCity* building);
    void showGrid(bool show);

    // --- Land and buildings ---
    void resetMapBG(int cityType);
    // Makes the map objects of a city's buildings anew.
    void setInitBuilding();
    void setInitBuilding(OM_City* city, OM_Country* country);
    void refreshBuildings();
    void refreshGetResourceUI();
    void refreshGetResourceUI(OM_BuildingOfCity* building);
    void refreshGetResourceUIForVisitingGuild();
    void refreshGetResourceUIForVisitingGuild(OM_BuildingOfCity* building);

    // --- Selection and input ---
    // True when the building's popup was opened.
    bool selectBuilding(OM_Building* building);
    bool selectBuildingTutorialNextScript(OM_Building* building);
    void deselectBuilding();
    void adjustBuildingUIPosition();
    void lockOn();
    void lockOff();
    void setInitConfigForNewTutorial(bool fit);

    PinchZoomLayer* getPinchZoomLayer() const;
    BuildingLayer* getBuildingLayer() const;

private:
    static constexpr Point kOriginTile{16, 16};

    void setAreaSize(int step);
    void showQuarter(int quarter, int picture);
    int firstTileOfMonsters() const;

    Weak<ExTMXTiledMap> tiledMap_;
    Weak<TileLayer> ground_;
    Weak<GridNode> grid_;
    Weak<BuildingLayer> buildingLayer_;
    Weak<PinchZoomLayer> view_;
    Weak<OM_BuildingHeader> buildings_;
    int areaSize_ = 0;
    int areaStep_ = 0;
    int backgroundCityType_ = -1;
    bool rebuilding_ = false;
};
