/*
 * Plays the gift commands of a realm through a logged-in client and checks each reply against the
 * state read straight from the world. Each GiftBox is a realm of its own, with a clock that the
 * test moves, so no gift taken in one case is missing in the next. Gifts are either the practice
 * ones of the realm's table or ones pushed straight into the account. A refused take is checked by
 * comparing the whole world with a copy made just before it.
 */
#include "realm/Call.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr Time kHour = 3600;

struct GiftBox {
    // Must stay declared before world, which is built from it: the realm's clock follows this
    // variable, so a test moves time by changing it.
    Time now = 1'700'000'000;
    Realm world{realmOptionsAt(now)};
    Client player{world};

    GiftBox() { player.logIn(); }

    // The ids of the gifts listed.
    std::vector<std::int64_t> gifts(std::string_view account = "someone else") {
        // The account named here is not the player's, so a reply with the player's gifts shows
        // that the session decides whose box it is.
        const Reply reply = player.send("m.gift.info2", {Utf(account), Long(player.kingdomId)});
        std::vector<std::int64_t> ids;
        for (Row gift : reply.body().getRows(0))
            ids.push_back(gift.getLong(0));
        return ids;
    }
    Reply take(std::int64_t gift) {
        return player.send("m.gift.get2",
                           {Utf("someone else"), Long(player.kingdomId), Long(gift), Long(player.cityId), Int(0)});
    }
};

TEST(RealmGifts, TheBoxIsTheSessionsAndEachGiftIsTakenOnce) {
    GiftBox box;
    const auto gifts = box.gifts();
    const std::size_t seeded = box.world.tables["R_PracticeGift"].records().size();
    // The expiry test takes the third gift, so the table needs at least three.
    ASSERT_GE(seeded, 3u);
    ASSERT_EQ(gifts.size(), seeded) << "the practice gifts, whatever account the request names";
    const std::int64_t jewelGift = gifts[0];
    const int jewels = box.player.kingdom().jewels;

    const Reply taken = box.take(jewelGift);
    ASSERT_EQ(taken.error(), 0);
    EXPECT_EQ(box.player.kingdom().jewels, jewels + 100);
    EXPECT_EQ(taken.body().getRows(0).size(), static_cast<int>(seeded - 1));
    EXPECT_EQ(taken.body().getRows(1)[0].getInt(2), 100);
    EXPECT_EQ(box.take(jewelGift).error(), kGeneralError) << "already taken";
    EXPECT_EQ(box.gifts().size(), seeded - 1) << "not filled again";
}

TEST(RealmGifts, AnExpiredGiftIsNeitherListedNorTaken) {
    GiftBox box;
    const std::int64_t shortLived = box.gifts().at(2); // waits an hour
    // Lands on the very second of expiry: a gift is gone at that second, not one later.
    box.now += kHour;
    EXPECT_EQ(box.gifts().size(), box.world.tables["R_PracticeGift"].records().size() - 1);
    // Copied after the listing, so that only what the refused take does is compared.
    const World before = box.world.world;
    EXPECT_EQ(box.take(shortLived).error(), kGeneralError);
    EXPECT_TRUE(box.world.world == before);
}

// A gift carries what a competition's prize, an attendance stamp or a quest gives, and gives it as they do.
TEST(RealmGifts, EachKindOfRewardGoesWhereEveryRewardOfItsKindGoes) {
    struct Case {
        int kind;
        int id;
        // Reads the balance that the reward should raise; it takes the box because each case
        // builds its own.
        std::function<int(GiftBox&)> count;
    };
    const Case cases[] = {
        {0, 1, [](GiftBox& box) { return box.player.city().resources[1]; }},
        {1, 2, [](GiftBox& box) { return box.player.city().soldiers[2]; }},
        {2, 76, [](GiftBox& box) { return box.player.kingdom().items[76]; }},
        {3, 0, [](GiftBox& box) { return box.player.kingdom().jewels; }},
        {10, 0, [](GiftBox& box) { return box.player.kingdom().warMedals; }},
        {11, 0, [](GiftBox& box) { return box.player.kingdom().premiumPoints; }},
    };
    for (const Case& each : cases) {
        GiftBox box;
        // The reference points into the world's accounts, so the gift is pushed before any request
        // is sent.
        Account& account = *findBy(box.world.world.accounts, &Account::name, box.player.account);
        const Id id = box.world.world.newId();
        account.gifts.push_back(
            {.id = id, .rewardKind = each.kind, .rewardId = each.id, .amount = 7, .expires = box.now + kHour});
        const int before = each.count(box);
        ASSERT_EQ(box.take(id).error(), 0) << "kind " << each.kind;
        EXPECT_EQ(each.count(box), before + 7) << "kind " << each.kind;
    }

    GiftBox box;
    Account& account = *findBy(box.world.world.accounts, &Account::name, box.player.account);
    account.gifts.push_back({.id = box.world.world.newId(), .rewardKind = 9, .amount = 7, .expires = box.now + kHour});
    const World before = box.world.world;
    // The id is read before the request runs; account is not used after it, since a refusal puts
    // the world back and may leave the reference stale.
    EXPECT_EQ(box.take(account.gifts.back().id).error(), kGeneralError) << "a kind that is no reward";
    EXPECT_TRUE(box.world.world == before);
}

} // namespace
