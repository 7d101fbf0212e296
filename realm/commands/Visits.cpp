// Visits to an ally: its kingdom with the city first shown, and then any other city of it, as a visitor sees them.
#include "realm/Call.h"
#include "realm/Rows.h"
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
                  cityRow(*city, call.now), buildingRows(*city));
}

// Parameters: the ally and one of its cities.
SFSDataWrapper cityBrief(const Call& call) {
    const Kingdom& ally = allyOf(call, call.params.getLong(0));
    const City* city = findBy(ally.cities, &City::id, call.params.getLong(1));
    require(city != nullptr);
    return bodyOf(cityRow(*city, call.now), buildingRows(*city));
}

constexpr Command kCommands[] = {
    {"country.visit", visit},
    {"city.info.brief", cityBrief},
};

} // namespace

Commands visitCommands() {
    return kCommands;
}

} // namespace realm
