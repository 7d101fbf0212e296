/*
 * Plays a ruler against a realm held in the same process, and checks how missions and daily quests
 * open, are met, are paid and are saved. Each test builds a Ruler, whose clock moves only when the
 * test moves it. Requests go through its client and quests are read back from the general info
 * reply, while the world itself is changed directly where a test needs a castle level or a battle.
 * A claim is checked twice over: by the reply's error and by what the kingdom then holds.
 */
#include "realm/Call.h"
#include "realm/rules/QuestRules.h"
#include "tests/realm/Client.h"
#include "tests/support/paths/TestPaths.h"

#include <filesystem>

namespace {

using namespace realm;

constexpr Time kDay = 86'400;
// An error of a reply, not a state of a quest: it shares the number 2 with kRewarded, but the two
// are read from different places.
constexpr int kAlreadyRewarded = 2;
constexpr int kClosed = 0;
constexpr int kOpen = 1;
constexpr int kRewarded = 2;

// Missions of the table that a new kingdom's city decides.
constexpr int kCastleTwo = 6;    // met at once: 10 jewels and three minute glasses
constexpr int kCastleThree = 16; // 15 jewels and two small hourglasses
constexpr int kHireAHero = 11;   // the fourth on the guide's road
constexpr int kFirstFarm = 1;    // far down the road
constexpr int kFallIn = 13;      // off the road
constexpr int kMinuteGlass = 76;
constexpr int kOneBattle = 1; // daily: 1500 gold

// The defaults stand for a quest that is not listed at all, so a missing row cannot pass for a
// closed one, whose state is 0.
struct Quest {
    int progress = -1;
    int state = -1;
};

// The realm's clock reads now through this, so now is declared before world, world before the
// player that refers to it, and a Ruler must stay where it was built.
struct Ruler {
    Time now = 1'700'000'000;
    Realm world;
    Client player{world};

    // The options are finished inside the initializer because the realm takes them when it is
    // built, its clock included. Without a save file the path stays empty.
    explicit Ruler(const std::filesystem::path& saveFile = {})
        : world([&] {
              Options options = realmOptions(saveFile);
              options.clock = [this] { return now; };
              return options;
          }()) {
        player.logIn();
    }

    // A quest's row holds its id at 1, its progress at 2 and its state at 3.
    static Quest find(Rows rows, int id) {
        for (Row row : rows)
            if (row.getInt(1) == id)
                return {row.getInt(2), row.getInt(3)};
        return {};
    }
    Quest mission(int id) { return find(player.send("country.info.general", {Long(-1)}).body().getRows(5), id); }
    Quest dailyQuest(int id) { return find(player.send("country.info.general", {Long(-1)}).body().getRows(6), id); }
    // Puts the quest's id before the tail: mission 6 with the tail 99, 99, 5000 sends 6, 99, 99,
    // 5000. Daily claims pass an empty tail and send the id alone.
    Reply reward(std::string_view command, int id, const SFSArray& tail = {Int(0), Int(0)}) {
        SFSArray rest{Int(id)};
        for (const SFSDataWrapper& value : tail)
            rest.add(value);
        return player.sendForCity(command, rest);
    }
    // The request takes a list of pairs of id and progress; this sends a list of one.
    Reply report(std::string_view command, int id, int progress) {
        return player.send(command,
                           {Long(player.kingdomId), Nested(SFSArray{Nested(SFSArray{Int(id), Int(progress)})})});
    }
    // Gives a reference into the world, so a test can set the level without a building command. It
    // counts on the castle being the city's first building.
    realm::Building& castle() { return player.city().buildings.front(); }
};

TEST(RealmQuests, TheGuidesRoadOpensThreeMissionsAtATimeAndAMissionIsMetByTheKingdomItself) {
    Ruler kingdom;
    ASSERT_EQ(kingdom.castle().type, 0);
    EXPECT_EQ(kingdom.mission(kCastleTwo).progress, 2) << "the castle stands at level 2";
    EXPECT_EQ(kingdom.mission(kCastleThree).state, kOpen);
    EXPECT_EQ(kingdom.mission(kCastleThree).progress, 2);
    // Listed closed, and not begun, however far the kingdom has come: the game tells them from those it has done.
    EXPECT_EQ(kingdom.mission(kHireAHero).state, kClosed) << "not yet on the road";
    EXPECT_EQ(kingdom.mission(kHireAHero).progress, 0);
    EXPECT_EQ(kingdom.mission(kFirstFarm).state, kClosed);
    EXPECT_EQ(kingdom.mission(kFirstFarm).progress, 0) << "the city has its farm";
    EXPECT_EQ(kingdom.mission(kFallIn).state, kOpen) << "off the road, always open";

    EXPECT_EQ(kingdom.reward("quest.mission.reward", kCastleThree).error(), kGeneralError) << "not met";
    EXPECT_EQ(kingdom.report("quest.mission.achieve", kCastleThree, 3).error(), kGeneralError)
        << "a report beyond what the city shows";
    // The game counts the missions it holds closed too; their reports are passed over, and change nothing.
    EXPECT_EQ(kingdom.report("quest.mission.achieve", kHireAHero, 1).error(), 0) << "a closed mission";
    EXPECT_EQ(kingdom.mission(kHireAHero).state, kClosed);
    EXPECT_EQ(kingdom.mission(kHireAHero).progress, 0);
    EXPECT_EQ(kingdom.report("quest.mission.achieve", 999, 1).error(), kGeneralError) << "no such mission";
    EXPECT_EQ(kingdom.report("quest.mission.achieve", kCastleTwo, 2).error(), 0);

    // Level 3 has to be seen by a request before the castle drops back to 2; the second reading
    // then shows that progress keeps 3 and does not follow the level down.
    kingdom.castle().level = 3;
    EXPECT_EQ(kingdom.mission(kCastleThree).progress, 3);
    kingdom.castle().level = 2;
    EXPECT_EQ(kingdom.mission(kCastleThree).progress, 3) << "a met condition stays met";
}

TEST(RealmQuests, AMissionsRewardComesFromTheTableOnceAndOpensTheNextOnTheRoad) {
    Ruler kingdom;
    const int jewels = kingdom.player.kingdom().jewels;
    const int glasses = kingdom.player.kingdom().items[kMinuteGlass];

    // Whatever else the request carries, the table's reward is given.
    const Reply claimed = kingdom.reward("quest.mission.reward", kCastleTwo, {Int(99), Int(99), Int(5000)});
    ASSERT_EQ(claimed.error(), 0);
    EXPECT_EQ(kingdom.player.kingdom().jewels, jewels + 10);
    EXPECT_EQ(kingdom.player.kingdom().items[kMinuteGlass], glasses + 3);
    EXPECT_EQ(claimed.body().size(), 4) << "quests, resources, soldiers and items";
    EXPECT_EQ(Ruler::find(claimed.body().getRows(0), kCastleTwo).state, kRewarded);
    // Closed in a new kingdom, as the fourth on the road: the paid mission leaves one of the three
    // open places to it.
    EXPECT_EQ(Ruler::find(claimed.body().getRows(0), kHireAHero).state, kOpen) << "the next on the road";

    const Reply again = kingdom.reward("quest.mission.reward", kCastleTwo);
    EXPECT_EQ(again.error(), kAlreadyRewarded);
    EXPECT_EQ(again.body().size(), 4) << "the answer's body comes with the refusal";
    EXPECT_EQ(kingdom.player.kingdom().jewels, jewels + 10);
    EXPECT_EQ(kingdom.reward("quest.mission.reward", 9999).error(), kGeneralError);
}

TEST(RealmQuests, ADailyQuestCountsTodaysBattleAndIsRewardedOnceADay) {
    Ruler kingdom;
    EXPECT_EQ(kingdom.dailyQuest(kOneBattle).progress, 0);
    EXPECT_EQ(kingdom.reward("quest.daily.reward", kOneBattle, {}).error(), kGeneralError);
    EXPECT_EQ(kingdom.report("quest.daily.achieve", kOneBattle, 1).error(), kGeneralError) << "no battle yet";
    // Counts the battle without fighting one, at the realm's present time so that it falls on
    // today. The same report that was refused above is then accepted.
    countDailyEvent(kingdom.player.kingdom(), daily::DungeonAttacked, kingdom.now);
    EXPECT_EQ(kingdom.report("quest.daily.achieve", kOneBattle, 1).error(), 0);

    const int gold = kingdom.player.city().resources[0];
    ASSERT_EQ(kingdom.reward("quest.daily.reward", kOneBattle, {}).error(), 0);
    EXPECT_EQ(kingdom.player.city().resources[0], gold + 1500);
    EXPECT_EQ(kingdom.reward("quest.daily.reward", kOneBattle, {}).error(), kAlreadyRewarded);
    EXPECT_EQ(kingdom.dailyQuest(kOneBattle).state, kRewarded);

    // A full 86,400 seconds reaches the next day whatever the hour was, so both the reward taken
    // and the battle counted are left behind.
    kingdom.now += kDay;
    EXPECT_EQ(kingdom.dailyQuest(kOneBattle).state, kOpen) << "a new day";
    EXPECT_EQ(kingdom.dailyQuest(kOneBattle).progress, 0);
}

TEST(RealmQuests, RewardsAndCountsSurviveARestart) {
    const auto saveFile = freshTestFolder() / "realm.save";
    Ruler first(saveFile);
    // Counted ahead of the claim, the last command sent, so the save has to hold both.
    countMissionEvent(first.player.kingdom(), mission::DungeonAttacked, 1);
    ASSERT_EQ(first.reward("quest.mission.reward", kCastleTwo).error(), 0);

    // The first realm is still running here, so the file must already be complete without its
    // shutdown.
    Realm second(realmOptions(saveFile));
    // Compared before anyone logs in, as a log-in may itself change the world.
    EXPECT_TRUE(second.world == first.world.world);
    Client returning(second);
    returning.logIn();
    EXPECT_EQ(Ruler::find(returning.send("country.info.general", {Long(-1)}).body().getRows(5), kCastleTwo).state,
              kRewarded);
}

} // namespace
