// Buying items, opening the items that hold rewards, starting buffs, and using the items that make a city roomier.
#include "realm/rules/Costs.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"
#include "realm/state/Counts.h"
#include "realm/world/Sales.h"

#include <algorithm>

namespace realm {

namespace {

// An item that is not there, or not the kingdom's to open, tells the game that it is out of step with the realm.
enum Error { kNotOwned = 1, kTooFewJewels = 3 };
// A reward is not held to the warehouse's limit; a row of no reward gives nothing.
void grant(const Call& call, const content::Record& reward) {
    credit(call.kingdom(), call.city(), {reward["rewardKind"], reward["rewardId"], reward["amount"]});
}

// Spends the item of parameter 2, owned or bought as parameter 3 says (1 at its price, 2 at its sale price while it
// is sold cheaply), and grants what the table lists for it.
std::vector<content::Record> open(const Call& call, std::string_view rewardTable) {
    call.city();
    const int item = call.params.getInt(2);
    std::vector<content::Record> rewards = call.tables[rewardTable].records({{"item", item}});
    require(!rewards.empty(), kNotOwned);

    spendItemPaidAs(call, call.tables["B_Item"].find(item), call.params.getInt(3), kNotOwned, kTooFewJewels);
    for (const content::Record& reward : rewards)
        grant(call, reward);
    return rewards;
}

SFSDataWrapper openOne(const Call& call) {
    const content::Record reward = open(call, "B_ItemToOne").front();
    return bodyOf(SFSArray{Int(reward["rewardKind"]), Int(reward["rewardId"]), Int(reward["amount"])},
                  refreshRow(call.realm.world, call.kingdom()), itemRows(call.kingdom()), resourceRows(call.city()),
                  soldierRows(call.city()));
}

SFSDataWrapper openMany(const Call& call) {
    open(call, "B_ItemToMany");
    return bodyOf(refreshRow(call.realm.world, call.kingdom()), itemRows(call.kingdom()), resourceRows(call.city()),
                  soldierRows(call.city()));
}

// A room item: the city's capacity it raises, by how much, and the setting that caps it.
struct Room {
    int City::*capacity;
    int item;
    int step;
    int limitSetting;
};

constexpr Room kHeroRoom{&City::extraHeroSlots, 49, 1, 6};
constexpr Room kEquipmentRoom{&City::equipmentCapacity, 48, 10, 8};

// Parameter 2 is the capacity the player saw, parameter 3 whether the item is bought; the answers refuse with
// 2 when the city is at its limit and 3 when the jewels are short.
SFSDataWrapper makeRoom(const Call& call, const Room& room) {
    enum { kAtLimit = 2, kShortOfJewels = 3 };
    City& city = call.city();
    int& capacity = city.*room.capacity;
    require(call.params.getInt(2) == capacity);
    const int limit = call.tables.setting(room.limitSetting);
    require(capacity < limit, kAtLimit);
    spendItem(call, call.tables["B_Item"].find(room.item), call.params.getInt(3) != 0, kShortOfItems, kShortOfJewels);
    capacity = std::min(capacity + room.step, limit);
    return bodyOf(cityRow(call.tables, city, call.now), refreshRow(call.realm.world, call.kingdom()),
                  itemRows(call.kingdom()));
}

SFSDataWrapper heroRoom(const Call& call) {
    return makeRoom(call, kHeroRoom);
}

SFSDataWrapper equipmentRoom(const Call& call) {
    return makeRoom(call, kEquipmentRoom);
}

// --- The shop ---

// Parameters: the item, how many, and 1 for the sale price. A sale price is paid only while the sale runs, or an offer
// of the item.
SFSDataWrapper buy(const Call& call) {
    enum { kShortOfJewels = 2, kMostAtOnce = 99 };
    Kingdom& kingdom = call.kingdom();
    const content::Record item = call.tables["B_Item"].find(call.params.getInt(1));
    const int count = call.params.getInt(2);
    const bool onSale = call.params.getInt(3) == 1;
    require(item && item["price"] > 0 && count >= 1 && count <= kMostAtOnce);
    require(call.params.getInt(3) == 0 || (onSale && isSoldCheaply(call.tables, kingdom, item["id"], call.now)));
    const int each = onSale ? item["salePrice"] : item["price"];
    require(each > 0);
    payJewels(call, each * count, kShortOfJewels);
    addUpToTheLargest(kingdom.items[item["id"]], count);
    return bodyOf(refreshRow(call.realm.world, kingdom), itemRows(kingdom));
}

// The jewel packages, whose columns are the rows' columns. They are only listed: a package is bought from the
// device's store, of which the realm has none, so it is never credited here. A game that speaks Korean shows the
// price in whole won, which its store asks.
SFSDataWrapper jewelPackages(const Call& call) {
    constexpr int kKorean = 1; // among the game's languages
    call.namedKingdom();
    const content::Table& packages = call.tables["R_JewelPackage"];
    if (call.session.language != kKorean)
        return bodyOf(packages.rows());
    const int price = packages.column("price");
    const int won = packages.column("won");
    SFSArray rows;
    for (int index = 0; index < packages.rows().size(); ++index) {
        SFSArray row = *packages.rows().getSFSArray(index);
        row.set(price, Int(row.getInt(won)));
        rows.add(std::move(row));
    }
    return bodyOf(rows);
}

constexpr Command kCommands[] = {{"item.buy", buy},
                                 {"iap.info.android", jewelPackages},
                                 {"item.open.one", openOne},
                                 {"item.open.many", openMany},
                                 {"city.capa.hero", heroRoom},
                                 {"city.capa.equip", equipmentRoom}};

} // namespace

Commands itemCommands() {
    return kCommands;
}

} // namespace realm
