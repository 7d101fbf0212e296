// Visits to an ally: its kingdom with the city first shown, and then any other city of it, as a visitor sees them;
// and the help that a visitor gives at one of its production buildings.
#include "realm/Call.h"
#include "realm/rules/AllyBoxes.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"

namespace realm {

namespace {

enum Error { kNotAnAlly = 1 };
constexpr Id kHomeCity = -1; // the ally's main city
constexpr int kMainCityType = 0;

// A city of the visited kingdom, in the short form of its city list.
SFSArray visitedCityRow(const Kingdom& kingdom, const City& city) {
    return {
        Long(kingdom.id),
        Long(city.id),
        Utf(city.name),
        Int(city.type),
        Int(0),
        Int(0),
        timeText(city.protectedUntil),
        Int(scoreOf(city)),
    };
}

Kingdom& allyOf(const Call& call, Id id) {
    Kingdom* ally = findKingdom(call.realm.world, id);
    require(ally && isAlly(call, *ally), kNotAnAlly);
    return *ally;
}

// Parameters: the caller's kingdom, the ally and the city to show first, or -1 for its main city.
SFSDataWrapper visit(const Call& call) {
    enum Param { Ally = 1, CityShown };
    call.namedKingdom();
    const Kingdom& ally = allyOf(call, call.params.getLong(Ally));
    const Id cityId = call.params.getLong(CityShown);
    const City* city =
        cityId == kHomeCity ? findBy(ally.cities, &City::type, kMainCityType) : findBy(ally.cities, &City::id, cityId);
    require(city != nullptr);
    return bodyOf(countryRow(call.realm.world, ally),
                  rowsOf(ally.cities, [&](const City& each) { return visitedCityRow(ally, each); }),
                  cityRow(call.tables, *city, call.now), buildingRows(*city));
}

// Parameters: the ally and one of its cities.
SFSDataWrapper cityBrief(const Call& call) {
    const Kingdom& ally = allyOf(call, call.params.getLong(0));
    const City* city = findBy(ally.cities, &City::id, call.params.getLong(1));
    require(city != nullptr);
    return bodyOf(cityRow(call.tables, *city, call.now), buildingRows(*city));
}

// Parameters: the caller's kingdom, the ally, its city shown and the building. A production building takes one help
// until its owner next collects it; the helper is paid by the realm's table, as often a day as that allows, in the
// city it plays.
SFSDataWrapper help(const Call& call) {
    enum Param { Ally = 1, CityShown, Helped };
    enum Error { kAlreadyHelped = 1, kNoLongerAllied = 2, kNoHelpsLeft = 3 };
    constexpr int kCityInContext = 3;
    Kingdom& helper = call.namedKingdom();
    Kingdom* ally = findKingdom(call.realm.world, call.params.getLong(Ally));
    require(ally && ally->id != helper.id && isAlly(call, *ally), kNoLongerAllied);
    City* city = findBy(ally->cities, &City::id, call.params.getLong(CityShown));
    require(city != nullptr);
    Building* building = findBy(city->buildings, &Building::id, call.params.getInt(Helped));
    require(building && !building->busy && produceOf(call.tables, *building, call.now).perSecond > 0);
    require(building->helper == -1, kAlreadyHelped);
    renewHelpsToGive(call.tables, helper, call.now);
    require(helper.helpsLeft > 0, kNoHelpsLeft);

    const Id ownCityId = call.context.size() > kCityInContext ? call.context.getLong(kCityInContext) : -1;
    City* own = findBy(helper.cities, &City::id, ownCityId);
    if (!own && !helper.cities.empty())
        own = &helper.cities.front();
    require(own != nullptr);
    SFSArray reward;
    for (const content::Record& row : call.tables["R_AllyHelp"].records())
        if (row["rewardKind"] == static_cast<int>(RewardKind::Resource) && row["amount"] > 0) {
            credit(helper, *own, {row["rewardKind"], row["rewardId"], row["amount"]});
            reward = SFSArray{Int(row["rewardKind"]), Int(row["rewardId"]), Int(row["amount"])};
        }
    helper.helpsLeft -= 1;
    building->helper = helper.id;
    building->helperName = helper.name;
    return bodyOf(std::move(reward), buildingRows(*city), countryRow(call.realm.world, helper));
}

constexpr Command kCommands[] = {
    {"country.visit", visit},
    {"city.info.brief", cityBrief},
    {"product.help2", help},
};

} // namespace

Commands visitCommands() {
    return kCommands;
}

} // namespace realm
