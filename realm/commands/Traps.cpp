// Traps: those a defense tower holds in its slots, and the trap boxes that alliance members give one another, kept
// by the alliance office until they are opened.
#include "realm/rules/AllyBoxes.h"
#include "realm/rules/Costs.h"
#include "realm/rules/Rows.h"
#include "realm/state/Counts.h"
#include "realm/world/Alliances.h"
#include "realm/world/AllyGifts.h"
#include "realm/world/Sales.h"

namespace realm {

namespace {

constexpr int kTrapGroup = 5;
constexpr int kTrapSlots = 2; // an ability of the tower's level

enum class Pay { Owned = 0, Buy = 1, BuyAtSalePrice = 2 };

SFSArray installedRows(const City& city) {
    return rowsOf(city.installedTraps, [](int item) { return SFSArray{Int(item)}; });
}

} // namespace

SFSArray receivedRows(const Kingdom& kingdom) {
    return rowsOf(kingdom.traps.received, [](const ReceivedTrap& trap) {
        return SFSArray{Long(0), Long(trap.giver), Utf(trap.giverName), Int(trap.grade)};
    });
}

namespace {

// --- Commands ---

SFSDataWrapper installedTraps(const Call& call) {
    return bodyOf(installedRows(call.city()));
}

SFSDataWrapper receivedTraps(const Call& call) {
    Kingdom& kingdom = call.shownKingdom();
    if (&kingdom == &call.kingdom())
        deliverAllyGifts(call.realm.world, call.tables, kingdom, call.now);
    return bodyOf(receivedRows(kingdom), Int(officeLevel(kingdom)), Int(kingdom.traps.given));
}

SFSDataWrapper layTrap(const Call& call) {
    enum Error { kOutOfStep = 1, kNoItem = 2, kTooFewJewels = 3 };

    City& city = call.city();
    Kingdom& kingdom = call.kingdom();
    const Building* tower = towerOf(city);
    const content::Record item = call.tables["B_Item"].find(call.params.getInt(2));
    require(tower && item && item["group"] == kTrapGroup && call.tables["B_TrapItem"].find(item["id"]), kOutOfStep);
    require(static_cast<int>(city.installedTraps.size()) < abilityOf(call.tables, *tower, kTrapSlots), kOutOfStep);

    switch (static_cast<Pay>(call.params.getInt(3))) {
    case Pay::Owned:
        require(kingdom.items[item["id"]] >= 1, kNoItem);
        kingdom.items[item["id"]] -= 1;
        break;
    case Pay::Buy:
        require(item["price"] > 0, kNoItem);
        payJewels(call, item["price"], kTooFewJewels);
        break;
    case Pay::BuyAtSalePrice:
        require(isDiscountSaleOn(kingdom, call.now) && item["salePrice"] > 0, kOutOfStep);
        payJewels(call, item["salePrice"], kTooFewJewels);
        break;
    default: throw Refusal{kOutOfStep};
    }
    city.installedTraps.push_back(item["id"]);
    return bodyOf(installedRows(city), refreshRow(call.realm.world, kingdom), itemRows(kingdom));
}

SFSDataWrapper openTrap(const Call& call) {
    enum Error { kNoBox = 2 };
    enum Result { kEmpty = 0, kHeldAnItem = 2 };

    call.city();
    Kingdom& kingdom = call.kingdom();
    auto& received = kingdom.traps.received;
    const auto box = std::ranges::find(received, call.params.getLong(2), &ReceivedTrap::giver);
    // A box opened already (a second tap, or another device) is refused with the lists as they stand, which the game
    // takes in as it does an opened box's; a result other than an item announces nothing.
    if (box == received.end())
        throw Refusal{kNoBox, bodyOf(SFSArray{Int(kEmpty), Int(0)}, itemRows(kingdom), receivedRows(kingdom))};

    const int item = kFirstTrapItem + std::clamp(box->grade, 1, 4);
    received.erase(box);
    addUpToTheLargest(kingdom.items[item], 1);
    return bodyOf(SFSArray{Int(kHeldAnItem), Int(item)}, itemRows(kingdom), receivedRows(kingdom));
}

// Only to another member of one's alliance, while the giver's office has gifts left and the receiver's has room.
SFSDataWrapper giveTrap(const Call& call) {
    enum Error { kNotAnAlly = 1, kNoneLeft = 2, kNoRoom = 3 };

    Kingdom& giver = call.namedKingdom();
    Kingdom* receiver = findKingdom(call.realm.world, call.params.getLong(1));
    require(receiver && isAlly(call, *receiver), kNotAnAlly);

    const auto body = [&] {
        return bodyOf(receivedRows(*receiver), Int(officeLevel(*receiver)), Int(giver.traps.given));
    };
    switch (leaveTrapBox(call.tables, giver, *receiver)) {
    case BoxRefusal::None: return body();
    case BoxRefusal::NoneLeft: throw Refusal{kNoneLeft, body()};
    case BoxRefusal::NoRoom:
    case BoxRefusal::AlreadyGiven: throw Refusal{kNoRoom, body()};
    }
    throw Refusal{kGeneralError};
}

constexpr Command kCommands[] = {
    {"def.info.trap", installedTraps}, {"country.info.trap", receivedTraps},
    {"def.lay.trap", layTrap},         {"trap.open", openTrap},
    {"trap.give", giveTrap},
};

} // namespace

Commands trapCommands() {
    return kCommands;
}

} // namespace realm
