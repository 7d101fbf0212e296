#include "realm/rules/CityRules.h"
#include "realm/rules/Costs.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr int kHeroRoomItem = 49;
constexpr int kEquipmentRoomItem = 48;
constexpr int kEquipmentColumn = 11; // of the city row
constexpr int kHeroColumn = 12;

std::filesystem::path freshSaveFile() {
    return freshTestFolder() / "realm.save";
}

Reply makeRoom(Client& player, std::string_view command, int seen, int buy = 0) {
    return player.sendForCity(command, {Int(seen), Int(buy)});
}

TEST(RealmRoom, AnItemRaisesTheCapacityTheCityRowCarries) {
    const struct {
        const char* command;
        int item, column, City::*capacity, before, after;
    } cases[] = {
        {"city.capa.hero", kHeroRoomItem, kHeroColumn, &City::extraHeroSlots, 0, 1},
        {"city.capa.equip", kEquipmentRoomItem, kEquipmentColumn, &City::equipmentCapacity, kEquipmentCapacity,
         kEquipmentCapacity + 10},
    };
    for (const auto& c : cases) {
        Realm world(realmOptions());
        Client player(world);
        player.logIn();
        player.kingdom().items[c.item] = 2;

        const Reply reply = makeRoom(player, c.command, c.before);
        ASSERT_EQ(reply.error(), 0) << c.command;
        EXPECT_EQ(reply.body().getRow(0).getInt(c.column), c.after) << c.command;
        EXPECT_EQ(player.city().*c.capacity, c.after) << c.command;
        EXPECT_EQ(player.kingdom().items[c.item], 1) << c.command;
        EXPECT_EQ(player.sendForCity("city.info.general").body().getRow(0).getInt(c.column), c.after) << c.command;
    }
}

// The city row carries only the bought slots; the limit that the overview and the transfers show adds the castle's.
TEST(RealmRoom, TheHeroLimitIsTheCastlesAndTheBoughtSlots) {
    constexpr int kOverviewHeroLimit = 16;
    Realm world(realmOptions());
    Client player(world);
    player.logIn();
    const Building& castle = *std::ranges::find(player.city().buildings, building::Castle, &Building::type);
    const int own = world.tables["B_BuildingLevelAbility"].find(
        {{"type", castle.type}, {"index", 1}, {"level", castle.level}})["value"];
    ASSERT_GT(own, 0);
    const auto overviewLimit = [&] {
        return player.send("country.info.general2", {Long(player.kingdom().id)})
            .body()
            .getRow(1)
            .getRow(0)
            .getInt(kOverviewHeroLimit);
    };
    EXPECT_EQ(player.sendForCity("city.info.general").body().getRow(0).getInt(kHeroColumn), 0);
    EXPECT_EQ(overviewLimit(), own);

    player.kingdom().items[kHeroRoomItem] = 1;
    ASSERT_EQ(makeRoom(player, "city.capa.hero", 0).error(), 0);
    EXPECT_EQ(overviewLimit(), own + 1);
}

TEST(RealmRoom, ARefusalChangesNothing) {
    Realm world(realmOptions());
    Client player(world);
    player.logIn();
    const auto refused = [&](int error, int seen, int buy, const char* why) {
        const World before = world.world;
        EXPECT_EQ(makeRoom(player, "city.capa.hero", seen, buy).error(), error) << why;
        EXPECT_TRUE(world.world == before) << why;
    };

    refused(kShortOfItems, 0, 0, "no item");
    player.kingdom().jewels = 0;
    refused(3, 0, 1, "too few jewels to buy one");
    player.kingdom().items[kHeroRoomItem] = 1;
    refused(kGeneralError, 1, 0, "a capacity the city does not have");
    player.city().extraHeroSlots = world.tables["B_Setting"].find(6)["value"];
    refused(2, player.city().extraHeroSlots, 0, "at the limit");
}

TEST(RealmRoom, ABoughtItemCostsItsPrice) {
    Realm world(realmOptions());
    Client player(world);
    player.logIn();
    player.kingdom().jewels = 500;
    ASSERT_EQ(makeRoom(player, "city.capa.equip", kEquipmentCapacity, 1).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, 500 - world.tables["B_Item"].find(kEquipmentRoomItem)["price"]);
}

TEST(RealmRoom, TheNewCapacitySurvivesARestart) {
    const Options options = realmOptions(freshSaveFile());
    Realm first(options);
    Client player(first);
    player.logIn();
    player.kingdom().items[kHeroRoomItem] = 1;
    ASSERT_EQ(makeRoom(player, "city.capa.hero", 0).error(), 0);

    Realm second(options);
    Client returning(second);
    returning.logIn();
    EXPECT_EQ(returning.city().extraHeroSlots, 1);
    EXPECT_EQ(returning.city().equipmentCapacity, kEquipmentCapacity);
}

} // namespace
