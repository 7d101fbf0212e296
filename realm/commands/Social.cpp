// The kingdom's account on the practice social network. The network is the table R_PracticeFriend: its player, whose
// id the game registers, and that player's friends, each of whom rules a rival kingdom of the player's zone. The
// realm answers which friends play, lists the gifts sent to them today and pays a share's reward, all from its own
// records; the ids, rewards and counts that the game sends are checked against them.
#include "realm/Call.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"

#include <algorithm>

namespace realm {

namespace {

constexpr int kFriendsPerRequest = 50;
constexpr int kAlreadyRewarded = 3;
constexpr int kGiftsPerDay = 251;
constexpr int kSharesPerDay = 172;
enum NetworkCol { kPlayerRow = -1 };

const content::Table& network(const Call& call) {
    return call.tables["R_PracticeFriend"];
}

// The id that the practice network gives its player; the first of its rows.
std::int64_t playerId(const Call& call) {
    for (const content::Record& person : network(call).records())
        if (person["rival"] == kPlayerRow)
            return person["socialId"];
    return -1;
}

// The kingdom that a friend of the network's player rules in the caller's zone; none for anyone else.
const Kingdom* friendsKingdom(const Call& call, const Kingdom& kingdom, std::int64_t friendId) {
    if (kingdom.social.accountId == -1 || kingdom.social.accountId != playerId(call))
        return nullptr;
    const content::Record person = network(call).find({{"socialId", friendId}});
    if (!person || person["rival"] < 0)
        return nullptr;
    int index = 0;
    for (const Kingdom& rival : call.realm.world.rivals)
        if (rival.zone == kingdom.zone && index++ == person["rival"])
            return &rival;
    return nullptr;
}

// Today's gifts; those of an earlier day are gone.
std::vector<SocialGift>& giftsToday(const Call& call, Kingdom& kingdom) {
    const Time today = call.now / kDay * kDay;
    if (kingdom.social.giftDay != today) {
        kingdom.social.giftDay = today;
        kingdom.social.gifts.clear();
    }
    return kingdom.social.gifts;
}

SFSArray giftRows(const std::vector<SocialGift>& gifts) {
    return rowsOf(gifts, [](const SocialGift& gift) { return SFSArray{Long(gift.kingdom), Long(gift.friendId)}; });
}

SFSArray rewardedShareRows(const Kingdom& kingdom) {
    return rowsOf(kingdom.social.rewardedShares, [](int share) { return SFSArray{Int(share)}; });
}

// Rows [occasion, invitations, reward kind, id, amount].
SFSArray inviteRewardRows(const Call& call) {
    return rowsOf(call.tables["R_SocialReward"].records(), [](const content::Record& reward) {
        return SFSArray{Int(reward["occasion"]), Int(reward["invites"]), Int(reward["rewardKind"]),
                        Int(reward["rewardId"]), Int(reward["amount"])};
    });
}

// Rows [address, from, until, order]: the network's pages, open all of today.
SFSArray visitPageRows(const Call& call) {
    const Time today = call.now / kDay * kDay;
    return rowsOf(call.tables["R_SocialPage"].records(), [&](const content::Record& page) {
        return SFSArray{Utf(page.text("address")), timeText(today), timeText(today + kDay - 1), Int(page["order"])};
    });
}

SFSDataWrapper registration(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const bool registered = kingdom.social.accountId != -1;
    return bodyOf(Int(registered ? 1 : 0), Long(kingdom.social.accountId), Int(0), giftRows(giftsToday(call, kingdom)),
                  inviteRewardRows(call), visitPageRows(call));
}

// Parameters: the kingdom and the id signed in on the network, which must be the network's own player. The game
// also sends -1 while it does not know the id yet, which changes nothing.
SFSDataWrapper registerAccount(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const std::int64_t accountId = call.params.getLong(1);
    if (accountId == -1)
        return bodyOf(Int(0));
    require(accountId == playerId(call));
    kingdom.social.accountId = accountId;
    return bodyOf(Int(1));
}

// Parameters: the kingdom and at most fifty of the player's friends' ids. Rows [friend, kingdom, its name] of those
// who play.
SFSDataWrapper playingFriends(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    const Row ids = call.params.getRow(1);
    require(ids && ids.size() <= kFriendsPerRequest);
    SFSArray rows;
    for (int index = 0; index < ids.size(); ++index)
        if (const Kingdom* ruled = friendsKingdom(call, kingdom, ids.getLong(index)))
            rows.add(SFSArray{Long(ids.getLong(index)), Long(ruled->id), Utf(ruled->name)});
    return bodyOf(std::move(rows));
}

// Parameters: the kingdom, its account and name on the network, the friend's kingdom and the friend. One gift a friend
// a day, and no more a day than the settings allow.
SFSDataWrapper giveGift(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    require(kingdom.social.accountId != -1 && call.params.getLong(1) == kingdom.social.accountId);
    const std::int64_t friendKingdom = call.params.getLong(3);
    const std::int64_t friendId = call.params.getLong(4);
    const Kingdom* ruled = friendsKingdom(call, kingdom, friendId);
    require(ruled && ruled->id == friendKingdom);

    std::vector<SocialGift>& gifts = giftsToday(call, kingdom);
    require(static_cast<int>(gifts.size()) < call.tables.setting(kGiftsPerDay));
    require(std::ranges::none_of(
        gifts, [&](const SocialGift& gift) { return gift.kingdom == friendKingdom || gift.friendId == friendId; }));
    gifts.push_back({.kingdom = friendKingdom, .friendId = friendId});
    return bodyOf(giftRows(gifts));
}

SFSDataWrapper shareHistory(const Call& call) {
    return bodyOf(rewardedShareRows(call.namedKingdom()));
}

// The mission whose completion offers the share is met; a share that no mission offers is never offered.
bool offered(const Call& call, Kingdom& kingdom, const content::Record& share) {
    const int mission = share["mission"];
    const content::Record quest = call.tables["B_MissionQuest"].find(mission);
    return quest && (missionState(call.tables, kingdom, mission) == QuestState::Rewarded ||
                     missionProgress(call.tables, call.realm.world, kingdom, mission) >= int{quest["goal"]});
}

// Parameters: the kingdom, the city that receives, the share and its reward as its row has it, and whether the game
// shows it. A share is rewarded once, when its mission offered it, and no more shares a day than the settings allow.
SFSDataWrapper shareReward(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    City& city = call.city();
    const int shareId = call.params.getInt(2);
    const content::Record share = call.tables["B_FacebookShare"].find(shareId);
    require(static_cast<bool>(share) && offered(call, kingdom, share));
    require(call.params.getInt(3) == share["rewardKind"] && call.params.getInt(4) == share["rewardId"] &&
            call.params.getInt(5) == share["amount"]);

    const auto body = [&] {
        return bodyOf(refreshRow(call.realm.world, kingdom), itemRows(kingdom), resourceRows(city), soldierRows(city),
                      rewardedShareRows(kingdom));
    };
    if (std::ranges::find(kingdom.social.rewardedShares, shareId) != kingdom.social.rewardedShares.end())
        throw Refusal{kAlreadyRewarded, body()};
    const Time today = call.now / kDay * kDay;
    if (kingdom.social.shareDay != today) {
        kingdom.social.shareDay = today;
        kingdom.social.sharesToday = 0;
    }
    require(kingdom.social.sharesToday < call.tables.setting(kSharesPerDay));

    require(credit(kingdom, city, {share["rewardKind"], share["rewardId"], share["amount"]}));
    ++kingdom.social.sharesToday;
    kingdom.social.rewardedShares.push_back(shareId);
    return body();
}

constexpr Command kCommands[] = {
    {"fb2.i.register", registration}, {"fb2.e.register", registerAccount}, {"fb2.i.friends", playingFriends},
    {"fb2.e.gift", giveGift},         {"fb.share.history", shareHistory},  {"fb.share.reward", shareReward},
};

} // namespace

Commands socialCommands() {
    return kCommands;
}

} // namespace realm
