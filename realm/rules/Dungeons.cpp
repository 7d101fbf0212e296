/*
 * Spreads each monster line's count over a dungeon's stages in a straight line between two columns
 * of its record.
 */
#include "realm/rules/Dungeons.h"

#include <algorithm>
#include <string>

namespace realm {

int stageCountOf(const content::Record& dungeon) {
    return std::max(1, dungeon["stages"]);
}

int stageMonsterCount(const content::Record& dungeon, int line, int stage) {
    const std::string n = std::to_string(line + 1);
    const int stages = stageCountOf(dungeon);
    const int least = dungeon["min" + n];
    const int most = dungeon["max" + n];
    // From 10 to 30 over five stages, stage 2 gets 10 + 20 * 1 / 4 = 15; a single stage would
    // divide by zero.
    return stages == 1 ? least : least + (most - least) * (stage - 1) / (stages - 1);
}

} // namespace realm
