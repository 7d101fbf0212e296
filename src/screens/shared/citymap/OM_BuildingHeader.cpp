/*
 * Keeps the city's drawn buildings sorted by depth and carries changes in the model's records over
 * to them. The list owns the buildings; the records and the selection refer to them weakly. A new
 * building is appended and then swapped towards the back until its depth fits, and a reset repeats
 * that only for an unselected building whose position changed. Searches walk the same order from
 * the back, so the first match wins.
 */
#include "core/GlobalReset.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "screens/map/MapDoor.h"
#include "screens/shared/citymap/OM_Building.h"

std::unique_ptr<OM_BuildingHeader> g_BuildingHeader;
Weak<OM_Building> g_BuildingSelected;

static const GlobalReset reset(g_BuildingSelected, g_BuildingHeader);

OM_BuildingOfCity* selectedBuildingRecord() {
    return g_BuildingSelected ? g_BuildingSelected->getBuildingOfCity() : nullptr;
}

namespace {

int depthOf(const OM_Building& building) {
    const Point middle = (building.getTileUpCornerPos() + building.getTileDownCornerPos()) / 2;
    return OM_BuildingHeader::getPositionValueForIso(middle, getTileSize());
}

} // namespace

// Depth grows with x + y, half a tile's height per step: with tiles 40 high, tile (3, 5) gives 80
// + 40 = 120.
int OM_BuildingHeader::getPositionValueForIso(Point tile, Size tileSize) {
    const double step = tileSize.height / 2.0;
    return static_cast<int>((tile.y - 1.0) * step + (tile.x - 1.0) * step);
}

OM_Building& OM_BuildingHeader::addBuilding(std::unique_ptr<OM_Building> building) {
    OM_Building& added = addNode(std::move(building));
    moveBuildingToPreferPosition(&added);
    return added;
}

void OM_BuildingHeader::moveBuildingToPreferPosition(const OM_Building* building) {
    if (indexOf(building) < 0)
        return;
    // Starting from the end keeps the others in order and makes the building its own fallback when
    // none is deeper. Adding depth 20 to 10, 20, 30 finds 30 at index 2, and one swap gives 10,
    // 20, 20, 30.
    moveBuildingToEnd(building);
    const int depth = depthOf(*building);
    const int place =
        indexOf(findIf([&](const OM_Building& other) { return &other == building || depthOf(other) > depth; }));
    for (int index = count() - 1; index > place; --index)
        swapNodes(index, index - 1);
}

void OM_BuildingHeader::moveBuildingToEnd(const OM_Building* building) {
    for (int index = indexOf(building); index >= 0 && index < count() - 1; ++index)
        swapNodes(index, index + 1);
}

OM_Building* OM_BuildingHeader::getBuildingInArea(Point mapPoint, bool skipMonsterArea) const {
    return findIf([&](const OM_Building& building) {
        const OM_BuildingOfCity* record = building.getBuildingOfCity();
        return !(skipMonsterArea && record && record->inMonsterArea) && building.isBuildingInArea(mapPoint);
    });
}

OM_Building* OM_BuildingHeader::getBuildingWithPos(Point tile) const {
    return findIf(
        [tile](const OM_Building& building) { return building.isPath() && building.getTileUpCornerPos() == tile; });
}

bool OM_BuildingHeader::refreshPathImage() {
    bool changed = false;
    // The |= evaluates its right side even after a change, so each path gets its picture updated;
    // || would stop at the first.
    for (OM_Building& building : *this)
        changed |= building.isPath() && building.setPathType();
    return changed;
}

// --- What the records ask of the map ---

BuildingDisplay* getBuildingDisplay(const OM_BuildingOfCity& building) {
    return building.display;
}

void addBuildingDisplay(OM_BuildingOfCity& building, OM_Country* country) {
    if (!g_BuildingHeader || !g_GameScene)
        return;
    building.setBuildingForDisplay(&g_BuildingHeader->addBuilding(std::make_unique<OM_Building>(&building, country)));
    refreshBuildings();
}

void resetBuildingDisplay(OM_BuildingOfCity& building, OM_Country* country) {
    OM_Building* drawn = building.display;
    if (!drawn || !g_GameScene)
        return;
    // Taken before setData, which can move the building. The selected one is not sorted back, so
    // it stays drawn on top.
    const Point before = drawn->getSpritePosition();
    drawn->setData(&building, country);
    // The server may have it elsewhere than it was drawn, as after a move that was refused.
    if (drawn->getSpritePosition() != before && drawn != g_BuildingSelected) {
        g_BuildingHeader->moveBuildingToPreferPosition(drawn);
        refreshBuildings();
    }
}

void deleteBuildingDisplay(OM_BuildingOfCity& building) {
    if (g_BuildingHeader)
        g_BuildingHeader->deleteNode(building.display);
}
