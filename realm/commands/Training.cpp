// Training soldiers in the barracks and the monster tower, healing them in the hospital, sending them home, and what
// goes with it: the slots of those buildings, the academy's special resources and the slots of the magic stones.
#include "realm/rules/Costs.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace realm {

namespace {

// Each job lives in the city's factorySlots under its building and slot number: starting fills the
// record, the two speed-ups move its end forward, and collecting pays out the soldiers and empties
// it. The commands look up the building and slot first, recompute prices and percentages from the
// tables, compare them with what the game sent, and take payment after their own checks. Replies,
// and many refusals, carry the rows as they stand, so that the game can redraw from them. The
// academy and the stone slots follow the same order of checking, paying and changing, but keep
// their state in the building's production start and in the kingdom.
enum Error { kUnknownBuilding = 1, kSlotsDiffer = 2, kRefused = 3, kSoldiersDiffer = 4, kShortOfCosts = 5 };

// The bound for one order, of soldiers to train or heal and of units made in the academy.
constexpr int kMostSoldiers = 9999;
// A cut above this counts as this, so a reduced price or time stops at zero instead of turning
// negative.
constexpr int kMaxCut = 100;
constexpr Time kClockSlack = 1; // the client's clock is set in whole seconds
// While this setting is above zero, the food cut lowers the other resources of a training job too.
constexpr int kCostCutOnAllResources = 211;
// The first two open slots of the training buildings, the last two those of the hospital;
// activateSlot refuses one used in the wrong kind of building.
enum SlotItem { kDrillPermit = 42, kDrillCharter = 43, kHealersPermit = 44, kHealersCharter = 45 };

bool isOn(const Call& call, int setting) {
    return call.tables.setting(setting) > 0;
}

// Parameter 2 is the building's id in every command that calls this. A building at level 0 is
// refused like one that does not exist.
Building& trainingBuilding(const Call& call) {
    Building* building = findBy(call.city().buildings, &Building::id, call.params.getInt(2));
    require(building != nullptr && trainsSoldiers(building->type) && building->level > 0, kUnknownBuilding);
    return *building;
}

bool heals(const Building& building) {
    return building.type == building::Hospital;
}

// Multiplies in 64 bits and then clamps to what an int holds: 300000 times 9999 is 2999700000,
// which becomes 2147483647 instead of wrapping to a negative price. A negative unit gives 0.
int clampedProduct(std::int64_t unit, std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(unit * count, 0, std::numeric_limits<int>::max()));
}

// Rounds to the nearest whole number, halves away from zero: 25 less 10 per cent is 22.5 and gives
// 23.
int decreasePercentage(int value, int percent) {
    return static_cast<int>(std::lround(value * (100.0 - std::min(percent, kMaxCut)) / 100.0));
}

// --- The slots ---

// A slot takes a job when it is open and empty. The second slot opens with a supervisor, whom no building of this
// realm has; the last two open with an item for a time.
bool isOpen(const Call& call, const Building& building, int slot) {
    if (slot == 0)
        return true;
    if (isBasicSlot(slot))
        return false;
    // A slot without a record was not activated and is closed. The comparison is strict, so a slot
    // is already closed in the second in which its activation ends.
    const FactorySlot* kept = findSlot(call.city(), building.id, slot);
    return kept && kept->activationEnd > call.now;
}

// Finds the slot's record or adds an empty one, since idle slots have none. Adding can move the
// other records, so use no pointer or reference taken from factorySlots before this call.
FactorySlot& slotOf(const Call& call, const Building& building, int slot) {
    City& city = call.city();
    for (FactorySlot& each : city.factorySlots)
        if (each.building == building.id && each.slot == slot)
            return each;
    return city.factorySlots.emplace_back(FactorySlot{.building = building.id, .slot = slot});
}

// A slot with neither a job nor an activation is not kept.
void forgetIdleSlots(City& city, Time now) {
    // Erasing shifts the records that stay, so a reference to a slot must not be used after this.
    std::erase_if(city.factorySlots,
                  [now](const FactorySlot& slot) { return !slot.hasJob() && slot.activationEnd <= now; });
}

int slotParameter(const Call& call) {
    const int slot = call.params.getInt(3);
    require(slot >= 0 && slot < kFactorySlots, kSlotsDiffer);
    return slot;
}

// The slot's job, refused with `code` and the slots as they stand when there is none.
FactorySlot& jobAt(const Call& call, const Building& building, int slot, int code, const SFSDataWrapper& body) {
    FactorySlot* kept = nullptr;
    for (FactorySlot& each : call.city().factorySlots)
        if (each.building == building.id && each.slot == slot && each.hasJob())
            kept = &each;
    if (!kept)
        throw Refusal{code, body};
    return *kept;
}

// --- What a job costs ---

struct Cuts {
    int time = 0; // per cent
    int food = 0; // per cent
};

// The training building's level cuts the time; a monster's nest cuts its food.
Cuts cutsFor(const Call& call, const Building& building, const content::Record& soldier) {
    // The cut from the level applies in the hospital as well, where it shortens healing.
    Cuts cuts{.time = std::min(kMaxCut, abilityOf(call.tables, building))};
    // Without the nest that the soldier's row names, the food cut stays 0, as it does outside the
    // monster tower.
    if (building.type == building::MonsterTower)
        if (const Building* nest = findBy(call.city().buildings, &Building::type, soldier["costCutBuilding"]))
            cuts.food = std::min(kMaxCut, abilityOf(call.tables, *nest, soldier["costCutAbility"]));
    return cuts;
}

// The cut is applied to the price of one soldier and the rounded result multiplied, so rounding
// grows with the count: 15 food less 10 per cent is 13.5, rounded to 14, and 100 soldiers cost
// 1400, not 1350. The game must round in the same order to show the same price.
Cost jobCost(const Call& call, const Building& building, const content::Record& soldier, int count, Cuts cuts) {
    using namespace resource;
    const auto reduced = [&](std::string_view column, bool alwaysCut) {
        const int unit = soldier[column];
        const bool cut = unit > 0 && (alwaysCut || isOn(call, kCostCutOnAllResources));
        return clampedProduct(cut ? decreasePercentage(unit, cuts.food) : unit, count);
    };
    // Healing costs food alone, without items or jewels.
    if (heals(building))
        return {.resources = {{Food, reduced("healFood", true)}}};
    // An item of -1 means that the job needs none, and its count is then held at 0 whatever the
    // row says.
    return {.resources = {{Gold, reduced("gold", false)},
                          {Food, reduced("food", true)},
                          {Iron, reduced("iron", false)},
                          {Wood, reduced("wood", false)},
                          {Stone, reduced("stone", false)},
                          {Steel, reduced("steel", false)},
                          {Essence, reduced("essence", false)},
                          {Crystal, reduced("crystal", false)}},
            .item = soldier["item"],
            .itemCount = soldier["item"] != -1 ? clampedProduct(soldier["itemCount"], count) : 0,
            .jewels = clampedProduct(soldier["jewels"], count)};
}

// Rounds for one soldier before multiplying, like the costs: 30 seconds less 15 per cent is 25.5,
// taken as 26, so ten soldiers take 260 seconds.
Time jobSeconds(const Building& building, const content::Record& soldier, int count, Cuts cuts) {
    const int unit = decreasePercentage(soldier[heals(building) ? "healSeconds" : "trainSeconds"], cuts.time);
    return static_cast<Time>(unit) * count;
}

// The type must be one that this building trains for this kingdom, with the building it needs.
content::Record trainable(const Call& call, const Building& building, int type) {
    const content::Record soldier = call.tables["B_SoldierType"].find(type);
    require(soldier && soldier["enabled"] > 0, kRefused);
    // The hospital takes any enabled type; where a soldier is trained and what that requires do
    // not matter for healing.
    if (heals(building))
        return soldier;

    const City& city = call.city();
    const int countryType = soldier["countryType"];
    // A country type of 100 fits every kingdom. The mask has one bit for each city type, counted
    // from 0: a mask of 5 admits the types 0 and 2.
    require(soldier["building"] == building.type && (countryType == 100 || countryType == call.kingdom().type) &&
                ((soldier["cityTypeMask"] >> city.type) & 1) != 0,
            kRefused);
    const int requiredType = soldier["requiredType"];
    const int requiredLevel = soldier["requiredLevel"];
    // Either -1 as the type or 0 as the level means that no other building is needed. Otherwise
    // one building of that type at the level or above is enough.
    require(requiredType == -1 || requiredLevel == 0 ||
                std::ranges::any_of(
                    city.buildings,
                    [&](const Building& other) { return other.type == requiredType && other.level >= requiredLevel; }),
            kRefused);
    return soldier;
}

// --- Commands ---

SFSDataWrapper start(const Call& call) {
    // Positions in the request; 2 and 3 are read by trainingBuilding and slotParameter, so the
    // names begin at 4, and Jewels is 11.
    enum { BuildingType = 4, SoldierType, Count, TimeCut, FoodCut, Tutorial, Step, Jewels };
    City& city = call.city();
    Building& building = trainingBuilding(call);
    // Built anew at each call: a refusal shows the city unchanged, the last line shows it with the
    // new job.
    const auto standing = [&] { return bodyOf(factoryRows(city, building), soldierRows(city)); };
    require(call.params.getInt(BuildingType) == building.type, kUnknownBuilding);
    const int slot = slotParameter(call);
    const FactorySlot* kept = findSlot(city, building.id, slot);
    // A finished job that has not been collected still fills its slot, so it also refuses a new
    // one.
    if (!isOpen(call, building, slot) || (kept && kept->hasJob()))
        throw Refusal{kSlotsDiffer, standing()};

    const int type = call.params.getUnsignedByte(SoldierType);
    const int count = call.params.getInt(Count);
    const content::Record soldier = trainable(call, building, type);
    require(count >= 1 && count <= kMostSoldiers, kRefused);
    if (heals(building) && woundedSoldiers(city, type) < count)
        throw Refusal{kSoldiersDiffer, standing()};

    const Cuts cuts = cutsFor(call, building, soldier);
    // An order worked out with other percentages, such as those of an earlier building level, is
    // refused instead of being charged differently from what the game showed.
    require(call.params.getInt(TimeCut) == cuts.time && call.params.getInt(FoodCut) == cuts.food, kRefused);

    // Soldiers in a slot take up room as soon as they start, the healed as much as the newly trained.
    const Supply capacity = supplyCapacity(call.tables, city);
    const Supply used = supplyUsed(call.tables, city);
    const bool monster = isMonster(call.tables, type);
    // Monsters and humans have separate room, so a city full of one can still take the other.
    const std::int64_t room = monster ? capacity.monsters - used.monsters : capacity.humans - used.humans;
    // With room for 500 and 480 used, six soldiers of supply 3 fit (18) and seven do not (21). A
    // city already over its capacity counts as having no room, not negative room.
    require(std::int64_t{soldier["supply"]} * count <= std::max<std::int64_t>(room, 0), kRefused);

    // Payment comes after the checks above, so that an order they refuse costs nothing. Whatever
    // refusal pay raises is answered with this command's own code, without rows.
    try {
        pay(call, jobCost(call, building, soldier, count, cuts), call.params.getInt(Jewels));
    } catch (const Refusal&) {
        throw Refusal{kShortOfCosts};
    }
    // The wounded leave the hospital's count once the job is paid; from here they exist as the
    // slot's job until collected.
    if (heals(building))
        removeWounded(city, type, count);

    FactorySlot& job = slotOf(call, building, slot);
    job.soldierType = type;
    job.count = count;
    job.jobStart = call.now;
    job.jobEnd = call.now + jobSeconds(building, soldier, count, cuts);
    reachTutorialStep(call, Tutorial);
    return standing();
}

// The soldiers of a finished job go home, the healed as well as the trained.
SFSDataWrapper collect(const Call& call) {
    enum { BuildingType = 4, SoldierType };
    City& city = call.city();
    Building& building = trainingBuilding(call);
    const auto standing = [&] { return bodyOf(factoryRows(city, building), soldierRows(city), heroRows(city)); };
    const int slot = slotParameter(call);
    FactorySlot& job = jobAt(call, building, slot, kSlotsDiffer, standing());
    // The slack lets a game whose clock runs a second ahead collect: a job ending at 100 can be
    // collected at 99, but not at 98.
    if (job.soldierType != call.params.getUnsignedByte(SoldierType) || job.jobEnd > call.now + kClockSlack)
        throw Refusal{kSlotsDiffer, standing()};

    addSoldiers(city, job.soldierType, job.count);
    // Clears the job but keeps the activation times, so a slot opened by an item stays open for
    // the rest of its time. The soldiers are added first because their type and count are read
    // from this record.
    job.soldierType = FactorySlot{}.soldierType;
    job.count = 0;
    job.jobStart = job.jobEnd = 0;
    forgetIdleSlots(city, call.now);
    return standing();
}

// Ends the job at once, for jewels; the soldiers are collected next.
SFSDataWrapper finishWithJewels(const Call& call) {
    enum { kTooFewJewels = 2, kAlreadyDone = 3 };
    City& city = call.city();
    Building& building = trainingBuilding(call);
    const auto body = [&] { return bodyOf(factoryRows(city, building), refreshRow(call.realm.world, call.kingdom())); };
    FactorySlot& job = jobAt(call, building, slotParameter(call), kAlreadyDone, body());
    // A job that ran out but was not collected counts as done, so no jewels are taken for it.
    if (job.jobEnd <= call.now)
        throw Refusal{kAlreadyDone, body()};

    const int price = jewelsToFinish(call.tables, job.jobEnd - call.now);
    // The game sends the most it expects to pay. If it sends 15 and the price is now 12, 12 is
    // charged; if the price is 16, the request is refused.
    require(price <= call.params.getInt(4), kTooFewJewels);
    payJewels(call, price, kTooFewJewels);
    // Ending the job now, not clearing it, is what lets collect accept it at once.
    job.jobEnd = call.now;
    return body();
}

SFSDataWrapper speedUpWithItem(const Call& call) {
    enum { kTooFewItems = 2, kTooFewJewels = 3, kAlreadyDone = 4 };
    City& city = call.city();
    Building& building = trainingBuilding(call);
    const auto body = [&] {
        return bodyOf(factoryRows(city, building), refreshRow(call.realm.world, call.kingdom()),
                      itemRows(call.kingdom()));
    };
    FactorySlot& job = jobAt(call, building, slotParameter(call), kAlreadyDone, body());
    if (job.jobEnd <= call.now)
        throw Refusal{kAlreadyDone, body()};

    const content::Record item = call.tables["B_Item"].find(call.params.getInt(4));
    require(item && item["group"] == kSpeedUpItems, kTooFewItems);
    spendItem(call, item, call.params.getInt(5) > 0, kTooFewItems, kTooFewJewels);
    // Time beyond the job's end is lost: an item of 3600 seconds leaves 1400 of 5000, but ends a
    // job with 600 left right now.
    job.jobEnd = std::max(call.now, job.jobEnd - item["seconds"]);
    return body();
}

// Opens one of the last two slots for the item's time, or lengthens the time it has.
SFSDataWrapper activateSlot(const Call& call) {
    enum { kTooFewItems = 2, kTooFewJewels = 3 };
    enum { Kind = 4, ItemId, Pay };
    City& city = call.city();
    Building& building = trainingBuilding(call);
    const int slot = slotParameter(call);
    const int itemId = call.params.getInt(ItemId);
    const bool fitting = heals(building) ? itemId == kHealersPermit || itemId == kHealersCharter
                                         : itemId == kDrillPermit || itemId == kDrillCharter;
    require(!isBasicSlot(slot) && fitting && call.params.getInt(Kind) == building.type);

    const content::Record item = call.tables["B_Item"].find(itemId);
    require(item && item["seconds"] > 0, kTooFewItems);
    spendItem(call, item, call.params.getInt(Pay) > 0, kTooFewItems, kTooFewJewels);
    FactorySlot& opened = slotOf(call, building, slot);
    // An activation still running keeps its start and is lengthened from its end: at 1000, with an
    // end of 1600, an item of 3600 seconds gives 5200. One that ended at 400 starts again at 1000
    // and ends at 4600.
    if (opened.activationEnd <= call.now)
        opened.activationStart = call.now;
    opened.activationEnd = std::max(opened.activationEnd, call.now) + item["seconds"];
    return bodyOf(factoryRows(city, building), refreshRow(call.realm.world, call.kingdom()), itemRows(call.kingdom()));
}

SFSDataWrapper dismiss(const Call& call) {
    City& city = call.city();
    const int type = call.params.getUnsignedByte(2);
    const int count = call.params.getInt(3);
    // A count above what stands in the city is refused whole, not reduced to what is there.
    require(count >= 1 && count <= standingSoldiers(city, type), kSlotsDiffer);
    removeSoldiers(city, type, count);
    return bodyOf(soldierRows(city));
}

// --- The academy ---

// Makes units of one of the two special resources that are not the kingdom's own. The kingdom's own is paid out of
// the academy's uncollected produce; the rest of the cost from the city's stock, missing gold, common resources and
// items bought with jewels. The other special resources and the jewels of the cost cannot be bought.
SFSDataWrapper makeSpecial(const Call& call) {
    enum { kShortOfCosts = 2, kNoRoom = 3 };
    enum { Specialty = 2, Resource, Count, AcademyLevel, Uncollected, AcademyId, Jewels };
    using namespace resource;
    City& city = call.city();
    const Kingdom& kingdom = call.kingdom();
    // The academy's id is at position 7 here, since position 2 holds the specialty;
    // trainingBuilding would read the wrong value.
    Building* academy = findBy(city.buildings, &Building::id, call.params.getInt(AcademyId));
    require(academy && academy->type == building::Academy && academy->level > 0 &&
            academy->level == call.params.getInt(AcademyLevel));

    const int own = kingdom.specialty;
    const int made = call.params.getUnsignedByte(Resource);
    const int count = call.params.getInt(Count);
    require(own != kNotChosen && own == call.params.getUnsignedByte(Specialty) &&
            storageGroupOf(made) == StorageGroup::Special && made != own && count >= 1 && count <= kMostSoldiers);
    const content::Record price = call.tables["B_SpecialResourceProductionCost"].find(
        {{"specialty", own}, {"resource", made}, {"level", academy->level}});
    require(static_cast<bool>(price));

    const std::array<std::pair<int, std::string_view>, 8> columns{{{Gold, "gold"},
                                                                   {Food, "food"},
                                                                   {Iron, "iron"},
                                                                   {Wood, "wood"},
                                                                   {Stone, "stone"},
                                                                   {Steel, "steel"},
                                                                   {Essence, "essence"},
                                                                   {Crystal, "crystal"}}};
    Cost cost{.item = price["item"], .jewels = clampedProduct(price["jewels"], count)};
    if (cost.item != -1)
        cost.itemCount = clampedProduct(price["itemCount"], count);
    int fromProduce = 0;
    // The kingdom's own resource is left out of the cost, or pay would take it from the city's
    // stock instead of the academy's produce.
    for (auto [type, column] : columns) {
        const int amount = clampedProduct(price[column], count);
        if (type == own)
            fromProduce = amount;
        else if (amount > 0)
            cost.resources[type] = amount;
    }

    const Produce produce = produceOf(call.tables, *academy, call.now);
    const double left = produce.stock - fromProduce;
    const int remaining = call.params.getInt(Uncollected);
    // The game sends what it expects to remain in the academy, and may be one unit too high
    // because its clock and rounding differ: with 40.4 left, 41 passes and 42 does not.
    require(left >= 0 && remaining >= 0 && remaining <= left + kClockSlack, kShortOfCosts);
    // Checked before pay because a shortage of these cannot be made up with jewels.
    for (auto [type, amount] : cost.resources)
        require(storageGroupOf(type) != StorageGroup::Special || city.resources[type] >= amount, kShortOfCosts);
    // The special storage's limit is held against this resource alone, not the sum of the special
    // ones. The whole batch must fit.
    const int room = storageOf(call.tables, city, StorageGroup::Special) - city.resources[made];
    require(count <= room, kNoRoom);

    try {
        pay(call, cost, call.params.getInt(Jewels));
    } catch (const Refusal&) {
        throw Refusal{kShortOfCosts};
    }
    // The academy keeps no stock, just the time since which it produces, so what is left is turned
    // back into time: 40.4 units at 0.5 a second are 80.8 seconds, rounded up to 81 before the end
    // of the counted period. Rounding up leaves the player no less than is due. At a rate of zero
    // the start is not touched, which avoids dividing by it.
    if (produce.perSecond > 0)
        academy->producingSince = produce.until - static_cast<Time>(std::ceil(left / produce.perSecond));
    city.resources[made] += count;
    return bodyOf(resourceRows(city), buildingRow(*academy));
}

// --- Magic stones ---

SFSDataWrapper expandStoneSlots(const Call& call) {
    enum { kNoSuchStone = 1, kTooFewJewels = 3 };
    Kingdom& kingdom = call.namedKingdom();
    const int stone = call.params.getInt(1);
    const content::Record row = call.tables["B_ItemSlot"].find(stone);
    require(static_cast<bool>(row), kNoSuchStone);
    const int slots = itemSlotsOf(call.tables, kingdom, stone);
    // The game must name the present number of slots, so a request repeated after it succeeded no
    // longer matches and does not buy a second expansion.
    require(call.params.getInt(2) == slots && slots < row["maxSlots"] && row["expandSlots"] > 0);
    payJewels(call, row["expandJewels"], kTooFewJewels);
    // The last expansion may be cut short at full price: 8 slots with 5 more and a maximum of 10
    // become 10.
    kingdom.itemSlots[stone] = std::min<int>(slots + row["expandSlots"], row["maxSlots"]);
    return bodyOf(SFSArray{Int(stone), Int(kingdom.itemSlots[stone])}, refreshRow(call.realm.world, kingdom));
}

constexpr Command kCommands[] = {
    {"training.start", start},
    {"training.get", collect},
    {"training.speed", finishWithJewels},
    {"training.speed.item", speedUpWithItem},
    {"training.slot", activateSlot},
    {"soldier.dismiss", dismiss},
    {"product.special", makeSpecial},
    {"item.slot", expandStoneSlots},
};

} // namespace

// The one function visible outside; the rest sits in an unnamed namespace, so names such as
// kCommands can be reused by the other command files.
Commands trainingCommands() {
    return kCommands;
}

} // namespace realm
