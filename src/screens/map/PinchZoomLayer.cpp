/*
 * Keeps one map point, centre_, at the middle of the window and places the parent map to match:
 * panning moves the point, zooming changes the map's scale. setAreaSize works out the zoom range
 * and the frame that must fill the window, then sets the scale before it centres, because the
 * map's position depends on the scale. A pan or pinch that takes effect goes through
 * applyFrameLimits, which pulls the point back where a gap would open.
 */
#include "screens/map/PinchZoomLayer.h"

#include "core/GameStatus.h"
#include "core/Globals.h"
#include "engine/Director.h"
#include "model/OM_Country.h"
#include "screens/map/MapDoor.h"
#include "screens/map/MapLayer.h"
#include "screens/shared/citymap/OM_Building.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kZ = 9999;
constexpr float kTapSlop = 5;
constexpr float kNarrowWindowWidth = 840;

constexpr float kMinScaleMargin = 0.055f;
constexpr float kHighestMinScale = 0.8f;
constexpr double kNarrowestZoomRange = 0.5;
constexpr double kSixthLandZoomRange = 0.1;
constexpr double kNarrowTutorialScale = 0.5;

// The frame's margins around the buildable area, in tiles.
constexpr float kSideMargin = 2;
constexpr float kTopMargin = 7;
constexpr float kBottomMargin = 3;

// The largest areas come close to the lower edge of the painted land, so their margin shrinks.
float bottomMargin(int tiles, float tileHeight) {
    // With a tile height of 52 the full margin is 156. Each tile beyond 43 takes 40 off, so 45
    // tiles leave 76, and 47 leave 0 because the difference would be negative.
    constexpr int kLargestWithFullMargin = 43;
    const float excess = static_cast<float>(std::max(0, tiles - kLargestWithFullMargin));
    return std::max(0.0f, std::trunc(std::trunc(tileHeight * kBottomMargin) - excess * (tileHeight - 12)));
}

} // namespace

PinchZoomLayer* PinchZoomLayer::allocPinchZoomLayer(MapLayer* map, Point origin, Size window, float minScale,
                                                    float maxScale) {
    return makeInit(&PinchZoomLayer::initPinchZoomLayer, map, origin, window, minScale, maxScale);
}

void PinchZoomLayer::initPinchZoomLayer(MapLayer* map, Point origin, Size window, float minScale, float maxScale) {
    map_ = map;
    origin_ = origin;
    window_ = {std::trunc(window.width), std::trunc(window.height)};
    // The widest limits are kept apart so that each setAreaSize starts from them, not from a range
    // narrowed for an earlier area.
    minScale_ = widestMinScale_ = minScale;
    maxScale_ = widestMaxScale_ = maxScale;
    listenForMultiTouch();
    map->addChild(this, kZ);
}

// The area centred in a window-sized box, at the scale.
Rect PinchZoomLayer::getContentRect(int areaSize, double scale) const {
    const Size tile = map_->getTileSize();
    const double width = std::trunc(tile.width * areaSize);
    const double height = std::trunc(tile.height * areaSize);
    return {(window_.width - width) * scale * 0.5, (window_.height - height) * scale * 0.5, width * scale,
            height * scale};
}

void PinchZoomLayer::setAreaSize(int tiles) {
    const Size tile = map_->getTileSize();
    const Size area = getContentRect(tiles, 1.0).size();

    // For a window 700 high and a widest minimum of 0.33, an area 1400 high gives 0.5 + 0.055 =
    // 0.555, one of 2800 gives 0.33 + 0.055 = 0.385, and one of 700 is capped at 0.8.
    minScale_ = std::min(std::max(window_.height / area.height, widestMinScale_) + kMinScaleMargin, kHighestMinScale);
    maxScale_ = widestMaxScale_ > minScale_ ? widestMaxScale_ : minScale_ + kNarrowestZoomRange;

    const float side = std::trunc(tile.width * kSideMargin);
    const float top = std::trunc(tile.height * kTopMargin);
    const float bottom = bottomMargin(tiles, tile.height);
    // The origin is the area's top corner, so the area hangs below it. Origin (2000, 1500) with 20
    // tiles of 100 by 50 gives a frame from (800, 350) to (3200, 1850).
    frame_ = {origin_.x - area.width / 2 - side, origin_.y - area.height - bottom, area.width + 2 * side,
              area.height + top + bottom};

    scaleToFit();
    areaCentre_ = {origin_.x, origin_.y - area.height / 2};
    setCenterPosition(areaCentre_, true);
    // Until the tutorial is finished the view stays on the area's centre, even if the frame leaves
    // a gap.
    if (g_Country && g_Country->tutorialFinished)
        applyFrameLimits();
    // Comes after scaleToFit, as the limit is taken from the scale just set: at most 0.1 above it,
    // or on an iPad no zooming in beyond it.
    if (hasGameStatus(GameStatus::SixthLand))
        maxScale_ = std::min(maxScale_, getContentNodeScale() + (gbIPad ? 0 : kSixthLandZoomRange));
}

bool PinchZoomLayer::isWideWindow() const {
    return window_.width > kNarrowWindowWidth;
}

void PinchZoomLayer::scaleToFit() {
    setContentScale(isWideWindow() ? 1 : minScale_);
}

void PinchZoomLayer::setInitConfigForNewTutorial(bool fit) {
    if (fit)
        scaleToFit();
    else
        setContentScale(isWideWindow() ? 1 : kNarrowTutorialScale);
    setCenterPosition(areaCentre_, true);
    applyFrameLimits();
}

void PinchZoomLayer::setCenterPosition(Point centre, bool fit) {
    centre_ = centre;
    if (fit)
        zoomToCenterFit();
}

void PinchZoomLayer::zoomToCenterFit() {
    const double scale = getContentNodeScale();
    // A map point p shows at position + scale * p. With a window 1000 wide, scale 0.5 and centre
    // 2000, the map goes to 500 - 1000 = -500, and -500 + 1000 is the middle.
    map_->setPosition({window_.width * 0.5 - scale * centre_.x, window_.height * 0.5 - scale * centre_.y});
}

void PinchZoomLayer::setContentScale(double scale) {
    map_->setScale(static_cast<float>(scale));
}

double PinchZoomLayer::getContentNodeScale() const {
    return map_->scale();
}

// --- Frame limits ---

Rect PinchZoomLayer::frameInWindow() const {
    const Rect scaled = frame_ * map_->scale();
    return {map_->position() + scaled.origin(), scaled.size()};
}

PinchZoomLayer::FrameFit PinchZoomLayer::fitOf(const Rect& frame) const {
    return {.across = frame.x >= 0 && frame.right() <= window_.width,
            .upright = frame.y >= 0 && frame.top() <= window_.height};
}

// Changes centre_ only, so the caller must place the map again; the returned fit is from before
// the change. A frame edge that has come inside is put back on the window's edge: at scale 0.5 a
// window 1000 wide reaches 1000 map points each way, so a frame ending at 3200 gives a centre of
// 2200.
PinchZoomLayer::FrameFit PinchZoomLayer::adjustFrameLimit() {
    const Rect shown = frameInWindow();
    const FrameFit fit = fitOf(shown);
    const Point reach = window_.centre() / map_->scale();

    if (!fit.across && shown.right() <= window_.width)
        centre_.x = frame_.right() - reach.x;
    else if (!fit.across && shown.x >= 0)
        centre_.x = frame_.x + reach.x;

    if (!fit.upright && shown.top() <= window_.height)
        centre_.y = frame_.top() - reach.y;
    else if (!fit.upright && shown.y >= 0)
        centre_.y = frame_.y + reach.y;
    return fit;
}

// The first call places the map so that the frame is measured at the current centre and scale; the
// second shows the correction.
PinchZoomLayer::FrameFit PinchZoomLayer::applyFrameLimits() {
    zoomToCenterFit();
    const FrameFit fit = adjustFrameLimit();
    zoomToCenterFit();
    return fit;
}

// --- Panning and zooming ---

void PinchZoomLayer::handleScrolling(const Touch& touch) {
    const FrameFit before = fitOf(frameInWindow());
    if (!inputEnabled_ || (before.across && before.upright))
        return;

    const Point way = touch.location - touchBegan_;
    // Worked out anew on each move, so a finger that comes back to within 5 points can still end
    // as a tap.
    moved_ = std::abs(std::trunc(way.x)) > kTapSlop || std::abs(std::trunc(way.y)) > kTapSlop;

    const Point previous = centre_;
    centre_ -= Point(before.across ? 0 : touch.delta().x, before.upright ? 0 : touch.delta().y) / map_->scale();
    const FrameFit after = applyFrameLimits();
    setCenterPosition({after.across ? previous.x : centre_.x, after.upright ? previous.y : centre_.y}, true);
    adjustBuildingUIPosition();
}

// Zooms about the middle of the window. A step past a limit is dropped.
void PinchZoomLayer::handlePitchZoom(const Touch& first, const Touch& second) {
    if (!inputEnabled_)
        return;
    // Set before the checks, so that a dropped step does not let the pinch end as a tap.
    moved_ = true;

    const double before = first.previousLocation.distanceTo(second.previousLocation);
    const double now = first.location.distanceTo(second.location);
    if (before <= 0 || now <= 0)
        return;
    const double scale = getContentNodeScale() * now / before;
    if (scale < minScale_ || scale > maxScale_)
        return;

    setContentScale(scale);
    applyFrameLimits();
    adjustBuildingUIPosition();
    adjustBuildingUIScale();
}

// --- Coordinates ---

Point PinchZoomLayer::convertToNodeSpaceWithUIPoint(Point point) const {
    return map_->toLocal({point.x, windowSize().height - point.y});
}

Point PinchZoomLayer::getBuildingPositionWindowSpace(const OM_Building* building, bool above) const {
    if (!building)
        return map_->toWorld({});
    return map_->toWorld(building->getSpritePosition() + Point(0, above ? building->getHalfFootprintHeight() : 0));
}
