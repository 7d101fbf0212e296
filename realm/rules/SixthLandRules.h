// The rules of the Shrouded Isle's dungeons: their monsters from the realm's table, how they grow back, when a dungeon
// rests, and the rows that answers carry. The regrowth is reckoned as the client reckons it, so that both agree.
#pragma once

#include "realm/rules/CityRules.h"
#include "wire/Row.h"
#include "wire/SFSArray.h"

#include <array>
#include <optional>

namespace realm {

using SixthLandCounts = std::array<int, kSixthLandLines>;

struct SixthLandDesign {
    SixthLandCounts soldiers{};
    SixthLandCounts initial{};
    SixthLandCounts weights{}; // of one monster; 0 for a line that never grows
    int regenSeconds = 0;
    int regenRate = 0; // per cent of the full strength
    int restSeconds = 0;
    int stages = 1;
    int landGroup = -1;
};

SixthLandDesign designOf(const Tables& tables, int dungeon, int stage);
// The dungeons of a land group, in the table's order.
std::vector<int> dungeonsOfGroup(const Tables& tables, int landGroup);
SixthLandDungeon newSixthLandDungeon(const Tables& tables, int dungeon, Time now);
SixthLandCounts countsOf(const SixthLandDungeon& dungeon);
bool isResting(const SixthLandDungeon& dungeon, Time now);
// Once the isle's gate stands in the battle menu, its groups open and its dungeons are fought only on the days of its
// week plan, counted in UTC as the client counts them.
bool isSixthLandOpen(const Tables& tables, Time now);

int sixthLandRegrowthsDue(const Tables& tables, const SixthLandDungeon& dungeon, Time now);
// The counts after so many regrowths, each a share of the full strength spent on the emptiest lines.
SixthLandCounts regrownCounts(const Tables& tables, const SixthLandDungeon& dungeon, int times);

// The item that a strike in a dungeon of the type may win by the item rules of its type; -1 none.
int sixthLandRuleItem(const Tables& tables, int dungeon);
// What clearing a stage of the dungeon gives: two items (-1 none) and their counts, before its type's per cents.
struct StageItem {
    int item = -1;
    int count = 0;
};
std::array<StageItem, 2> sixthLandStageItems(const Tables& tables, int dungeon, int stage);
// What the realm's own run of a battle in the dungeon won: the items of the stage it cleared (none when it cleared
// none), no more than its type's per cents make of them, and the dungeon's own item; of an item kept in slots no more
// than its free slots hold.
void paySixthLandItems(const Tables& tables, Kingdom& kingdom, int dungeon, std::optional<int> clearedStage, Rows won);

SFSArray sixthLandRow(const Tables& tables, const Kingdom& kingdom, const SixthLandDungeon& dungeon);
SFSArray sixthLandRows(const Tables& tables, const Kingdom& kingdom);

} // namespace realm
