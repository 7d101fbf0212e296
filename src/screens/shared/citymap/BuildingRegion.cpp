/*
 * Draws a footprint as a filled, outlined diamond whose colour tells whether the place is allowed;
 * it stays hidden until one of the two colour setters is called.
 */
#include "screens/shared/citymap/BuildingRegion.h"

#include "engine/render/Renderer.h"

namespace {

constexpr Color3B kAllowed{0, 255, 0};
constexpr Color3B kRefused{255, 0, 0};

} // namespace

BuildingRegion* BuildingRegion::allocBuildingRegion(const Footprint& corners) {
    return makeInit(&BuildingRegion::initBuildingRegion, corners);
}

void BuildingRegion::initBuildingRegion(const Footprint& corners) {
    // Drawing uses the node's own space, so the corners are shifted to start at 0,0. With left at
    // (60, 120) and bottom at (100, 100) the base is (60, 100), and the bottom corner becomes (40,
    // 0).
    const Point base{corners[Corner::Left].x, corners[Corner::Bottom].y};
    corners_ = corners;
    for (Point& corner : corners_)
        corner -= base;
    setContentSize({corners_[Corner::Right].x, corners_[Corner::Top].y});
    setAnchor(kAnchorBottom);
    // The bottom anchor is the middle of the lower edge, which meets the bottom corner as long as
    // the diamond is symmetrical.
    setPosition(corners[Corner::Bottom]);
    setVisible(false);
}

void BuildingRegion::setOKColor() {
    fill_ = kAllowed;
    setVisible(true);
}

void BuildingRegion::setNGColor() {
    fill_ = kRefused;
    setVisible(true);
}

void BuildingRegion::draw(Renderer& renderer) {
    renderer.fillPolygon(corners_, withAlpha(fill_));
    renderer.strokePolygon(corners_, withAlpha(kWhite));
}
