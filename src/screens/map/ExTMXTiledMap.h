// The ground of the city: the isometric tile map that gives the city its coordinates.
#pragma once

#include "engine/world/TiledMap.h"

class ExTMXTiledMap : public TiledMap {
public:
    // Null, with an assertion report, when the file is missing or malformed.
    static ExTMXTiledMap* tiledMapWithTMXFile(std::string_view file, double scale);
    bool initWithTMXFile(std::string_view file, double scale);

    // Before scaling.
    Size getOriginTileSize() const { return tileSize(); }
};
