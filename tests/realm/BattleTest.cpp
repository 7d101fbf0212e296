/*
 * Plays dungeon and city battles through the commands a client sends and checks that the realm's
 * own run decides them, whatever the client claims. A query opens a battle and leaves two things
 * in the hero: the run already fought and a certification. The submit that follows must bring that
 * certification back, and closes the battle. Most tests therefore read the run between query and
 * submit, then compare troops, stores and medals with it. Refusals are checked by comparing the
 * world with a copy taken just before. The last test stands apart and checks the bytes of a
 * battle's input.
 */
#include "realm/rules/CityBattles.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Referee.h"
#include "realm/rules/Rows.h"
#include "realm/world/Rivals.h"
#include "tests/realm/HeroFixture.h"
#include "wire/SpareBlocks.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <stdexcept>

namespace {

using namespace realm;

constexpr int kFirstDungeon = 1;
constexpr int kJewelDungeon = 18; // the eighth of a land

// The two submit helpers read the certification out of the hero at the moment they are called, so
// they match only the battle open just then. A test that wants an accepted submit has to send the
// query first.
struct RealmBattles : HeroFixture {
    int soldiers() {
        int count = 0;
        for (const TroopLine& line : hero().troops)
            count += line.count;
        return count;
    }

    // What the query gave, which a submit must bring back.
    std::string certification() { return hero().battle.certification; }

    // A dungeon's layer as the client submits it: the first or a later one, won, with 5 of 20 footmen fallen.
    Reply submitLayer(bool first) {
        // Sixteen zeros are themselves a claim. The outcome sits at index 14, and the tests read 0
        // there as a win for the attacker and anything else as a loss.
        SFSArray header;
        while (header.size() < 16)
            header.addInt(0);
        // A later layer carries one more number than a first one, ahead of the time, and that
        // moves each value after it up by one. This is why the attacker's troops are looked for at
        // 9 in a first layer's run and at 10 in a later one's.
        SFSArray body{Long(hero().id), Int(kFirstDungeon), Int(1), Int(0)};
        if (!first)
            body.addInt(0);
        body.add(Utf("20270115080000"));
        body.add(header);
        body.add(SFSArray{Long(hero().id), Utf("Aldric"), Byte(1), Byte(1)});
        // The fallen are the sum of the last two columns, here 2 + 3 = 5 of 20, so the claim
        // leaves 15 standing.
        body.add(SFSArray{Nested(SFSArray{Long(hero().id), Byte(0), Byte(kFootman), Int(20), Int(2), Int(3)})});
        // The third of these six places can hold a claim of gold, as the refusal test does with
        // 50; left null, this submit claims none.
        for (int n = 0; n < 6; ++n)
            body.add(Null());
        body.add(SFSArray{}); // the log
        body.addInt(7);       // the experience
        body.add(Utf(certification()));
        return player.sendForCity(first ? "attack.dungeon.e.s3" : "attack.dungeon.n.s3", body);
    }

    // An attack on a rival's city, won, that claims the gold of the city.
    Reply submitAttack(const Kingdom& rival, const City& target) {
        SFSArray header{Long(player.kingdomId), Utf("Avenmoor"), Long(player.cityId), Utf("Oakhaven"),
                        Long(rival.id),         Utf(rival.name), Long(target.id),     Utf(target.name)};
        // Eight names and ids come first, then zeros up to 18. Index 14 thereby claims a win and
        // index 17 claims 0 medals.
        while (header.size() < 18)
            header.addInt(0);
        SFSArray body{Long(hero().id), Long(rival.id), Long(target.id),      Long(-1),
                      Int(0),          Int(0),         Utf("20270115080000")};
        body.add(header);
        body.add(SFSArray{Long(hero().id), Utf("Aldric"), Byte(1), Byte(1)});
        body.add(SFSArray{Nested(SFSArray{Long(hero().id), Byte(0), Byte(kFootman), Int(20), Int(1), Int(1)})});
        // The numbers count places as the realm's run does, two more than the index in this body:
        // ten values are in it by now, yet the next place is 12. The same two are taken off the 45
        // below.
        for (int n = 12; n < 15; ++n) // the defender, its troops, the skills
            body.add(SFSArray{});
        // Claims the whole stock of gold as it stands at the time of the call, more than a won
        // battle carries off. The loot tests lean on this to tell the realm's share from the
        // claim.
        body.add(SFSArray{Nested(SFSArray{Byte(resource::Gold), Int(target.resources.at(resource::Gold))})});
        body.add(SFSArray{});
        body.add(SFSArray{});
        body.add(SFSArray{Long(-1), Int(0)});
        body.add(SFSArray{}); // the log
        for (int n = 20; n < 25; ++n)
            body.add(Int(0));
        body.add(Utf(certification()));
        while (body.size() < 45 - 2)
            body.add(Int(0));
        body.add(SFSArray{Byte(255), Int(0), SFSArray{}, Int(-1), Int(0)});
        body.add(Int(0));
        return player.sendForCity("attack.city.s3", body);
    }
};

TEST_F(RealmBattles, ADungeonQueryBringsTheMonstersAndTheAttacker) {
    const Reply reply = player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body().size(), 18);
    EXPECT_FALSE(reply.body().getRows(1).empty()) << "the monsters";
    EXPECT_EQ(reply.body().getRow(11).getLong(0), hero().id);
    EXPECT_EQ(reply.body().getRows(12)[0].getInt(3), 20);
}

TEST_F(RealmBattles, TheAttackersOwnSkillsGoWithEveryDungeonQuery) {
    hero().skills.push_back({.type = 102, .value = 600, .grade = 1});
    struct Case {
        const char* command;
        SFSArray params;
        int skillsAt;
        // The later layer's query is accepted only from a hero already in that dungeon at that
        // stage, so the case puts him there by hand instead of playing the first layer.
        HeroBattle battle; // the run the hero is in when it asks
    };
    const Case cases[] = {
        {"attack.dungeon.e.q3", SFSArray{Long(hero().id), Int(kFirstDungeon)}, 14, {}},
        {"attack.dungeon.n.q3",
         SFSArray{Long(hero().id), Int(kFirstDungeon), Int(1)},
         13,
         {.kind = HeroBattle::Dungeon, .target = kFirstDungeon, .stage = 1}},
    };
    for (const Case& each : cases) {
        // Set anew for each case, since the query before has left its own battle in the hero.
        hero().battle = each.battle;
        const Reply reply = player.sendForCity(each.command, each.params);
        ASSERT_EQ(reply.error(), 0) << each.command;
        const Rows skills = reply.body().getRows(each.skillsAt);
        ASSERT_EQ(skills.size(), 1) << each.command;
        EXPECT_EQ(skills[0].getLong(0), hero().id) << each.command;
        EXPECT_EQ(skills[0].getShort(2), 102) << each.command;
        EXPECT_EQ(skills[0].getInt(3), 600) << each.command;
    }
}

TEST_F(RealmBattles, WhatASubmitCannotBeIsRefusedAndChangesNothing) {
    // The entry price and the gold are both read before the query, because the query already takes
    // the price out of the stores.
    const int entry = world.tables["B_DungeonType"].find(kFirstDungeon)["gold"];
    const int gold = player.city().resources[resource::Gold];
    ASSERT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}).error(), 0);
    const SFSArray heroRow{Long(hero().id), Utf("Aldric"), Byte(1), Byte(1)};
    // Only the first value and the certification vary. The troop row goes on naming the real hero,
    // so a refusal comes from the one thing changed.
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
    // Copied after the query, so the comparison covers the two refused submits alone. It also
    // shows that they leave the open battle in place, which the accepted submit further down
    // depends on.
    const World before = world.world;
    const std::string given = certification();
    EXPECT_NE(submit(hero().id + 1, given.c_str()).error(), 0) << "a hero the city does not hold";
    EXPECT_NE(submit(hero().id, "practice").error(), 0) << "a certification the query never gave";
    EXPECT_TRUE(world.world == before);

    // The outcome is the realm's own run, taken as the query drew it, whatever the submit tells.
    const SFSArray fought = hero().battle.run;
    // Reads from a copy of the run taken before the submit, so the figures stay at hand whatever
    // the submit does to the hero's battle.
    const Row run(fought);
    const Row line = run.getRows(9)[0];
    const bool won = run.getRow(7).getInt(14) == 0;
    // The price goes out either way and the table's reward comes in only on a win. With 1000 gold,
    // a price of 100 and a reward of 300, that would be 1200 after a win and 900 after a loss.
    const int paid = gold - entry + (won ? world.tables["R_DungeonReward"].find(kFirstDungeon)["gold"] : 0);
    // Troops, experience and gold are compared before any accepted submit: the query has settled
    // them already. The same troops and gold are compared again after the submit, to show that it
    // neither takes nor pays a second time.
    EXPECT_EQ(soldiers(), 20 - line.getInt(4) - line.getInt(5));
    EXPECT_EQ(hero().experience, run.getInt(17));
    EXPECT_EQ(player.city().resources[resource::Gold], paid);
    ASSERT_EQ(submit(hero().id, given.c_str()).error(), 0);
    EXPECT_EQ(soldiers(), 20 - line.getInt(4) - line.getInt(5));
    EXPECT_EQ(player.city().resources[resource::Gold], paid) << "the realm's reward, not the 50 the submit claimed";
    // One accepted submit counts once; the two refused ones add nothing.
    EXPECT_EQ(player.kingdom().quests.daily[daily::DungeonAttacked], 1) << "the day's battle, for the daily quest";
}

// A hero of one footman who claims every layer goes on losing them in the realm's run: no reward, no next layer.
TEST_F(RealmBattles, ALayerThatTheRealmsRunLostPaysNothingHoweverOftenItIsClaimed) {
    player.city().resources[resource::Gold] = 1'000'000;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The footman is given back for each attempt, because the lost run leaves the hero with no
        // troops and such a hero is not let into a dungeon.
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 1}};
        ASSERT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}).error(), 0);
        ASSERT_NE(Row(hero().battle.run).getRow(7).getInt(14), 0) << "one footman loses the first layer";
        // Read after the query, when the entry price is already out, so that any change from here
        // on would be the submit's doing.
        const int gold = player.city().resources[resource::Gold];
        // The false claim is answered without an error. It is simply not believed, which the
        // unchanged gold and the missing troops then show.
        ASSERT_EQ(submitLayer(true).error(), 0) << "a claim that the layer was won, with 15 of 20 left";
        EXPECT_EQ(player.city().resources[resource::Gold], gold) << attempt;
        EXPECT_EQ(soldiers(), 0) << attempt;
        EXPECT_NE(player.sendForCity("attack.dungeon.n.q3", {Long(hero().id), Int(kFirstDungeon), Int(1)}).error(), 0)
            << "no second layer after a lost first";
        // Jewels are put in the purse first, so that having none is not what refuses the heal.
        player.kingdom().jewels = 100;
        EXPECT_NE(player
                      .sendForCity("attack.dungeon.heal", {Long(hero().id), Nested(SFSArray{}), Nested(SFSArray{}),
                                                           Int(kFirstDungeon), Int(1), Int(1), Int(3)})
                      .error(),
                  0)
            << "no heal either";
        // Stricter than a count of 0: a line whose soldiers have all fallen must be gone from the
        // list, not kept with nobody in it.
        EXPECT_TRUE(hero().troops.empty()) << attempt;
    }
}

TEST_F(RealmBattles, EnteringADungeonCostsTheGoldOrTheJewelsOfItsType) {
    const auto enter = [&](int dungeon) {
        return player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(dungeon)});
    };
    const content::Record gold = world.tables["B_DungeonType"].find(kFirstDungeon);
    const content::Record jewels = world.tables["B_DungeonType"].find(kJewelDungeon);
    ASSERT_GT(gold["gold"], 0);
    ASSERT_GT(jewels["jewels"], 0);

    // Used only up to the first refused request. A refusal puts the world back from a copy, so a
    // reference into it should not be relied on afterwards.
    Amounts& stock = player.city().resources;
    // Exactly the price, which must be enough and must leave 0. The jewels further down are tried
    // at one short of the price and then at the price itself.
    stock[resource::Gold] = gold["gold"];
    hero().troops = {{.line = 0, .soldierType = kFootman, .count = 1}}; // who wins no layer's gold
    ASSERT_EQ(enter(kFirstDungeon).error(), 0);
    EXPECT_EQ(stock[resource::Gold], 0);
    ASSERT_EQ(player.sendForCity("attack.dungeon.exit", {Long(hero().id)}).error(), 0);
    // The first run cost the hero his footman. Without a new one, the next entry could be refused
    // for lack of troops instead of lack of gold.
    hero().troops = {{.line = 0, .soldierType = kFootman, .count = 1}};
    EXPECT_EQ(enter(kFirstDungeon).error(), 4) << "short of gold";

    player.kingdom().jewels = jewels["jewels"] - 1;
    EXPECT_EQ(enter(kJewelDungeon).error(), 4) << "short of jewels";
    player.kingdom().jewels = jewels["jewels"];
    ASSERT_EQ(enter(kJewelDungeon).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, 0);

    ASSERT_EQ(player.sendForCity("attack.dungeon.exit", {Long(hero().id)}).error(), 0);
    // Jewels are plentiful here, so the empty troops are what refuses the entry, and the purse
    // must still hold its 1000 afterwards.
    hero().troops.clear();
    player.kingdom().jewels = 1000;
    EXPECT_NE(enter(kJewelDungeon).error(), 0) << "a hero without troops";
    EXPECT_EQ(player.kingdom().jewels, 1000);
}

// Counts for whichever hero it is given, so that a defender can be counted too; the fixture's own
// count looks only at the player's hero.
int soldiersOf(const Hero& hero) {
    int count = 0;
    for (const TroopLine& line : hero.troops)
        count += line.count;
    return count;
}

// A rival of the strongest class: a tower, a trap, research and magic flyers.
Kingdom& strongRival(Realm& realm) {
    // Returns a reference to the first match in the world's own list, good until the world is
    // replaced, as a refused request does. Each rival is taken to have a note, since the result of
    // the lookup is used unchecked.
    for (Kingdom& rival : realm.world.rivals)
        if (rivalNote(realm.world, rival.id)->rivalClass == 9)
            return rival;
    throw std::logic_error("no rival of the last class");
}

// The game sends out no hero who trains in a time dungeon; a query that would is refused and opens no battle.
TEST_F(RealmBattles, AHeroInATimeDungeonIsSentToNoBattle) {
    Kingdom& rival = strongRival(world);
    // Lifts the target's protection, which would refuse the city query by itself and hide the
    // reason under test.
    rival.cities.front().protectedUntil = 0;
    player.city().trainings.push_back({.buildingId = 1, .heroId = hero().id});
    // The parameters are built in full before the loop and hold plain ids, so nothing reads the
    // rival again after the first refusal has put the world back.
    const std::pair<const char*, SFSArray> queries[] = {
        {"attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}},
        {"attack.city.q31", {Long(hero().id), Long(rival.id), Long(rival.cities.front().id), Int(0), Int(0)}},
    };
    for (const auto& [command, params] : queries) {
        const World before = world.world;
        EXPECT_NE(player.sendForCity(command, params).error(), 0) << command;
        EXPECT_TRUE(world.world == before) << command;
    }
}

TEST_F(RealmBattles, ACityQueryBringsTheDefendersTowerTrapResearchAndFlyers) {
    Kingdom& rival = strongRival(world);
    City& target = rival.cities.front();
    target.protectedUntil = 0;
    const Reply reply =
        player.sendForCity("attack.city.q31", {Long(hero().id), Long(rival.id), Long(target.id), Int(0), Int(0)});
    ASSERT_EQ(reply.error(), 0);
    const Row body = reply.body();
    EXPECT_EQ(body.getRow(3).getShort(1), 11) << "the tower's type";
    EXPECT_EQ(body.getRow(3).getUnsignedByte(2), findBy(target.buildings, &Building::type, 11)->level);
    EXPECT_EQ(body.getRow(9).getInt(1), target.installedTraps.front());
    EXPECT_EQ(body.getRows(10).size(), static_cast<int>(rival.research.size()));
    // Without this, the line above would also pass with no research on either side.
    EXPECT_GT(rival.research.size(), 0u);
    EXPECT_EQ(body.getRow(24).getInt(0), target.magicFlyers.soldierType);
    EXPECT_EQ(body.getRow(24).getInt(1), target.magicFlyers.count);
    EXPECT_FALSE(body.getRows(6).empty()) << "the defending hero's troops";

    // Closes the open battle, so that the refusal below is about the city's protection and not
    // about a hero still engaged.
    ASSERT_EQ(submitAttack(rival, target).error(), 0) << "done with the first battle";
    target.protectedUntil = now + 60;
    EXPECT_EQ(player.sendForCity("attack.city.q31", {Long(hero().id), Long(rival.id), Long(target.id), Int(0), Int(0)})
                  .error(),
              5)
        << "under protection";
}

// A footman's hero that claims to have taken a city of the strongest class, all its gold and far too many medals:
// the realm takes the battle as its own run fought it.
TEST_F(RealmBattles, ACitySubmitTakesTheRealmsOwnRunWhateverItClaims) {
    Kingdom& rival = strongRival(world);
    City& target = rival.cities.front();
    target.protectedUntil = 0;
    hero().troops = {{.line = 0, .soldierType = kFootman, .count = 1}};
    // Gives the attacker medals to lose; with none, a lost battle could not be seen to move them.
    player.kingdom().warMedals = 500;
    player.city().protectedUntil = now + 3600;
    // Regrowth is run ahead with the same time, so that the troops, traps, flyers and gold noted
    // below are the ones the query finds.
    regrowRivals(world.world, world.tables, now); // as the query does first
    Hero& defender = *defenderOf(target);
    const int defenders = soldiersOf(defender);
    const int rivalMedals = rival.warMedals;
    const std::vector<int> traps = target.installedTraps;
    const MagicFlyers flyers = target.magicFlyers;
    const int stock = target.resources[resource::Gold];
    ASSERT_EQ(player.sendForCity("attack.city.q31", {Long(hero().id), Long(rival.id), Long(target.id), Int(0), Int(0)})
                  .error(),
              0);
    const SFSArray fought = hero().battle.run;
    const Row run(fought);
    ASSERT_NE(run.getRow(submit::Header).getInt(14), 0) << "one footman loses";
    int defenderFallen = 0;
    // A run lists one row for each troop line and keeps the fallen in two columns, so the loss is
    // the sum of both columns over the rows.
    for (const Row row : run.getRows(submit::DefenderTroops))
        defenderFallen += row.getInt(4) + row.getInt(5);

    SFSArray header{Long(player.kingdomId), Utf("Avenmoor"), Long(player.cityId), Utf("Oakhaven"),
                    Long(rival.id),         Utf(rival.name), Long(target.id),     Utf(target.name)};
    while (header.size() < 18)
        header.addInt(0);
    header.set(14, Int(0));          // the attacker won
    // Claims 10499 medals for a kingdom that holds 500.
    header.set(17, Int(500 + 9999)); // and claims far too many medals
    SFSArray body{Long(hero().id), Long(rival.id), Long(target.id), Long(-1), Int(0), Int(0), Utf("20270115080000")};
    body.add(header);
    // Claims 73 in the two places where an honest submit writes 1; the hero must still be of level
    // 1 at the end.
    body.add(SFSArray{Long(hero().id), Utf("Aldric"), Byte(73), Byte(73)});
    // The attacker's row claims no fallen at all, while the defender's row below puts the full
    // count of defenders in the last column, as if none were left.
    body.add(SFSArray{Nested(SFSArray{Long(hero().id), Byte(0), Byte(kFootman), Int(1), Int(0), Int(0)})});
    body.add(SFSArray{Long(defender.id), Utf(defender.name), Byte(1), Byte(1)});
    body.add(SFSArray{Nested(SFSArray{Long(defender.id), Byte(0), Byte(1), Int(defenders), Int(0), Int(defenders)})});
    body.add(SFSArray{});
    body.add(SFSArray{Nested(SFSArray{Byte(resource::Gold), Int(stock)})}); // all of it
    body.add(SFSArray{});
    body.add(SFSArray{});
    body.add(SFSArray{Long(0), Int(1)}); // the trap went off
    body.add(SFSArray{});
    for (int n = 20; n < 23; ++n)
        body.add(Int(0));
    body.add(Int(1'000'000)); // the experience
    body.add(Int(0));
    body.add(Utf(certification()));
    // Pads up to place 44, less the two places this body does not hold, so that the flyers' row
    // lands where the run keeps its own. Adding a value above without keeping this count would
    // shift it.
    while (body.size() < 44 - 2)
        body.add(Int(0));
    // Claims that none of the city's magic flyers are left.
    body.add(SFSArray{Int(target.magicFlyers.soldierType), Int(0)});
    body.add(SFSArray{Byte(255), Int(0), SFSArray{}, Int(-1), Int(0)});
    body.add(Int(0));
    const Reply reply = player.sendForCity("attack.city.s3", body);
    ASSERT_EQ(reply.error(), 0);

    EXPECT_EQ(soldiersOf(hero()), 0) << "the footman fell";
    EXPECT_EQ(hero().level, 1);
    // The experience comes from the run, not from the million claimed.
    EXPECT_EQ(hero().experience, run.getInt(submit::Exp0));
    EXPECT_EQ(soldiersOf(defender), defenders - defenderFallen) << "the defender's fallen, as the run has them";
    EXPECT_EQ(target.resources[resource::Gold], stock) << "a lost battle carries nothing off";
    const int medals = run.getRow(submit::Header).getInt(17);
    EXPECT_LE(medals, 500);
    EXPECT_EQ(player.kingdom().warMedals, medals) << "the medals as the run moved them, not the claim";
    // Medals only change hands: what the attacker loses the rival gains. If the run leaves the
    // attacker 480 of his 500, the rival rises by 20.
    EXPECT_EQ(rival.warMedals, rivalMedals + 500 - medals);
    EXPECT_EQ(reply.body().getInt(6), player.kingdom().warMedals);
    EXPECT_EQ(reply.body().getInt(7), rival.warMedals);
    // Checked only when the run's trap stayed still; if it went off, the test makes no statement
    // about the traps left.
    if (run.getRow(submit::Trap).getInt(1) == 0)
        EXPECT_EQ(target.installedTraps, traps) << "the trap did not go off in the realm's run";
    // The run's count of flyers left is held between 0 and what the city had. With 10 before the
    // battle, a count of 12 would leave 10 and one of -1 would leave 0.
    EXPECT_EQ(target.magicFlyers.count, std::clamp(run.getRow(submit::MagicFlies).getInt(1), 0, flyers.count));
    // It was set an hour ahead before the battle, so only the attack can have ended it.
    EXPECT_LE(player.city().protectedUntil, now) << "an attacker's protection ends";
}

// A battle won by a strong army carries off the city's share, no more.
TEST_F(RealmBattles, AWonCitySubmitLootsTheRealmsShare) {
    Kingdom& rival = strongRival(world);
    City& target = rival.cities.front();
    target.protectedUntil = 0;
    strengthen();
    const int stock = target.resources[resource::Gold];
    ASSERT_EQ(player.sendForCity("attack.city.q31", {Long(hero().id), Long(rival.id), Long(target.id), Int(0), Int(0)})
                  .error(),
              0);
    // Looked at before the submit, because the claim says won in either case; only the run tells
    // whether there is any loot to measure.
    ASSERT_EQ(Row(hero().battle.run).getRow(submit::Header).getInt(14), 0);
    ASSERT_EQ(submitAttack(rival, target).error(), 0);
    const int looted = stock - target.resources[resource::Gold];
    EXPECT_GT(looted, 0);
    EXPECT_LE(looted, 60000) << "no more than the city's share";
    EXPECT_LT(looted, stock);
}

// What the report of a won battle shows is what the realm pays: the attacker's stores rise by the loot and the bonus
// of each type, the defender's fall by the loot alone, and the answer tells the bonus paid.
TEST_F(RealmBattles, AWonCitySubmitPaysTheLootAndTheBonusThatItsReportShows) {
    Kingdom& rival = strongRival(world);
    City& target = rival.cities.front();
    target.protectedUntil = 0;
    strengthen();
    // Without this, the query's regrowth would fall between the copies below and the final stores,
    // and would be mistaken for a part of the loot.
    regrowRivals(world.world, world.tables, now); // as the query does first
    const Amounts own = player.city().resources;
    const Amounts theirs = target.resources;
    ASSERT_EQ(player.sendForCity("attack.city.q31", {Long(hero().id), Long(rival.id), Long(target.id), Int(0), Int(0)})
                  .error(),
              0);
    const SFSArray fought = hero().battle.run;
    const Row run(fought);
    ASSERT_EQ(run.getRow(submit::Header).getInt(14), 0) << "the attacker wins";
    std::map<int, int> bonus;
    // Rows are added up by type, so a type that appears twice counts with its sum.
    for (const Row row : run.getRows(submit::Bonus))
        bonus[row.getUnsignedByte(0)] += row.getInt(1);
    // Guards the comparisons below, which would hold trivially if there were no bonus to pay.
    ASSERT_TRUE(std::ranges::any_of(bonus, [](const auto& paid) { return paid.second > 0; }))
        << "the run gives a bonus to pay";

    const Reply reply = submitAttack(rival, target);
    ASSERT_EQ(reply.error(), 0);
    const auto amountsOf = [](Rows rows) {
        std::map<int, int> amounts;
        for (const Row row : rows)
            amounts[row.getUnsignedByte(0)] += row.getInt(1);
        return amounts;
    };
    // Not const, because reading a type that was not looted goes through the map's brackets, which
    // add it with 0.
    std::map<int, int> looted = amountsOf(reply.body().getRows(8));
    for (int type = 0; type < 8; ++type) {
        SCOPED_TRACE(type);
        // A type missing from a store counts as 0, and the lookup leaves the store as it was.
        const auto at = [type](const Amounts& amounts) {
            const auto found = amounts.find(type);
            return found == amounts.end() ? 0 : found->second;
        };
        // With a loot of 1000 and a bonus of 200 of one type, the attacker rises by 1200 and the
        // defender falls by 1000: the bonus comes from the realm, not from the city.
        EXPECT_EQ(at(player.city().resources) - at(own), looted[type] + bonus[type]);
        EXPECT_EQ(at(theirs) - at(target.resources), looted[type]);
    }
    // Equality of maps covers the keys too. The loop has by now entered each type from 0 to 7 in
    // the expected bonus, so the answer must also list the types whose bonus is 0.
    EXPECT_EQ(amountsOf(reply.body().getRows(10)), bonus) << "the answer's bonus";
    ASSERT_FALSE(player.kingdom().mail.empty());
    constexpr int kReportBonus = 9;
    EXPECT_EQ(amountsOf(Row(*player.kingdom().mail.back().report).getRows(kReportBonus)), bonus)
        << "the report's bonus";
}

// A winner who holds the largest count of war medals keeps it; the loser still gives up the score.
TEST_F(RealmBattles, AWinnerAtTheLargestCountOfMedalsKeepsIt) {
    Kingdom& rival = strongRival(world);
    City& target = rival.cities.front();
    target.protectedUntil = 0;
    strengthen();
    // The loser as rich in medals, so that the score is not nought.
    player.kingdom().warMedals = INT_MAX;
    // Adding any score to the winner's count would overflow an int, so the winner's side has to be
    // capped while the loser's is still reduced.
    rival.warMedals = INT_MAX;
    ASSERT_EQ(player.sendForCity("attack.city.q31", {Long(hero().id), Long(rival.id), Long(target.id), Int(0), Int(0)})
                  .error(),
              0);
    ASSERT_EQ(Row(hero().battle.run).getRow(submit::Header).getInt(14), 0) << "the attacker wins";
    const Reply reply = submitAttack(rival, target);
    ASSERT_EQ(reply.error(), 0);
    EXPECT_LT(rival.warMedals, INT_MAX) << "the score moves";
    EXPECT_EQ(player.kingdom().warMedals, INT_MAX);
    EXPECT_EQ(reply.body().getInt(6), INT_MAX);
}

// The gold that a won battle brings, a city's loot or a dungeon layer's reward, stops at the largest count.
TEST_F(RealmBattles, AWonBattlesGoldStopsAtTheLargestCount) {
    Kingdom& rival = strongRival(world);
    City& target = rival.cities.front();
    target.protectedUntil = 0;
    const struct {
        const char* battle;
        // The outcome is at index 14 of the header in both kinds of battle, but the header's own
        // place in the run differs.
        int header; // in the realm's run
        std::function<Reply()> query, submit;
    } cases[] = {
        {"a city's loot", submit::Header,
         [&] {
             return player.sendForCity("attack.city.q31",
                                       {Long(hero().id), Long(rival.id), Long(target.id), Int(0), Int(0)});
         },
         [&] { return submitAttack(rival, target); }},
        {"a dungeon layer's reward", 7,
         [&] {
             return player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)});
         },
         [&] { return submitLayer(true); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.battle);
        // Each case starts from a strong army and no open battle, so the second does not inherit
        // what the first left behind.
        strengthen();
        hero().battle = {};
        player.city().resources[resource::Gold] = 100'000; // for a dungeon's entry
        const int targetGold = target.resources[resource::Gold];
        ASSERT_EQ(each.query().error(), 0);
        ASSERT_EQ(Row(hero().battle.run).getRow(each.header).getInt(14), 0) << "the attacker wins";
        player.city().resources[resource::Gold] = INT_MAX;
        ASSERT_EQ(each.submit().error(), 0);
        EXPECT_EQ(player.city().resources[resource::Gold], INT_MAX);
        // Only a city has a store that falls. The comparison goes by the text of the label, so
        // rewording the label in the table would silently skip this check.
        if (std::string_view(each.battle) == "a city's loot")
            EXPECT_LT(target.resources[resource::Gold], targetGold) << "the loot is taken all the same";
    }
}

TEST_F(RealmBattles, ACityQueryNeedsATargetOfAnotherKingdom) {
    // The player's own kingdom and city are named as the target here.
    EXPECT_NE(player
                  .sendForCity("attack.city.q31",
                               {Long(hero().id), Long(player.kingdomId), Long(player.cityId), Int(0), Int(0)})
                  .error(),
              0);
    EXPECT_NE(
        player.sendForCity("attack.city.q31", {Long(hero().id), Long(12345), Long(67890), Int(0), Int(0)}).error(), 0);
}

// The outcome of a battle is the client's, but only of a battle that the realm set up: a submit takes only the
// battle that its hero's query opened, and only once.
TEST_F(RealmBattles, ASubmitTakesOnlyTheBattleThatItsQueryOpenedAndOnlyOnce) {
    strongRival(world).cities.front().protectedUntil = 0;
    // A refusal puts the world back whole, so the rival is found anew each time.
    const auto rival = [&]() -> Kingdom& { return strongRival(world); };
    // The reference in the return type matters: without it the lambda would return a copy, and the
    // submit would be built from a city outside the world.
    const auto target = [&]() -> City& { return rival().cities.front(); };
    const auto enter = [&] { return player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}); };
    const auto next = [&] {
        return player.sendForCity("attack.dungeon.n.q3", {Long(hero().id), Int(kFirstDungeon), Int(1), Int(0)});
    };
    struct Case {
        const char* battle;
        std::function<Reply()> query;
        std::function<Reply()> submit;
        int troopsAt;                 // of the attacker in the submit
        // Left empty where nothing leads up to the battle. An empty function tests as false, and
        // calling one would throw, hence the check before the call.
        std::function<void()> before; // what leads up to the battle
    };
    const Case cases[] = {
        {"a city",
         [&] {
             return player.sendForCity("attack.city.q31",
                                       {Long(hero().id), Long(rival().id), Long(target().id), Int(0), Int(0)});
         },
         [&] { return submitAttack(rival(), target()); }, submit::AttackerTroops},
        {"a dungeon's first layer", enter, [&] { return submitLayer(true); }, 9},
        {"a dungeon's second layer", next, [&] { return submitLayer(false); }, 10,
         [&] {
             EXPECT_EQ(enter().error(), 0);
             EXPECT_EQ(submitLayer(true).error(), 0);
         }},
    };
    for (const Case& each : cases) {
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        hero().battle = {};
        player.city().resources[resource::Gold] = 100'000;
        World before = world.world;
        // The hero has no battle at this point, so the submit has nothing to bring back and must
        // be refused with the world unchanged.
        EXPECT_NE(each.submit().error(), 0) << each.battle << " without its query";
        EXPECT_TRUE(world.world == before) << each.battle;

        if (each.before)
            each.before();
        // Counted after the lead-up, because a first layer fought there has already cost soldiers
        // of its own.
        const int standing = soldiers();
        ASSERT_EQ(each.query().error(), 0) << each.battle;
        int fallen = 0;
        for (const Row row : Row(hero().battle.run).getRows(each.troopsAt))
            fallen += row.getInt(4) + row.getInt(5);
        // If the run has 3 and 2 fallen of 20, the hero stands at 15 after the query and still at
        // 15 after the submit.
        EXPECT_EQ(soldiers(), standing - fallen) << each.battle << ": the fallen are taken as the query draws them";
        ASSERT_EQ(each.submit().error(), 0) << each.battle;
        EXPECT_EQ(soldiers(), standing - fallen) << each.battle << ": and once";
        before = world.world;
        // Sent a second time, the same battle is refused: the accepted submit has closed it.
        EXPECT_NE(each.submit().error(), 0) << each.battle << " submitted again";
        EXPECT_TRUE(world.world == before) << each.battle;
    }

    // From here on the order of a dungeon's steps is tested: enter, submit, next layer, exit. Each
    // refusal must leave the run as it was, or the accepted step after it would fail.
    hero().battle = {};
    EXPECT_NE(next().error(), 0) << "the next layer of a run the hero is not in";
    ASSERT_EQ(enter().error(), 0);
    EXPECT_NE(next().error(), 0) << "the next layer before the first was submitted";
    // The battle is open and its certification is right, yet the command for later layers does not
    // take a first one.
    EXPECT_NE(submitLayer(false).error(), 0) << "the first layer submitted as a later one";
    ASSERT_EQ(submitLayer(true).error(), 0);
    // After the first layer the run stands at stage 1, so asking for stage 2 would skip a layer.
    EXPECT_NE(player.sendForCity("attack.dungeon.n.q3", {Long(hero().id), Int(kFirstDungeon), Int(2), Int(0)}).error(),
              0)
        << "a layer the run has not reached";
    ASSERT_EQ(player.sendForCity("attack.dungeon.exit", {Long(hero().id)}).error(), 0);
    // The same request was the proper next step until the exit ended the run.
    EXPECT_NE(next().error(), 0) << "the run is over";
}

// A hero sent into the time dungeon while a battle of his was open still had its submit taken, and one between two
// layers of a dungeon went on to the next from there.
TEST_F(RealmBattles, AHeroInTheTimeDungeonFightsOnNoBattle) {
    constexpr int kTimeDungeon = 96;
    constexpr int kTimeDungeonId = 900;
    player.city().buildings.push_back({.id = kTimeDungeonId, .type = kTimeDungeon, .level = 1, .x = 30, .y = 30});
    player.city().resources[resource::Gold] = 100'000;
    // Puts the building's id, its type and the hero in front, which both training commands share,
    // and appends what the command needs beyond that.
    const auto training = [&](const char* command, const SFSArray& rest) {
        SFSArray body{Int(kTimeDungeonId), Short(kTimeDungeon), Long(hero().id)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.sendForCity(command, body).error();
    };
    const auto enter = [&] {
        return player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}).error();
    };
    // Enough footmen to win the first layer. A lost layer would refuse the next one anyway, and
    // the test would prove nothing about the training.
    hero().troops = {{.line = 0, .soldierType = kFootman, .count = 100'000}};

    ASSERT_EQ(enter(), 0);
    ASSERT_EQ(submitLayer(true).error(), 0) << "the first layer won";
    // The hero is now between two layers, with the first submitted and nothing open. This is the
    // first of two moments at which the training starts.
    ASSERT_EQ(training("hero.train.start", {Int(4), Int(0)}), 0);
    World before = world.world;
    EXPECT_NE(player.sendForCity("attack.dungeon.n.q3", {Long(hero().id), Int(kFirstDungeon), Int(1)}).error(), 0);
    EXPECT_TRUE(world.world == before);

    ASSERT_EQ(training("hero.train.cancel", {}), 0);
    // The second moment: a new entry is accepted without an exit from the earlier run, and the
    // training then starts while this battle still waits for its submit.
    ASSERT_EQ(enter(), 0);
    ASSERT_EQ(training("hero.train.start", {Int(4), Int(0)}), 0);
    before = world.world;
    // The submit carries the right certification and would be taken from a hero who is not in
    // training.
    EXPECT_NE(submitLayer(true).error(), 0);
    EXPECT_TRUE(world.world == before);
}

// The realm's run fights with each side's buffs that still run at the battle's time, as the game does by the time
// its answers tell: the attacker's city's, which no query's answer brings, and the defender's, whose ended ones the
// city keeps for their rest.
TEST_F(RealmBattles, TheRealmsRunFightsWithTheBuffsThatRunWhenItIsFought) {
    constexpr int kAttackUp30 = 21;
    constexpr int kDefenseUp30 = 22;
    constexpr int kBuffEntry = 72;
    constexpr int kDungeonLog = 16; // of a first layer's submit
    Kingdom& rival = strongRival(world);
    City& target = rival.cities.front();
    target.protectedUntil = 0;
    // The cases refer to the cities themselves, not to copies, so a buff added through one reaches
    // the world that the query reads.
    const struct {
        const char* battle;
        City& city;
        int type;
        Time end;
        std::vector<std::string> entries; // side | type | value
    } cases[] = {
        {"a dungeon, the attacker's buff running", player.city(), kAttackUp30, now + 60, {"0|21|30"}},
        {"a dungeon, the attacker's buff ended", player.city(), kAttackUp30, now - 60, {}},
        {"a city, the attacker's buff running", player.city(), kAttackUp30, now + 60, {"0|21|30"}},
        {"a city, the defender's buff running", target, kDefenseUp30, now + 60, {"1|22|30"}},
        {"a city, the defender's buff ended", target, kDefenseUp30, now - 60, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.battle);
        player.city().buffs.clear();
        target.buffs.clear();
        // Each buff began an hour ago, so only its end, a minute ahead or a minute past, decides
        // whether it still runs.
        each.city.buffs.push_back({.type = each.type, .start = now - 3600, .end = each.end, .value = 30});
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        hero().battle = {};
        // The label's first words choose the query and the place of the log, so a new case has to
        // begin with one of the two wordings.
        const bool dungeon = std::string_view(each.battle).starts_with("a dungeon");
        const Reply reply = dungeon ? player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)})
                                    : player.sendForCity("attack.city.q31", {Long(hero().id), Long(rival.id),
                                                                             Long(target.id), Int(0), Int(0)});
        ASSERT_EQ(reply.error(), 0);
        std::vector<std::string> entries;
        // The log holds entries of many kinds; the fourth column tells the kind and the fifth
        // holds the text, such as 0|21|30 for the attacker's side, type 21 and value 30.
        for (const Row entry : Row(hero().battle.run).getRows(dungeon ? kDungeonLog : submit::Log))
            if (entry.getInt(3) == kBuffEntry)
                entries.push_back(entry.getUtfString(4));
        // The whole list is compared, so a buff entered twice fails just as a missing one does,
        // and an ended buff must leave no entry.
        EXPECT_EQ(entries, each.entries);
    }
}

// A battle's input is written straight from its parts: byte for byte the list of them that the program reads, with no
// wire value made for it on the way.
TEST(RealmBattleInput, IsItsPartsListWrittenWithoutAValueOfItsOwn) {
    // The two battles complement each other: a part left at its default in one is filled in the
    // other. The hero's id lies beyond 32 bits, so writing it too narrow would show.
    const BattleToFight city{.query = "",
                             .seed = 7,
                             .hero = 1LL << 40,
                             .answer = SFSArray{Int(1), SFSArray{Utf("walls"), Long(-3)}, Null()},
                             .city = 5,
                             .cityName = "Blackmoor",
                             .attackerResearch = SFSArray{SFSArray{Int(110), Byte(3)}},
                             .at = 1'700'000'000,
                             .attackerRental = SFSArray{Short(-2)}};
    // The request mixes a small number, one beyond 16 bits and a negative one, since each has to
    // come out as a full int.
    const BattleToFight dungeon{.query = "attack.dungeon.q11",
                                .seed = -1,
                                .hero = 9,
                                .answer = SFSArray{},
                                .request = {3, 70000, -5},
                                .competition = SFSArray{Int(2), Utf("")},
                                .attackerBuffs = SFSArray{SFSArray{Int(4), Long(1'700'000'600)}}};
    for (const BattleToFight* battle : {&city, &dungeon}) {
        SFSArray request;
        for (const int value : battle->request)
            request.addInt(value);
        // The order of these eleven parts is the format itself. A part added to or moved in the
        // writer has to be added or moved here as well.
        const SFSArray parts{Long(battle->seed),
                             Long(battle->hero),
                             battle->answer,
                             Utf(battle->query),
                             request,
                             SFSArray{Long(battle->city), Utf(battle->cityName)},
                             battle->competition,
                             battle->attackerResearch,
                             battle->attackerBuffs,
                             timeText(battle->at),
                             battle->attackerRental};
        const NSData expected = parts.toBinary();

        // Read only after the expected bytes are made, because building them from wire values may
        // take blocks too. What the counter gains from here belongs to the writer alone.
        const std::uint64_t taken = spareBlocksTakenSoFar();
        const std::vector<std::uint8_t> input = inputBytesOf(*battle);
        EXPECT_EQ(spareBlocksTakenSoFar() - taken, 0U) << battle->query;
        // Compares the length as well as the content, so input that stops short or runs on fails.
        EXPECT_TRUE(std::ranges::equal(input, expected.bytes())) << battle->query;
    }
}

} // namespace
