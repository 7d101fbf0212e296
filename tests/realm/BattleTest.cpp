#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr int kFootman = 1;
constexpr int kFirstDungeon = 1;

class RealmBattles : public testing::Test {
protected:
    RealmBattles() {
        world.options.clock = [this] { return now; };
        player.logIn();
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
    }

    Hero& hero() { return player.city().heroes.front(); }

    Time now = 1'800'000'000;
    Realm world{realmOptions()};
    Client player{world};
};

TEST_F(RealmBattles, ADungeonQueryBringsTheMonstersAndTheAttacker) {
    const Reply reply = player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body().size(), 18);
    EXPECT_FALSE(reply.body().getRows(1).empty()) << "the monsters";
    EXPECT_EQ(reply.body().getRow(11).getLong(0), hero().id);
    EXPECT_EQ(reply.body().getRows(12)[0].getInt(3), 20);
}

TEST_F(RealmBattles, WhatASubmitCannotBeIsRefusedAndChangesNothing) {
    const SFSArray heroRow{Long(hero().id), Utf("Aldric"), Byte(1), Byte(1)};
    const auto submit = [&](Id heroId, const char* certification) {
        SFSArray body{Long(heroId), Int(kFirstDungeon), Int(0), Int(0), Utf("20270115080000")};
        body.add(SFSArray{}); // the header
        body.add(heroRow);    // the hero
        body.add(SFSArray{Nested(SFSArray{Long(hero().id), Byte(0), Byte(kFootman), Int(20), Int(2), Int(3)})});
        for (const SFSDataWrapper& value :
             {Null(), Null(), Int(50), Null(), Null(), Null(), Nested(SFSArray{}), Int(7)})
            body.add(value);
        body.add(Utf(certification));
        return player.sendForCity("attack.dungeon.e.s3", body);
    };
    const World before = world.world;
    EXPECT_NE(submit(hero().id + 1, "practice").error(), 0) << "a hero the city does not hold";
    EXPECT_NE(submit(hero().id, "forged").error(), 0) << "a certification the query never gave";
    EXPECT_TRUE(world.world == before);

    const int gold = player.city().resources[resource::Gold];
    ASSERT_EQ(submit(hero().id, "practice").error(), 0);
    EXPECT_EQ(hero().troops.front().count, 15) << "5 fell";
    EXPECT_EQ(hero().experience, 7);
    EXPECT_EQ(player.city().resources[resource::Gold], gold + 50);
}

TEST_F(RealmBattles, ACityQueryNeedsATargetOfAnotherKingdom) {
    EXPECT_NE(player
                  .sendForCity("attack.city.q31",
                               {Long(hero().id), Long(player.kingdomId), Long(player.cityId), Int(0), Int(0)})
                  .error(),
              0);
    EXPECT_NE(
        player.sendForCity("attack.city.q31", {Long(hero().id), Long(12345), Long(67890), Int(0), Int(0)}).error(), 0);
}

} // namespace
