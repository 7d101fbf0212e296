/*
 * Plays the dungeons of the sixth land through the realm's commands and compares what the realm
 * then holds with the results of its rule functions. A battle takes two messages: on the query the
 * realm runs the battle and keeps that run with the hero, and the submit hands back the query's
 * certification with the client's claim of the outcome. Several tests make the claim false on
 * purpose, since stage, counts and items must follow the realm's run. The tests share the
 * fixture's clock and write into the kingdom directly to reach a stage or to end a rest. A land
 * group has to be unlocked before shore() finds its dungeon.
 */
#include "realm/rules/Costs.h"
#include "realm/rules/Rows.h"
#include "realm/rules/SixthLandRules.h"
#include "tests/realm/HeroFixture.h"

#include <cstdio>

namespace {

using namespace realm;

// Opening group 0 uses up this item, and the fixture's kingdom starts with one, so a test can
// unlock that group once without preparing anything.
constexpr int kFirstChart = 5001;
constexpr int kShore = 1; // the first dungeon of the first land group
constexpr int kRegenSeconds = 3600;

// The columns of a dungeon row.
enum DungeonCol { Type = 1, Stage, Line0Count = 6, RegenBase = 20, RestStart, RestEnd };

struct RealmSixthLand : HeroFixture {
    // Null until the first group is open. The dungeon is looked up anew on each call, so a test
    // sees the state after its last command and keeps no pointer across commands.
    SixthLandDungeon* shore() { return findBy(player.kingdom().sixthLand, &SixthLandDungeon::type, kShore); }
    Reply unlock(int group) { return player.send("c6.unlock", {Long(player.kingdomId), Int(group)}); }

    // The client sends the counts it reckons after the regrowth, one number for each line, and the
    // realm accepts them only when they match its own.
    Reply regen(int regrowths, const SixthLandCounts& counts) {
        SFSArray body{Long(player.kingdomId), Int(kShore), Int(1), Int(0), Utf("x"), Int(regrowths)};
        for (int count : counts)
            body.addInt(count);
        return player.send("c6.regen", body);
    }

    // Runs query and submit in one go. A refused query is returned as it is, so an error seen by
    // the caller may come from either step.
    Reply attack(const SixthLandCounts& left) {
        Reply query = player.sendForCity("attack.c6.q", {Long(hero().id), Int(kShore)});
        if (query.error() != 0)
            return query;
        // Place 20 of the query's reply is the certification, which ties the submit to the battle
        // that the query opened.
        return submit(left, query.body().at(20));
    }

    // The fields are read by their place, so the fillers matter as much as the values: eight
    // fields, two arrays and nine fillers put the certification at index 19, and after three nulls
    // the counts begin at index 23.
    Reply submit(const SixthLandCounts& left, const SFSDataWrapper& certification) {
        SFSArray body{Long(player.kingdomId), Long(player.cityId), Long(hero().id), Int(kShore), Int(1), Int(0), Int(0),
                      Utf("20270115080000")};
        body.add(SFSArray{});
        body.add(SFSArray{Long(hero().id), Utf("Aldric"), Byte(1), Byte(1)});
        // Eight empty arrays, and on the ninth pass, when empty is 8, the number 0 instead.
        for (int empty = 0; empty < 9; ++empty) // the rest of the report, the log and the experience
            empty == 9 - 1 ? body.addInt(0) : body.add(SFSArray{});
        body.add(certification);
        body.add(Null());
        body.add(Null());
        body.add(Null());
        for (int count : left)
            body.addInt(count);
        body.addInt(0);
        return player.send("attack.c6.s", body);
    }
};

TEST_F(RealmSixthLand, ALandGroupOpensWithItsChartOnceWithItsTwoDungeonsAtFullStrength) {
    // The refusals have different codes: 3 for the missing chart, 2 further down for a group that
    // is open already. The test compares the exact code so that one reason cannot pass for
    // another.
    EXPECT_EQ(unlock(1).error(), 3) << "no chart of the second group";
    EXPECT_EQ(unlock(4).error(), 1);
    const Reply opened = unlock(0);
    ASSERT_EQ(opened.error(), 0);
    EXPECT_FALSE(player.kingdom().items.contains(kFirstChart));
    ASSERT_EQ(opened.body().getRows(1).size(), 2);
    // Rows come back in no order the test relies on, so the shore is found by its type column.
    const Row row = Rows(opened.body().getRows(1)).find(Type, kShore);
    EXPECT_EQ(row.getInt(Stage), 1);
    EXPECT_EQ(row.getInt(Line0Count), designOf(world.tables, kShore, 1).initial[0]);
    EXPECT_EQ(row.size(), 26);

    // The chart was used up above. Without a new one the second unlock could be refused for the
    // lack of it, and the test would not show that the open group is the reason.
    player.kingdom().items[kFirstChart] = 1;
    EXPECT_EQ(unlock(0).error(), 2) << "already open";
    const Reply list = player.send("country.info.c6", {Long(player.kingdomId)});
    EXPECT_EQ(list.body().getRows(0).size(), 2);
}

TEST_F(RealmSixthLand, ABattleLeavesTheDungeonRestingAndItsMonstersGrowBackByTheRealmsReckoning) {
    ASSERT_EQ(unlock(0).error(), 0);
    const SixthLandCounts full = designOf(world.tables, kShore, 1).initial;
    // One footman cannot break the front, while attack({}) claims zero monsters left in each line.
    // The stage staying at 1 shows that the claim was not believed.
    hero().troops = {{.line = 0, .soldierType = kFootman, .count = 1}};
    ASSERT_EQ(attack({}).error(), 0) << "a claim that every line fell";
    EXPECT_EQ(shore()->stage, 1) << "a front line still stands";
    EXPECT_TRUE(isResting(*shore(), now));
    shore()->counts = {1, full[1], 0, full[3], 0}; // as a stronger army would have left it
    shore()->regenSince = now;
    EXPECT_EQ(attack(full).error(), 2) << "it rests";

    now += 10;
    // The price covers the seconds left with the last one counted in: a rest that ends 600 seconds
    // from now is paid as 601. One jewel less is refused, which pins the price from below, and the
    // balance afterwards pins it from above.
    const int price = jewelsToFinish(world.tables, shore()->restUntil - now + 1);
    EXPECT_EQ(player.send("c6.speed", {Long(player.kingdomId), Int(kShore), Int(price - 1)}).error(), 3);
    const int jewels = player.kingdom().jewels;
    ASSERT_EQ(player.send("c6.speed", {Long(player.kingdomId), Int(kShore), Int(price)}).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, jewels - price);
    EXPECT_FALSE(isResting(*shore(), now));

    EXPECT_EQ(regen(1, full).error(), 1) << "nothing due yet";
    // Together with the 10 seconds above, 3610 have passed since regenSince, enough for one
    // regrowth.
    now += kRegenSeconds;
    // Reckoned before the command is sent, because a successful regrowth changes the dungeon that
    // this reads.
    const SixthLandCounts grown = regrownCounts(world.tables, *shore(), 1);
    // These two lines held 1 + 0 = 1 before, so a sum above 1 means that at least one of them
    // grew.
    EXPECT_GT(grown[0] + grown[2], 1) << "the emptiest lines grow";
    // Wrong counts give the same code as a regrowth that is not due. As one is due by now, the
    // full counts must be the cause here.
    EXPECT_EQ(regen(1, full).error(), 1) << "the client counted wrong";
    ASSERT_EQ(regen(1, grown).error(), 0);
    EXPECT_EQ(countsOf(*shore()), grown);
}

TEST_F(RealmSixthLand, ABattleLeavesItsReportWithTheAttacker) {
    ASSERT_EQ(unlock(0).error(), 0);
    // The kingdom may have mail already, so the test counts from here and takes the last one as
    // the report.
    const std::size_t before = player.kingdom().mail.size();
    ASSERT_EQ(attack({}).error(), 0);
    ASSERT_EQ(player.kingdom().mail.size(), before + 1);
    const Mail& mail = player.kingdom().mail.back();
    EXPECT_EQ(mail.type, mail::SixthLand);
    // The same mail is opened by two commands: the one for monster battles answers with the
    // report, the one for city battles refuses it with code 2.
    const Reply opened = player.send("mail.battle.monster",
                                     {Long(player.kingdomId), Int(mail::Reports), Long(mail.id), Long(-1), Utf("")});
    ASSERT_EQ(opened.error(), 0);
    EXPECT_EQ(opened.body().getRow(0).size(), 8);
    EXPECT_EQ(
        player.send("mail.battle.city", {Long(player.kingdomId), Int(mail::Reports), Long(mail.id), Long(-1), Utf("")})
            .error(),
        2)
        << "a dungeon report is no city battle";
}

// The shore's strikes may win the chart of the next land group, which its status bar shows. The kingdom gets what the
// realm's own run of the battle won, whatever the client's submit says of it, and with that chart the next group opens.
TEST_F(RealmSixthLand, AStrikeWinsTheDungeonsItemAsTheRealmsRunWonIt) {
    constexpr int kSecondChart = 5002;
    constexpr int kItemIdsAt = 23;
    constexpr int kLog = 17;
    constexpr int kWonItem = 71;
    ASSERT_EQ(unlock(0).error(), 0);
    const Reply dungeons = player.send("country.info.c6", {Long(player.kingdomId)});
    ASSERT_EQ(dungeons.error(), 0);
    EXPECT_EQ(dungeons.body().getRows(0).find(Type, kShore).getInt(kItemIdsAt), kSecondChart);
    EXPECT_EQ(unlock(1).error(), 3) << "no chart yet";

    // An army strong enough to strike often is needed before the dungeon gives up its item.
    strengthen();
    int won = 0;
    // A single battle need not win the chart, so up to five are fought, and the loop ends with the
    // first win. The check after each submit also covers the battles that won nothing.
    for (int battle = 0; battle < 5 && won == 0; ++battle) {
        // A battle leaves the dungeon resting, and a query during the rest would be refused.
        shore()->restUntil = now - 1; // the rest ended with jewels
        const Reply query = player.sendForCity("attack.c6.q", {Long(hero().id), Int(kShore)});
        ASSERT_EQ(query.error(), 0);
        // The run is there as soon as the query is answered. Reading its log before the submit
        // gives the expected count independently of what the submit pays.
        for (const Row entry : Row(hero().battle.run).getRows(kLog))
            if (entry.getInt(3) == kWonItem) {
                // The entry's text has three numbers between bars: "0|5002|1" reads as side 0,
                // item 5002, count 1. An entry that does not give all three fails the test.
                int side = -1, item = 0, count = 0;
                ASSERT_EQ(std::sscanf(entry.getUtfString(4).c_str(), "%d|%d|%d", &side, &item, &count), 3);
                if (item == kSecondChart) // beside a cleared stage's own items
                    won += count;
            }
        ASSERT_EQ(submit({}, query.body().at(20)).error(), 0);
        // Looked up with find, since the index operator would add an entry of zero to the
        // kingdom's items. A missing entry counts as none.
        const auto charts = player.kingdom().items.find(kSecondChart);
        EXPECT_EQ(charts == player.kingdom().items.end() ? 0 : charts->second, won);
    }
    ASSERT_GT(won, 0) << "the shore's strikes win its chart";
    EXPECT_EQ(unlock(1).error(), 0);
}

// Clearing a stage pays its items as the realm's own run won them, each raised by the dungeon type's per cents,
// whatever the submit claims; a battle that leaves a front line standing pays none of them.
TEST_F(RealmSixthLand, AClearedStagePaysItsItemsAsTheRealmsRunWonThem) {
    constexpr int kPurseOfGold = 100;
    constexpr int kSmallHourglass = 77;
    constexpr int kLastStage = 5;
    // Places in the query's reply: the two items and their counts stand next to each other at 4 to
    // 7.
    enum Loot { FirstItem = 4, FirstCount, SecondItem, SecondCount };
    ASSERT_EQ(unlock(0).error(), 0);
    // An item the kingdom never had is missing from the map, which counts here as 0.
    const auto owned = [&](int item) {
        const auto found = player.kingdom().items.find(item);
        return found == player.kingdom().items.end() ? 0 : found->second;
    };
    const struct {
        const char* battle;
        int stage;
        bool strong;
        int purses;      // won
        int hourglasses; // won
    } cases[] = {
        {"the first stage, lost", 1, false, 0, 0},
        {"the first stage, cleared", 1, true, 1, 0},
        // Two purses, and two hourglasses raised by half.
        {"the last stage, cleared", kLastStage, true, 2, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.battle);
        // The stage is set directly, which saves fighting through the ones before it, and the rest
        // left by the previous case is ended.
        shore()->stage = each.stage;
        shore()->restUntil = now - 1;
        if (each.strong)
            strengthen();
        else
            hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        // Taken anew for each case, because the payments add up over the cases: 0, 1 and 2 purses
        // make 3 by the end.
        const int purses = owned(kPurseOfGold);
        const int hourglasses = owned(kSmallHourglass);

        const Reply query = player.sendForCity("attack.c6.q", {Long(hero().id), Int(kShore)});
        ASSERT_EQ(query.error(), 0);
        const std::array<StageItem, 2> stage = sixthLandStageItems(world.tables, kShore, each.stage);
        EXPECT_EQ(query.body().getInt(FirstItem), stage[0].item) << "the stage's own items, for the game to fight";
        EXPECT_EQ(query.body().getInt(FirstCount), stage[0].count);
        EXPECT_EQ(query.body().getInt(SecondItem), stage[1].item);
        EXPECT_EQ(query.body().getInt(SecondCount), stage[1].count);
        // All three cases submit the same claim, that no monster is left. Only the army differs,
        // so the lost battle paying nothing shows that the realm goes by its own run.
        ASSERT_EQ(submit({}, query.body().at(20)).error(), 0);

        EXPECT_EQ(owned(kPurseOfGold), purses + each.purses);
        EXPECT_EQ(owned(kSmallHourglass), hourglasses + each.hourglasses);
    }
}

TEST_F(RealmSixthLand, OnADayOffItsWeekTheIsleOpensNoGroupAndFightsNoDungeon) {
    constexpr int kGateInBattleMenu = 236;
    constexpr int kOpenOnFriday = 95; // the realm's clock stands on a Friday
    constexpr int kDay = 86'400;
    // Turns the Friday setting off; the clock stands on a Friday, so the isle is closed from here
    // on.
    changeSettings(world, {{kOpenOnFriday, 0}});
    EXPECT_EQ(unlock(0).error(), 4);
    EXPECT_EQ(shore(), nullptr);

    now += kDay;
    ASSERT_EQ(unlock(0).error(), 0) << "Saturday";
    // One day and six more make a week, which brings the clock back to a Friday, now with the
    // group open.
    now += Time{6} * kDay;
    // A copy from before the refused attack, to show that the query took no cost.
    const auto resources = player.city().resources;
    EXPECT_EQ(attack({}).error(), 5) << "Friday again";
    EXPECT_EQ(player.city().resources, resources) << "the dungeon's gold";
    EXPECT_FALSE(isResting(*shore(), now));

    // Friday stays off. Only the second setting changes, so the attack that was refused a moment
    // ago succeeds because of it.
    changeSettings(world, {{kOpenOnFriday, 0}, {kGateInBattleMenu, 0}});
    EXPECT_EQ(attack({}).error(), 0) << "an isle reached from the city box keeps no days";
}

TEST_F(RealmSixthLand, BeatingEveryFrontLineTakesTheDungeonToItsNextStage) {
    ASSERT_EQ(unlock(0).error(), 0);
    strengthen();
    // The claim is the opposite of the truth: each line at its initial count, though the
    // strengthened hero beats the front. The realm still moves the dungeon on, and the next stage
    // starts with its own full counts.
    ASSERT_EQ(attack(designOf(world.tables, kShore, 1).initial).error(), 0) << "a claim that no monster fell";
    EXPECT_EQ(shore()->stage, 2);
    EXPECT_EQ(countsOf(*shore()), designOf(world.tables, kShore, 2).initial);
}

TEST_F(RealmSixthLand, ABattleThatNoQueryOpenedTakesNothingFromTheDungeon) {
    ASSERT_EQ(unlock(0).error(), 0);
    // A copy of the whole world, compared as a whole below, so that a change anywhere would show,
    // not just one in the dungeon.
    World before = world.world;
    EXPECT_NE(submit({}, Utf("practice")).error(), 0) << "no query opened it, nor paid its cost";
    EXPECT_TRUE(world.world == before);

    ASSERT_EQ(attack(countsOf(*shore())).error(), 0);
    // The fought battle changed the world, so the second comparison needs a new copy.
    before = world.world;
    EXPECT_NE(submit({}, Utf("practice")).error(), 0) << "fought already";
    EXPECT_TRUE(world.world == before);
}

// The history of the dungeons' equipment bonuses: a day's bonus each, since the kingdom's founding and for a week.
TEST_F(RealmSixthLand, TheEquipmentBonusHistoryHasADayEachSinceTheFoundingNewestFirst) {
    constexpr Time kDay = 86'400;
    const auto history = [&](int cityType) {
        return player.send("dungeon.info.equip", {Long(player.kingdomId), Int(cityType)});
    };
    const Reply first = history(0);
    ASSERT_EQ(first.error(), 0);
    ASSERT_EQ(first.body().getRows(0).size(), 1) << "founded today";

    const std::vector<content::Record> turn = world.tables["R_DungeonEquipBonus"].records();
    // The day of the founding and three more make the four rows expected below.
    now += 3 * kDay;
    const Reply later = history(0);
    const Rows rows = later.body().getRows(0);
    ASSERT_EQ(rows.size(), 4);
    for (int back = 0; back < rows.size(); ++back) {
        // Row 0 is today and each further row is a day older. Days are counted from the epoch and
        // pick the bonus by their remainder: with 7 records, day 20,000 takes record 1, as 20,000
        // = 7 * 2857 + 1.
        const Time day = now / kDay - back;
        const content::Record& bonus = turn[static_cast<std::size_t>(day) % turn.size()];
        EXPECT_EQ(rows[back].getUnsignedByte(1), bonus["bonus"]);
        EXPECT_EQ(rows[back].getShort(2), bonus["equipment"]);
        EXPECT_EQ(rows[back].getInt(3), bonus["value"]);
        EXPECT_EQ(rows[back].getUtfString(4), timeText(day * kDay).toUtfString()) << "at the day's start";
    }

    // By now 34 days have begun since the founding, well over the week that the history keeps.
    now += 30 * kDay;
    EXPECT_EQ(history(0).body().getRows(0).size(), 7) << "a week at most";
    EXPECT_NE(history(3).error(), 0) << "a land the kingdom has no city in";
}

} // namespace
