// A building under the player's finger: where it may stand, and keeping or dropping the move.
#include "core/Assert.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/map/MapDoor.h"
#include "screens/shared/citymap/BuildingRegion.h"
#include "screens/shared/citymap/OM_Building.h"

#include <algorithm>

void OM_Building::toggleImageFlip() {
    flipped_ = !flipped_;
    // Laid out at the moving position, so a flip in the middle of a move does not throw the
    // building back to where it stood.
    setSpritesPosition(movingPosition_);
}

void OM_Building::initMoveCheckIsoPos() {
    lastCheckedTile_ = record_ ? Point(record_->tiles.x1, record_->tiles.y1) : Point(-1, -1);
}

void OM_Building::setTouchedPoint(Point touch) {
    touchedOffset_ = touch - corners_[Corner::Top];
}

void OM_Building::moveBuilding(Point uiPoint) {
    if (expect(g_GameScene))
        moveBuildingWithIsoPos(isoCoordsForPointWithUIPoint(uiPoint));
}

// The tile ends up near the middle of the footprint.
void OM_Building::moveBuildingWithIsoPos(Point tile) {
    if (!expect(g_GameScene))
        return;
    // With side 5 and tile (10, 10), half is 2, so the bottom corner goes to tile (12, 12) and the
    // footprint covers 7 to 11 each way.
    const int half = side_ / 2;
    movingPosition_ = checkPlacableWithMovingSpritePos(positionAt(tile + Point(half, half)));
    changePosition(movingPosition_);
}

Point OM_Building::checkPlacableWithMovingSpritePos(Point position) {
    if (!expect(g_GameScene))
        return {};
    const Rect tiles{getTileUpPositionWithSpritePosition(position), {side_, side_}};
    // A refused position is returned as it came, so the building still follows the finger in the
    // refusal colour. lastCheckedTile_ changes only for accepted places.
    if (checkOverlapWithTilePos(tiles) || !checkBuildingInAreaWithTilePos(tiles)) {
        setNGPosition();
        return position;
    }
    setOKPosition();
    if (std::exchange(lastCheckedTile_, tiles.origin()) == tiles.origin())
        return position;
    return positionAt({tiles.right(), tiles.top()});
}

bool OM_Building::isOverlap(const OM_Building& other, const Rect& tiles) {
    if (!other.record_)
        return false;
    // Rectangles that touch intersect, so one is shrunk by a tile all round.
    const Rect taken{other.record_->tiles.x1, other.record_->tiles.y1, other.side_, other.side_};
    // Ground taken from 5 to 10 against a candidate from 10 to 15: shrunk to 11 to 14, it is free.
    // A candidate from 9 shrinks to start at 10, touches, and counts as overlapping.
    return taken.intersects({tiles.x + 1, tiles.y + 1, tiles.width - 2, tiles.height - 2});
}

bool OM_Building::checkOverlapWithTilePos(const Rect& tiles) const {
    // Paths do not block a building; getDestructBuildingAry lists those it covers. Other buildings
    // count where their records say, not where they are drawn.
    return g_BuildingHeader && g_BuildingHeader->findIf([&](const OM_Building& other) {
        return &other != this && !other.isPath() && isOverlap(other, tiles);
    });
}

bool OM_Building::checkBuildingInAreaWithTilePos(const Rect& tiles) {
    if (!expect(g_GameScene))
        return false;
    const int side = std::min(getAreaSize(), getMonsterAreaSize());
    const Rect area{getOrigin(), {side, side}};
    // Two opposite corners are enough, as both rectangles lie along the tile axes.
    return area.contains(tiles.origin()) && area.contains({tiles.right(), tiles.top()});
}

void OM_Building::setOKPosition() {
    callIf(region_, &BuildingRegion::setOKColor);
    placable_ = true;
}

void OM_Building::setNGPosition() {
    callIf(region_, &BuildingRegion::setNGColor);
    placable_ = false;
}

void OM_Building::hideFootprint() {
    callIf(region_, &Node::setVisible, false);
}

bool OM_Building::moveOK() {
    // Relies on the last check's verdict, so a check must come before it. On refusal nothing
    // changes and the move can go on.
    if (!placable_)
        return false;
    if (record_)
        record_->flipped = flipped_;
    // From here on, moveCancel returns the building to this new place.
    placedPosition_ = movingPosition_;
    changePosition(placedPosition_);
    return true;
}

void OM_Building::moveCancel() {
    // The flip is restored before changePosition, so the pictures are laid out with the record's
    // flag.
    flipped_ = getBuildingFlip();
    movingPosition_ = placedPosition_;
    changePosition(placedPosition_);
}

SFSArray OM_Building::getDestructBuildingAry() const {
    SFSArray ids;
    if (!g_BuildingHeader)
        return ids;
    // Compares the footprints as drawn, so the answer follows the position now shown, even while
    // the record still has the old tiles.
    for (const OM_Building& other : *g_BuildingHeader)
        if (&other != this && other.isPath() && GeometryUtil::checkConvexPolygonOverlap(corners_, other.corners_))
            ids.addInt(other.getBuildingID());
    return ids;
}
