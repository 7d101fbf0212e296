// The presents at a kingdom's alliance statue: boxes that other kingdoms left, each opened once for its reward, and
// the box a kingdom leaves at an ally's statue.
#include "realm/Call.h"
#include "realm/rules/AllyBoxes.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"
#include "realm/world/AllyGifts.h"
#include "realm/world/Rivals.h"

namespace realm {

namespace {

enum Error { kNotAnAlly = 1, kGiftGone = 2, kNoneLeftToday = 2, kStatueFull = 3, kAlreadyGiven = 4 };

// A new player's statue holds the boxes of the table, from rivals of its zone in their order.
void seedPresents(const Call& call, Kingdom& kingdom) {
    if (kingdom.presentsSeeded)
        return;
    kingdom.presentsSeeded = true;
    if (isRival(call.realm.world, kingdom.id))
        return;
    const std::vector<const Kingdom*> rivals = rivalsOfZone(call.realm.world, kingdom.zone);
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
    Kingdom& kingdom = call.shownKingdom();
    seedPresents(call, kingdom);
    if (&kingdom == &call.kingdom())
        deliverAllyGifts(call.realm.world, call.tables, kingdom, call.now);
    return bodyOf(presentRows(kingdom));
}

// Parameters: the kingdom, the city that receives the reward and the giver whose box is opened.
SFSDataWrapper openPresent(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    City& city = call.city();
    Present* present = findBy(kingdom.presents, &Present::giver, call.params.getLong(2));
    require(present != nullptr && !present->opened, kGiftGone);
    require(credit(kingdom, city, {present->rewardKind, present->rewardId, present->amount}));
    present->opened = true;
    return bodyOf(SFSArray{Int(present->rewardKind), Int(present->rewardId), Int(present->amount)},
                  refreshRow(call.realm.world, kingdom), itemRows(kingdom), resourceRows(city), soldierRows(city),
                  presentRows(kingdom));
}

// Parameters: the giver, who has a present left to give today, and the receiver, an ally whose statue has room and no
// box of the giver's yet. A refusal for the statue carries it as it is.
SFSDataWrapper givePresent(const Call& call) {
    Kingdom& giver = call.namedKingdom();
    Kingdom* receiver = findKingdom(call.realm.world, call.params.getLong(1));
    require(receiver && isAlly(call, *receiver), kNotAnAlly);

    const auto body = [&] { return bodyOf(presentRows(*receiver), countryRow(call.realm.world, giver)); };
    switch (leavePresent(call.tables, giver, *receiver, call.now)) {
    case BoxRefusal::None: return body();
    case BoxRefusal::NoneLeft: throw Refusal{kNoneLeftToday, body()};
    case BoxRefusal::NoRoom: throw Refusal{kStatueFull, body()};
    case BoxRefusal::AlreadyGiven: throw Refusal{kAlreadyGiven, body()};
    }
    throw Refusal{kGeneralError};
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
