/*
 * Shows one building of the city on the map and keeps its pictures, footprint and animation layers
 * in step with its record. setData copies the record, places the building and rebuilds the
 * pictures only when their name changes; setBuildingImage does the rebuilding, also for paths that
 * change shape. Each move goes through changePosition, which computes the corners first and then
 * moves the sprites and the attached UI. Tile lookups and hit tests read those corners, so they
 * follow the building while it is moved.
 */
#include "screens/shared/citymap/OM_Building.h"

#include "core/Assert.h"
#include "engine/render/PictureCaches.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/map/MapDoor.h"
#include "screens/shared/citymap/BuildingRegion.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"

#include <cmath>

namespace {

constexpr int kCommonSet = static_cast<int>(CountryType::CommonPictures);
constexpr float kConstructionEffectLift = 24;

// A path's three pictures have consecutive image types.
enum class PathShape { Junction, AlongX, AlongY };

Size tileSize() {
    return getTileSize();
}

// Factions share one set of pictures on the map.
int imageSetOf(BuildingType imageType, int level, const OM_Country* country) {
    // The common set is taken only if its selection frame is in the cache for this level;
    // otherwise set 0 serves.
    const bool common =
        getBuildingCountryType(imageType, country) == kCommonSet &&
        frameCache().find(getBuildingResourceName(imageType, level, kCommonSet, BuildingPicture::Selected));
    return common ? kCommonSet : 0;
}

} // namespace

OM_Building::OM_Building(OM_BuildingOfCity* record, const OM_Country* country) : node_(make<Node>()) {
    setData(record, country);
}

OM_Building::~OM_Building() {
    if (mainSprite_)
        textureCache().remove(mainSprite_->texture());
    node_->removeFromParent();
}

// --- Record and pictures ---

void OM_Building::setData(OM_BuildingOfCity* record, const OM_Country* country) {
    // Without a record the building keeps its earlier state, or just an empty node when called
    // from the constructor; the getters below then answer with defaults.
    if (!record)
        return;
    record_ = record;
    type_ = record->type;
    imageType_ = record->imageType;
    isPath_ = baseTable().isPathTypeBuilding(type_);
    level_ = record->level;
    // The tile bounds are inclusive: x1 = 3 and x2 = 5 make a side of 3.
    side_ = record->tiles.x2 - record->tiles.x1 + 1;
    flipped_ = record->flipped;
    placable_ = true;

    halfFootprintHeight_ = static_cast<float>(side_) * tileSize().height / 2;
    placedPosition_ = movingPosition_ = positionAt(Point(record->tiles.x1 + side_, record->tiles.y1 + side_));
    // Has to run before the region is made below, because it fills corners_ from the side just
    // set.
    changePosition(placedPosition_);

    std::string picture =
        getBuildingResourceName(imageType_, level_, getBuildingCountryType(imageType_, country), BuildingPicture::Map);
    // A refresh with the same picture name keeps the sprites, and with them the shape that
    // setPathType may have chosen, since that method leaves recordPicture_ alone.
    if (picture != recordPicture_) {
        recordPicture_ = std::move(picture);
        node_->removeChild(region_);
        region_ = BuildingRegion::allocBuildingRegion(corners_);
        node_->addChild(region_, Z::Footprint);
        setBuildingImage(imageType_, country);
    }
    resetBuildingImageStatus();
}

OM_BuildingOfCity* OM_Building::getBuildingOfCity() const {
    return record_;
}

int OM_Building::getBuildingID() const {
    return record_ ? record_->id : 0;
}

bool OM_Building::getBuildingFlip() const {
    return record_ && record_->flipped;
}

BuildingStatus OM_Building::getBuildingStatus() const {
    return record_ ? record_->status : BuildingStatus::Standby;
}

int OM_Building::getMaxBuildingLevel() const {
    return record_ ? record_->maxLevel : 0;
}

// Drops the old pictures, then builds sprites, layers and marks for the given type. The type may
// differ from imageType_, as it does for a straight path, so it is remembered separately in
// shownImageType_.
void OM_Building::setBuildingImage(BuildingType imageType, const OM_Country* country) {
    dropPictures();
    shownImageType_ = imageType;
    const int set = imageSetOf(imageType, level_, country);
    const std::string file = getBuildingResourceName(imageType, level_, set, BuildingPicture::Map);
    mainSprite_ = addPicture(Sprite::fromFile(getBuildingFileName(file)), Z::Main);
    selectionSprite_ = addPicture(
        Sprite::fromFrame(getBuildingResourceName(imageType, level_, set, BuildingPicture::Selected)), Z::Selection);
    // Each picture is scaled on its own to the footprint's width: 3 tiles of 100 with a picture
    // 600 wide give 0.5.
    for (Sprite* sprite : {mainSprite_.get(), selectionSprite_.get()})
        if (sprite)
            sprite->setScale(static_cast<float>(side_) * tileSize().width / sprite->contentWidth());
    setSelectedSpriteVisible(false);

    setBuildingAnimationInfo(set);
    if (record_ && record_->producing)
        addHelperMark();
    resetProducingAnimation(false);
    if (record_)
        record_->stopAnimationForTraining();
    // The new sprites have no place yet, so they take the last position set, along with its flip
    // and layer offsets.
    setSpritesPosition(spritePosition_);
    applyOpacity();
}

// Anchored at the bottom, a picture can be positioned directly by the footprint's bottom corner.
Sprite* OM_Building::addPicture(Sprite* sprite, Z z) {
    if (sprite)
        sprite->setAnchor(kAnchorBottom);
    node_->addChild(sprite, z);
    return sprite;
}

void OM_Building::dropPictures() {
    if (mainSprite_)
        textureCache().remove(mainSprite_->texture());
    for (Weak<Sprite>* picture : {&mainSprite_, &selectionSprite_, &helperMarkA_, &helperMarkB_})
        node_->removeChild(std::exchange(*picture, nullptr));
    // The sprites are children of the node as well, so they must be taken off it before the list
    // that leads to them is cleared.
    for (const AnimationLayer& layer : layers_)
        node_->removeChild(layer.sprite());
    layers_.clear();
    statusHighlightRuns_ = false;
}

// Picks the path picture that fits the neighbouring tiles, and returns true only if the picture
// was changed.
bool OM_Building::setPathType() {
    if (!g_BuildingHeader)
        return false;
    const Point tile = getTileUpCornerPos();
    const auto pathsAlong = [tile](Point step) {
        return (g_BuildingHeader->getBuildingWithPos(tile - step) ? 1 : 0) +
               (g_BuildingHeader->getBuildingWithPos(tile + step) ? 1 : 0);
    };
    const int alongX = pathsAlong({1, 0});
    const int alongY = pathsAlong({0, 1});
    // A path is straight only with both neighbours on one axis and none on the other. Ends, bends,
    // crossings and lone tiles all count as junctions.
    const PathShape shape = alongX == 2 && alongY == 0   ? PathShape::AlongX
                            : alongY == 2 && alongX == 0 ? PathShape::AlongY
                                                         : PathShape::Junction;

    // Counted from the record's type, not from the one shown, so repeated calls do not add up:
    // type 50 gives 50, 51 or 52 each time.
    const BuildingType wanted{static_cast<int>(imageType_) + static_cast<int>(shape)};
    if (wanted == shownImageType_)
        return false;
    setBuildingImage(wanted, nullptr);
    return true;
}

// --- Geometry ---

void OM_Building::changePosition(Point position) {
    setPoints(position);
    setSpritesPosition(position);
    adjustBuildingUIPosition();
}

void OM_Building::setPoints(Point bottom) {
    if (!expect(g_GameScene))
        return;
    const Size tile = tileSize();
    const auto side = static_cast<float>(side_);
    // Half a tile is cut to whole points before it is multiplied: a tile of 101 by 51 and a side
    // of 2 give (100, 50).
    const Point half = Point(std::trunc(tile.width / 2), std::trunc(tile.height / 2)) * side;
    // The order must match the Corner enum: bottom, right, top, left.
    corners_ = {bottom, bottom + half, bottom + Point(0, side * tile.height), bottom + Point(-half.x, half.y)};
}

void OM_Building::setSpritesPosition(Point position) {
    spritePosition_ = position;
    for (Sprite* sprite : {mainSprite_.get(), selectionSprite_.get()}) {
        if (sprite) {
            sprite->setFlippedX(flipped_);
            sprite->setPosition(position);
        }
    }
    // Layers take the main picture's scale, because their offsets are measured in its pixels.
    for (AnimationLayer& layer : layers_)
        layer.place(position, mainSprite_ ? mainSprite_->scale() : 1, flipped_);
    callIf(region_, &Node::setPosition, position);
    // Half the footprint's height above the bottom corner is the middle of the diamond.
    for (Sprite* mark : {helperMarkA_.get(), helperMarkB_.get()})
        callIf(mark, &Node::setPosition, position + Point(0, halfFootprintHeight_));
    // The lift follows the effect's own scale: 24 at full size, 12 at half.
    if (constructionEffect_)
        constructionEffect_->setPosition(position + Point(0, kConstructionEffectLift * constructionEffect_->scale()));
}

Point OM_Building::getTileUpCornerPos() const {
    return expect(g_GameScene) ? isoCoordsForPoint(corners_[Corner::Top], 0) : Point();
}

Point OM_Building::getTileDownCornerPos() const {
    return expect(g_GameScene) ? isoCoordsForPoint(corners_[Corner::Bottom], 0) : Point();
}

// Answers for a position the building need not have taken yet, so it works from the argument and
// leaves corners_ out. With a side of 2 and tiles 50 high, the point tested lies 99 above the
// position.
Point OM_Building::getTileUpPositionWithSpritePosition(Point position) const {
    // One point below the top corner is safely inside the top tile.
    const Point inTopTile = position + Point(0, static_cast<float>(side_) * tileSize().height - 1);
    return expect(g_GameScene) ? isoCoordsForPoint(inTopTile, 0) : Point();
}

Point OM_Building::getBuildingPositionWindowSpace(bool above) {
    // The leading colons reach the free function, which the method of the same name would
    // otherwise hide.
    return ::getBuildingPositionWindowSpace(this, above);
}

bool OM_Building::isBuildingInArea(Point mapPoint) const {
    // Only the ground diamond counts; a part of the picture that rises above it is not a hit.
    return GeometryUtil::pointInRegion(mapPoint, corners_);
}
