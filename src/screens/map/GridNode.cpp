/*
 * Draws up to three overlays on the map's ground: a dark shade beyond the buildable square, a red
 * band along its lower sides where monsters hold land, and the tile lines. The setters work out
 * the sizes and draw only reads them. setAreaSize drops any earlier band, so setMonsterRegeion has
 * to follow it each time. Until setAreaSize has run, the size is -1 and nothing is drawn.
 */
#include "screens/map/GridNode.h"

#include "engine/render/Renderer.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BuildingColumns.h"

#include <algorithm>

namespace {

constexpr Color4B kShade{0, 0, 0, 50};
constexpr Color4B kMonsterBand{255, 0, 0, 50};
constexpr int kOutlineExtraOpacity = 50;

constexpr int kLastRegularStage = 4;
// Every fifth of the threat takes the ring of one expansion stage.
constexpr int kPercentPerRing = 20;
constexpr int kInnermostRingWidth = 5;

// The free side shrinks steadily as the percentage rises. At 50 the ring is (99 - 50) / 20 = 2; if
// stages 1 and 2 measure 20 and 30 tiles and the area is 30, the result is 30 - 10 * 10 / 20 = 25.
int monsterFreeSize(int percent, IdOf<CityType> cityType, int areaSize) {
    const int ring = std::clamp((99 - percent) / kPercentPerRing, 0, kLastRegularStage);
    const int outer = areaSizeOfStage(cityType, ring);
    const int inner = std::min(outer, ring == 0 ? outer - kInnermostRingWidth : areaSizeOfStage(cityType, ring - 1));
    // At 100 the remainder below would be 0 and give back the outer size, so a full threat is
    // handled apart.
    if (percent >= 100)
        return inner;
    return std::min(outer, areaSize) - percent % kPercentPerRing * (outer - inner) / kPercentPerRing;
}

} // namespace

// Stages 0 to 4 and those from 5 on lie in two separate runs of columns. A negative stage, or a
// size that is missing or zero in the table, falls back on the settings, where stages past 4 use
// the value of stage 4.
int areaSizeOfStage(IdOf<CityType> cityType, int stage) {
    const int column = stage <= kLastRegularStage ? CityTypeCol::AreaSize0 + stage
                                                  : CityTypeCol::AreaSize5 + stage - (kLastRegularStage + 1);
    const int size = stage >= 0 ? baseTable().getBaseCityTypeInfo(cityType).getInt(column) : 0;
    return size > 0 ? size : setting(Setting::AreaSize0 + std::clamp(stage, 0, kLastRegularStage));
}

GridNode* GridNode::allocGridNode(Point origin, Size tileSize) {
    return makeInit(&GridNode::initGridNode, origin, tileSize);
}

void GridNode::initGridNode(Point origin, Size tileSize) {
    origin_ = origin;
    tileSize_ = tileSize;
}

void GridNode::setAreaSize(int tiles) {
    areaSize_ = monsterFreeSize_ = tiles;
    invaded_ = false;
}

void GridNode::setMonsterRegeion(int percent, bool cleared, IdOf<CityType> cityType, int areaStep) {
    // Each area step lowers the threshold by 20: step 0 is reached above 80 percent, step 1 above
    // 60.
    const bool reachesArea = percent > 100 - kPercentPerRing * (areaStep + 1);
    const bool held =
        reachesArea && !cleared && !cityType.is(CityType::Home) && baseTable().getBaseCityTypeInfo(cityType);
    monsterFreeSize_ = held ? std::min(monsterFreeSize(percent, cityType, areaSize_), areaSize_) : areaSize_;
    invaded_ = monsterFreeSize_ < areaSize_;
}

// x runs down to the right and y down to the left, each by half a tile, so (1, 1) lies one full
// tile height straight below the origin.
Point GridNode::cornerOf(int x, int y) const {
    return origin_ + tileSize_.at({x - y, -(x + y)}) / 2;
}

void GridNode::draw(Renderer& renderer) {
    if (areaSize_ < 0)
        return;
    drawShade(renderer);
    if (invaded_)
        drawMonsterBand(renderer);
    if (gridShown_)
        drawLines(renderer);
}

// Covers the land that the city can still grow into, out to the edges of the map.
void GridNode::drawShade(Renderer& renderer) const {
    const float width = contentWidth();
    // Height at which the square's upper left side, extended, meets the map's left edge: with the
    // origin at (400, 600) and tiles of 64 by 32 it is 400. The right edge reuses it, which relies
    // on the origin lying at half the width.
    const float atEdge = origin_.y - origin_.x * (tileSize_.height / tileSize_.width);
    const Point bottom = cornerOf(areaSize_, areaSize_);
    const Point below{origin_.x, 0};
    renderer.fillPolygon(std::array{Point(0, atEdge), Point(0, 0), below, bottom, cornerOf(0, areaSize_)}, kShade);
    renderer.fillPolygon(std::array{bottom, below, Point(width, 0), Point(width, atEdge), cornerOf(areaSize_, 0)},
                         kShade);
}

void GridNode::drawMonsterBand(Renderer& renderer) const {
    const int all = areaSize_;
    const int free = monsterFreeSize_;
    // The band is L-shaped, so it is filled as two four-sided pieces that meet between the free
    // square's bottom corner and the area's.
    renderer.fillPolygon(std::array{cornerOf(all, all), cornerOf(0, all), cornerOf(0, free), cornerOf(free, free)},
                         kMonsterBand);
    renderer.fillPolygon(std::array{cornerOf(all, all), cornerOf(all, 0), cornerOf(free, 0), cornerOf(free, free)},
                         kMonsterBand);
}

void GridNode::drawLines(Renderer& renderer) const {
    // Inclusive, since n tiles need n + 1 lines each way.
    for (int line = 0; line <= areaSize_; ++line) {
        const bool outline = line == 0 || line == areaSize_;
        const Color4B colour =
            withAlpha(color(), static_cast<Opacity>(opacity() + (outline ? kOutlineExtraOpacity : 0)));
        const float width = outline ? lineWidth_ + 1 : lineWidth_;
        renderer.drawLine(cornerOf(0, line), cornerOf(areaSize_, line), colour, width);
        renderer.drawLine(cornerOf(line, 0), cornerOf(line, areaSize_), colour, width);
    }
}
