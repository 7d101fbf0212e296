// The Shrouded Isle: its dungeons as the kingdom has them, opening a land group with its chart, ending a dungeon's
// rest for jewels or with an item, and its monsters growing back.
#include "realm/Call.h"
#include "realm/rules/Costs.h"
#include "realm/rules/Rows.h"
#include "realm/rules/SixthLandRules.h"

#include <algorithm>

namespace realm {

namespace {

constexpr int kLandGroups = 4;

SixthLandDungeon& dungeonOf(const Call& call, int element, int missingError) {
    SixthLandDungeon* dungeon =
        findBy(call.namedKingdom().sixthLand, &SixthLandDungeon::type, call.params.getInt(element));
    require(dungeon != nullptr, missingError);
    return *dungeon;
}

// The 6th Land's chapter of the later tutorials, and where it stands once the kingdom has gone through the gate: a
// return to the land goes on from there, a return to the city from the way to the gate.
constexpr int kSixthLandChapter = 8900;
constexpr int kThroughTheGate = 5;

SFSDataWrapper dungeons(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    if (TutorialChapter* chapter = findBy(kingdom.tutorials, &TutorialChapter::id, kSixthLandChapter);
        chapter && chapter->step != TutorialChapter::kComplete)
        chapter->step = kThroughTheGate;
    return bodyOf(sixthLandRows(call.tables, kingdom));
}

SFSDataWrapper unlock(const Call& call) {
    enum Body { Country, LandGroup };
    constexpr int kNoSuchGroup = 1;
    constexpr int kAlreadyOpen = 2;
    constexpr int kNoChart = 3;
    constexpr int kClosedToday = 4;
    Kingdom& kingdom = call.namedKingdom();
    const int group = call.params.getInt(LandGroup);
    const content::Record rules = call.tables["B_C6_CityType"].find(group);
    require(group >= 0 && group < kLandGroups && rules, kNoSuchGroup);
    const std::vector<int> types = dungeonsOfGroup(call.tables, group);
    require(!types.empty(), kNoSuchGroup);
    require(isSixthLandOpen(call.tables, call.now), kClosedToday);
    require(
        std::ranges::none_of(types, [&](int type) { return findBy(kingdom.sixthLand, &SixthLandDungeon::type, type); }),
        kAlreadyOpen);

    const int chart = rules["unlockItem"];
    const int needed = std::max(0, rules["unlockItemCount"]);
    if (chart >= 0 && needed > 0) {
        auto owned = kingdom.items.find(chart);
        require(owned != kingdom.items.end() && owned->second >= needed, kNoChart);
        owned->second -= needed;
        if (owned->second == 0)
            kingdom.items.erase(owned);
    }
    for (int type : types)
        kingdom.sixthLand.push_back(newSixthLandDungeon(call.tables, type, call.now));
    return bodyOf(itemRows(kingdom), sixthLandRows(call.tables, kingdom));
}

SFSDataWrapper speedBody(const Call& call, const SixthLandDungeon& dungeon) {
    Kingdom& kingdom = call.namedKingdom();
    return bodyOf(sixthLandRow(call.tables, kingdom, dungeon), refreshRow(call.realm.world, kingdom),
                  itemRows(kingdom));
}

// The rest ends for the jewels that the time left is worth; the client's offer is the most it pays.
SFSDataWrapper speed(const Call& call) {
    enum Body { Country, Dungeon, Jewels };
    constexpr int kNotResting = 1;
    constexpr int kTooFewJewels = 3;
    SixthLandDungeon& dungeon = dungeonOf(call, Dungeon, kNotResting);
    require(isResting(dungeon, call.now), kNotResting);
    const int price = jewelsToFinish(call.tables, dungeon.restUntil - call.now + 1);
    require(price <= call.params.getInt(Jewels), kTooFewJewels);
    payJewels(call, price, kTooFewJewels);
    dungeon.restUntil = call.now - 1;
    return speedBody(call, dungeon);
}

SFSDataWrapper speedWithItem(const Call& call) {
    enum Body { Country, Dungeon, Item, Buy };
    constexpr int kNotResting = 1;
    constexpr int kTooFewItems = 2;
    constexpr int kTooFewJewels = 3;
    SixthLandDungeon& dungeon = dungeonOf(call, Dungeon, kNotResting);
    require(isResting(dungeon, call.now), kNotResting);
    const content::Record item = call.tables["B_Item"].find(call.params.getInt(Item));
    require(item && item["group"] == kSpeedUpItems, kTooFewItems);
    spendItem(call, item, call.params.getInt(Buy) > 0, kTooFewItems, kTooFewJewels);
    dungeon.restUntil -= item["seconds"];
    if (dungeon.restUntil < call.now)
        dungeon.restUntil = call.now - 1;
    return speedBody(call, dungeon);
}

// The client says how many monsters came back; the realm works it out again and keeps its own.
SFSDataWrapper regen(const Call& call) {
    enum Body { Country, Dungeon, Stage, Value, Since, Regrowths, Line0 };
    constexpr int kNothingDue = 1;
    SixthLandDungeon& dungeon = dungeonOf(call, Dungeon, kNothingDue);
    const int due = sixthLandRegrowthsDue(call.tables, dungeon, call.now);
    require(due > 0 && due == call.params.getInt(Regrowths) && dungeon.stage == call.params.getInt(Stage), kNothingDue);
    const SixthLandCounts counts = regrownCounts(call.tables, dungeon, due);
    for (int line = 0; line < kSixthLandLines; ++line)
        require(counts[line] == call.params.getInt(Line0 + line), kNothingDue);

    dungeon.counts.assign(counts.begin(), counts.end());
    dungeon.regenSince += static_cast<Time>(due) * designOf(call.tables, dungeon.type, dungeon.stage).regenSeconds;
    return bodyOf(sixthLandRow(call.tables, call.namedKingdom(), dungeon));
}

// What the dungeons of a land have given equipment lately: each day's bonus of the realm's turn, from the day the
// kingdom was founded and for a week at most, the newest first. Parameters: the kingdom and one of its lands.
SFSDataWrapper equipmentBonuses(const Call& call) {
    enum Body { Country, CityType };
    constexpr Time kDaysShown = 7;
    const Kingdom& kingdom = call.namedKingdom();
    const int cityType = call.params.getInt(CityType);
    require(findBy(kingdom.cities, &City::type, cityType) != nullptr);
    const std::vector<content::Record> turn = call.tables["R_DungeonEquipBonus"].records();
    SFSArray rows;
    if (turn.empty())
        return bodyOf(std::move(rows));
    const Time today = call.now / kDay;
    const Time first = std::max(today - kDaysShown + 1, kingdom.founded / kDay);
    for (Time day = today; day >= first; --day) {
        const content::Record& bonus = turn[static_cast<std::size_t>(day + cityType) % turn.size()];
        rows.add(SFSArray{Int(0), Byte(bonus["bonus"]), Short(bonus["equipment"]), Int(bonus["value"]),
                          timeText(day * kDay)});
    }
    return bodyOf(std::move(rows));
}

constexpr Command kCommands[] = {
    {"country.info.c6", dungeons},    {"c6.unlock", unlock}, {"c6.speed", speed},
    {"c6.speed.item", speedWithItem}, {"c6.regen", regen},   {"dungeon.info.equip", equipmentBonuses},
};

} // namespace

Commands sixthLandCommands() {
    return kCommands;
}

} // namespace realm
