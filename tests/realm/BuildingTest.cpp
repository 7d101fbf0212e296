#include "tests/realm/Client.h"

#include <algorithm>

namespace {

using namespace realm;

constexpr int kFreeTile = 29; // in the empty quarter of a new city, clear of its blacksmith

class RealmBuildings : public testing::Test {
protected:
    RealmBuildings() {
        world.options.clock = [this] { return now; };
        player.logIn();
    }

    Reply construct(int type, int x, int y, int jewels = 0) {
        return player.sendForCity("bldg.construct2", {Short(type), Int(x), Int(y), Int(0), Int(0), Byte(0), Null(),
                                                      Int(0), Int(0), Int(0), Int(0), Int(jewels)});
    }
    Reply upgrade(int type) { return player.sendForCity("bldg.upgrade2", {Int(first(type).id), Int(0)}); }
    Building& first(int type) { return *findBy(player.city().buildings, &Building::type, type); }
    content::Record costOf(int type, int level) {
        return world.tables["B_BuildingLevelCost"].find({{"type", type}, {"level", level}, {"cityType", 0}});
    }

    Time now = 1'800'000'000;
    Realm world{realmOptions()};
    Client player{world};
};

TEST_F(RealmBuildings, AConstructionIsChargedAndTakesItsTime) {
    const int wood = player.city().resources[resource::Wood];
    const content::Record cost = costOf(building::Hospital, 1);
    const int id = construct(building::Hospital, kFreeTile, kFreeTile).body().getRow(0).getInt(0);
    EXPECT_EQ(player.city().resources[resource::Wood], wood - cost["wood"]);

    EXPECT_EQ(player.sendForCity("bldg.complete", {Int(id)}).error(), 3);
    EXPECT_EQ(upgrade(building::Farm).error(), 5) << "the one builder is busy";
    now += cost["seconds"];
    EXPECT_EQ(player.sendForCity("bldg.complete", {Int(id)}).body().getRow(0).getInt(2), 1);
    EXPECT_EQ(player.sendForCity("bldg.complete", {Int(id)}).error(), 3);
}

TEST_F(RealmBuildings, ARefusedConstructionLeavesNoTrace) {
    const struct {
        const char* why;
        int type, x, y, error;
    } cases[] = {
        {"on the castle", building::Farm, first(building::Castle).x, first(building::Castle).y, 3},
        {"over the edge", building::Farm, 35, kFreeTile, 3},
        {"far outside", building::Farm, INT32_MAX, INT32_MIN, 3},
        {"a second castle", building::Castle, 30, 30, 2},
        {"no such type", 250, kFreeTile, kFreeTile, 2},
        {"the castle is too low", building::Academy, kFreeTile, kFreeTile, 4},
    };
    const World before = world.world;
    for (const auto& c : cases) {
        EXPECT_EQ(construct(c.type, c.x, c.y).error(), c.error) << c.why;
        EXPECT_TRUE(world.world == before) << c.why;
    }
}

TEST_F(RealmBuildings, WhatIsMissingIsBoughtOnlyAtAnAgreedPrice) {
    player.city().resources[resource::Wood] = costOf(building::Farm, 1)["wood"] - 1;
    const int jewels = player.kingdom().jewels;

    EXPECT_EQ(construct(building::Farm, kFreeTile, kFreeTile).error(), 6);
    EXPECT_EQ(construct(building::Farm, kFreeTile, kFreeTile, 50).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, jewels - 1);
    EXPECT_EQ(player.city().resources[resource::Wood], 0);
}

TEST_F(RealmBuildings, ABuildingMovedOntoPathsReplacesThem) {
    const auto paths = [&] {
        return std::ranges::count(player.city().buildings, building::CobbledPath, &Building::type);
    };
    const auto before = paths();
    const SFSArray ontoTheStreet{Int(first(building::Village).id), Int(kFreeTile), Int(27), Int(0), Int(0), Byte(1)};
    EXPECT_EQ(player.sendForCity("bldg.move", ontoTheStreet).error(), 0);
    EXPECT_EQ(paths(), before - first(building::Village).size);
    EXPECT_TRUE(first(building::Village).flipped);
}

TEST_F(RealmBuildings, ItemsAndJewelsHurryAJob) {
    constexpr int kMinuteGlass = 76;
    ASSERT_EQ(upgrade(building::Farm).error(), 0);
    const int id = first(building::Farm).id;
    first(building::Farm).jobEnd = now + 200;
    const Kingdom before = player.kingdom();

    EXPECT_EQ(player.sendForCity("bldg.speed.item", {Int(id), Int(kMinuteGlass), Int(0)}).error(), 0);
    EXPECT_EQ(first(building::Farm).jobEnd, now + 140);
    EXPECT_EQ(player.kingdom().items[kMinuteGlass], before.items.at(kMinuteGlass) - 1);

    EXPECT_EQ(player.sendForCity("bldg.speed", {Int(id), Int(1)}).error(), 2) << "140 seconds cost two jewels";
    EXPECT_EQ(player.sendForCity("bldg.speed", {Int(id), Int(2)}).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, before.jewels - 2);
    EXPECT_EQ(first(building::Farm).level, 2);
}

TEST_F(RealmBuildings, WhatTheWarehouseCannotTakeStaysInTheBuilding) {
    const auto collect = [&] {
        return player.sendForCity("product.get2", {Int(first(building::LumberMill).id), Short(0)})
            .body()
            .getRow(1)
            .getInt(1);
    };
    first(building::LumberMill).producingSince = now - 120; // sixty a minute
    int& wood = player.city().resources[resource::Wood];
    wood = storageOf(world.tables, player.city(), StorageGroup::Common) - 50;

    EXPECT_EQ(collect(), 50);
    EXPECT_EQ(collect(), 0);
    wood = 0;
    EXPECT_EQ(collect(), 70);
}

} // namespace
