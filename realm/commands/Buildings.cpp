// Raising, upgrading, moving and pulling down buildings, hurrying the builders, and widening the city.
#include "realm/rules/Bonuses.h"
#include "realm/rules/Costs.h"
#include "realm/rules/Rows.h"
#include "realm/world/AllianceCalls.h"

#include <algorithm>
#include <cmath>

namespace realm {

namespace {

enum Error { kNoSuchBuilding = 1, kNotAllowed = 2, kNoRoom = 3, kRequirementUnmet = 4, kBuilderBusy = 5 };
enum Kind { kOrdinary = 0, kDecoration = 1, kGround = 2, kPath = 4, kFixed = 255 };

constexpr int kNoLimit = 255;
constexpr int kMostTimeCutPercent = 90;
// A job whose time cut is not the realm's asks the client to look at its buildings again.
constexpr int kConstructCutStale = kNotAllowed;
constexpr int kUpgradeCutStale = kNoSuchBuilding;
constexpr int kAllianceOfficeType = 18;

int kindOf(const Call& call, int type) {
    return call.tables["B_BuildingType"].find(type)["kind"];
}

content::Record rulesFor(const Call& call, int type) {
    return call.tables["B_BuildingCityType"].find({{"type", type}, {"cityType", call.city().type}});
}

Building& buildingAt(const Call& call, int parameter) {
    Building* building = findBy(call.city().buildings, &Building::id, call.params.getInt(parameter));
    require(building != nullptr, kNoSuchBuilding);
    return *building;
}

// --- Rules ---

// The cost row of a level that the city may build.
content::Record buildableLevel(const Call& call, int type, int level) {
    const City& city = call.city();
    const content::Record row =
        call.tables["B_BuildingLevelCost"].find({{"type", type}, {"level", level}, {"cityType", city.type}});
    require(row && row["seconds"] >= 0 && level <= rulesFor(call, type)["maxLevel"], kNotAllowed);

    for (const content::Record& needed :
         call.tables["B_BuildingConstructConstraint"].records({{"type", type}, {"level", level}}))
        require(std::ranges::any_of(city.buildings,
                                    [&](const Building& other) {
                                        return other.type == needed["requiredType"] &&
                                               other.level >= needed["requiredLevel"];
                                    }),
                kRequirementUnmet);
    return row;
}

void requireRoomForAnother(const Call& call, int type) {
    const std::vector<Building>& buildings = call.city().buildings;
    const int limit = rulesFor(call, type)["limit"];
    require(limit == kNoLimit || std::ranges::count(buildings, type, &Building::type) < limit, kNotAllowed);

    // The two defense towers rule each other out: a city holds the one it raised first.
    const auto isTower = [](int someType) {
        return someType == building::TowerOfDoom || someType == building::TowerOfLight;
    };
    require(!isTower(type) ||
                std::ranges::none_of(buildings,
                                     [&](const Building& other) { return isTower(other.type) && other.type != type; }),
            kNotAllowed);

    const auto counts = [&](int someType) {
        return kindOf(call, someType) == kOrdinary || kindOf(call, someType) == kFixed;
    };
    const Building* castle = findBy(buildings, &Building::type, building::Castle);
    require(!counts(type) ||
                (castle && std::ranges::count_if(buildings, counts, &Building::type) < abilityOf(call.tables, *castle)),
            kNotAllowed);
}

bool overlap(const Building& a, const Building& b) {
    return a.x < b.x + b.size && b.x < a.x + a.size && a.y < b.y + b.size && b.y < a.y + a.size;
}

// Puts the building where parameters 3, 4 and 7 say. Paths under it give way.
Building& place(const Call& call, Building building) {
    City& city = call.city();
    building.x = call.params.getInt(3);
    building.y = call.params.getInt(4);
    building.flipped = call.params.getBool(7);

    const int side = call.tables["B_CityType"].find(city.type)["area" + std::to_string(city.expansion - 1)];
    require(std::min(building.x, building.y) >= kAreaOrigin &&
                std::max(building.x, building.y) <= kAreaOrigin + side - building.size,
            kNoRoom);

    std::erase_if(city.buildings, [&](const Building& other) {
        return other.id == building.id || (overlap(other, building) && kindOf(call, other.type) == kPath);
    });
    require(std::ranges::none_of(city.buildings, [&](const Building& other) { return overlap(other, building); }),
            kNoRoom);
    return city.buildings.emplace_back(building);
}

// --- Jobs ---

// Nothing is produced while the builders work.
void finishJob(const Call& call, Building& building) {
    building.producingSince = building.level == 0 ? call.now : building.producingSince + call.now - building.jobStart;
    building.level += 1;
    building.busy = false;
    building.jobStart = building.jobEnd = 0;
    // A new office is noticed by the alliances that go looking for members.
    if (building.type == kAllianceOfficeType && building.level == 1)
        inviteTheUnallied(call.realm.place(), call.kingdom(), call.now);
}

// The castle's supervisors cut the builders' time; what the client says they cut is only compared.
void startJob(const Call& call, Building& building, int timeCutPercent, int cutStale, int jewelsAgreed) {
    const content::Record level = buildableLevel(call, building.type, building.level + 1);
    const int reckoned = constructionTimeCut(call.tables, call.kingdom(), call.city(), call.now);
    require(timeCutPercent == reckoned, cutStale);
    const int cut = std::clamp(reckoned, 0, kMostTimeCutPercent);
    const Time seconds = std::lround(level["seconds"] * (100 - cut) / 100.0);
    require(!building.busy, kBuilderBusy);
    const City& city = call.city();
    require(seconds == 0 || std::ranges::count(city.buildings, true, &Building::busy) < buildersOf(call.tables, city),
            kBuilderBusy);
    pay(call, costOf(level), jewelsAgreed);

    building.busy = true;
    building.jobStart = call.now;
    building.jobEnd = call.now + seconds;
    if (seconds == 0)
        finishJob(call, building);
}

// --- Commands ---

// A path asked for where the same path lies already (a tap sent again before its answer came) is that path, and is
// not paid for again.
const Building* sameLaidPath(const Call& call, int type) {
    if (kindOf(call, type) != kPath)
        return nullptr;
    const std::vector<Building>& buildings = call.city().buildings;
    const auto laid = std::ranges::find_if(buildings, [&](const Building& building) {
        return building.type == type && building.x == call.params.getInt(3) && building.y == call.params.getInt(4) &&
               building.flipped == call.params.getBool(7);
    });
    return laid != buildings.end() ? &*laid : nullptr;
}

SFSDataWrapper construct(const Call& call) {
    const int type = call.params.getInt(2);
    require(rulesFor(call, type)["listed"] > 0 && kindOf(call, type) != kGround, kNotAllowed);
    if (const Building* laid = sameLaidPath(call, type))
        return bodyOf(buildingRow(*laid));
    requireRoomForAnother(call, type);

    Building& building = place(
        call,
        {.id = call.city().nextBuildingId++, .type = type, .size = call.tables["B_BuildingType"].find(type)["size"]});
    startJob(call, building, call.params.getInt(9), kConstructCutStale, call.params.getInt(13));
    return bodyOf(buildingRow(building));
}

// A building is not upgraded under the work it does: soldiers in its slots, trained or healed, or a research that it
// runs for the kingdom.
bool worksOn(const Call& call, const Building& building) {
    if (trainsSoldiers(building.type))
        return std::ranges::any_of(call.city().factorySlots, [&](const FactorySlot& slot) {
            return slot.building == building.id && slot.hasJob();
        });
    return std::ranges::any_of(call.kingdom().research, [&](const Research& research) {
        return research.running && call.tables["B_Research"].find(research.id)["building"] == building.type;
    });
}

SFSDataWrapper upgrade(const Call& call) {
    Building& building = buildingAt(call, 2);
    require(!worksOn(call, building), kNotAllowed);
    startJob(call, building, call.params.getInt(3), kUpgradeCutStale, call.params.getInt(7));
    return bodyOf(buildingRow(building));
}

SFSDataWrapper move(const Call& call) {
    return bodyOf(buildingRow(place(call, buildingAt(call, 2))));
}

// What the building held goes with it, as the game warns: the soldiers in its slots, the hero who trains in it, a
// defense tower's scouts and traps, and the research it runs where no other building of its kind stands in the
// kingdom; and its supervisors are dismissed. Left behind, they would hold a hero and the city's room for good, and
// the scouts would watch from a tower that is gone.
SFSDataWrapper demolish(const Call& call) {
    City& city = call.city();
    const Building building = buildingAt(call, 2);
    require(building.type != building::Castle && castleLetsGo(call.tables, city), kNotAllowed);
    std::erase(city.buildings, building);
    std::erase_if(city.factorySlots, [&](const FactorySlot& slot) { return slot.building == building.id; });
    std::erase_if(city.trainings, [&](const Training& training) { return training.buildingId == building.id; });
    for (Hero& hero : city.heroes)
        if (hero.managedBuilding == building.id)
            hero.managedBuilding = -1;
    if (building.type == building::TowerOfDoom || building.type == building::TowerOfLight) {
        city.scouts.assigned = 0;
        city.installedTraps.clear();
    }
    Kingdom& kingdom = call.kingdom();
    const bool anotherStands = std::ranges::any_of(kingdom.cities, [&](const City& each) {
        return findBy(each.buildings, &Building::type, building.type) != nullptr;
    });
    if (!anotherStands)
        for (Research& research : kingdom.research)
            if (research.running && call.tables["B_Research"].find(research.id)["building"] == building.type)
                research = {.id = research.id, .level = research.level};
    return bodyOf();
}

SFSDataWrapper complete(const Call& call) {
    constexpr int kNothingToComplete = 3;
    constexpr Time kClockSlack = 1; // the client's clock is set in whole seconds

    Building& building = buildingAt(call, 2);
    if (!building.busy || building.jobEnd > call.now + kClockSlack)
        throw Refusal{kNothingToComplete, bodyOf(buildingRow(building))};
    finishJob(call, building);
    return bodyOf(buildingRow(building), heroRows(call.city()));
}

SFSDataWrapper finishWithJewels(const Call& call) {
    constexpr int kTooFewJewels = 2;
    constexpr int kAlreadyDone = 3;

    Building& building = buildingAt(call, 2);
    if (!building.busy)
        throw Refusal{kAlreadyDone, bodyOf(buildingRow(building), refreshRow(call.realm.world, call.kingdom()))};

    const Time secondsLeft = building.jobEnd - call.now;
    const int price = secondsLeft > 0 ? jewelsToFinish(call.tables, secondsLeft) : 0;
    require(price <= call.params.getInt(3), kTooFewJewels);
    payJewels(call, price, kTooFewJewels);
    finishJob(call, building);
    return bodyOf(buildingRow(building), refreshRow(call.realm.world, call.kingdom()));
}

SFSDataWrapper speedUpWithItem(const Call& call) {
    constexpr int kTooFewItems = 2;
    constexpr int kTooFewJewels = 3;
    constexpr int kAlreadyDone = 4;

    Building& building = buildingAt(call, 2);
    const auto body = [&] {
        return bodyOf(buildingRow(building), refreshRow(call.realm.world, call.kingdom()), itemRows(call.kingdom()));
    };
    if (!building.busy)
        throw Refusal{kAlreadyDone, body()};

    const content::Record item = call.tables["B_Item"].find(call.params.getInt(3));
    require(item["group"] == kSpeedUpItems, kTooFewItems);
    spendItem(call, item, call.params.getInt(4) > 0, kTooFewItems, kTooFewJewels);

    building.jobEnd -= item["seconds"];
    if (building.jobEnd <= call.now)
        finishJob(call, building);
    return body();
}

SFSDataWrapper expand(const Call& call) {
    City& city = call.city();
    const Building ground{.type = call.params.getInt(2), .level = 1};
    require(kindOf(call, ground.type) == kGround && abilityOf(call.tables, ground) > city.expansion, kNotAllowed);
    pay(call, costOf(buildableLevel(call, ground.type, ground.level)), call.params.getInt(4));
    city.expansion = abilityOf(call.tables, ground);
    return bodyOf(cityRow(call.tables, city, call.now));
}

// A locked manager slot costs jewels, or, where items open slots, the item that the cost names (its id times 100,
// plus how many); what the kingdom lacks of it is bought with jewels, as the game offers.
void payForManagerSlot(const Call& call, int cost) {
    constexpr int kShortOfPayment = 2;
    constexpr int kItemsOpenSlotsSetting = 275;
    constexpr int kItemCostBase = 100;
    if (call.tables.setting(kItemsOpenSlotsSetting) < 1)
        return payJewels(call, cost, kShortOfPayment);
    const content::Record item = call.tables["B_Item"].find(cost / kItemCostBase);
    spendItemsOrTheirPrice(call, item, std::max(cost % kItemCostBase, 1), kShortOfPayment);
}

// Parameters: the building type and the slots of it that the player saw unlocked; a request sent twice finds the
// count moved on, and is refused.
SFSDataWrapper unlockManagerSlot(const Call& call) {
    City& city = call.city();
    const int type = call.params.getInt(2);
    const content::Record rules = rulesFor(call, type);
    require(rules && findBy(city.buildings, &Building::type, type) != nullptr, kNoSuchBuilding);
    int& unlocked = city.unlockedManagerSlots[type];
    require(unlocked == call.params.getInt(3) && unlocked < rules["lockedManagerSlots"], kNoSuchBuilding);
    payForManagerSlot(call, rules["managerSlotCost"]);
    ++unlocked;
    return bodyOf(managerUnlockRow(city, type), refreshRow(call.realm.world, call.kingdom()));
}

constexpr Command kCommands[] = {
    {"bldg.construct2", construct},       {"bldg.upgrade2", upgrade},  {"bldg.move", move},
    {"bldg.destruct", demolish},          {"bldg.complete", complete}, {"bldg.speed", finishWithJewels},
    {"bldg.speed.item", speedUpWithItem}, {"city.expand2", expand},    {"city.capa.manager2", unlockManagerSlot},
};

} // namespace

Commands buildingCommands() {
    return kCommands;
}

} // namespace realm
