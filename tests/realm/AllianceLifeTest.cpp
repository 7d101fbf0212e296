// What the realm's alliances do as time passes, the help that allies give at each other's buildings, and what a city
// knows of the dungeons it has entered.
#include "realm/rules/CityRules.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr Time kHour = 3600;

class AllianceLife : public testing::Test {
protected:
    AllianceLife() { player.logIn(); }

    Reply send(std::string_view command, SFSArray rest = {}) {
        SFSArray body{Long(player.kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.send(command, body);
    }
    Alliance& choosyRivals() {
        return *std::ranges::find(realm.world.allianceBook.alliances, false, &Alliance::admitsFreely);
    }
    std::size_t letters() { return player.kingdom().mail.size(); }

    Time now = 1'800'000'000;
    Realm realm{realmOptionsAt(now)};
    Client player{realm};
};

// A rival alliance that chooses whom it takes answers within the table's time, by a letter from its leader.
TEST_F(AllianceLife, ARivalAllianceAnswersAnApplicationAfterAWhile) {
    const Id choosy = choosyRivals().id;
    ASSERT_EQ(send("guild.apply", {Long(choosy)}).error(), 0);
    const std::size_t before = letters();
    now += 30;
    send("country.info.guild", {Long(kNoAlliance)});
    EXPECT_EQ(findAlliance(realm.world, choosy)->applicants.size(), 1u) << "too soon";

    now += 600;
    send("country.info.guild", {Long(kNoAlliance)});
    const Alliance& alliance = *findAlliance(realm.world, choosy);
    EXPECT_TRUE(alliance.applicants.empty()) << "answered";
    ASSERT_EQ(letters(), before + 1);
    const Mail& letter = player.kingdom().mail.back();
    EXPECT_EQ(letter.senderId, alliance.leader);
    EXPECT_NE(letter.title.find(alliance.name), std::string::npos);
    const bool taken = allianceIdOf(realm.world, player.kingdomId) == choosy;
    EXPECT_EQ(letter.title.find("Welcome") != std::string::npos, taken) << "the letter tells the answer";

    now += 3600;
    send("country.info.guild", {Long(kNoAlliance)});
    EXPECT_EQ(letters(), before + 1) << "once";
}

// Hour by hour rivals apply to a player's alliance and its rival members leave, the same for one seed, and never
// more than the waiting list holds.
TEST_F(AllianceLife, RivalsComeAndGoFromAPlayersAlliance) {
    Alliance& mine = realm.world.allianceBook.alliances.emplace_back(
        Alliance{.id = realm.world.newId(), .zone = 1, .name = "Our Own", .leader = player.kingdomId, .founded = now});
    mine.members.push_back({.kingdom = player.kingdomId, .manager = true, .joined = now});
    std::vector<Id> rivals;
    for (const Kingdom& rival : realm.world.rivals)
        if (!allianceOf(realm.world, rival.id) && rivals.size() < 3)
            rivals.push_back(rival.id);
    for (const Id rival : rivals)
        mine.members.push_back({.kingdom = rival, .joined = now});
    const Id id = mine.id;
    const auto snapshot = [&] { return *findAlliance(realm.world, id); };
    passAllianceTime(realm.world, realm.tables, now);
    EXPECT_TRUE(snapshot().applicants.empty()) << "the hours count from now";

    now += 48 * kHour;
    passAllianceTime(realm.world, realm.tables, now);
    const Alliance after = snapshot();
    EXPECT_LT(after.members.size(), 1 + rivals.size()) << "some left";
    EXPECT_EQ(after.members.front().kingdom, player.kingdomId) << "never the leader";
    EXPECT_FALSE(after.applicants.empty()) << "some applied";
    EXPECT_LE(std::ssize(after.applicants), realm.tables.setting(72));
    for (const AllianceCall& call : after.applicants)
        EXPECT_TRUE(isRival(realm.world, call.kingdom));

    passAllianceTime(realm.world, realm.tables, now);
    EXPECT_TRUE(snapshot() == after) << "the hours gone by count once";
}

// A help in an ally's city: once a building until its next collection, as often a day as the table lets, and paid.
TEST_F(AllianceLife, AnAllyHelpsAtAProductionBuildingAsOftenAsTheDayAllows) {
    Alliance& alliance = realm.world.allianceBook.alliances.front();
    alliance.members.push_back({.kingdom = player.kingdomId, .joined = now});
    const Id allyId = alliance.members.front().kingdom;
    // A refusal puts the world back as it was, so records are looked up again after one.
    const auto allyCity = [&]() -> City& { return findKingdom(realm.world, allyId)->cities.front(); };
    const Id cityId = allyCity().id;
    std::vector<int> producers;
    for (const Building& building : allyCity().buildings)
        if (!building.busy && produceOf(realm.tables, building, now).perSecond > 0)
            producers.push_back(building.id);
    const int perDay = realm.tables["R_AllyHelp"].records().front()["perDay"];
    ASSERT_GT(std::ssize(producers), perDay);
    send("country.info.general", {Long(-1)});
    const int gold = player.city().resources[0];

    const auto help = [&](int building) { return send("product.help2", {Long(allyId), Long(cityId), Int(building)}); };
    const Reply first = help(producers[0]);
    ASSERT_EQ(first.error(), 0);
    EXPECT_EQ(first.body().getRow(2).getInt(7), perDay - 1) << "helps left";
    EXPECT_EQ(player.city().resources[0], gold + first.body().getRow(0).getInt(2));
    EXPECT_EQ(findBy(allyCity().buildings, &Building::id, producers[0])->helper, player.kingdomId);
    EXPECT_EQ(help(producers[0]).error(), 1) << "already helped";
    for (int n = 1; n < perDay; ++n)
        ASSERT_EQ(help(producers[static_cast<std::size_t>(n)]).error(), 0);
    EXPECT_EQ(help(producers[static_cast<std::size_t>(perDay)]).error(), 3) << "none left today";

    now += 24 * kHour;
    EXPECT_EQ(help(producers[static_cast<std::size_t>(perDay)]).error(), 0) << "a new day";
    std::erase_if(realm.world.allianceBook.alliances.front().members,
                  [&](const AllianceMember& member) { return member.kingdom == player.kingdomId; });
    EXPECT_EQ(help(producers.back()).error(), 2) << "no longer allied";
}

// A city lists the dungeons its heroes have entered, with every stage's monsters.
TEST_F(AllianceLife, ACityKnowsTheDungeonsItHasEntered) {
    const Reply none = player.sendForCity("city.info.dungeon", {Int(0)});
    ASSERT_EQ(none.error(), 0);
    EXPECT_EQ(none.body().getRows(1).size(), 0);

    constexpr int kDungeon = 1;
    player.city().exploredDungeons.push_back(kDungeon);
    const Reply known = player.sendForCity("city.info.dungeon", {Int(0)});
    ASSERT_EQ(known.body().getRows(1).size(), 1);
    EXPECT_EQ(known.body().getRows(1)[0].getInt(0), kDungeon);
    const content::Record dungeon = realm.tables["B_DungeonType"].find(kDungeon);
    const Rows stages = known.body().getRows(2);
    ASSERT_EQ(stages.size(), std::min(10, static_cast<int>(dungeon["stages"])));
    EXPECT_EQ(stages[0].getUnsignedByte(3), dungeon["soldier1"]);
    EXPECT_EQ(stages[0].getInt(4), dungeon["min1"]) << "the first stage has the fewest";
    EXPECT_EQ(stages[stages.size() - 1].getInt(4), dungeon["max1"]) << "the last the most";
}

} // namespace
