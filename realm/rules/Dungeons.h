// The monster dungeons of a city's map: how many monsters stand on each line of a stage.
#pragma once

#include "realm/rules/CityRules.h"

namespace realm {

constexpr int kDungeonLines = 4;
constexpr int kNoDungeonSoldier = 255;

// From the lowest number of its line at the first stage to the highest at the last.
int stageMonsterCount(const content::Record& dungeon, int line, int stage);
int stageCountOf(const content::Record& dungeon);

} // namespace realm
