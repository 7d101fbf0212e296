// The flags that a kingdom and its alliance fly. Each comes from the flag table; the first is free, and every change
// after it costs what the settings ask, which also switch the flags off when they ask less than nothing.
#include "realm/Call.h"
#include "realm/rules/Costs.h"
#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"

namespace realm {

namespace {

enum Setting { kKingdomFlagCost = 170, kAllianceFlagCost = 171 };
enum Error { kNoRight = 2, kStale = 3 };
constexpr int kNoFlag = -1;

// What a change costs; refused while the flags are switched off.
int flagCost(const Call& call, Setting setting, bool first) {
    const content::Record row = call.tables["B_Setting"].find(setting);
    require(row && row["value"] >= 0);
    return first ? 0 : row["value"];
}

// A flag of the table, or none.
int chosenFlag(const Call& call, int column) {
    const int flag = call.params.getInt(column);
    if (flag == kNoFlag)
        return flag;
    bool offered = false;
    for (const content::Record& row : call.tables["B_Flag"].records())
        offered = offered || (row["picture"] == flag && row["offered"] != 0);
    require(offered);
    return flag;
}

void pay(const Call& call, int cost, int column) {
    require(call.params.getInt(column) == cost, kStale);
    payJewels(call, cost, kStale);
}

// Parameters: the kingdom, the flag, the jewels it costs.
SFSDataWrapper kingdomFlag(const Call& call) {
    enum Param { Flag = 1, Jewels };
    Kingdom& kingdom = call.namedKingdom();
    const int flag = chosenFlag(call, Flag);
    pay(call, flagCost(call, kKingdomFlagCost, kingdom.flag == kNoFlagChosen), Jewels);
    kingdom.flag = flag;
    return bodyOf(countryRow(call.realm.world, kingdom));
}

// Parameters: the kingdom, its alliance, the two parts of the flag, the jewels they cost. Only a manager of the
// alliance, as the alliance's own members say, may change it.
SFSDataWrapper allianceFlag(const Call& call) {
    enum Param { AllianceId = 1, Emblem, Colour, Jewels };
    const Kingdom& kingdom = call.namedKingdom();
    Alliance* alliance = allianceOf(call.realm.world, kingdom.id);
    require(alliance && alliance->id == call.params.getLong(AllianceId), kNoRight);
    const AllianceMember* member = memberOf(*alliance, kingdom.id);
    require(member && member->manager, kNoRight);
    const int emblem = chosenFlag(call, Emblem);
    const int colour = chosenFlag(call, Colour);
    const bool first = alliance->flagEmblem == kNoFlagChosen && alliance->flagColour == kNoFlagChosen;
    pay(call, flagCost(call, kAllianceFlagCost, first), Jewels);
    alliance->flagEmblem = emblem;
    alliance->flagColour = colour;
    return bodyOf(allianceRow(call.realm.world, *alliance));
}

constexpr Command kCommands[] = {
    {"country.flag", kingdomFlag},
    {"guild.admin.flag", allianceFlag},
};

} // namespace

Commands flagCommands() {
    return kCommands;
}

} // namespace realm
