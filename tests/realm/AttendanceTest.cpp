/*
 * Tests a month's attendance chart and the presents a new kingdom finds waiting, by sending
 * commands as a logged-in player and reading both the replies and the realm's own world. The
 * attendance tests move a shared clock forward and ask for the chart, which stamps the day and
 * draws any arrow's roll, before they claim that day's reward. Refused claims are often checked
 * against a copy of the world taken beforehand, so that a refusal which still changed something
 * shows up.
 */
#include "realm/Call.h"
#include "tests/realm/Client.h"

#include <optional>
#include <set>

namespace {

using namespace realm;

constexpr Time kDay = 86400;
constexpr Time kSecondOfMarch = 1'772'452'800; // noon
// The order gives the values that go over the wire and stand in the rewardKind column: kJewels is
// 3, as in the one-row table of the missed arrow's test.
enum { kResource, kSoldier, kItem, kJewels, kBronzeArrow };

struct Chart {
    // Stays above the world and the player, since members are initialised in the order they are
    // declared and each needs the one before. Tests move the realm's day by adding to it.
    Time now = kSecondOfMarch;
    Realm world{realmOptionsAt(now)};
    Client player{world};

    Chart() { player.logIn(); }

    Reply info() {
        Reply reply = player.send("attend.info", {Long(player.kingdomId)});
        EXPECT_EQ(reply.error(), 0);
        return reply;
    }
    // The day is the date in March, not the count of stamps: the third stamp, made on March 5, is
    // claimed with day 5. Year and month are fixed, so a test that has moved on to April cannot
    // claim with this.
    Reply claim(int kind, int id, int amount, int day = 2) {
        return player.sendForCity("attend.reward", {Int(2026), Int(3), Int(day), Int(kind), Int(id), Int(amount)});
    }
    // The day rows of this month and the next.
    static Row dayRow(Row answer, int key) {
        for (Row day : answer.getRows(5))
            if (day.getInt(0) == key)
                return day;
        // An empty row tests as false, which is how the callers notice that a day is absent.
        return {};
    }
};

TEST(RealmAttendance, EachDayOfTheMonthIsStampedOnceAndANewMonthStartsAgain) {
    Chart chart;
    const Reply answer = chart.info();
    const Row today = answer.body();
    EXPECT_EQ(today.getInt(0), 1);
    EXPECT_EQ(today.getInt(1), 2026);
    EXPECT_EQ(today.getInt(2), 3);
    EXPECT_EQ(today.getInt(3), 2);
    EXPECT_TRUE(Chart::dayRow(today, 1)) << "this month's days";
    EXPECT_TRUE(Chart::dayRow(today, 131)) << "and the next month's";
    EXPECT_EQ(chart.info().body().getInt(0), 1) << "a second visit on the day";

    chart.now += 3 * kDay;
    EXPECT_EQ(chart.info().body().getInt(0), 2) << "days without a visit are not stamped";
    // March 5 and 30 days make April 4, so the count falls back to 1 although the last visit had
    // made it 2.
    chart.now += 30 * kDay;
    EXPECT_EQ(chart.info().body().getInt(0), 1) << "April";
}

TEST(RealmAttendance, APlainDayIsClaimedOnceAsTheChartHasIt) {
    Chart chart;
    chart.info();
    // March 2 becomes March 4 and then March 5, with a visit on each, since a day passed over
    // would earn no stamp.
    chart.now += 2 * kDay; // the second stamp is a bronze arrow, the third is items
    chart.info();
    chart.now += kDay;
    const Reply answer = chart.info();
    const Row today = answer.body();
    // The chart is looked up by the number of stamps, here 3, while the claims below name the
    // date, 5.
    const Row reward = Chart::dayRow(today, today.getInt(0));
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward.getInt(1), kItem);
    const int item = reward.getInt(2);
    const int amount = reward.getInt(3);
    const int owned = chart.player.kingdom().items[item];

    // A full copy, so that a refused claim which marked the day as spent would differ even if no
    // item had moved.
    const World before = chart.world.world;
    EXPECT_EQ(chart.claim(kItem, item, amount + 1, 5).error(), kGeneralError) << "more than the day gives";
    EXPECT_EQ(chart.claim(kItem, item, amount - 1, 5).error(), kGeneralError) << "less, which would spend the day";
    EXPECT_EQ(chart.claim(kItem, item, 0, 5).error(), kGeneralError) << "nothing, which would spend the day";
    EXPECT_TRUE(chart.world.world == before);
    EXPECT_EQ(chart.claim(kJewels, 10, 1, 5).error(), kGeneralError) << "another reward";
    EXPECT_EQ(chart.claim(kItem, item, amount, 4).error(), kGeneralError) << "another day's chart";
    const Reply claimed = chart.claim(kItem, item, amount, 5);
    ASSERT_EQ(claimed.error(), 0);
    EXPECT_EQ(chart.player.kingdom().items[item], owned + amount);
    EXPECT_EQ(claimed.body().size(), 4);
    EXPECT_EQ(chart.claim(kItem, item, amount, 5).error(), kGeneralError) << "claimed already";
    EXPECT_EQ(chart.info().body().getInt(4), 1);
}

// The prize that the roll of the day's arrow strikes on the bronze target, as the game finds it.
std::optional<content::Record> bronzePrize(const Realm& world, int roll) {
    for (const content::Record& prize : world.tables["B_RewardSelection"].records({{"group", 0}}))
        if (prize["rollLow"] <= roll && roll <= prize["rollHigh"])
            return prize;
    return std::nullopt;
}

TEST(RealmAttendance, AnArrowWinsThePrizeTheRealmDrewForItAndNoOther) {
    Chart chart;
    chart.info();
    chart.now += kDay;
    const Reply answer = chart.info();
    const Row today = answer.body();
    ASSERT_EQ(Chart::dayRow(today, 2).getInt(1), kBronzeArrow);
    ASSERT_EQ(today.getRow(6).size(), 1) << "the day gives one arrow";
    const int roll = today.getRow(6).getInt(0);
    EXPECT_EQ(chart.info().body().getRow(6).getInt(0), roll) << "a second visit draws nothing new";
    const std::optional<content::Record> prize = bronzePrize(chart.world, roll);
    // The rest needs an arrow that struck, so a roll between the ranges ends the test here.
    ASSERT_TRUE(prize) << roll;
    const content::Record& drawn = *prize;

    const World before = chart.world.world;
    // Tries each prize of the target except the drawn sector's. This holds only while no other
    // sector offers the same kind, id and amount, as that claim would rightly be paid. Comparing
    // the world inside the loop ties a change to the sector that caused it.
    for (const content::Record& other : chart.world.tables["B_RewardSelection"].records({{"group", 0}}))
        if (other["sector"] != drawn["sector"]) {
            EXPECT_EQ(chart.claim(other["rewardKind"], other["rewardId"], other["amount"], 3).error(), kGeneralError)
                << "sector " << other["sector"];
            EXPECT_TRUE(chart.world.world == before);
        }
    EXPECT_EQ(chart.claim(drawn["rewardKind"], drawn["rewardId"], drawn["amount"] + 1, 3).error(), kGeneralError);
    // A miss is claimed as kind -1, id -1 and amount 0.
    EXPECT_EQ(chart.claim(-1, -1, 0, 3).error(), kGeneralError) << "a miss where the arrow struck";
    ASSERT_EQ(chart.claim(drawn["rewardKind"], drawn["rewardId"], drawn["amount"], 3).error(), 0);
    EXPECT_EQ(chart.claim(drawn["rewardKind"], drawn["rewardId"], drawn["amount"], 3).error(), kGeneralError)
        << "the day gives one arrow";
    EXPECT_TRUE(chart.info().body().getRow(6).size() == 1) << "the day's rolls stay as they were drawn";
}

// The realm of a game played by hand draws a new key at each start: a roll shown before the restart is the one
// paid after it, so that no relaunch shoots the arrow again.
TEST(RealmAttendance, ARollOnceShownOutlivesANewKey) {
    Chart chart;
    chart.info();
    chart.now += kDay;
    const int roll = chart.info().body().getRow(6).getInt(0);
    std::set<int> afterRestarts;
    for (std::uint64_t key = 1; key <= 6; ++key) {
        // Only the key changes while the world stays, so a roll that was drawn afresh on a visit
        // would add a second value to the set.
        chart.world.drawKey = DrawKey::fromSetting(key);
        afterRestarts.insert(chart.info().body().getRow(6).getInt(0));
    }
    EXPECT_EQ(afterRestarts, std::set{roll});
    const content::Record drawn = *bronzePrize(chart.world, roll);
    EXPECT_EQ(chart.claim(drawn["rewardKind"], drawn["rewardId"], drawn["amount"], 3).error(), 0);
}

TEST(RealmAttendance, AnArrowThatMissesUsesTheArrowAndWinsNothing) {
    Chart chart;
    // A target whose one prize holds only the highest roll, which no draw of these reaches.
    chart.world.tables.put(content::Table::parse(
        "B_RewardSelection",
        "group:int\tsector:int\trewardKind:int\trewardId:int\tamount:int\trollLow:int\trollHigh:int\n"
        "0\t0\t3\t10\t10\t10000\t10000\n"));
    chart.info();
    chart.now += kDay;
    // A roll of 10000 would strike the only prize and turn the expectations below around.
    ASSERT_NE(chart.info().body().getRow(6).getInt(0), 10'000);
    // Kind, id and amount match the table's row exactly, so the roll alone is the reason for the
    // refusal.
    EXPECT_EQ(chart.claim(kJewels, 10, 10, 3).error(), kGeneralError) << "a prize the arrow missed";
    const World before = chart.world.world;
    ASSERT_EQ(chart.claim(-1, -1, 0, 3).error(), 0);
    // Jewels are compared rather than the whole world, because an accepted miss does change it by
    // using up the arrow.
    EXPECT_EQ(chart.player.kingdom().jewels, before.accounts.front().kingdoms.front().jewels);
    EXPECT_EQ(chart.claim(-1, -1, 0, 3).error(), kGeneralError) << "the day gives one arrow";
}

TEST(RealmAttendance, APlainDayShowsNoRolls) {
    Chart chart;
    // The first stamp's reward is no arrow, so the list of rolls is there but empty.
    EXPECT_EQ(chart.info().body().getRow(6).size(), 0);
}

TEST(RealmPresents, ANewKingdomsStatueHoldsTheRivalsBoxesEachOpenedOnce) {
    Chart chart;
    const Reply listed = chart.player.send("country.info.present", {Long(chart.player.kingdomId)});
    ASSERT_EQ(listed.error(), 0);
    const Rows presents = listed.body().getRows(0);
    ASSERT_EQ(presents.size(), 2);
    const std::int64_t giver = presents[0].getLong(1);
    EXPECT_FALSE(presents[0].getUtfString(2).empty());
    // Read before the box is opened; the clock stands still in this test, so the box's amount
    // accounts for the whole difference.
    const int gold = chart.player.city().resources[0];

    // A box is named by its giver's id, and an unknown giver gets the same error 2 as a box
    // already opened.
    EXPECT_EQ(chart.player.sendForCity("present.open", {Long(12345)}).error(), 2) << "no such box";
    const Reply opened = chart.player.sendForCity("present.open", {Long(giver)});
    ASSERT_EQ(opened.error(), 0);
    EXPECT_EQ(chart.player.city().resources[0], gold + opened.body().getRow(0).getInt(2));
    EXPECT_EQ(opened.body().getRows(5)[0].getInt(3), 1) << "open";
    EXPECT_EQ(chart.player.sendForCity("present.open", {Long(giver)}).error(), 2) << "opened already";
}

TEST(RealmPresents, ABoxGoesOnlyToAnAlly) {
    Chart chart;
    const Reply listed = chart.player.send("country.info.present", {Long(chart.player.kingdomId)});
    const std::int64_t rival = listed.body().getRows(0)[0].getLong(1);
    // The rival whose box is waiting is still no ally, and neither is the player's own kingdom:
    // both get error 1.
    EXPECT_EQ(chart.player.send("present.give", {Long(chart.player.kingdomId), Long(rival)}).error(), 1);
    EXPECT_EQ(chart.player.send("present.give", {Long(chart.player.kingdomId), Long(chart.player.kingdomId)}).error(),
              1);
}

} // namespace
