/*
 * Turns a table row into a spot by value; an empty row gives the default type -1.
 */
#include "screens/shared/battles/DungeonSpot.h"

#include "tables/columns/BattleColumns.h"
#include "wire/Row.h"

DungeonSpot dungeonSpotOf(Row row) {
    if (!row)
        return {};
    return {row.getInt(CityDungeonCol::Dungeon),
            {static_cast<float>(row.getInt(CityDungeonCol::X)), static_cast<float>(row.getInt(CityDungeonCol::Y))}};
}
