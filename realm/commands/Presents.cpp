// The presents at a kingdom's alliance statue: boxes that other kingdoms left, each opened once for its reward, and
// the box a kingdom leaves at an ally's statue.
#include "realm/Call.h"
#include "realm/Rows.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"

namespace realm {

namespace {

enum RewardKind { kResource, kSoldier, kItem, kJewels };
enum Error { kNotAnAlly = 1, kGiftGone = 2, kStatueFull = 3, kAlreadyGiven = 4 };
constexpr int kMostPresents = 5;
constexpr int kPresentCount = 76; // the setting: boxes a statue holds
constexpr int kLowestClass = 0;

// A new kingdom's statue holds the boxes of the table, from rivals of its zone in their order.
void seedPresents(const Call& call, Kingdom& kingdom) {
    if (kingdom.presentsSeeded)
        return;
    kingdom.presentsSeeded = true;
    std::vector<const Kingdom*> rivals;
    for (const Kingdom& rival : call.realm.world.rivals)
        if (rival.zone == kingdom.zone)
            rivals.push_back(&rival);
    for (const content::Record& box : call.tables["R_PracticePresent"].records())
        if (box["rival"] >= 0 && box["rival"] < static_cast<int>(rivals.size())) {
            const Kingdom& giver = *rivals[box["rival"]];
            kingdom.presents.push_back({.giver = giver.id,
                                        .giverName = giver.name,
                                        .rewardKind = box["rewardKind"],
                                        .rewardId = box["rewardId"],
                                        .amount = box["amount"]});
        }
}

} // namespace

SFSArray presentRows(const Kingdom& kingdom) {
    return rowsOf(kingdom.presents, [](const Present& present) {
        return SFSArray{Long(0), Long(present.giver), Utf(present.giverName), Int(present.opened ? 1 : 0)};
    });
}

namespace {

SFSDataWrapper presentInfo(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    seedPresents(call, kingdom);
    return bodyOf(presentRows(kingdom));
}

// Parameters: the kingdom, the city that receives the reward and the giver whose box is opened.
SFSDataWrapper openPresent(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    City& city = call.city();
    Present* present = findBy(kingdom.presents, &Present::giver, call.params.getLong(2));
    require(present != nullptr && !present->opened, kGiftGone);
    switch (present->rewardKind) {
    case kResource: city.resources[present->rewardId] += present->amount; break;
    case kSoldier: city.soldiers[present->rewardId] += present->amount; break;
    case kItem: kingdom.items[present->rewardId] += present->amount; break;
    case kJewels: kingdom.jewels += present->amount; break;
    default: require(false);
    }
    present->opened = true;
    return bodyOf(SFSArray{Int(present->rewardKind), Int(present->rewardId), Int(present->amount)},
                  refreshRow(call.realm.world, kingdom), itemRows(kingdom), resourceRows(city), soldierRows(city),
                  presentRows(kingdom));
}

// Parameters: the giver and the receiver, an ally whose statue has room and no box of the giver's yet. A refusal for
// the statue carries it as it is.
SFSDataWrapper givePresent(const Call& call) {
    Kingdom& giver = call.namedKingdom();
    const Id receiverId = call.params.getLong(1);
    Kingdom* receiver = receiverId == giver.id ? nullptr : findKingdom(call.realm.world, receiverId);
    require(receiver && inOneAlliance(call.realm.world, giver, *receiver), kNotAnAlly);

    const auto body = [&] { return bodyOf(presentRows(*receiver), countryRow(call.realm.world, giver)); };
    if (findBy(receiver->presents, &Present::giver, giver.id))
        throw Refusal{kAlreadyGiven, body()};
    if (static_cast<int>(receiver->presents.size()) >= std::min(call.tables.setting(kPresentCount), kMostPresents))
        throw Refusal{kStatueFull, body()};
    // The box holds the statue's gold of the lowest class of renown.
    receiver->presents.push_back({.giver = giver.id,
                                  .giverName = giver.name,
                                  .rewardKind = kResource,
                                  .rewardId = 0,
                                  .amount = call.tables["B_Present"].find(kLowestClass)["value"]});
    return body();
}

constexpr Command kCommands[] = {
    {"country.info.present", presentInfo},
    {"present.open", openPresent},
    {"present.give", givePresent},
};

} // namespace

Commands presentCommands() {
    return kCommands;
}

} // namespace realm
