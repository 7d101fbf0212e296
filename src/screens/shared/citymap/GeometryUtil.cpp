/*
 * Tests points and convex polygons given as corners in order around the outline. The overlap test
 * projects both shapes onto the normals of their edges and looks for an axis on which they lie
 * apart; the point test counts crossed edges and needs no convexity.
 */
#include "screens/shared/citymap/GeometryUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Starts inside out, so the first corner projected replaces both ends.
struct Extents {
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

Extents gatherPolygonProjectionExtents(std::span<const Point> polygon, Point axis) {
    Extents extents;
    for (Point corner : polygon) {
        const float along = dot(corner, axis);
        extents = {std::min(extents.min, along), std::max(extents.max, along)};
    }
    return extents;
}

// Tries the normal of each of the first polygon's edges.
bool findSeparatingAxis(std::span<const Point> first, std::span<const Point> second) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Adding the size before the remainder lets corner 0 pair with the last corner and close
        // the outline.
        const Point edge = first[i] - first[(i + first.size() - 1) % first.size()];
        const Point axis{edge.y, -edge.x};
        const Extents a = gatherPolygonProjectionExtents(first, axis);
        const Extents b = gatherPolygonProjectionExtents(second, axis);
        // Equal ends count as apart: ranges 0 to 4 and 4 to 8 only touch.
        if (a.max <= b.min || a.min >= b.max)
            return true;
    }
    return false;
}

} // namespace

// Counts the edges that a ray to the right crosses.
bool GeometryUtil::pointInRegion(Point point, std::span<const Point> corners) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % corners.size()];
        // The upper end is excluded, so a corner shared by two edges is not counted twice. A level
        // edge has equal bounds and is always skipped, which keeps the division below from
        // dividing by zero.
        if (point.y < std::trunc(std::min(from.y, to.y)) || point.y >= std::trunc(std::max(from.y, to.y)))
            continue;
        const double crossing = double{point.y - from.y} * (to.x - from.x) / (to.y - from.y) + from.x;
        if (point.x < crossing)
            inside = !inside;
    }
    return inside;
}

bool GeometryUtil::checkConvexPolygonOverlap(std::span<const Point> first, std::span<const Point> second) {
    // Both orders are needed, as the separating axis may belong to an edge of either polygon.
    return !findSeparatingAxis(first, second) && !findSeparatingAxis(second, first);
}
