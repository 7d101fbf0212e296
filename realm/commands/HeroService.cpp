// What heroes in service are given: the soldiers of their five lines, their stat points, and the buildings they
// supervise.
#include "realm/Call.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"
#include "realm/state/Counts.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace realm {

namespace {

enum TroopError {
    kLinesStale = 2, // the lines sent as the present ones are not the hero's
    kShortOfSoldiers = 3,
    kOverCommand = 4,
    kNotOnThisLine = 5, // also scouts, and dragons beyond the lines the hero may give them
};
enum StatError { kStatsStale = 2, kTooManyPoints = 3 };
enum ManageError { kManageStale = 2, kNoFreeSlot = 3, kTowerWithoutTroops = 4 };

constexpr int kLines = 5;
constexpr int kScout = 5;
constexpr int kDragonClass = 4;
constexpr int kDragonCommandSkill = 44;
constexpr int kLightTower = 12;
constexpr int kDoomTower = 11;
constexpr int kStatCount = 5; // attack, defense, magic, politics, speed: after command in the hero's stats

bool isDefenseTower(int type) {
    return type == kDoomTower || type == kLightTower;
}

// From the hero's level band, its skill and the pieces it wears; each band of B_DragonCommand gives so many lines.
int dragonLinesOf(const Tables& tables, const City& city, const Hero& hero) {
    int command = skillSum(hero, kDragonCommandSkill);
    for (const content::Record& band : tables["B_DragonCommandHeroLevel"].records())
        if (band["lowLevel"] <= hero.level && hero.level <= band["highLevel"])
            command += band["command"];
    for (const Piece* piece : piecesOf(city, hero.id)) {
        const int level = tables["B_EquipmentType"].find(piece->type)["level"];
        command += std::max(0, tables["B_DragonCommandEquip"].find(
                                   {{"grade", piece->grade}, {"step", piece->step}, {"level", level}})["command"]);
    }
    const std::optional<content::Record> band = bandHolding(tables["B_DragonCommand"].records(), command);
    return band ? std::min(static_cast<int>((*band)["lines"]), kLines) : 0;
}

TroopLine lineOf(const Hero& hero, int line) {
    const TroopLine* found = findBy(hero.troops, &TroopLine::line, line);
    return found ? *found : TroopLine{.line = line, .soldierType = kNotChosen, .count = 0};
}

// What the client needs to see the hero's lines and the city's soldiers again; a stale refusal carries it too.
SFSDataWrapper troopBody(const City& city, const Hero& hero) {
    return bodyOf(troopRows(hero), soldierRows(city));
}

void refuseWithLines(const City& city, const Hero& hero, int code) {
    throw Refusal{code, troopBody(city, hero)};
}

// Parameters: the hero, the five present types and counts as the client saw them, the five new ones, and the
// tutorial's two.
SFSDataWrapper setTroops(const Call& call) {
    enum Param { kHero = 2, kOldTypes, kOldCounts, kNewTypes, kNewCounts };
    City& city = call.city();
    Hero& hero = heroAt(call, kHero, kLinesStale);
    const Row oldTypes = call.params.getRow(kOldTypes);
    const Row oldCounts = call.params.getRow(kOldCounts);
    const Row newTypes = call.params.getRow(kNewTypes);
    const Row newCounts = call.params.getRow(kNewCounts);
    if (oldTypes.size() != kLines || oldCounts.size() != kLines || newTypes.size() != kLines ||
        newCounts.size() != kLines)
        refuseWithLines(city, hero, kLinesStale);

    for (int line = 0; line < kLines; ++line) {
        const TroopLine stored = lineOf(hero, line);
        const int storedType = stored.count > 0 ? stored.soldierType : kNotChosen;
        if (oldTypes.getUnsignedByte(line) != storedType || oldCounts.getInt(line) != std::max(stored.count, 0))
            refuseWithLines(city, hero, kLinesStale);
    }

    // Each soldier type: those at home and those the hero gives back must cover what the new lines take, added in 64
    // bits since a city may hold the largest count.
    std::map<int, std::int64_t> available(city.soldiers.begin(), city.soldiers.end());
    for (const TroopLine& line : hero.troops)
        if (line.count > 0)
            available[line.soldierType] += line.count;
    std::map<int, std::int64_t> taken;
    std::int64_t leadership = 0;
    int dragonLines = 0;
    std::vector<TroopLine> lines;
    for (int line = 0; line < kLines; ++line) {
        const int type = newTypes.getUnsignedByte(line);
        const int count = newCounts.getInt(line);
        if (count < 0)
            refuseWithLines(city, hero, kNotOnThisLine);
        if (count == 0)
            continue;
        const content::Record design = call.tables["B_SoldierType"].find(type);
        if (type == kNotChosen || type == kScout || !design || (design["lines"] & (1 << line)) == 0)
            refuseWithLines(city, hero, kNotOnThisLine);
        if (design["class"] == kDragonClass)
            ++dragonLines;
        // No more than are left of the type, so that the sum stays within what the city holds.
        if (count > available[type] - taken[type])
            refuseWithLines(city, hero, kShortOfSoldiers);
        taken[type] += count;
        leadership += std::int64_t{count} * std::max(1, static_cast<int>(design["lds"]));
        lines.push_back({.line = line, .soldierType = type, .count = count});
    }
    if (leadership > commandWith(call.tables, hero, piecesOf(city, hero.id)))
        refuseWithLines(city, hero, kOverCommand);
    if (dragonLines > 0 && dragonLines > dragonLinesOf(call.tables, city, hero))
        refuseWithLines(city, hero, kNotOnThisLine);
    // A tower's supervisor keeps someone on the first four lines.
    const Building* post = findBy(city.buildings, &Building::id, hero.managedBuilding);
    if (post && isDefenseTower(post->type) &&
        std::ranges::none_of(lines, [](const TroopLine& line) { return line.line < kLines - 1; }))
        refuseWithLines(city, hero, kNotOnThisLine);

    // What stays at home stops at the largest count.
    for (auto& [type, count] : available) {
        count -= taken[type];
        if (count > 0)
            city.soldiers[type] = cappedAtTheLargest(count);
        else
            city.soldiers.erase(type);
    }
    hero.troops = std::move(lines);
    return troopBody(city, hero);
}

// Parameters: the hero, the points for attack, defense, magic, politics and speed, and the points it had.
SFSDataWrapper spendStatPoints(const Call& call) {
    enum Param { kHero = 2, kFirstStat, kHadPoints = kFirstStat + kStatCount };
    Hero& hero = heroAt(call, kHero, kStatsStale);
    require(call.params.getInt(kHadPoints) == hero.statPoints, kStatsStale);
    std::int64_t spent = 0;
    for (int stat = 0; stat < kStatCount; ++stat) {
        const int points = call.params.getInt(kFirstStat + stat);
        require(points >= 0, kTooManyPoints);
        spent += points;
    }
    require(spent > 0 && spent <= hero.statPoints, kTooManyPoints);
    if (hero.stats.size() < kStatCount + 1)
        hero.stats.resize(kStatCount + 1);
    for (int stat = 0; stat < kStatCount; ++stat)
        hero.stats[stat + 1] += call.params.getInt(kFirstStat + stat);
    hero.statPoints -= static_cast<int>(spent);
    return bodyOf(heroRow(hero));
}

// Parameters: the hero relieved (-1 none), the hero appointed (-1 none) and the building. One hero holds a slot, and
// a building has the slots of its type that its land leaves open or that were bought for it.
SFSDataWrapper manage(const Call& call) {
    enum Param { kRelieved = 2, kAppointed, kBuilding };
    City& city = call.city();
    const Building* building = findBy(city.buildings, &Building::id, call.params.getInt(kBuilding));
    require(building && building->level > 0, kManageStale);
    const int slots = openManagerSlots(call.tables, city, building->type);
    require(slots > 0, kManageStale);

    const Id relievedId = call.params.getLong(kRelieved);
    const Id appointedId = call.params.getLong(kAppointed);
    require(relievedId != -1 || appointedId != -1, kManageStale);
    require(relievedId != appointedId, kManageStale);
    Hero* relieved = relievedId == -1 ? nullptr : &heroAt(call, kRelieved, kManageStale);
    Hero* appointed = appointedId == -1 ? nullptr : &heroAt(call, kAppointed, kManageStale);
    require(!relieved || relieved->managedBuilding == building->id, kManageStale);
    require(!relieved || !holdsItsSupervisors(city, *building, call.now), kManageStale);
    if (appointed) {
        // The game appoints no hero who trains in a time dungeon.
        require(appointed->managedBuilding != building->id && !findBy(city.trainings, &Training::heroId, appointed->id),
                kManageStale);
        const auto holders = std::ranges::count(city.heroes, building->id, &Hero::managedBuilding);
        require(holders - (relieved ? 1 : 0) < slots, kNoFreeSlot);
        require(!isDefenseTower(building->type) ||
                    std::ranges::any_of(appointed->troops,
                                        [](const TroopLine& line) { return line.line < kLines - 1 && line.count > 0; }),
                kTowerWithoutTroops);
    }
    if (relieved)
        relieved->managedBuilding = -1;
    if (appointed)
        appointed->managedBuilding = building->id;
    return bodyOf();
}

constexpr Command kCommands[] = {
    {"hero.troop", setTroops},
    {"hero.stat", spendStatPoints},
    {"hero.manage", manage},
};

} // namespace

Commands heroServiceCommands() {
    return kCommands;
}

} // namespace realm
