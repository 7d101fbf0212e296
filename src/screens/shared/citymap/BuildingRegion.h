// The diamond under a building that is being placed: green where it may stand, red where it may not.
#pragma once

#include "engine/Node.h"
#include "screens/shared/citymap/GeometryUtil.h"

class BuildingRegion : public Node {
public:
    // Starts hidden, placed by its bottom corner.
    static BuildingRegion* allocBuildingRegion(const Footprint& corners);
    void initBuildingRegion(const Footprint& corners);

    // Both also show it.
    void setOKColor();
    void setNGColor();
    float height() const { return contentHeight(); }

    void draw(Renderer& renderer) override;

private:
    Footprint corners_{};
    Color3B fill_ = kWhite;
};
