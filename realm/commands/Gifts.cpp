// The account's gift box: a new account finds the practice gifts in it, and each is taken once before it expires.
#include "realm/Call.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"

namespace realm {

namespace {

// A new account's box is filled once, from the table.
void seedGifts(const Call& call, Account& account) {
    if (account.giftsSeeded)
        return;
    account.giftsSeeded = true;
    for (const content::Record& gift : call.tables["R_PracticeGift"].records())
        account.gifts.push_back({.id = call.realm.world.newId(),
                                 .text = gift["text"],
                                 .rewardKind = gift["rewardKind"],
                                 .rewardId = gift["rewardId"],
                                 .amount = gift["amount"],
                                 .expires = call.now + gift["hours"] * kHour});
}

SFSArray giftRows(const Account& account, Time now) {
    SFSArray rows;
    int order = 0;
    for (const Gift& gift : account.gifts)
        if (gift.expires > now)
            rows.add(SFSArray{Long(gift.id), Int(0), Int(0), Int(0), Int(0), Int(order++), Int(gift.rewardKind),
                              Int(gift.rewardId), Int(gift.amount), Utf(""), Utf(""), Int(gift.text),
                              timeText(gift.expires), Int(0)});
    return rows;
}

// The box is the session's account's, whatever account the request names.
SFSDataWrapper giftBox(const Call& call) {
    Account& account = call.account();
    require(call.kingdom().id == call.params.getLong(1));
    seedGifts(call, account);
    return bodyOf(giftRows(account, call.now));
}

// Parameters: the account, the kingdom, the gift, the city that receives it and the gift's own value.
SFSDataWrapper takeGift(const Call& call) {
    Account& account = call.account();
    Kingdom& kingdom = call.kingdom();
    require(kingdom.id == call.params.getLong(1));
    City* city = findBy(kingdom.cities, &City::id, call.params.getLong(3));
    require(city != nullptr);
    const auto gift = std::ranges::find(account.gifts, call.params.getLong(2), &Gift::id);
    require(gift != account.gifts.end() && gift->expires > call.now);

    require(credit(kingdom, *city, {gift->rewardKind, gift->rewardId, gift->amount}));
    const SFSArray reward{Int(gift->rewardKind), Int(gift->rewardId), Int(gift->amount)};
    account.gifts.erase(gift);
    return bodyOf(giftRows(account, call.now), SFSArray{Nested(reward)});
}

constexpr Command kCommands[] = {
    {"m.gift.info2", giftBox},
    {"m.gift.get2", takeGift},
};

} // namespace

Commands giftCommands() {
    return kCommands;
}

} // namespace realm
