/*
 * Sends shop and buff commands to a realm through a logged-in client, then checks the error code
 * of the reply and the jewels, items and buffs left in the world. The tests build a fresh Shop
 * each, which ties a clock, a realm and one player together, so nothing carries over between them.
 * Time moves when a test adds to the shop's clock, and sales, offers and buffs begin or end by it.
 * Stock and jewels are at times set straight in the kingdom, to reach a case without playing up to
 * it.
 */
#include "realm/Call.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr Time kDay = 86'400;
constexpr int kMinuteGlass = 76; // price 1, sale price 1
constexpr int kHourglass = 79;   // price 22, sale price 18
constexpr int kTruceFlag = 1;    // starts buff 0 for 8 hours
constexpr int kAttack1 = 13;     // an item and a buff type of the same number
constexpr int kAttack2 = 17;

struct Shop {
    // Members are built in the order declared: the realm needs the clock, and the client needs the
    // realm. The realm goes on following this clock, so adding to it is enough to move the realm's
    // time.
    Time now = 1'700'000'000;
    Realm world{realmOptionsAt(now)};
    Client player{world};

    Shop() { player.logIn(); }

    // Kind 0 pays the price and kind 1 the sale price, which is refused when neither a sale nor an
    // offer covers the item.
    Reply buy(int item, int count, int kind) {
        return player.send("item.buy", {Long(player.kingdomId), Int(item), Int(count), Int(kind)});
    }

    // Pay 0 uses up an item held, pay 3 buys the missing one for the price given. The counts of
    // items and jewels sent along are read afresh at each call, so they agree with the realm.
    Reply buff(int item, int pay, int itemsUsed = 0, int price = 0) {
        return player.sendForCity("item.buff", {Int(item), Int(pay), Int(player.kingdom().items[item]),
                                                Int(player.kingdom().jewels), Int(itemsUsed), Int(price)});
    }
};

TEST(RealmShop, BuysAtThePriceOrDuringTheSaleAtTheSalePrice) {
    Shop shop;
    const int jewels = shop.player.kingdom().jewels;
    const int owned = shop.player.kingdom().items[kHourglass];

    // Two at 22 take 44 jewels; the one bought in the sale below takes 18 more.
    ASSERT_EQ(shop.buy(kHourglass, 2, 0).error(), 0);
    EXPECT_EQ(shop.player.kingdom().jewels, jewels - 44);
    EXPECT_EQ(shop.player.kingdom().items[kHourglass], owned + 2);
    EXPECT_EQ(shop.buy(kHourglass, 1, 1).error(), kGeneralError) << "no sale on the day of founding";

    shop.now += kDay;
    const Reply refresh = shop.player.sendForCity("city.info.refresh", {Int(0), Short(1), Byte(0)});
    ASSERT_EQ(refresh.body().getRows(3).size(), 1) << "the sale is announced on the day after";
    ASSERT_EQ(shop.buy(kHourglass, 1, 1).error(), 0);
    EXPECT_EQ(shop.player.kingdom().jewels, jewels - 44 - 18);

    shop.now += kDay;
    EXPECT_EQ(shop.buy(kHourglass, 1, 1).error(), kGeneralError) << "the sale has ended";
}

TEST(RealmShop, RefusesWhatIsNotForSaleOrNotPaidFor) {
    Shop shop;
    // A copy of the whole world, so that the comparison at the end catches any change a refused
    // purchase leaves behind.
    const World before = shop.world.world;
    EXPECT_EQ(shop.buy(75, 1, 0).error(), kGeneralError) << "an item without a price";
    EXPECT_EQ(shop.buy(9999, 1, 0).error(), kGeneralError) << "no such item";
    EXPECT_EQ(shop.buy(kMinuteGlass, 0, 0).error(), kGeneralError) << "none";
    EXPECT_EQ(shop.buy(kMinuteGlass, 1, 7).error(), kGeneralError) << "an unknown price kind";
    // One jewel short of the price of 22.
    shop.player.kingdom().jewels = 21;
    EXPECT_EQ(shop.buy(kHourglass, 1, 0).error(), 2) << "short of jewels";
    // The test's own change has to be undone first, or the worlds would differ by it.
    shop.player.kingdom().jewels = before.accounts.front().kingdoms.front().jewels;
    EXPECT_TRUE(shop.world.world == before);
}

TEST(RealmBuffs, AnItemStartsABuffThatTheCityListsAndThatAnotherItemExtends) {
    Shop shop;
    // One to start the buff and one to extend it, which leaves none for the last try.
    shop.player.kingdom().items[kTruceFlag] = 2;
    ASSERT_EQ(shop.buff(kTruceFlag, 0).error(), 0);
    ASSERT_EQ(shop.player.city().buffs.size(), 1u);
    EXPECT_EQ(shop.player.city().buffs[0].end, shop.now + 28'800);

    shop.now += 100;
    ASSERT_EQ(shop.buff(kTruceFlag, 0).error(), 0) << "a buff of an extendable type may be extended";
    // The extension is added to the old end, 57,600 seconds after the start; counted from the
    // moment of use it would end at 28,900.
    EXPECT_EQ(shop.player.city().buffs[0].end, shop.now - 100 + Time{2} * 28'800);
    EXPECT_EQ(shop.player.kingdom().items[kTruceFlag], 0);
    EXPECT_EQ(shop.player.sendForCity("city.info.buff").body().getRows(0).size(), 1);
    EXPECT_EQ(shop.buff(kTruceFlag, 0).error(), 1) << "no item left";
}

TEST(RealmBuffs, OneStrengthOfAnEffectAtATime) {
    Shop shop;
    shop.player.kingdom().items[kAttack1] = 1;
    shop.player.kingdom().items[kAttack2] = 1;
    ASSERT_EQ(shop.buff(kAttack1, 0).error(), 0);
    // The refusal must leave the item in place: the kingdom holds just one, and the same call
    // succeeds with it an hour later.
    EXPECT_EQ(shop.buff(kAttack2, 0).error(), 4);
    shop.now += 3600;
    EXPECT_EQ(shop.buff(kAttack2, 0).error(), 0) << "once the first has run out";
}

TEST(RealmBuffs, JewelsPayTheListedPriceOnly) {
    Shop shop;
    const int jewels = shop.player.kingdom().jewels;
    // Both the price and the duration have to match the listing, 40 jewels for 28,800 seconds; the
    // two calls that get one of them wrong cost nothing.
    const auto extend = [&](int price, int seconds) {
        return shop.player.sendForCity("item.buff.jewel", {Int(0), Int(price), Int(seconds), Int(jewels)});
    };
    EXPECT_EQ(extend(1, 28'800).error(), kGeneralError);
    EXPECT_EQ(extend(40, 999'999).error(), kGeneralError);
    ASSERT_EQ(extend(40, 28'800).error(), 0);
    EXPECT_EQ(shop.player.kingdom().jewels, jewels - 40);
    EXPECT_EQ(shop.player.city().buffs.at(0).end, shop.now + 28'800);
}

// An item opened that the kingdom does not hold (opened already on another device, or a tap sent again) was refused
// with a code that the game shows as a general error, and the game went on showing the item; the item's own code
// has the game catch up with the realm.
TEST(RealmShop, AnItemOpenedThatIsNotHeldPutsTheGameBackInStep) {
    constexpr int kGoldPouch = 100;   // one reward
    constexpr int kBuildersKit = 120; // several
    Shop shop;
    constexpr int kNotOwned = 1;
    for (const auto& [command, item] : {std::pair{"item.open.one", kGoldPouch}, {"item.open.many", kBuildersKit}}) {
        shop.player.kingdom().items[item] = 1;
        const auto open = [&] { return shop.player.sendForCity(command, {Int(item), Int(0), Int(1), Int(0)}); };
        ASSERT_EQ(open().error(), 0) << command;
        // Taken after the first opening has used up the only item, so the comparison covers the
        // repeated command alone.
        const World before = shop.world.world;
        EXPECT_EQ(open().error(), kNotOwned) << command << " sent again";
        EXPECT_TRUE(shop.world.world == before);
    }
}

TEST(RealmBuffs, TheMissingItemsAreBoughtAtTheAgreedPrice) {
    Shop shop;
    const int jewels = shop.player.kingdom().jewels;
    // The price sent has to equal the realm's own, here 15, or nothing is bought.
    EXPECT_EQ(shop.buff(kAttack1, 3, 0, 1).error(), kGeneralError) << "not the price";
    ASSERT_EQ(shop.buff(kAttack1, 3, 0, 15).error(), 0);
    EXPECT_EQ(shop.player.kingdom().jewels, jewels - 15);
    ASSERT_EQ(shop.player.city().buffs.size(), 1u);
}

// The offers of B_SpecialOffer run from the kingdom's founding: 901 for a week, 902 for three days.
TEST(RealmShop, AnOffersItemsSellAtTheSalePriceWhileTheOfferRuns) {
    constexpr int kSundial = 80;      // price 300, sale price 240, on the week's offer
    constexpr int kSmallGlass = 77;   // price 3, sale price 2, on the three days' offer
    constexpr int kBuildersKit = 120; // price 20, sale price 16, opens on use
    Shop shop;
    const int jewels = shop.player.kingdom().jewels;
    // Sold at the sale price on the very day of founding, when the hourglass, on no offer, is
    // refused at its own.
    ASSERT_EQ(shop.buy(kSundial, 1, 1).error(), 0);
    EXPECT_EQ(shop.player.kingdom().jewels, jewels - 240);

    const int gold = shop.player.city().resources[0];
    // The 2 has the kit bought at its sale price of 16 and opened in the same command, with none
    // put in stock beforehand.
    const Reply opened = shop.player.sendForCity("item.open.many", {Int(kBuildersKit), Int(2), Int(0), Int(0)});
    ASSERT_EQ(opened.error(), 0);
    EXPECT_EQ(shop.player.kingdom().jewels, jewels - 240 - 16) << "bought at the offer's price and opened";
    EXPECT_GT(shop.player.city().resources[0], gold);

    // Exactly three days after founding, the shorter offer already counts as over, while the
    // week's has four days left.
    shop.now += 3 * kDay;
    EXPECT_EQ(shop.buy(kSmallGlass, 1, 1).error(), kGeneralError) << "its offer is over";
    EXPECT_EQ(shop.buy(kSundial, 1, 1).error(), 0) << "still on the week's offer";
}

} // namespace
