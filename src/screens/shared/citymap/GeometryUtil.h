// The two tests that the map makes on footprints: whether one holds a point, and whether two overlap.
#pragma once

#include "engine/Geometry.h"

#include <array>
#include <span>

// The corners of a building's diamond, in map points.
using Footprint = std::array<Point, 4>;
namespace Corner {
enum : int { Bottom, Right, Top, Left };
}

namespace GeometryUtil {

bool pointInRegion(Point point, std::span<const Point> corners);
// Polygons that only share an edge or a corner do not overlap.
bool checkConvexPolygonOverlap(std::span<const Point> first, std::span<const Point> second);

} // namespace GeometryUtil
