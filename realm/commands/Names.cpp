// New names for a kingdom and its cities. The first change of a name that the realm gave is free; the game tells such
// a name by its being longer than a ruler may choose.
#include "realm/world/Names.h"
#include "realm/Call.h"
#include "realm/rules/Costs.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/rules/TypedText.h"

#include <algorithm>

namespace realm {

namespace {

enum Error {
    kStale = 2,     // the price is not the realm's, or the jewels are short
    kNameTaken = 3, // another kingdom of the zone bears it
    kBadName = 4,
};

struct NameRules {
    int shortestSetting;
    int longestSetting;
};

constexpr NameRules kKingdomRules{setting::ShortestKingdomName, setting::LongestKingdomName};
constexpr NameRules kCityRules{30, 29};
constexpr int kRenameCostSetting = 74;

// The name as the ruler typed it, once it passes the rules; a name that it bears already is no new name.
std::string newName(const Call& call, const NameRules& rules, std::string_view current, int parameter) {
    const std::optional<std::string> name =
        acceptableName(trimmedBlanks(call.params.getUtfString(parameter)), call.tables.setting(rules.shortestSetting),
                       call.tables.setting(rules.longestSetting));
    if (!name || upperCased(*name) == upperCased(current))
        throw Refusal{kBadName};
    return *name;
}

// Free while the name is still the one given at founding, and one longer than a ruler may choose.
void payForRename(const Call& call, const NameRules& rules, bool renamed, std::string_view current, int parameter) {
    const bool first = !renamed && utf16Length(current) > call.tables.setting(rules.longestSetting);
    const int cost = first ? 0 : call.tables.setting(kRenameCostSetting);
    require(call.params.getInt(parameter) == cost, kStale);
    payJewels(call, cost, kStale);
}

SFSDataWrapper renameKingdom(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    std::string name = newName(call, kKingdomRules, kingdom.name, 1);
    require(!kingdomNameTaken(call.realm.world, kingdom.zone, name, Letters::AnyCase, kingdom.id), kNameTaken);
    payForRename(call, kKingdomRules, kingdom.renamed, kingdom.name, 2);
    kingdom.name = std::move(name);
    kingdom.renamed = true;
    noteKingdomName(call.realm.world, kingdom, true);
    return bodyOf(countryRow(call.realm.world, kingdom));
}

SFSDataWrapper renameCity(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    City& city = call.city();
    std::string name = newName(call, kCityRules, city.name, 2);
    payForRename(call, kCityRules, city.renamed, city.name, 3);
    city.name = std::move(name);
    city.renamed = true;
    const auto row = [&](const City& each) { return cityRow(call.tables, each, call.now); };
    return bodyOf(countryRow(call.realm.world, kingdom), rowsOf(kingdom.cities, row));
}

constexpr Command kCommands[] = {
    {"country.name", renameKingdom},
    {"city.name", renameCity},
};

} // namespace

Commands nameCommands() {
    return kCommands;
}

} // namespace realm
