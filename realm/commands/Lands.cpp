// The new lands beside a kingdom: the list of them, opening one with its key, and the monsters that grow back.
#include "realm/Call.h"
#include "realm/rules/LandRules.h"
#include "realm/rules/Rows.h"
#include "realm/world/NewKingdom.h"

namespace realm {

namespace {

constexpr int kLandTypes = 6;

City* landOf(Kingdom& kingdom, int cityType) {
    return findBy(kingdom.cities, &City::type, cityType);
}

// Before a land is shown, its monsters have grown back as far as the time says.
void regrowAll(const Call& call, Kingdom& kingdom) {
    for (City& city : kingdom.cities)
        if (city.type != 0)
            regrowLand(call.tables, city, call.now);
}

SFSDataWrapper territories(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    regrowAll(call, kingdom);
    return bodyOf(landRows(call.tables, kingdom));
}

// The land's key from the city-type table opens it, and the kingdom founds its city there.
SFSDataWrapper unlock(const Call& call) {
    enum Body { Country, CityType };
    constexpr int kNotALand = 2;
    constexpr int kNoKey = 3;
    Kingdom& kingdom = call.namedKingdom();
    const int cityType = call.params.getInt(CityType);
    const content::Record land = call.tables["B_CityType"].find(cityType);
    require(cityType > 0 && cityType < kLandTypes && land && !landOf(kingdom, cityType), kNotALand);

    const int key = land["unlockItem"];
    const int needed = std::max(0, land["unlockItemCount"]);
    if (key >= 0) {
        auto owned = kingdom.items.find(key);
        require(owned != kingdom.items.end() && owned->second >= needed, kNoKey);
        owned->second -= needed;
        if (owned->second == 0)
            kingdom.items.erase(owned);
    }
    City& city = kingdom.cities.emplace_back(foundLandCity(call, cityType));
    occupyLand(call.tables, city, call.now);
    return bodyOf(itemRows(kingdom), landRows(call.tables, kingdom));
}

// The client works out how many monsters came back and says so; the realm works it out again and keeps its own.
SFSDataWrapper regen(const Call& call) {
    enum Body { Country, CityType, Since, Regrowths, Now, Stage, Line0 };
    constexpr int kNothingDue = 1;
    constexpr int kMiscounted = 2;
    Kingdom& kingdom = call.namedKingdom();
    City* city = landOf(kingdom, call.params.getInt(CityType));
    require(city && city->type != 0 && !city->land.cleared, kNothingDue);
    const int due = regrowthsDue(call.tables, city->land, call.now);
    require(due > 0 && due == call.params.getInt(Regrowths), kNothingDue);

    regrowLand(call.tables, *city, call.now);
    bool same = city->land.stage == call.params.getInt(Stage);
    for (int line = 0; line < kLandLines; ++line)
        same = same && city->land.count(line) == call.params.getInt(Line0 + line);
    require(same, kMiscounted);
    return bodyOf(landRow(call.tables, kingdom, *city));
}

constexpr Command kCommands[] = {
    {"country.info.territory", territories},
    {"city.new.unlock", unlock},
    {"city.new.regen", regen},
};

} // namespace

Commands landCommands() {
    return kCommands;
}

} // namespace realm
