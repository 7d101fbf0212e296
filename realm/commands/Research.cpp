// Research at the research centre: a level is started for its costs, runs its time, can be hurried with jewels or
// speed-up items, and counts once it is completed.
#include "realm/rules/Costs.h"
#include "realm/rules/Rows.h"

namespace realm {

namespace {

enum Error { kNotAllowed = 1, kShortOfCost = 3 };
enum SpeedUpItemError { kTooFewItems = 2, kTooFewJewels = 3, kNothingToHurry = 4 };
enum Param { kBuilding = 2, kBuildingType = 3, kResearchId = 4, kLevel = 5 };

// A research ending at 1000 can be completed from 999 on.
constexpr Time kClockSlack = 1; // the client's clock is set in whole seconds

// Two researches of a pair rule each other out: whichever the kingdom takes up first.
int partnerOf(int id) {
    // The pairs are 4 with 5, 7 with 8 and 10 with 11, and the lookup works both ways: 4 gives 5,
    // and 5 gives 4. An id without a partner gives -1.
    switch (id) {
    case 4:
    case 7:
    case 10: return id + 1;
    case 5:
    case 8:
    case 11: return id - 1;
    default: return -1;
    }
}

// The research centre named by the parameters, with the design row of the research it is asked about.
struct Centre {
    Building& building;
    content::Record design;
};

Centre centreOf(const Call& call) {
    Building* building = findBy(call.city().buildings, &Building::id, call.params.getInt(kBuilding));
    const content::Record design = call.tables["B_Research"].find(call.params.getInt(kResearchId));
    // The building's type has to agree both with the design row and with the type the client sent,
    // so a research can't be run from a building of another kind.
    require(building && design && building->type == design["building"] &&
                building->type == call.params.getInt(kBuildingType),
            kNotAllowed);
    return {*building, design};
}

// Null until the kingdom first starts this research. From then on there is a record, at level 0
// while the first level is still running.
Research* recordOf(Kingdom& kingdom, int id) {
    return findBy(kingdom.research, &Research::id, id);
}

Research& runningAt(const Call& call, const Centre& centre) {
    Research* research = recordOf(call.kingdom(), centre.design["id"]);
    require(research && research->running, kNotAllowed);
    return *research;
}

// Looks through the whole kingdom by building type, not by building: a second centre of the same
// type can't run another research alongside, even in another city.
bool runsAt(const Call& call, int buildingType) {
    return std::ranges::any_of(call.kingdom().research, [&](const Research& research) {
        return research.running && call.tables["B_Research"].find(research.id)["building"] == buildingType;
    });
}

void requireMet(const Call& call, const Centre& centre, const content::Record& level) {
    const City& city = call.city();
    require(!centre.building.busy && centre.building.level >= level["centerLevel"], kNotAllowed);
    // A required type of -1, or a required level of 0, asks for no further building. Otherwise one
    // building in this city that is high enough will do.
    if (level["requiredType"] != -1 && level["requiredLevel"] > 0)
        require(std::ranges::any_of(city.buildings,
                                    [&](const Building& other) {
                                        return other.type == level["requiredType"] &&
                                               other.level >= level["requiredLevel"];
                                    }),
                kNotAllowed);
    // Each row for this research and level must be met; with no rows there is nothing to meet. A
    // needed research counts with its completed levels only, not with one still running.
    for (const content::Record& needed :
         call.tables["B_ResearchConstraint"].records({{"id", level["id"]}, {"level", level["level"]}})) {
        const Research* reached = recordOf(call.kingdom(), needed["requiredId"]);
        require(reached && reached->level >= needed["requiredLevel"], kNotAllowed);
    }
}

void complete(Research& research) {
    research.level += 1;
    research.running = false;
    research.start = research.end = 0;
}

// --- Commands ---

SFSDataWrapper countryResearch(const Call& call) {
    return bodyOf(rowsOf(call.shownKingdom().research, researchRow));
}

SFSDataWrapper start(const Call& call) {
    const Centre centre = centreOf(call);
    Kingdom& kingdom = call.kingdom();
    const int id = centre.design["id"];
    Research* research = recordOf(kingdom, id);
    const int reached = research ? research->level : 0;

    // The client sends the level it has, not the one it wants: at level 2 it sends 2, and the row
    // for level 3 is looked up below.
    require(call.params.getInt(kLevel) == reached && reached < centre.design["maxLevel"], kNotAllowed);
    require(!runsAt(call, centre.building.type), kNotAllowed);
    const int partner = partnerOf(id);
    // The partner's record alone is enough to refuse, even at level 0 with its first level still
    // running.
    require(partner == -1 || !recordOf(kingdom, partner), kNotAllowed);

    const content::Record level = call.tables["B_ResearchLevel"].find({{"id", id}, {"level", reached + 1}});
    require(static_cast<bool>(level), kNotAllowed);
    requireMet(call, centre, level);
    // Payment follows the checks, so a start they refuse has cost nothing. Whatever refusal the
    // payment throws, the client gets this command's own code.
    try {
        pay(call, costOf(level), call.params.getInt(6));
    } catch (const Refusal&) {
        throw Refusal{kShortOfCost};
    }

    // Added only once paid for, because the record by itself shuts out the partner research.
    if (!research)
        research = &kingdom.research.emplace_back(Research{.id = id});
    research->running = true;
    research->start = call.now;
    research->end = call.now + level["seconds"];
    return bodyOf(researchRow(*research));
}

SFSDataWrapper completeResearch(const Call& call) {
    Research& research = runningAt(call, centreOf(call));
    require(research.end <= call.now + kClockSlack, kNotAllowed);
    complete(research);
    return bodyOf(researchRow(research));
}

// The jewels end the wait; the client then asks for the completion.
SFSDataWrapper finishWithJewels(const Call& call) {
    constexpr int kTooFewJewelsToFinish = 2;

    Research& research = runningAt(call, centreOf(call));
    const Time secondsLeft = research.end - call.now;
    const int price = secondsLeft > 0 ? jewelsToFinish(call.tables, secondsLeft) : 0;
    require(price <= call.params.getInt(5), kTooFewJewelsToFinish);
    payJewels(call, price, kTooFewJewelsToFinish);
    // An end already past is kept. The research stays running, at its old level.
    research.end = std::min(research.end, call.now);
    return bodyOf(researchRow(research), refreshRow(call.realm.world, call.kingdom()));
}

SFSDataWrapper speedUpWithItem(const Call& call) {
    const Centre centre = centreOf(call);
    Research* research = recordOf(call.kingdom(), centre.design["id"]);
    // Holds the record by reference and builds the rows when called, so the same body serves the
    // refusal and the state after the item is spent.
    const auto body = [&] {
        return bodyOf(research ? researchRow(*research) : SFSArray{}, refreshRow(call.realm.world, call.kingdom()),
                      itemRows(call.kingdom()));
    };
    if (!research || !research->running || research->end <= call.now)
        throw Refusal{kNothingToHurry, body()};

    const content::Record item = call.tables["B_Item"].find(call.params.getInt(5));
    require(item["group"] == kSpeedUpItems, kTooFewItems);
    spendItem(call, item, call.params.getInt(6) > 0, kTooFewItems, kTooFewJewels);
    // Time beyond the end is lost: a 900-second item with 300 seconds left ends the wait now, and
    // the other 600 are not carried over.
    research->end = std::max(research->end - item["seconds"], call.now);
    return body();
}

// Only research.complete raises a level; both speed commands just move the end.
constexpr Command kCommands[] = {
    {"country.info.research", countryResearch}, {"research.start", start},
    {"research.complete", completeResearch},    {"research.speed", finishWithJewels},
    {"research.speed.item", speedUpWithItem},
};

} // namespace

Commands researchCommands() {
    return kCommands;
}

} // namespace realm
