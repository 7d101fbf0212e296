/*
 * Turns the realm's tables and a dungeon's kept state into its design, its regrown monsters,
 * whether it is open or resting, the items it pays and the rows that answers carry. New dungeons,
 * regrowth and rows start from designOf, which gathers one dungeon and stage from several tables
 * afresh at each call. Regrowth takes two steps: sixthLandRegrowthsDue says how many are due, and
 * regrownCounts gives the counts after that many. Neither stores the counts nor moves regenSince.
 * Only paySixthLandItems changes what it is given, namely the kingdom's items.
 */
#include "realm/rules/SixthLandRules.h"

#include "realm/rules/Rows.h"
#include "realm/state/Counts.h"

#include <algorithm>
#include <limits>
#include <map>

namespace realm {

namespace {

constexpr int kFrontLines = 4; // the fifth line neither grows back nor counts towards the strength
constexpr int kNoItem = -1;
constexpr int kGateInBattleMenuSetting = 236;
constexpr int kOpenOnSundaySetting = 90; // and on to Saturday
constexpr Time kDaysPerWeek = 7;
constexpr Time kThursday = 4; // 1970-01-01, counted from Sunday

std::string numbered(std::string_view name, int line) {
    return std::string(name) + std::to_string(line + 1);
}

// Reckoned from the full counts, not the present ones, so the share that grows back does not
// shrink as monsters fall. The sum is kept in 64 bits because weight times count may pass the
// range of an int.
std::int64_t fullStrength(const SixthLandDesign& design) {
    std::int64_t strength = 0;
    for (int line = 0; line < kFrontLines; ++line)
        strength += std::int64_t{design.weights[line]} * design.initial[line];
    return strength;
}

// The emptiest line from `from` on that can grow; -1 when there is none.
int emptiestLine(const SixthLandDesign& design, const SixthLandCounts& counts, int from) {
    int emptiest = -1;
    // Starting at 100 leaves out lines that are full or over full, so regrowOnce never works with
    // a negative gap.
    double lowest = 100;
    for (int line = std::max(0, from); line < kFrontLines; ++line) {
        // A line whose full count is 0 has weight 0 as well, so this skip also keeps the division
        // below, and the one by weight in regrowOnce, from dividing by zero.
        if (design.weights[line] == 0)
            continue;
        // Strictly less, so of two equally empty lines the first is taken.
        if (const double percent = counts[line] * 100.0 / design.initial[line]; percent < lowest) {
            emptiest = line;
            lowest = percent;
        }
    }
    return emptiest;
}

// Spends the amount on the emptiest line, then looks only at the lines after it. With lines at 50,
// 20 and 60 per cent the second grows first, then the third, and the first gets nothing this time.
// False means that no line gained a monster, which ends the loop in regrownCounts.
bool regrowOnce(const SixthLandDesign& design, int amount, SixthLandCounts& counts) {
    bool grew = false;
    for (int line = emptiestLine(design, counts, 0); line != -1 && amount > 0;
         line = emptiestLine(design, counts, line + 1)) {
        // Whole monsters only: 30 left at weight 4 buys 7, and the 2 over go on to the next line.
        const int added = std::min(design.initial[line] - counts[line], amount / design.weights[line]);
        counts[line] += added;
        amount -= added * design.weights[line];
        grew |= added > 0;
    }
    return grew;
}

} // namespace

// Missing records give an idle dungeon instead of an error: without monsters each line is empty,
// and without rules for the stage regenRate stays 0, so no regrowth falls due.
SixthLandDesign designOf(const Tables& tables, int dungeon, int stage) {
    SixthLandDesign design;
    const content::Record monsters = tables["R_SixthLand"].find(dungeon);
    const content::Record rules = tables["B_C6_DungeonStage"].find({{"dungeon", dungeon}, {"stage", stage}});
    const bool fifthLine = rules && rules["fifthLine"] > 0;
    for (int line = 0; line < kSixthLandLines && monsters; ++line) {
        design.soldiers[line] = monsters[numbered("soldier", line)];
        design.initial[line] = line < kFrontLines || fifthLine ? monsters[numbered("count", line)] : 0;
        const bool manned = design.soldiers[line] != kNotChosen && design.initial[line] > 0;
        // An empty line keeps weight 0, the mark that emptiestLine goes by, and its soldier is not
        // looked up.
        design.weights[line] = manned ? tables["B_SoldierType"].find(design.soldiers[line])["lds"] : 0;
    }
    if (!monsters)
        design.soldiers.fill(kNotChosen);
    design.regenSeconds = rules ? rules["regenSeconds"] : 0;
    design.regenRate = rules ? rules["regenRate"] : 0;
    design.restSeconds = monsters ? monsters["restSeconds"] : 0;
    design.stages = std::max(1, tables["B_C6_DungeonType"].find(dungeon)["stages"]);
    const content::Record place = tables["B_C6_CityDungeon"].find({{"dungeon", dungeon}});
    design.landGroup = place ? place["cityType"] : -1;
    return design;
}

std::vector<int> dungeonsOfGroup(const Tables& tables, int landGroup) {
    std::vector<int> dungeons;
    for (const content::Record& row : tables["B_C6_CityDungeon"].records({{"cityType", landGroup}}))
        dungeons.push_back(row["dungeon"]);
    return dungeons;
}

// Begins with full counts, so the first regrowth falls due one regenSeconds after now.
SixthLandDungeon newSixthLandDungeon(const Tables& tables, int dungeon, Time now) {
    const SixthLandDesign design = designOf(tables, dungeon, 1);
    return {.type = dungeon, .stage = 1, .counts = {design.initial.begin(), design.initial.end()}, .regenSince = now};
}

SixthLandCounts countsOf(const SixthLandDungeon& dungeon) {
    SixthLandCounts counts{};
    for (int line = 0; line < kSixthLandLines; ++line)
        counts[line] = dungeon.count(line);
    return counts;
}

// The last moment still counts as rest: at restUntil itself the dungeon is resting.
bool isResting(const SixthLandDungeon& dungeon, Time now) {
    return dungeon.restUntil >= now;
}

bool isSixthLandOpen(const Tables& tables, Time now) {
    if (tables.setting(kGateInBattleMenuSetting) <= 0)
        return true;
    // Day 0 gives 4, a Thursday, and so setting 94; day 3 gives 7 % 7 = 0, a Sunday, and setting
    // 90.
    const Time weekday = (now / kDay + kThursday) % kDaysPerWeek;
    return tables.setting(kOpenOnSundaySetting + static_cast<int>(weekday)) != 0;
}

// One is due when the period ends, and one more each time a whole period has gone by after that.
int sixthLandRegrowthsDue(const Tables& tables, const SixthLandDungeon& dungeon, Time now) {
    const SixthLandDesign design = designOf(tables, dungeon.type, dungeon.stage);
    if (design.regenRate <= 0 || design.regenSeconds <= 0)
        return 0;
    const Time overdue = now - (dungeon.regenSince + design.regenSeconds);
    if (overdue < 0)
        return 0;
    // With regenSince 1000 and regenSeconds 600, one is due from 1600 up to and including 2200,
    // and the second at 2201. The case of 0 stands apart because with regenSeconds 1 the formula
    // would give 0 there.
    return overdue == 0 ? 1 : static_cast<int>((overdue - 1) / design.regenSeconds + 1);
}

SixthLandCounts regrownCounts(const Tables& tables, const SixthLandDungeon& dungeon, int times) {
    const SixthLandDesign design = designOf(tables, dungeon.type, dungeon.stage);
    SixthLandCounts counts = countsOf(dungeon);
    const std::int64_t share = design.regenRate * fullStrength(design);
    const auto limited = static_cast<int>(
        std::clamp<std::int64_t>(share, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Multiplied first, divided last, and the fraction dropped: 3 per cent of 150 is 450 / 100 =
    // 4.5, so 4.
    const auto amount = static_cast<int>(static_cast<float>(limited) / 100.0f);
    // Once a regrowth adds nothing, the later ones would start from the same counts and add
    // nothing either, so a long overdue dungeon does not run through them all.
    while (times > 0 && regrowOnce(design, amount, counts))
        --times;
    return counts;
}

int sixthLandRuleItem(const Tables& tables, int dungeon) {
    const content::Record loot = tables["R_SixthLand"].find(dungeon);
    return loot ? static_cast<int>(loot["ruleItem"]) : kNoItem;
}

std::array<StageItem, 2> sixthLandStageItems(const Tables& tables, int dungeon, int stage) {
    const content::Record row = tables["R_SixthLandStage"].find({{"dungeon", dungeon}, {"stage", stage}});
    std::array<StageItem, 2> items;
    if (!row)
        return items;
    // A pair without an item or a count stays at -1 and 0 but keeps its place, since
    // paySixthLandItems matches the pairs with itemBonus1 and itemBonus2 by position.
    for (int pair = 0; pair < std::ssize(items); ++pair) {
        const std::string n = std::to_string(pair + 1);
        if (const int item = row["item" + n]; item >= 0 && row["count" + n] > 0)
            items[pair] = {.item = item, .count = row["count" + n]};
    }
    return items;
}

void paySixthLandItems(const Tables& tables, Kingdom& kingdom, int dungeon, std::optional<int> clearedStage, Rows won) {
    enum WonCol { Item, Count };
    // The most of each item that the battle may give; the dungeon's own item has no bound but its slots.
    std::map<int, std::int64_t> most;
    if (clearedStage) {
        const content::Record type = tables["B_C6_DungeonType"].find(dungeon);
        const std::array<int, 2> percent{type["itemBonus1"], type["itemBonus2"]};
        const std::array<StageItem, 2> stage = sixthLandStageItems(tables, dungeon, *clearedStage);
        // A count of 10 with a bonus of 25 gives 12.5, cut to 12. If both pairs name the same
        // item, their bounds add up.
        for (int pair = 0; pair < std::ssize(stage); ++pair)
            if (stage[pair].item != kNoItem)
                // As the game reckons it, in single precision.
                most[stage[pair].item] +=
                    std::max(0, static_cast<int>(static_cast<float>(stage[pair].count) *
                                                 (1.0f + static_cast<float>(percent[pair]) / 100.0f)));
    }
    const int ruleItem = sixthLandRuleItem(tables, dungeon);
    // Set, not added, and after the stage's items: a rule item that the stage gives too loses the
    // stage's bound, and the largest value is never added to.
    if (ruleItem != kNoItem)
        most[ruleItem] = std::numeric_limits<std::int64_t>::max();

    // Rows of the same item are summed before the bound is applied, so an item split over several
    // rows is still held to it once.
    std::map<int, std::int64_t> taken;
    for (const Row row : won)
        if (most.contains(row.getInt(Item)))
            taken[row.getInt(Item)] += row.getCount(Count);
    for (auto [item, count] : taken) {
        count = std::min(count, most[item]);
        if (tables["B_ItemSlot"].find(item)) {
            // Looked up with find, so that an item not yet owned gets no entry unless something is
            // paid.
            const auto owned = kingdom.items.find(item);
            count = std::min<std::int64_t>(count, itemSlotsOf(tables, kingdom, item) -
                                                      (owned == kingdom.items.end() ? 0 : owned->second));
        }
        // A kingdom that owns more than its slots hold comes out negative here; it gains nothing
        // and loses nothing.
        if (count > 0)
            addUpToTheLargest(kingdom.items[item], count);
    }
}

SFSArray sixthLandRow(const Tables& tables, const Kingdom& kingdom, const SixthLandDungeon& dungeon) {
    const SixthLandDesign design = designOf(tables, dungeon.type, dungeon.stage);
    // The values have no names, only their order, so one put in between would shift those after
    // it.
    SFSArray row{Long(kingdom.id), Int(dungeon.type), Int(dungeon.stage), Int(0), Int(1)};
    for (int line = 0; line < kSixthLandLines; ++line) {
        row.add(Byte(design.soldiers[line]));
        row.addInt(dungeon.count(line));
    }
    for (int line = 0; line < kSixthLandLines; ++line)
        row.addInt(design.initial[line]);
    row.add(timeText(dungeon.regenSince));
    row.add(timeText(dungeon.restSince));
    row.add(timeText(dungeon.restUntil));
    // What the dungeon may give, for its status bar: the item its strikes may win, and what clearing its stage gives.
    row.addInt(sixthLandRuleItem(tables, dungeon.type));
    for (const StageItem& item : sixthLandStageItems(tables, dungeon.type, dungeon.stage))
        row.addInt(item.item);
    return row;
}

SFSArray sixthLandRows(const Tables& tables, const Kingdom& kingdom) {
    return rowsOf(kingdom.sixthLand,
                  [&](const SixthLandDungeon& dungeon) { return sixthLandRow(tables, kingdom, dungeon); });
}

} // namespace realm
