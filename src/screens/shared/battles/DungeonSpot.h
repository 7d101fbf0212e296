// Where a dungeon of a city stands on the dungeon map, as the battle popup and its map keep it.
#pragma once

#include "engine/Geometry.h"

class Row;

// A dungeon of the city and where it stands on the map, in points before the layout scale. Kept by type, so that a
// reload of the tables leaves nothing pointing into the old rows.
struct DungeonSpot {
    int dungeonType = -1;
    Point spot;
};

// From a row of the city's dungeons; no row stands for no dungeon.
DungeonSpot dungeonSpotOf(Row row);
