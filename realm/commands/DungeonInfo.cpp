// What a city knows of the dungeons on its map: for each one that its heroes have entered, the level of the
// equipment that the dungeon's table names and the monsters of each of its stages.
#include "realm/Call.h"
#include "realm/rules/Dungeons.h"
#include "realm/rules/Rows.h"

namespace realm {

namespace {

constexpr int kMostStages = 10; // that the game keeps of a dungeon
constexpr int kLevelCodeUnit = 100;

// Parameters: the kingdom, the city, its land. The dungeons give no equipment here, so no grade is listed.
SFSDataWrapper cityDungeons(const Call& call) {
    const City& city = call.city();
    SFSArray dungeons;
    SFSArray stages;
    for (const int type : city.exploredDungeons) {
        const content::Record dungeon = call.tables["B_DungeonType"].find(type);
        if (!dungeon)
            continue;
        const int level = std::clamp(dungeon["minCode"] / kLevelCodeUnit, 0, 255);
        dungeons.add(SFSArray{Int(type), Byte(level), Byte(level)});
        for (int stage = 1; stage <= std::min(stageCountOf(dungeon), kMostStages); ++stage) {
            SFSArray row{Int(type), Int(stage), Int(0)};
            for (int line = 0; line < kDungeonLines; ++line) {
                const int soldier = dungeon["soldier" + std::to_string(line + 1)];
                row.add(Byte(soldier));
                row.add(Int(soldier == kNoDungeonSoldier ? 0 : stageMonsterCount(dungeon, line, stage)));
            }
            stages.add(std::move(row));
        }
    }
    return bodyOf(SFSArray{}, std::move(dungeons), std::move(stages));
}

constexpr Command kCommands[] = {{"city.info.dungeon", cityDungeons}};

} // namespace

Commands dungeonInfoCommands() {
    return kCommands;
}

} // namespace realm
