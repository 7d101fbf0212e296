// The kingdom as a whole, and the two choices that a ruler makes once.
#include "realm/AllyBoxes.h"
#include "realm/Call.h"
#include "realm/Quests.h"
#include "realm/Rows.h"

namespace realm {

namespace {

constexpr int kAlreadyChosen = 1;

SFSDataWrapper general(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    renewPresentsToGive(call.tables, kingdom, call.now);
    const auto row = [&](const City& city) { return cityRow(city, call.now); };
    return bodyOf(countryRow(call.realm.world, kingdom), rowsOf(kingdom.cities, row), itemRows(kingdom), Null(),
                  Null(), // no dungeon run to resume
                  missionRows(call.tables, call.realm.world, kingdom), dailyQuestRows(call.tables, kingdom, call.now),
                  Null(), itemSlotRows(call.tables, kingdom));
}

// The city's row with what it holds and could hold, in place of its last columns.
SFSArray cityOverviewRow(const Call& call, const City& city) {
    constexpr int kSharedColumns = 16;
    SFSArray row = cityRow(city, call.now);
    while (row.size() > kSharedColumns)
        row.removeElementAt(kSharedColumns);

    const Supply capacity = supplyCapacity(call.tables, city);
    const Supply used = supplyUsed(call.tables, city);
    const auto storage = [&](StorageGroup group) { return storageOf(call.tables, city, group); };
    for (int value : {heroLimit(call.tables, city), capacity.humans, capacity.monsters, storage(StorageGroup::Stone),
                      static_cast<int>(city.heroes.size()), used.humans, used.monsters, 0, 0, // equipment, threat
                      storage(StorageGroup::Gold), storage(StorageGroup::Common), storage(StorageGroup::Special)})
        row.addInt(value);
    return row;
}

SFSDataWrapper overview(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    SFSArray stocks;
    for (const City& city : kingdom.cities)
        for (auto [resource, amount] : city.resources)
            stocks.add(SFSArray{Long(city.id), Byte(resource), Int(amount)});
    const auto row = [&](const City& city) { return cityOverviewRow(call, city); };
    return bodyOf(countryRow(call.realm.world, kingdom), rowsOf(kingdom.cities, row), std::move(stocks));
}

SFSDataWrapper refresh(const Call& call) {
    return bodyOf(refreshRow(call.realm.world, call.namedKingdom()));
}

SFSDataWrapper items(const Call& call) {
    return bodyOf(itemRows(call.namedKingdom()));
}

SFSDataWrapper chooseType(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    require(kingdom.type == kNotChosen, kAlreadyChosen);
    kingdom.type = call.params.getUnsignedByte(0);
    require(static_cast<bool>(call.tables["B_CountryType"].find(kingdom.type)));
    return bodyOf();
}

SFSDataWrapper chooseSpecialty(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    require(kingdom.specialty == kNotChosen, kAlreadyChosen);
    kingdom.specialty = call.params.getUnsignedByte(0);
    require(storageGroupOf(kingdom.specialty) == StorageGroup::Special);
    return bodyOf();
}

constexpr Command kCommands[] = {
    {"country.info.general", general}, {"country.info.general2", overview}, {"country.info.refresh", refresh},
    {"country.info.item", items},      {"country.type.c", chooseType},      {"country.type.r", chooseSpecialty},
};

} // namespace

Commands countryCommands() {
    return kCommands;
}

} // namespace realm
