#include "realm/world/Market.h"
#include "realm/rules/CityRules.h"
#include "realm/rules/EquipmentRules.h"
#include "tests/realm/Client.h"

#include <climits>
#include <deque>
#include <filesystem>
#include <memory>
#include <ranges>

namespace {

using namespace realm;

constexpr Time kMondayNoon = 1'772'452'800; // 2026-03-02 12:00 UTC
constexpr int kMarket = 14;
constexpr int kAppraisersLens = 66; // the new market's fee
enum ResourceOfferCol { kOfferId, kOfferValue, kOfferType, kOfferQuantity, kOfferPrice, kSellerId, kSellerName };
enum EquipmentOfferCol { kPieceOfferId, kPieceOfferValue, kPieceId, kPiecePrice, kPieceType, kPieceGrade };
enum ResourceSlotCol { kSlot, kSlotType, kSlotQuantity, kSlotPrice, kSlotSold, kSlotEnabled };

struct Market {
    explicit Market(bool newMarket = false)
        : world([this, newMarket] {
              Options options = realmOptions();
              options.clock = [this] { return now; };
              options.newMarket = newMarket;
              return options;
          }()),
          player(world) {
        player.logIn();
        City& city = player.city();
        city.buildings.push_back({.id = city.nextBuildingId++, .type = kMarket, .level = 1, .x = 30, .y = 30});
    }

    int gold() { return player.city().resources[resource::Gold]; }
    int commission(std::int64_t price) {
        return static_cast<int>(
            world.tables["B_BuildingLevelAbility"].find({{"type", kMarket}, {"level", 1}})["value"] * price / 100);
    }
    Id firstResourceOffer(int type) {
        const Reply page = player.sendForCity("market.info.res", {Byte(type), Int(100), Int(20), Int(1)});
        EXPECT_GT(page.body().getInt(0), 0);
        return page.body().getRows(1)[0].getLong(kOfferId);
    }
    Reply equipmentPage(int category, int level, int grade, int filter) {
        return player.sendForCity("market.info.equip",
                                  {Byte(category), Byte(level), Byte(grade), Int(filter), Int(20), Int(1)});
    }
    Piece& inventoryPiece() {
        for (Piece& piece : player.city().equipment)
            if (!piece.isWorn() && piece.identified)
                return piece;
        throw std::runtime_error("no piece to sell");
    }
    void refused(int error, std::string_view command, const SFSArray& rest, const char* why) {
        const World before = world.world;
        EXPECT_EQ(player.sendForCity(command, rest).error(), error) << why;
        EXPECT_TRUE(world.world == before) << why;
    }

    Time now = kMondayNoon;
    Realm world;
    Client player;
};

TEST(MarketRealm, SeededSellersOfferLotsByPagesAndTheRealmChargesTheirPrice) {
    Market market;
    const Reply page = market.player.sendForCity("market.info.res", {Byte(1), Int(100), Int(20), Int(1)});
    ASSERT_EQ(page.error(), 0);
    const Rows lots = page.body().getRows(1);
    ASSERT_GT(lots.size(), 0);
    EXPECT_FALSE(lots[0].getUtfString(kSellerName).empty()) << "a rival sells it";
    for (const Row lot : lots)
        EXPECT_GE(lot.getInt(kOfferQuantity), 100);
    // A second realm of the same seed offers the same lots.
    Market twin;
    EXPECT_EQ(twin.firstResourceOffer(1), lots[0].getLong(kOfferId));

    const Row lot = lots[0];
    const SFSArray buy{Long(lot.getLong(kOfferId)), Int(lot.getInt(kOfferValue)), Byte(1),
                       Int(lot.getInt(kOfferQuantity)), Int(lot.getInt(kOfferPrice))};
    const int food = market.player.city().resources[resource::Food];

    market.player.city().resources[resource::Gold] = lot.getInt(kOfferPrice) - 1;
    market.refused(2, "market.buy.res", buy, "gold short of the price");
    market.player.city().resources[resource::Gold] = lot.getInt(kOfferPrice);
    market.refused(2, "market.buy.res", buy, "gold equal to the price does not suffice");
    market.player.city().resources[resource::Gold] = lot.getInt(kOfferPrice) + 1;
    SFSArray cheaper = buy;
    cheaper.set(4, Int(lot.getInt(kOfferPrice) - 1));
    market.refused(1, "market.buy.res", cheaper, "a price of the client's own");

    ASSERT_EQ(market.player.sendForCity("market.buy.res", buy).error(), 0) << "one gold more than the price";
    EXPECT_EQ(market.gold(), 1);
    EXPECT_EQ(market.player.city().resources[resource::Food], food + lot.getInt(kOfferQuantity));
    market.refused(3, "market.buy.res", buy, "the lot is gone");
}

TEST(MarketRealm, OldMarketSearchesByCategoryLevelGradeAndStep) {
    Market market;
    // Its sellers bring only the top grades, which are all that it deals in.
    for (const Offer& offer : market.world.world.market.offers)
        if (offer.isPiece())
            EXPECT_GE(offer.piece.grade, 2) << offer.id;
    EXPECT_TRUE(market.equipmentPage(0, 50, 1, 0).body().getRows(1).empty());
    EXPECT_FALSE(market.equipmentPage(0, 50, 2, 0).body().getRows(1).empty());
    for (int category = 0; category < 5; ++category)
        for (int grade = 0; grade < 4; ++grade) {
            const Reply page = market.equipmentPage(category, 50, grade, 2);
            ASSERT_EQ(page.error(), 0);
            for (const Row offer : page.body().getRows(1)) {
                EXPECT_EQ(offer.getUnsignedByte(kPieceGrade), grade);
                EXPECT_EQ(offer.getShort(kPieceType) / 100 - 1, category);
                EXPECT_GE(offer.getInt(11), 2) << "intensified at least as far as asked";
            }
        }
    // The page size is the tables'.
    EXPECT_NE(
        market.player.sendForCity("market.info.equip", {Byte(0), Byte(1), Byte(0), Int(0), Int(500), Int(1)}).error(),
        0);
}

TEST(MarketRealm, OldMarketPieceCostsMoreGoldThanItsPrice) {
    Market market;
    const Reply page = market.equipmentPage(0, 50, 2, 0);
    ASSERT_EQ(page.error(), 0);
    ASSERT_GT(page.body().getRows(1).size(), 0);
    const Row offer = page.body().getRows(1)[0];
    const int price = offer.getInt(kPiecePrice);
    const SFSArray buy{Long(offer.getLong(kPieceOfferId)), Int(offer.getInt(kPieceOfferValue)),
                       Long(offer.getLong(kPieceId)), Int(price)};
    market.player.city().equipmentCapacity = 99;

    market.player.city().resources[resource::Gold] = price;
    market.refused(2, "market.buy.equip", buy, "gold equal to the price does not suffice");
    market.player.city().resources[resource::Gold] = price + 1;
    ASSERT_EQ(market.player.sendForCity("market.buy.equip", buy).error(), 0);
    EXPECT_EQ(market.gold(), 1);
    EXPECT_NE(findPiece(market.player.city(), offer.getLong(kPieceId)), nullptr);
}

TEST(MarketRealm, ResourcesOnSaleAreReckonedSoldByTheBuyerAndCollected) {
    Market market;
    const std::int64_t total = std::int64_t{100} * 20;
    const SFSArray lot{Byte(resource::Wood), Int(100), Int(static_cast<int>(total)), Int(market.commission(total))};
    SFSArray wrongCommission = lot;
    wrongCommission.set(3, Int(0));
    market.refused(1, "market.reg.res", wrongCommission, "the commission is the realm's to reckon");
    SFSArray oddQuantity = lot;
    oddQuantity.set(1, Int(150));
    market.refused(84, "market.reg.res", oddQuantity, "quantities come in steps");
    SFSArray beyondAnInt = lot;
    beyondAnInt.set(1, Int(INT_MAX));
    market.refused(84, "market.reg.res", beyondAnInt, "more than the tables allow");

    const int gold = market.gold();
    const int wood = market.player.city().resources[resource::Wood];
    ASSERT_EQ(market.player.sendForCity("market.reg.res", lot).error(), 0);
    EXPECT_EQ(market.gold(), gold - market.commission(total));
    EXPECT_EQ(market.player.city().resources[resource::Wood], wood - 100);
    market.refused(255, "market.collect.res", {Int(0)}, "nobody has bought it yet");

    // A lot at the dearest price stays; one at a fair price goes after a while.
    const SFSArray dear{Byte(resource::Stone), Int(100), Int(100 * 50), Int(market.commission(std::int64_t{100} * 50))};
    ASSERT_EQ(market.player.sendForCity("market.reg.res", dear).error(), 0);
    market.player.city().resources[resource::Gold] = 4000;
    market.refused(3, "market.reg.res", lot, "both slots are taken");
    market.now += 600;
    const Reply info = market.player.sendForCity("city.info.market");
    const Rows slots = info.body().getRows(1);
    ASSERT_EQ(slots.size(), 2);
    EXPECT_EQ(slots[0].getUnsignedByte(kSlotSold), 1);
    EXPECT_EQ(slots[1].getUnsignedByte(kSlotSold), 0);
    // The seller hears of it by a letter of the market's, once, however often the slots are looked at again.
    market.player.sendForCity("city.info.market");
    const auto saleLetters = [](const Kingdom& kingdom) {
        return std::ranges::count_if(kingdom.mail, [](const Mail& mail) { return mail.type == mail::ResourcesSold; });
    };
    EXPECT_EQ(saleLetters(market.player.kingdom()), 1);
    const Mail& letter = market.player.kingdom().mail.back();
    EXPECT_EQ(letter.folder, mail::Letters);
    EXPECT_EQ(letter.title, "100|" + std::to_string(total) + "|" + std::to_string(resource::Wood));

    const int before = market.gold();
    ASSERT_EQ(market.player.sendForCity("market.collect.res", {Int(0)}).error(), 0);
    EXPECT_EQ(market.gold(), before + total);
    const int stone = market.player.city().resources[resource::Stone];
    ASSERT_EQ(market.player.sendForCity("market.cancel.res", {Int(1)}).error(), 0);
    EXPECT_EQ(market.player.city().resources[resource::Stone], stone + 100);
    EXPECT_TRUE(market.player.city().sales.resources.empty());
}

TEST(MarketRealm, WhatASaleFetchedStopsAtTheLargestCountTheGameHolds) {
    constexpr int kPrice = 1000;
    const struct {
        const char* command;
        int costItem; // -1: gold
    } cases[] = {{"market.collect.res", -1}, {"market.collect.equip", -1}, {"market.collect.equip", kAppraisersLens}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.command) + " paid in " + std::to_string(each.costItem));
        Market market;
        changeSettings(market.world, {{kPerResourceStorageSetting, 0}}); // gold without a warehouse's limit
        City& city = market.player.city();
        if (std::string_view(each.command) == "market.collect.res")
            city.sales.resources.push_back(
                {.id = 1, .type = resource::Wood, .quantity = 100, .price = kPrice, .sold = true});
        else
            city.sales.equipment.push_back(
                {.id = 1, .piece = market.inventoryPiece(), .price = kPrice, .costItem = each.costItem, .sold = true});
        int& held = each.costItem == -1 ? city.resources[resource::Gold] : market.player.kingdom().items[each.costItem];
        held = INT_MAX - kPrice / 2;
        ASSERT_EQ(market.player.sendForCity(each.command, {Int(0)}).error(), 0);
        EXPECT_EQ(held, INT_MAX);
    }
}

// A city holds at most what its warehouse holds of a resource: the share of its storage group, or, while storage is not
// kept per resource, the one warehouse for all but gold. A lot bought must leave room, as the game checks before it
// asks: one that would fill the warehouse to the brim is refused. What a lot taken back brings beyond the warehouse is
// lost; a stock already above it (left from a bigger warehouse) stays as it is, and no count passes the largest.
TEST(MarketRealm, ABuyLeavesRoomInTheWarehouseACancelStopsAtItAndNoCountWraps) {
    const auto capacityOf = [](Market& market, bool perResource) {
        if (perResource)
            return storageOf(market.world.tables, market.player.city(), storageGroupOf(resource::Food));
        const Building* warehouse = findBy(market.player.city().buildings, &Building::type, 10);
        EXPECT_TRUE(warehouse);
        return market.world.tables.setting(13) +
               market.world.tables["B_BuildingLevelAbility"].find(
                   {{"type", 10}, {"index", 0}, {"level", warehouse->level}})["value"];
    };
    constexpr int kNearTheLargest = INT_MIN; // a stock of the largest count less half the lot
    const struct {
        const char* why;
        int roomLeft; // after the lot
        bool bought;
        int afterCancel; // less the capacity, or the stock as it was
    } cases[] = {{"room for the lot and one more", 1, true, -1},
                 {"the lot fills the warehouse to the brim", 0, false, 0},
                 {"one short of room", -1, false, 0},
                 {"beyond the warehouse, near the largest count", kNearTheLargest, false, kNearTheLargest}};
    for (const bool perResource : {false, true})
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(each.why) + (perResource ? ", storage per resource" : ", one warehouse"));
            for (const bool buying : {true, false}) {
                SCOPED_TRACE(buying ? "market.buy.res" : "market.cancel.res");
                Market market;
                changeSettings(market.world, {{kPerResourceStorageSetting, perResource ? 1 : 0}});
                const int capacity = capacityOf(market, perResource);
                City& city = market.player.city();
                const Reply page =
                    market.player.sendForCity("market.info.res", {Byte(resource::Food), Int(100), Int(20), Int(1)});
                ASSERT_GT(page.body().getRows(1).size(), 0);
                const Row lot = page.body().getRows(1)[0];
                const int quantity = lot.getInt(kOfferQuantity);
                int& food = city.resources[resource::Food];
                food = each.roomLeft == kNearTheLargest ? INT_MAX - quantity / 2 : capacity - quantity - each.roomLeft;
                const int before = food;
                if (buying) {
                    city.resources[resource::Gold] = lot.getInt(kOfferPrice) + 1;
                    const Reply reply = market.player.sendForCity(
                        "market.buy.res", {Long(lot.getLong(kOfferId)), Int(lot.getInt(kOfferValue)),
                                           Byte(resource::Food), Int(quantity), Int(lot.getInt(kOfferPrice))});
                    EXPECT_EQ(reply.error() == 0, each.bought);
                    EXPECT_EQ(food, each.bought ? before + quantity : before);
                } else {
                    city.sales.resources.push_back({.id = 1,
                                                    .slot = 0,
                                                    .type = resource::Food,
                                                    .quantity = quantity,
                                                    .price = INT_MAX,
                                                    .listed = market.now});
                    ASSERT_EQ(market.player.sendForCity("market.cancel.res", {Int(0)}).error(), 0);
                    EXPECT_EQ(food, each.afterCancel == kNearTheLargest ? before : capacity + each.afterCancel);
                    EXPECT_TRUE(city.sales.resources.empty());
                }
            }
        }
}

TEST(MarketRealm, PiecesOnSaleInGoldLeaveTheCityAndComeBackOnCancel) {
    Market market;
    Piece& piece = market.inventoryPiece();
    const Id id = piece.id;
    const int price = 1000;
    ASSERT_LT(piece.grade, 2);
    market.refused(255, "market.reg.equip", {Long(id), Int(price), Int(market.commission(price))},
                   "the old market deals only in the top grades");
    piece.grade = 2;
    market.refused(1, "market.reg.equip", {Long(id), Int(price), Int(0)}, "the commission is reckoned");
    market.refused(84, "market.reg.equip", {Long(id), Int(99), Int(market.commission(99))}, "below the lowest price");
    ASSERT_EQ(
        market.player.sendForCity("market.reg.equip", {Long(id), Int(price), Int(market.commission(price))}).error(),
        0);
    EXPECT_EQ(findPiece(market.player.city(), id), nullptr);
    market.refused(4, "market.reg.equip", {Long(id), Int(price), Int(market.commission(price))}, "it is on sale");

    const Reply cancelled = market.player.sendForCity("market.cancel.equip", {Int(0)});
    ASSERT_EQ(cancelled.error(), 0);
    EXPECT_EQ(cancelled.body().getRow(3).getLong(0), id) << "the piece comes back";
    EXPECT_NE(findPiece(market.player.city(), id), nullptr);
}

TEST(MarketRealm, ASlotIsOpenedWithTheItemOrItsJewels) {
    Market market;
    market.refused(3, "market.slot", {Int(2), Int(1), Int(0)}, "no stall item owned");
    const int jewels = market.player.kingdom().jewels;
    ASSERT_EQ(market.player.sendForCity("market.slot", {Int(2), Int(1), Int(1)}).error(), 0);
    EXPECT_LT(market.player.kingdom().jewels, jewels);
    EXPECT_EQ(market.player.sendForCity("city.info.market").body().getRows(1).size(), 3);
    market.player.city().sales.resourceSlots = market.world.tables.setting(12);
    market.refused(2, "market.slot", {Int(5), Int(1), Int(1)}, "every slot is open");
}

TEST(MarketRealm, NewMarketSendsItsRowsKeepsItsHoursAndCountsFreeTrades) {
    Market market(true);
    const Reply info = market.player.sendForCity("city.info.market");
    ASSERT_EQ(info.error(), 0);
    EXPECT_EQ(info.body().getRows(1).size(), 0) << "no resource slots";
    EXPECT_EQ(info.body().getRows(0).size(), 2);
    std::map<int, int> kinds;
    for (const Row row : info.body().getRows(4))
        ++kinds[row.getUnsignedByte(0)];
    EXPECT_EQ(kinds[int{'e'}], 1);
    EXPECT_EQ(kinds[int{'f'}], 1);
    EXPECT_EQ(kinds[int{'g'}], 1);
    EXPECT_GT(kinds[int{'h'}], 0);

    const Reply page = market.equipmentPage(255, 1, 255, 99 * 10'000 + 0 * 100 + 99);
    ASSERT_EQ(page.error(), 0);
    ASSERT_GT(page.body().getRows(1).size(), 0);
    // Each purchase costs its cost items; the free trades of the day used up, five jewels more. (A refusal puts the
    // world back as it was, so the kingdom is looked up again after each.)
    for (int& count : market.player.kingdom().items | std::views::values)
        count = 99;
    for (int trade = 0; trade <= market.world.tables.setting(277); ++trade) {
        const Reply page = market.equipmentPage(255, 1, 255, 99 * 10'000 + 0 * 100 + 99);
        const Row offer = page.body().getRows(1)[0];
        const int item = offer.getInt(kPiecePrice) / 100'000;
        const int count = offer.getInt(kPiecePrice) % 100'000;
        const bool free = trade < market.world.tables.setting(277);
        const auto buy = [&](int jewels) {
            return SFSArray{Long(offer.getLong(kPieceOfferId)), Int(offer.getInt(kPieceOfferValue)),
                            Long(offer.getLong(kPieceId)), Int(jewels)};
        };
        if (!free)
            market.refused(1, "market.buy.equip", buy(0), "the trade costs jewels");
        const int before = market.player.kingdom().items[item];
        const int jewels = market.player.kingdom().jewels;
        market.player.city().equipmentCapacity = 99;
        ASSERT_EQ(market.player.sendForCity("market.buy.equip", buy(free ? 0 : 5)).error(), 0) << trade;
        EXPECT_EQ(market.player.kingdom().items[item], before - count);
        EXPECT_EQ(market.player.kingdom().jewels, jewels - (free ? 0 : 5));
    }

    // Saturday it stays shut.
    market.now = kMondayNoon + Time{5} * 86'400;
    const Reply saturday = market.equipmentPage(255, 1, 255, 99 * 10'000 + 0 * 100 + 99);
    const Row offer = saturday.body().getRows(1)[0];
    market.refused(255, "market.buy.equip",
                   {Long(offer.getLong(kPieceOfferId)), Int(offer.getInt(kPieceOfferValue)),
                    Long(offer.getLong(kPieceId)), Int(5)},
                   "the market is closed");
}

TEST(MarketRealm, NewMarketRegistrationAsksACostItemInRangeAndTakesTheFee) {
    Market market(true);
    Piece& piece = market.inventoryPiece();
    const Id id = piece.id;
    const CostRange range =
        costRange(market.world.tables, 0, piece.grade, levelOf(market.world.tables, piece.type), piece.step);
    const CostRange fee = feeOf(market.world.tables, piece.grade, levelOf(market.world.tables, piece.type), piece.step);
    ASSERT_NE(range.item, -1);
    const auto packed = [&](int count) { return Int(range.item * 100'000 + count); };
    market.refused(1, "market.reg.equip", {Long(id), packed(range.maximum + 1), Int(0)}, "beyond the item's range");
    market.refused(1, "market.reg.equip", {Long(id), Int(75 * 100'000 + range.minimum), Int(0)}, "not a cost item");
    market.player.kingdom().items[kAppraisersLens] = fee.maximum - 1;
    market.refused(2, "market.reg.equip", {Long(id), packed(range.minimum), Int(0)}, "the fee cannot be bought");

    market.player.kingdom().items[kAppraisersLens] = fee.maximum;
    ASSERT_EQ(market.player.sendForCity("market.reg.equip", {Long(id), packed(range.minimum), Int(0)}).error(), 0);
    EXPECT_EQ(market.player.kingdom().items[kAppraisersLens], 0);
    const Reply info = market.player.sendForCity("city.info.market");
    EXPECT_EQ(info.body().getRows(0)[0].getInt(2), range.item * 100'000 + range.minimum);

    // Priced at the lowest count, the buyer takes it and pays in the item.
    market.now += 600;
    const int before = market.player.kingdom().items[range.item];
    ASSERT_EQ(market.player.sendForCity("market.collect.equip", {Int(0)}).error(), 0);
    EXPECT_EQ(market.player.kingdom().items[range.item], before + range.minimum);
}

// Players of one realm, saved to a file and looked at only where a command reached, as a shared realm is.
struct SharedMarket {
    explicit SharedMarket(bool newMarket) : newMarket(newMarket) {
        const std::filesystem::path folder = freshTestFolder();
        std::filesystem::create_directories(folder);
        saveFile = folder / "realm.db";
        open();
        for (Client& player : players) {
            player.logIn();
            City& city = player.city();
            city.buildings.push_back({.id = city.nextBuildingId++, .type = kMarket, .level = 1, .x = 30, .y = 30});
        }
    }

    // The realm again from its file; the players sign in anew.
    void open() {
        realm.reset();
        Options options = realmOptions(saveFile);
        options.clock = [this] { return now; };
        options.newMarket = newMarket;
        options.lookAtEverything = false;
        realm = std::make_unique<Realm>(options);
        players.clear();
        for (const char* device : {"device-of-the-seller-01", "device-of-the-buyer-002", "device-of-the-third-03"})
            players.emplace_back(*realm, device);
    }

    Client& seller() { return players[0]; }
    Client& buyer() { return players[1]; }
    Client& third() { return players[2]; }
    int gold(Client& player) { return player.city().resources[resource::Gold]; }

    // The rows of a page whose seller is that player; they read from the page, which must outlive them.
    std::vector<Row> lotsOf(const Reply& page, Client& owner, int sellerColumn) {
        std::vector<Row> rows;
        for (const Row row : page.body().getRows(1))
            if (row.getLong(sellerColumn) == owner.kingdomId)
                rows.push_back(row);
        return rows;
    }

    bool newMarket = false;
    Time now = kMondayNoon;
    std::filesystem::path saveFile;
    std::unique_ptr<Realm> realm;
    std::deque<Client> players;
};

TEST(MarketRealm, APlayersResourcesAreBoughtByAnotherAtTheRealmsPriceOnceAndPaidToTheSeller) {
    SharedMarket market(false);
    // Wood at 40 a unit, above what the stand-in buyer pays, so that only a player takes it.
    const int total = 100 * 40;
    const int commission = static_cast<int>(
        market.realm->tables["B_BuildingLevelAbility"].find({{"type", kMarket}, {"level", 1}})["value"] * total / 100);
    ASSERT_EQ(market.seller()
                  .sendForCity("market.reg.res", {Byte(resource::Wood), Int(100), Int(total), Int(commission)})
                  .error(),
              0);
    const auto search = [&](Client& who) {
        return who.sendForCity("market.info.res", {Byte(resource::Wood), Int(100), Int(20), Int(1)});
    };
    EXPECT_TRUE(market.lotsOf(search(market.seller()), market.seller(), kSellerId).empty()) << "not offered to oneself";
    const Reply page = search(market.buyer());
    const std::vector<Row> lots = market.lotsOf(page, market.seller(), kSellerId);
    ASSERT_EQ(lots.size(), 1);
    const Row lot = lots[0];
    EXPECT_EQ(lot.getUtfString(kSellerName), market.seller().kingdom().name);
    EXPECT_EQ(lot.getInt(kOfferPrice), total);
    EXPECT_EQ(lot.getInt(kOfferQuantity), 100);

    const SFSArray buy{Long(lot.getLong(kOfferId)), Int(lot.getInt(kOfferValue)), Byte(resource::Wood), Int(100),
                       Int(total)};
    const auto with = [&](int index, SFSDataWrapper value) {
        SFSArray forged = buy;
        forged.set(index, std::move(value));
        return forged;
    };
    const World before = market.realm->world;
    const struct {
        Client* who;
        SFSArray body;
        int error;
        const char* why;
    } refusals[] = {
        {&market.buyer(), with(4, Int(total - 1)), 1, "a price of the buyer's own"},
        {&market.buyer(), with(3, Int(1000)), 3, "a count of the buyer's own"},
        {&market.buyer(), with(2, Byte(resource::Food)), 3, "another resource"},
        {&market.buyer(), with(1, Int(2)), 3, "listed in another zone"},
        {&market.seller(), buy, 255, "the seller's own lot"},
    };
    for (const auto& refusal : refusals)
        EXPECT_EQ(refusal.who->sendForCity("market.buy.res", refusal.body).error(), refusal.error) << refusal.why;
    EXPECT_TRUE(market.realm->world == before);

    const int buyerGold = market.gold(market.buyer());
    const int buyerWood = market.buyer().city().resources[resource::Wood];
    ASSERT_EQ(market.buyer().sendForCity("market.buy.res", buy).error(), 0);
    EXPECT_EQ(market.gold(market.buyer()), buyerGold - total);
    EXPECT_EQ(market.buyer().city().resources[resource::Wood], buyerWood + 100);
    // The second buyer finds it gone, and so does every list.
    EXPECT_EQ(market.third().sendForCity("market.buy.res", buy).error(), 3);
    EXPECT_TRUE(market.lotsOf(search(market.third()), market.seller(), kSellerId).empty());

    // The sale is the seller's to collect, after the realm has started again too.
    market.open();
    market.seller().logIn();
    const Reply info = market.seller().sendForCity("city.info.market");
    const Rows slots = info.body().getRows(1);
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots[0].getUnsignedByte(kSlotSold), 1);
    ASSERT_FALSE(market.seller().kingdom().mail.empty());
    EXPECT_EQ(market.seller().kingdom().mail.back().type, mail::ResourcesSold) << "the market told the seller";
    const int sellerGold = market.gold(market.seller());
    ASSERT_EQ(market.seller().sendForCity("market.collect.res", {Int(0)}).error(), 0);
    EXPECT_EQ(market.gold(market.seller()), sellerGold + total);
    EXPECT_TRUE(market.seller().city().sales.resources.empty());
}

// The market's rows carry a piece's stats with its step's bonuses, which the game shows as they come; the city's
// rows carry the type's, to which the game adds the step's.
TEST(MarketRealm, AnIntensifiedPieceIsListedAndStalledWithItsStepsStatsAndBoughtWithItsTypes) {
    SharedMarket market(false);
    constexpr int kRustySword = 100;
    constexpr int kRare = 2;
    constexpr int kStep = 4;
    constexpr int kTypeAtk = 6;                           // the Rusty Sword's own
    constexpr int kSteppedAtk = 14;                       // with 2 a step of its category
    enum { kPieceAtk = 4, kPieceStep = 9 };               // of a piece's row, in the stall and in the city
    enum { kLotAtk = 6, kLotStep = 11, kLotSeller = 12 }; // of a lot's row
    const Id id = market.realm->world.newId();
    market.seller().city().equipment.push_back(
        {.id = id, .type = kRustySword, .grade = kRare, .step = kStep, .identified = true});

    const int price = 1000;
    const int commission = static_cast<int>(
        market.realm->tables["B_BuildingLevelAbility"].find({{"type", kMarket}, {"level", 1}})["value"] * price / 100);
    const Reply stall = market.seller().sendForCity("market.reg.equip", {Long(id), Int(price), Int(commission)});
    ASSERT_EQ(stall.error(), 0);
    const Row stalled = stall.body().getRows(1).find(0, id);
    EXPECT_EQ(stalled.getInt(kPieceAtk), kSteppedAtk) << "in the seller's stall";
    EXPECT_EQ(stalled.getInt(kPieceStep), kStep);

    const Reply page =
        market.buyer().sendForCity("market.info.equip", {Byte(0), Byte(50), Byte(kRare), Int(kStep), Int(20), Int(1)});
    const std::vector<Row> lots = market.lotsOf(page, market.seller(), kLotSeller);
    ASSERT_EQ(lots.size(), 1);
    const Row lot = lots[0];
    EXPECT_EQ(lot.getInt(kLotAtk), kSteppedAtk) << "in the market's list";
    EXPECT_EQ(lot.getInt(kLotStep), kStep);

    market.buyer().city().equipmentCapacity = 99;
    market.buyer().city().resources[resource::Gold] = price + 1;
    const Reply bought =
        market.buyer().sendForCity("market.buy.equip", {Long(lot.getLong(kPieceOfferId)),
                                                        Int(lot.getInt(kPieceOfferValue)), Long(id), Int(price)});
    ASSERT_EQ(bought.error(), 0);
    EXPECT_EQ(bought.body().getRow(0).getInt(kPieceAtk), kTypeAtk) << "the game adds the step's once it is the city's";
    EXPECT_EQ(bought.body().getRow(0).getInt(kPieceStep), kStep);
}

TEST(MarketRealm, InTheNewMarketAPlayersPieceIsBoughtForItsCostItemsWhichTheSellerCollects) {
    SharedMarket market(true);
    Piece& piece = market.seller().city().equipment.front();
    piece.identified = true;
    piece.wearer = kNotWorn;
    const Id pieceId = piece.id;
    const Tables& tables = market.realm->tables;
    const int level = levelOf(tables, piece.type);
    const CostRange range = costRange(tables, 0, piece.grade, level, piece.step);
    const CostRange fee = feeOf(tables, piece.grade, level, piece.step);
    ASSERT_NE(range.item, -1);
    market.seller().kingdom().items[fee.item] = fee.maximum;
    const int price = range.item * 100'000 + range.maximum;
    ASSERT_EQ(market.seller().sendForCity("market.reg.equip", {Long(pieceId), Int(price), Int(0)}).error(), 0);

    const auto search = [&](Client& who) {
        return who.sendForCity("market.info.equip",
                               {Byte(255), Byte(1), Byte(255), Int(99 * 10'000 + 99), Int(20), Int(1)});
    };
    constexpr int kPieceSellerId = 12;
    EXPECT_TRUE(market.lotsOf(search(market.seller()), market.seller(), kPieceSellerId).empty());
    const Reply page = search(market.buyer());
    const std::vector<Row> lots = market.lotsOf(page, market.seller(), kPieceSellerId);
    ASSERT_EQ(lots.size(), 1);
    const Row lot = lots[0];
    EXPECT_EQ(lot.getLong(kPieceId), pieceId);
    EXPECT_EQ(lot.getInt(kPiecePrice), price);

    const SFSArray buy{Long(lot.getLong(kPieceOfferId)), Int(lot.getInt(kPieceOfferValue)), Long(pieceId), Int(0)};
    market.buyer().kingdom().items[range.item] = range.maximum;
    for (Client* buyer : {&market.buyer(), &market.third()})
        buyer->city().equipmentCapacity = 99;
    ASSERT_EQ(market.buyer().sendForCity("market.buy.equip", buy).error(), 0);
    EXPECT_EQ(market.buyer().kingdom().items[range.item], 0);
    EXPECT_NE(findPiece(market.buyer().city(), pieceId), nullptr);
    market.third().kingdom().items[range.item] = range.maximum;
    EXPECT_EQ(market.third().sendForCity("market.buy.equip", buy).error(), 3) << "one lot, one buyer";

    const int before = market.seller().kingdom().items[range.item];
    ASSERT_EQ(market.seller().sendForCity("market.collect.equip", {Int(0)}).error(), 0);
    EXPECT_EQ(market.seller().kingdom().items[range.item], before + range.maximum);
}

} // namespace
