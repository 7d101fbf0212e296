// What two of a kingdom's cities hold and could hold, for moving goods from one to the other. Each answer gives the
// figures in pairs, the source's first, and the source's own lists. A side that the request leaves out (city -1) gets
// zeros and empty lists.
#include "realm/Call.h"
#include "realm/Rows.h"
#include "realm/Rules.h"

#include <array>

namespace realm {

namespace {

constexpr Id kNoCity = -1;
constexpr int kNoBuildingType = -1;
constexpr int kMonsterGroup = 1;

enum Side { Source, Target };

// The city of one side, named by its kingdom's id and its own; either side may be left out, but one that is named
// must be the caller's.
const City* cityOf(const Call& call, Side side) {
    const int kingdomParam = side == Source ? 0 : 2;
    const Id cityId = call.params.getLong(kingdomParam + 1);
    if (cityId == kNoCity)
        return nullptr;
    const Kingdom& own = call.kingdom();
    require(call.params.getLong(kingdomParam) == own.id);
    const City* city = findBy(own.cities, &City::id, cityId);
    require(city != nullptr);
    return city;
}

struct Pair {
    const City* source;
    const City* target;

    explicit Pair(const Call& call) : source(cityOf(call, Source)), target(cityOf(call, Target)) {}

    // One figure for each side, 0 for a side left out.
    template <class Figure>
    std::array<SFSDataWrapper, 2> figures(const Figure& figure) const {
        return {Int(source ? figure(*source) : 0), Int(target ? figure(*target) : 0)};
    }
    // The rows of one side, none for a side left out.
    template <class Rows>
    SFSArray listOf(const City* city, const Rows& rows) const {
        return city ? rows(*city) : SFSArray{};
    }
};

SFSArray storageLimitRow(const Call& call, const City& city) {
    const auto limit = [&](StorageGroup group) { return Int(storageOf(call.tables, city, group)); };
    return {limit(StorageGroup::Gold), limit(StorageGroup::Common), limit(StorageGroup::Special)};
}

SFSDataWrapper resources(const Call& call) {
    const Pair pair(call);
    const auto [sourceCapacity, targetCapacity] =
        pair.figures([&](const City& city) { return storageOf(call.tables, city, StorageGroup::Stone); });
    const auto limits = [&](const City& city) { return storageLimitRow(call, city); };
    return bodyOf(sourceCapacity, targetCapacity, pair.listOf(pair.source, resourceRows),
                  pair.listOf(pair.target, resourceRows), pair.listOf(pair.source, limits),
                  pair.listOf(pair.target, limits));
}

// Each soldier type of the group with those at home and those that stand in the heroes' troops.
SFSArray soldierTransferRows(const Call& call, const City& city, bool monsters) {
    Amounts atHome = city.soldiers;
    Amounts deployed;
    for (const Hero& hero : city.heroes)
        for (const TroopLine& line : hero.troops) {
            atHome.try_emplace(line.soldierType, 0);
            deployed[line.soldierType] += line.count;
        }
    SFSArray rows;
    for (auto [type, count] : atHome)
        if (isMonster(call.tables, type) == monsters)
            rows.add(SFSArray{Byte(type), Int(count), Int(0), Int(0), Int(0), Int(deployed[type])}); // none wounded
    return rows;
}

SFSDataWrapper soldiers(const Call& call) {
    const Pair pair(call);
    const int group = call.params.getUnsignedByte(4);
    require(group == 0 || group == kMonsterGroup);
    const bool monsters = group == kMonsterGroup;
    const auto ofGroup = [monsters](Supply supply) { return monsters ? supply.monsters : supply.humans; };
    const auto [sourceCapacity, targetCapacity] =
        pair.figures([&](const City& city) { return ofGroup(supplyCapacity(call.tables, city)); });
    const auto [sourceCount, targetCount] =
        pair.figures([&](const City& city) { return ofGroup(supplyUsed(call.tables, city)); });
    const auto rows = [&](const City& city) { return soldierTransferRows(call, city, monsters); };
    return bodyOf(sourceCapacity, targetCapacity, sourceCount, targetCount, pair.listOf(pair.source, rows),
                  pair.listOf(pair.target, rows));
}

// The realm hands out no equipment, so there is none to move.
SFSDataWrapper equipment(const Call& call) {
    const Pair pair(call);
    const auto [sourceCapacity, targetCapacity] = pair.figures([](const City& city) { return city.equipmentCapacity; });
    const auto [sourceCount, targetCount] = pair.figures([](const City&) { return 0; });
    return bodyOf(sourceCapacity, targetCapacity, sourceCount, targetCount, SFSArray{}, SFSArray{});
}

// A hero's row ends, for a transfer, with the type of the building that he supervises.
SFSArray heroTransferRows(const City& city) {
    constexpr int kCommonColumns = 15;
    SFSArray rows;
    for (const SFSDataWrapper& plain : heroRows(city)) {
        SFSArray row = *plain.array();
        while (row.size() > kCommonColumns)
            row.removeElementAt(kCommonColumns);
        row.add(Short(kNoBuildingType));
        rows.add(std::move(row));
    }
    return rows;
}

// The realm's heroes learn no skills and train nowhere.
SFSDataWrapper heroes(const Call& call) {
    const Pair pair(call);
    const auto [sourceCapacity, targetCapacity] =
        pair.figures([&](const City& city) { return heroLimit(call.tables, city); });
    const auto [sourceCount, targetCount] =
        pair.figures([](const City& city) { return static_cast<int>(city.heroes.size()); });
    return bodyOf(sourceCapacity, targetCapacity, sourceCount, targetCount, pair.listOf(pair.source, heroTransferRows),
                  SFSArray{}, pair.listOf(pair.source, allTroopRows), SFSArray{});
}

constexpr Command kCommands[] = {
    {"move.info.res", resources},
    {"move.info.soldier", soldiers},
    {"move.info.equip", equipment},
    {"move.info.hero", heroes},
};

} // namespace

Commands transferCommands() {
    return kCommands;
}

} // namespace realm
