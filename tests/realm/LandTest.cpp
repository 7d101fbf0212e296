/*
 * These tests play a kingdom's lands through the player's own commands, then check both the reply
 * and the stored kingdom. The fixture's helpers build on one another: opening the first land puts
 * its city in the kingdom, a fight sends a query and then a submit carrying what the query
 * returned, and regrowth is claimed with counts that the realm checks against its own. Tests open
 * a land before they fight or regrow it, and some write its stored record directly to set the
 * scene.
 */
#include "realm/rules/LandRules.h"
#include "tests/realm/HeroFixture.h"

namespace {

using namespace realm;

constexpr int kFirstLand = 1;
constexpr int kFirstLandKey = 61;
constexpr int kRegenPeriod = 14400;

// The columns of a land row.
enum LandCol { Id_, CityType, Owner, Name, Cleared, Threat, Score, AreaLevel, Stage, Line0, RegenSince = 13 };

struct RealmLands : HeroFixture {
    // Searches the kingdom's cities anew at each call, so it sees a land opened since the last
    // one. It is null until the first land is open, and the helpers below dereference it
    // unchecked, so open the land first.
    City* land() { return findBy(player.kingdom().cities, &City::type, kFirstLand); }

    Reply unlock(int cityType) {
        return player.send("city.new.unlock", {Long(player.kingdomId), Int(cityType), Int(0), Int(0)});
    }
    // Sets the key count to exactly 1, whatever it was, so a successful unlock leaves no key
    // behind.
    Reply openFirstLand() {
        player.kingdom().items[kFirstLandKey] = 1;
        return unlock(kFirstLand);
    }

    // The counts are what the client says stands on each line after the regrowth, not how many
    // were added. They follow the stage in line order.
    Reply regen(int regrowths, int stage, LandCounts counts) {
        SFSArray body{Long(player.kingdomId), Int(kFirstLand), Utf("x"), Int(regrowths), Utf("y"), Int(stage)};
        for (int count : counts)
            body.addInt(count);
        return player.send("city.new.regen", body);
    }

    // A battle on the first land that leaves so many monsters on each line.
    Reply fight(LandCounts left) {
        // The query opens the battle that submit then closes; a submit without it is refused.
        const Reply query = player.sendForCity(
            "city.new.attack.q3", {Long(hero().id), Long(player.kingdomId), Long(land()->id), Int(kFirstLand), Int(0)});
        // Failures here don't stop the helper, as a fatal assertion can't be used in a function
        // that returns a value.
        EXPECT_EQ(query.error(), 0);
        // The land as the battle holds it: a list of one row, which names the land.
        EXPECT_EQ(query.body().getRows(2).size(), 1);
        EXPECT_EQ(query.body().getRows(2)[0].getLong(0), land()->id);
        // Item 9 of the query's reply goes back unchanged as the certification of the submit.
        return submit(left, query.body().at(9));
    }

    // Sends only the second half of a fight, so a test can also submit with a certification that
    // no query gave.
    Reply submit(LandCounts left, const SFSDataWrapper& certification) {
        SFSArray monsters;
        // Each row holds the monsters standing now and, last, how many fell. With 50 standing and
        // 1 left, it reports 50 and 49. An empty claim leaves 0 on each line, so all of them fell.
        for (int line = 0; line < kLandLines; ++line)
            monsters.add(SFSArray{Long(-1), Byte(line), Byte(29), Int(land()->land.count(line)), Int(0),
                                  Int(land()->land.count(line) - left[line])});
        // The body is read by position, so the order of the adds below matters. These eight values
        // fill items 0 to 7.
        SFSArray body{Long(player.kingdomId), Long(player.cityId), Long(hero().id), Long(land()->id),
                      Long(player.kingdomId), Int(kFirstLand),     Int(0),          Utf("20270115080000")};
        body.add(SFSArray{});
        body.add(SFSArray{Long(hero().id), Utf("Aldric"), Byte(1), Byte(1)});
        body.add(SFSArray{});
        body.add(SFSArray{});
        body.add(monsters);
        body.add(SFSArray{Nested(SFSArray{Int(1)})}); // the log
        body.addInt(0);
        // The two nulls hold items 15 and 16, which puts the certification at item 17.
        body.add(Null());
        body.add(Null());
        body.add(certification);
        return player.send("city.new.attack.s3", body);
    }
};

TEST_F(RealmLands, ALandOpensWithItsKeyOnceAndItsCityStandsThere) {
    player.kingdom().items.erase(kFirstLandKey); // a new kingdom is given one
    EXPECT_EQ(unlock(kFirstLand).error(), 3) << "without the key";
    EXPECT_EQ(player.kingdom().cities.size(), 1U);

    const Reply opened = openFirstLand();
    ASSERT_EQ(opened.error(), 0);
    EXPECT_FALSE(player.kingdom().items.contains(kFirstLandKey)) << "the key is used up";
    ASSERT_NE(land(), nullptr);
    // Stages count down: a land starts at the top wave and its last wave is stage 0.
    EXPECT_EQ(land()->land.stage, kTopWave);

    const Row row = Rows(opened.body().getRows(1)).find(CityType, kFirstLand);
    ASSERT_TRUE(row);
    EXPECT_EQ(row.getLong(Id_), land()->id);
    EXPECT_EQ(row.getInt(Cleared), 0);
    EXPECT_EQ(row.getInt(Threat), 100) << "every monster of the outermost wave";
    EXPECT_EQ(row.getInt(Stage), kTopWave);
    EXPECT_GT(row.getInt(Line0), 0);

    // With a fresh key in hand, the refusals below can't come from a missing key, which would
    // answer 3.
    player.kingdom().items[kFirstLandKey] = 1;
    EXPECT_EQ(unlock(kFirstLand).error(), 2) << "already open";
    EXPECT_EQ(unlock(0).error(), 2) << "the home city is no land";
    EXPECT_EQ(unlock(6).error(), 2);
    EXPECT_EQ(player.kingdom().cities.size(), 2U);

    const Reply list = player.send("country.info.territory", {Long(player.kingdomId)});
    ASSERT_EQ(list.error(), 0);
    EXPECT_EQ(list.body().getRows(0).size(), 2);
    EXPECT_EQ(Rows(list.body().getRows(0)).find(CityType, 0).getInt(Cleared), 1);
}

// The kingdom's rows of its cities tell a land's threat where the game reads it: the brief row in its column 15, the
// overview of the kingdom screen in its column 24. The game keeps the last it read, and its gauges show that.
TEST_F(RealmLands, TheKingdomsCityRowsTellALandsThreatAsTheLandsOwnRowDoes) {
    ASSERT_EQ(openFirstLand().error(), 0);
    const LandCounts full = fullCounts(monsterRow(world.tables, kFirstLand, kTopWave));
    // Half of each line gives a threat that is neither full nor empty.
    land()->land.counts = {full[0] / 2, full[1] / 2, full[2] / 2, full[3] / 2};
    const int threat = Rows(player.send("country.info.territory", {Long(player.kingdomId)}).body().getRows(0))
                           .find(CityType, kFirstLand)
                           .getInt(Threat);
    // Strictly between the stage and 100, the threat can't be confused with either when the other
    // rows are compared with it.
    ASSERT_GT(threat, kTopWave);
    ASSERT_LT(threat, 100);

    const struct {
        std::string_view command;
        int column;
    } rows[] = {{"country.info.general", 15}, {"country.info.general2", 24}};
    for (const auto& each : rows) {
        SCOPED_TRACE(each.command);
        const Reply reply = player.send(each.command, {Long(player.kingdomId)});
        ASSERT_EQ(reply.error(), 0);
        const Rows cities(reply.body().getRows(1));
        EXPECT_EQ(cities.find(0, land()->id).getInt(each.column), threat);
        EXPECT_EQ(cities.find(0, player.cityId).getInt(each.column), 0) << "the home city has no monsters";
    }
}

TEST_F(RealmLands, MonstersGrowBackWhenThePeriodEndsAndTheRealmKeepsItsOwnCount) {
    ASSERT_EQ(openFirstLand().error(), 0);
    const LandCounts full = fullCounts(monsterRow(world.tables, kFirstLand, kTopWave));
    const content::Record wave = monsterRow(world.tables, kFirstLand, kTopWave);
    // Only the first line has room to grow; the other three are already full and must stay so.
    land()->land.counts = {0, full[1], full[2], full[3]};

    EXPECT_EQ(regen(1, kTopWave, full).error(), 1) << "nothing is due yet";
    now += kRegenPeriod + 1;
    // One period adds the wave's regen1 to the empty first line, while the full lines gain
    // nothing.
    const LandCounts grown{wave["regen1"], full[1], full[2], full[3]};
    EXPECT_EQ(regen(1, kTopWave, full).error(), 2) << "the client counted wrong";
    EXPECT_EQ(land()->land.count(0), 0) << "a refusal keeps the record";

    const Reply reply = regen(1, kTopWave, grown);
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body().getRow(0).getInt(Line0), grown[0]);
    // The mark moves by one whole period, to 1,800,014,400, not to the moment of the call. The
    // extra second above therefore already counts towards the next period.
    EXPECT_EQ(land()->land.regenSince, 1'800'000'000 + kRegenPeriod) << "the next period follows on";
    EXPECT_EQ(regen(1, kTopWave, grown).error(), 1) << "and is not due again";
}

TEST_F(RealmLands, BeatingEveryWaveTakesTheLandInwardsUntilItIsCleared) {
    ASSERT_EQ(openFirstLand().error(), 0);
    // One soldier can't clear the wave. The realm fights the battle itself, so the empty claim
    // doesn't decide what is left.
    hero().troops = {{.line = 0, .soldierType = kFootman, .count = 1}};
    ASSERT_EQ(fight({}).error(), 0) << "a claim that every monster fell";
    EXPECT_EQ(land()->land.stage, kTopWave) << "monsters still stand";
    EXPECT_NE(land()->land.counts, (std::vector<int>{0, 0, 0, 0}));

    strengthen();
    // Each win moves the land one wave step inwards, and stage 0 is fought too. The area level
    // after a win is 4 when the stage fought was one step, and 5 when it was 0.
    for (int stage = kTopWave; stage >= 0; stage -= kWaveStep) {
        const Reply reply = fight({});
        ASSERT_EQ(reply.error(), 0) << stage;
        EXPECT_EQ(land()->land.areaLevel, 5 - stage / kWaveStep);
        // After stage 0 there is no further wave whose counts could be looked up.
        if (stage > 0) {
            EXPECT_EQ(land()->land.stage, stage - kWaveStep);
            EXPECT_EQ(land()->land.count(0), fullCounts(monsterRow(world.tables, kFirstLand, stage - kWaveStep))[0]);
        }
    }
    EXPECT_TRUE(land()->land.cleared);
    const Reply list = player.send("country.info.territory", {Long(player.kingdomId)});
    const Row row = Rows(list.body().getRows(0)).find(CityType, kFirstLand);
    EXPECT_EQ(row.getInt(Cleared), 1);
    EXPECT_EQ(row.getInt(Threat), 0);
    // Sent directly because fight() expects its query to succeed.
    EXPECT_EQ(player
                  .sendForCity("city.new.attack.q3",
                               {Long(hero().id), Long(player.kingdomId), Long(land()->id), Int(kFirstLand), Int(0)})
                  .error(),
              255)
        << "a cleared land has nothing to fight";
}

TEST_F(RealmLands, ABattleOnALandLeavesItsReportAndLogWithTheAttacker) {
    ASSERT_EQ(openFirstLand().error(), 0);
    strengthen();
    const std::size_t before = player.kingdom().mail.size();
    // The claim leaves one monster standing, yet the mail below reports a win: the realm's own run
    // settles the outcome.
    ASSERT_EQ(fight({1, 0, 0, 0}).error(), 0);
    ASSERT_EQ(player.kingdom().mail.size(), before + 1);
    const Mail& mail = player.kingdom().mail.back();
    EXPECT_EQ(mail.type, mail::NewLandWon);
    EXPECT_EQ(mail.folder, mail::Reports);
    EXPECT_GT(mail.log->size(), 1) << "the log of the realm's own run, not the submit's one line";

    const Reply opened = player.send("mail.battle.monster",
                                     {Long(player.kingdomId), Int(mail::Reports), Long(mail.id), Long(-1), Utf("")});
    ASSERT_EQ(opened.error(), 0);
    const Row report = opened.body().getRow(0);
    EXPECT_EQ(report.size(), 8) << "the sides, the skills, the monsters and the spoils";
    EXPECT_EQ(report.getRows(4).size(), kLandLines) << "the monsters as the battle left them";
    EXPECT_EQ(report.getInt(5), 0) << "a land pays no gold";
    // The log is asked for by the mail's time, not by its id.
    EXPECT_EQ(player.sendForCity("battle.info.log", {Long(player.kingdomId), Utf(mail.time)}).body().getRow(0).size(),
              mail.log->size());
}

TEST_F(RealmLands, OnlyAnOpenLandOfTheKingdomsOwnIsFought) {
    ASSERT_EQ(openFirstLand().error(), 0);
    // The home city is no land to attack.
    EXPECT_NE(player
                  .sendForCity("city.new.attack.q3",
                               {Long(hero().id), Long(player.kingdomId), Long(player.cityId), Int(0), Int(0)})
                  .error(),
              0);
}

TEST_F(RealmLands, ABattleThatNoQueryOpenedTakesNothingFromTheLand) {
    ASSERT_EQ(openFirstLand().error(), 0);
    // A copy of the whole world, so a change anywhere in it would show, not just one in the land.
    World before = world.world;
    EXPECT_NE(submit({}, Utf("practice")).error(), 0) << "no query opened it";
    EXPECT_TRUE(world.world == before);

    // This claims that nothing fell. It matters only because its submit uses up the battle its
    // query opened, leaving none for the next submit.
    ASSERT_EQ(fight(countsOf(land()->land)).error(), 0);
    // Taken again, since the fight itself may have changed the world.
    before = world.world;
    EXPECT_NE(submit({}, Utf("practice")).error(), 0) << "fought already";
    EXPECT_TRUE(world.world == before);
}

// The second land needs a hero of level 20. The hero-level setting shuts such a land to entering from 1 (as shipped)
// and to attacks from 2; a hero of that level opens it again, whatever the client shows.
TEST_F(RealmLands, ALandThatNeedsAStrongerHeroIsShutAsTheSettingSays) {
    constexpr int kSecondLand = 2;
    constexpr int kHeroLevelRule = 156;
    ASSERT_EQ(world.tables["B_CityType"].find(kSecondLand)["heroLevel"], 20);
    player.kingdom().items[62] = 1;
    ASSERT_EQ(unlock(kSecondLand).error(), 0);
    // A copy, as only the land's id is needed below.
    const City secondLand = *findBy(player.kingdom().cities, &City::type, kSecondLand);
    const content::Record wave = monsterRow(world.tables, kSecondLand, kTopWave);
    strengthen();

    struct Case {
        int rule;
        int heroLevel;
        int entering;
        int attacking;
    };
    // Level 19 falls one short of the required 20: setting 1 refuses entering with 10 but lets the
    // attack through, and setting 2 refuses both. Setting 0 lets even level 1 in, and exactly 20
    // is enough under setting 2.
    for (const Case& each : {Case{1, 19, 10, 0}, Case{2, 19, 10, 10}, Case{0, 1, 0, 0}, Case{2, 20, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "setting " << each.rule << ", hero level " << each.heroLevel);
        changeSettings(world, {{kHeroLevelRule, each.rule}});
        hero().level = each.heroLevel;
        // An attack accepted in an earlier case leaves a battle open, so each case starts with
        // none.
        hero().battle = {};
        // A negative item means that the wave asks for no entry item. Otherwise it is restocked
        // for each case, so that its lack can't be the reason for a refusal.
        if (wave["item"] >= 0)
            player.kingdom().items[wave["item"]] = wave["itemCount"];
        // Taken after the case is set up and before either command, so a refused entry must leave
        // the world unchanged as well.
        const World before = world.world;

        EXPECT_EQ(player.send("city.info.general", {Long(player.kingdomId), Long(secondLand.id)}).error(),
                  each.entering);
        const Reply attack = player.sendForCity("city.new.attack.q3", {Long(hero().id), Long(player.kingdomId),
                                                                       Long(secondLand.id), Int(kSecondLand), Int(0)});
        EXPECT_EQ(attack.error(), each.attacking);
        if (each.attacking != 0)
            EXPECT_TRUE(world.world == before) << "a refused attack takes no entry item and opens no battle";
    }
}

} // namespace
