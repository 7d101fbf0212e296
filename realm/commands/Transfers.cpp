// Moving goods between two of a kingdom's cities. The information commands tell what both cities hold and could
// hold; each answer gives the figures in pairs, the source's first, and the source's own lists. A side that the
// request leaves out (city -1) gets zeros and empty lists. The execute commands move what the client chose, within
// what the source has and the target has room for, and answer with the information of the pair as it now stands.
#include "realm/Call.h"
#include "realm/rules/CityRules.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Rows.h"
#include "realm/state/Counts.h"
#include "realm/state/Soldiers.h"

#include <array>
#include <set>

namespace realm {

namespace {

constexpr Id kNoCity = -1;
constexpr int kNoBuildingType = -1;
constexpr int kMonsterGroup = 1;
// Where storage is not kept per resource, gold has no warehouse; a city still holds no more than its counters show.
constexpr std::int64_t kMostGold = 999'999'999;

enum Side { Source, Target };

// The refusals of the execute commands.
enum Refused {
    kWrongGroup = 2,     // a soldier type of the other group
    kNotThere = 3,       // more than the source has, or what cannot leave it
    kNoRoom = 4,         // the target has no room for it
    kNoRoomForTroops = 5 // the hero's troops do not fit the target's supply
};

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
        return {Int(cappedAtTheLargest(source ? figure(*source) : 0)),
                Int(cappedAtTheLargest(target ? figure(*target) : 0))};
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
        pair.figures([&](const City& city) { return warehouseCapacityOf(call.tables, city); });
    const auto limits = [&](const City& city) { return storageLimitRow(call, city); };
    return bodyOf(sourceCapacity, targetCapacity, pair.listOf(pair.source, resourceRows),
                  pair.listOf(pair.target, resourceRows), pair.listOf(pair.source, limits),
                  pair.listOf(pair.target, limits));
}

// Every soldier type of the group with those at home, the wounded, those in the slots of the training buildings and
// of the hospitals, and those that stand in the heroes' troops, none left out: the client updates its rows by type,
// every count of them, so a type that has all gone must come back as nought.
SFSArray soldierTransferRows(const Call& call, const City& city, bool monsters) {
    Amounts deployed;
    for (const Hero& hero : city.heroes)
        for (const TroopLine& line : hero.troops)
            deployed[line.soldierType] += line.count;
    Amounts inTraining;
    Amounts beingHealed;
    for (const FactorySlot& slot : city.factorySlots)
        if (slot.hasJob()) {
            const Building* building = findBy(city.buildings, &Building::id, slot.building);
            const bool heals = building && building->type == building::Hospital;
            (heals ? beingHealed : inTraining)[slot.soldierType] += slot.count;
        }
    const auto countOf = [](const Amounts& amounts, int type) {
        const auto found = amounts.find(type);
        return found == amounts.end() ? 0 : found->second;
    };
    SFSArray rows;
    for (const content::Record& soldier : call.tables["B_SoldierType"].records()) {
        const int type = soldier["type"];
        if (isMonster(call.tables, type) == monsters)
            rows.add(SFSArray{Byte(type), Int(countOf(city.soldiers, type)), Int(woundedSoldiers(city, type)),
                              Int(countOf(inTraining, type)), Int(countOf(beingHealed, type)),
                              Int(countOf(deployed, type))});
    }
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

// A piece as the transfer lists it: the common columns, then who wears it, by name and level.
SFSArray pieceTransferRow(const Tables& tables, const City& city, const Piece& piece) {
    enum { Step = 9 };
    const SFSArray common = pieceRow(tables, piece);
    SFSArray row;
    for (int column = 0; column <= Step; ++column)
        row.add(common.at(column));
    const Hero* wearer = piece.isWorn() ? findBy(city.heroes, &Hero::id, piece.wearer) : nullptr;
    row.add(Utf(wearer ? wearer->name : std::string()));
    row.add(Byte(piece.identified));
    row.add(Int(piece.blessing));
    row.add(Int(wearer ? wearer->level : 0));
    return row;
}

SFSDataWrapper equipment(const Call& call) {
    const Pair pair(call);
    const auto [sourceCapacity, targetCapacity] = pair.figures([](const City& city) { return city.equipmentCapacity; });
    const auto [sourceCount, targetCount] = pair.figures(inventoryCount);
    const auto pieces = [&](const City& city) {
        return rowsOf(city.equipment, [&](const Piece& piece) { return pieceTransferRow(call.tables, city, piece); });
    };
    return bodyOf(sourceCapacity, targetCapacity, sourceCount, targetCount, pair.listOf(pair.source, pieces),
                  pair.listOf(pair.source, equipmentBonusRows));
}

// A hero's row ends, for a transfer, with the type of the building that he supervises.
SFSArray heroTransferRows(const City& city) {
    constexpr int kCommonColumns = 15;
    SFSArray rows;
    const SFSArray plainRows = heroRows(city);
    for (int index = 0; index < plainRows.size(); ++index) {
        SFSArray row = *plainRows.at(index).array();
        while (row.size() > kCommonColumns)
            row.removeElementAt(kCommonColumns);
        const Hero& hero = city.heroes[static_cast<std::size_t>(index)];
        const Building* managed = findBy(city.buildings, &Building::id, hero.managedBuilding);
        row.add(Short(managed ? managed->type : kNoBuildingType));
        rows.add(std::move(row));
    }
    return rows;
}

// The game rebuilds the source's heroes from their rows, their skills and their troops, and updates the time
// dungeon's training from the last list.
SFSDataWrapper heroes(const Call& call) {
    const Pair pair(call);
    const auto [sourceCapacity, targetCapacity] =
        pair.figures([&](const City& city) { return heroLimit(call.tables, city); });
    const auto [sourceCount, targetCount] =
        pair.figures([](const City& city) { return static_cast<int>(city.heroes.size()); });
    return bodyOf(sourceCapacity, targetCapacity, sourceCount, targetCount, pair.listOf(pair.source, heroTransferRows),
                  pair.listOf(pair.source, [](const City& city) { return heroSkillRows(city); }),
                  pair.listOf(pair.source, allTroopRows), pair.listOf(pair.source, heroTrainingRows));
}

// --- Moving ---

// The two cities of an execute command: both named, both the caller's, and not the same.
struct Move {
    City& source;
    City& target;
};

City& movedCity(const Call& call, Side side) {
    const int kingdomParam = side == Source ? 0 : 2;
    Kingdom& own = call.kingdom();
    require(call.params.getLong(kingdomParam) == own.id);
    City* city = findBy(own.cities, &City::id, call.params.getLong(kingdomParam + 1));
    require(city != nullptr);
    return *city;
}

Move moveOf(const Call& call) {
    Move move{movedCity(call, Source), movedCity(call, Target)};
    require(&move.source != &move.target);
    return move;
}

// The execute command's chosen rows, each of a kind at most once and with at least one of it.
template <class Key>
std::vector<std::pair<Key, int>> chosenRows(Rows rows, std::size_t most, Key (*keyOf)(Row)) {
    require(!rows.empty() && static_cast<std::size_t>(rows.size()) <= most);
    std::vector<std::pair<Key, int>> chosen;
    std::set<Key> seen;
    for (const Row row : rows) {
        require(static_cast<bool>(row));
        const Key key = keyOf(row);
        require(seen.insert(key).second);
        chosen.emplace_back(key, row.size() > 1 ? row.getInt(1) : 1);
        require(chosen.back().second > 0);
    }
    return chosen;
}

int byteKey(Row row) {
    return row.getUnsignedByte(0);
}

// A hero or a piece goes alone, named by its id in a list of one.
Id chosenId(const Call& call, int column) {
    const SFSArray* ids = call.params.at(column).array();
    require(ids && ids->size() == 1 && ids->at(0).isNumber());
    return ids->at(0).toLong();
}

// What the target may still take of a resource. While storage is not kept per resource, gold knows no warehouse and
// the others share one.
std::int64_t roomFor(const Call& call, const City& target, int type) {
    const auto limit = [&]() -> std::int64_t {
        if (storesPerResource(call.tables))
            return storageOf(call.tables, target, storageGroupOf(type));
        return type == resource::Gold ? kMostGold : sharedStorageOf(call.tables, target);
    }();
    const auto held = target.resources.find(type);
    const std::int64_t stock = held == target.resources.end() ? 0 : held->second;
    return std::max<std::int64_t>(0, limit - stock);
}

void take(Amounts& amounts, int key, int count) {
    int& left = amounts[key];
    left -= count;
    if (left == 0)
        amounts.erase(key);
}

SFSDataWrapper moveResources(const Call& call) {
    enum Body { Resources = 4, Tutorial };
    constexpr int kResourceTypes = resource::Crystal + 1;
    const Move move = moveOf(call);
    const auto chosen = chosenRows<int>(call.params.getRows(Resources), kResourceTypes, byteKey);
    for (const auto& [type, amount] : chosen) {
        require(type < kResourceTypes);
        const auto held = move.source.resources.find(type);
        require(held != move.source.resources.end() && held->second >= amount, kNotThere);
        require(amount <= roomFor(call, move.target, type), kNotThere);
    }
    for (const auto& [type, amount] : chosen) {
        move.source.resources[type] -= amount;
        move.target.resources[type] += amount;
    }
    reachTutorialStep(call, Tutorial);
    return resources(call);
}

SFSDataWrapper moveSoldiers(const Call& call) {
    enum Body { Group = 4, Soldiers };
    const int group = call.params.getUnsignedByte(Group);
    require(group == 0 || group == kMonsterGroup);
    const bool monsters = group == kMonsterGroup;
    const Move move = moveOf(call);
    const auto chosen =
        chosenRows<int>(call.params.getRows(Soldiers), call.tables["B_SoldierType"].records().size(), byteKey);
    std::int64_t supply = 0;
    for (const auto& [type, count] : chosen) {
        const content::Record row = call.tables["B_SoldierType"].find(type);
        require(static_cast<bool>(row) && isMonster(call.tables, type) == monsters, kWrongGroup);
        const auto standing = move.source.soldiers.find(type);
        require(standing != move.source.soldiers.end() && standing->second >= count, kNotThere);
        supply += std::int64_t{count} * std::max(0, static_cast<int>(row["supply"]));
    }
    const auto ofGroup = [monsters](Supply of) { return monsters ? of.monsters : of.humans; };
    const std::int64_t free =
        ofGroup(supplyCapacity(call.tables, move.target)) - ofGroup(supplyUsed(call.tables, move.target));
    require(supply <= free, kNoRoom);
    for (const auto& [type, count] : chosen) {
        take(move.source.soldiers, type, count);
        move.target.soldiers[type] += count;
    }
    return soldiers(call);
}

// A hero that works, trains, or is in the middle of a battle or a dungeon's run stays where he is.
bool isBusy(const City& city, const Hero& hero) {
    const bool training = std::ranges::any_of(city.trainings, [&](const Training& t) { return t.heroId == hero.id; });
    return hero.managedBuilding != -1 || training || hero.battle.open || hero.battle.kind == HeroBattle::Dungeon;
}

// The hero takes his troops and what he wears along, the kingdom's rented set too.
SFSDataWrapper moveHero(const Call& call) {
    enum Body { Heroes = 4 };
    const Move move = moveOf(call);
    const Id heroId = chosenId(call, Heroes);
    const auto hero = std::ranges::find(move.source.heroes, heroId, &Hero::id);
    require(hero != move.source.heroes.end() && !isBusy(move.source, *hero), kNotThere);
    require(static_cast<int>(move.target.heroes.size()) < heroLimit(call.tables, move.target), kNoRoom);

    Supply troops;
    for (const TroopLine& line : hero->troops) {
        const std::int64_t supply =
            std::int64_t{line.count} * call.tables["B_SoldierType"].find(line.soldierType)["supply"];
        (isMonster(call.tables, line.soldierType) ? troops.monsters : troops.humans) += supply;
    }
    const Supply capacity = supplyCapacity(call.tables, move.target);
    const Supply used = supplyUsed(call.tables, move.target);
    require(troops.humans <= capacity.humans - used.humans || troops.humans == 0, kNoRoomForTroops);
    require(troops.monsters <= capacity.monsters - used.monsters || troops.monsters == 0, kNoRoomForTroops);

    move.target.heroes.push_back(std::move(*hero));
    move.source.heroes.erase(hero);
    const auto worn = [heroId](const Piece& piece) { return piece.wearer == heroId; };
    for (const Piece& piece : move.source.equipment)
        if (worn(piece))
            move.target.equipment.push_back(piece);
    std::erase_if(move.source.equipment, worn);
    if (Rental& rental = call.kingdom().rental; rental.heroId == heroId)
        rental.cityId = move.target.id;
    return heroes(call);
}

SFSDataWrapper movePiece(const Call& call) {
    enum Body { Pieces = 4 };
    const Move move = moveOf(call);
    const auto piece = std::ranges::find(move.source.equipment, chosenId(call, Pieces), &Piece::id);
    require(piece != move.source.equipment.end() && !piece->isWorn(), kNotThere);
    require(inventoryCount(move.target) < move.target.equipmentCapacity, kNoRoom);
    move.target.equipment.push_back(std::move(*piece));
    move.source.equipment.erase(piece);
    return equipment(call);
}

constexpr Command kCommands[] = {
    {"move.info.res", resources}, {"move.info.soldier", soldiers},  {"move.info.equip", equipment},
    {"move.info.hero", heroes},   {"move.exec.res", moveResources}, {"move.exec.soldier", moveSoldiers},
    {"move.exec.hero", moveHero}, {"move.exec.equip", movePiece},
};

} // namespace

Commands transferCommands() {
    return kCommands;
}

} // namespace realm
