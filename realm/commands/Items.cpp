// Opening the items that hold rewards.
#include "realm/Costs.h"
#include "realm/Rows.h"

namespace realm {

namespace {

enum Error { kNoSuchItem = 1, kTooFewItems = 2, kTooFewJewels = 3 };
enum RewardKind { kResource, kSoldier, kItem, kJewels };

// A reward is not held to the warehouse's limit.
void grant(const Call& call, const content::Record& reward) {
    const int id = reward["rewardId"];
    switch (reward["rewardKind"]) {
    case kResource: call.city().resources[id] += reward["amount"]; break;
    case kSoldier: call.city().soldiers[id] += reward["amount"]; break;
    case kItem: call.kingdom().items[id] += reward["amount"]; break;
    case kJewels: call.kingdom().jewels += reward["amount"]; break;
    default: break;
    }
}

// Spends the item of parameter 2, owned or bought as parameter 3 says, and grants what the table lists for it.
std::vector<content::Record> open(const Call& call, std::string_view rewardTable) {
    call.city();
    const int item = call.params.getInt(2);
    std::vector<content::Record> rewards = call.tables[rewardTable].records({{"item", item}});
    require(!rewards.empty(), kNoSuchItem);

    spendItem(call, call.tables["B_Item"].find(item), call.params.getBool(3), kTooFewItems, kTooFewJewels);
    for (const content::Record& reward : rewards)
        grant(call, reward);
    return rewards;
}

SFSDataWrapper openOne(const Call& call) {
    const content::Record reward = open(call, "B_ItemToOne").front();
    return bodyOf(SFSArray{Int(reward["rewardKind"]), Int(reward["rewardId"]), Int(reward["amount"])},
                  refreshRow(call.kingdom()), itemRows(call.kingdom()), resourceRows(call.city()),
                  soldierRows(call.city()));
}

SFSDataWrapper openMany(const Call& call) {
    open(call, "B_ItemToMany");
    return bodyOf(refreshRow(call.kingdom()), itemRows(call.kingdom()), resourceRows(call.city()),
                  soldierRows(call.city()));
}

constexpr Command kCommands[] = {{"item.open.one", openOne}, {"item.open.many", openMany}};

} // namespace

Commands itemCommands() {
    return kCommands;
}

} // namespace realm
