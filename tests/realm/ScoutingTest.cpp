/*
 * Plays two logged-in players against one realm on a clock the tests control, and checks what a
 * scouting mission reports, costs and refuses. The fixture gives the scouted city a defense tower
 * with posted scouts and the other city scouts to send, and its helpers build the scouting
 * command. Tests then compare the reply, both mailboxes and the world itself, taking expected
 * powers and costs from the realm's own tables. The last two tests cover protected cities, where
 * the order matters: the tutorial chapter must be under way before a target list is asked for,
 * since that list settles which kingdom its scouts may visit.
 */
#include "realm/world/Alliances.h"
#include "tests/realm/Client.h"

#include <cmath>

namespace {

using namespace realm;

// Serves both as the key into a city's soldiers and as the row to find in B_SoldierType.
constexpr int kScout = 5;

// Builds the same starting point for each test: ten scouts at home on one side, a level 2 tower
// with five scouts posted on the other. Tests that need other odds overwrite these numbers before
// sending.
struct RealmScouting : testing::Test {
    RealmScouting() {
        // The clock reads the member at each call, so a test moves the realm's time by assigning
        // to it. It is replaced before the logins so that both players begin at that time.
        world.options.clock = [this] { return now; };
        // This player logs in first, which makes its account the first in the world; the test of
        // refusals reads its old resources from there.
        scout.logIn();
        scouted.logIn();
        scouted.city().buildings.push_back({.id = 901, .type = 11, .level = 2, .x = 40, .y = 40});
        scouted.city().scouts.assigned = 5;
        scout.city().soldiers[kScout] = 10;
    }

    // Sends scouts standing at home together with some trained for the mission. The two zeros
    // before the jewels are the tutorial chapter and its step, so a mission sent through here
    // claims no chapter.
    Reply send(int fromStanding, int toTrain, Id kingdom, Id city, int jewels = 0) {
        return scout.sendForCity("scout.city2", {Int(fromStanding), Int(toTrain), Long(kingdom), Long(city), Int(1),
                                                 Int(0), Int(0), Int(jewels)});
    }
    Reply sendAtTarget(int fromStanding, int toTrain, int jewels = 0) {
        return send(fromStanding, toTrain, scouted.kingdomId, scouted.cityId, jewels);
    }
    int scoutingPower() { return world.tables["B_SoldierType"].find(kScout)["sco"]; }

    // In seconds. The realm and then the clients are declared after it, because each client is
    // built on the realm and must be destroyed before it.
    Time now = 1'800'000'000;
    Realm world{realmOptions()};
    Client scout{world, "device-scout-000001"};
    Client scouted{world, "device-scouted-00002"};
};

TEST_F(RealmScouting, BothSidesFindTheReportAndTheSurvivorsComeHome) {
    const std::size_t mailBefore = scouted.kingdom().mail.size();
    const Reply reply = sendAtTarget(10, 0);
    ASSERT_EQ(reply.error(), 0);

    // Ten scouts against a tower of level 2 with five scouts posted on it.
    const int power = 10 * scoutingPower();
    // The defense is the posted scouts, each at the same power as an attacking one, plus what the
    // tower's own level adds.
    const int against = 5 * scoutingPower() + world.tables["B_DefTower"].find(2)["scoutPower"];
    const Row brief = reply.body().getRow(1).getRow(0);
    EXPECT_EQ(brief.getLong(4), scouted.kingdomId);
    EXPECT_EQ(brief.getInt(13), 10) << "sent";
    EXPECT_EQ(brief.getInt(15), power);
    const int lost = brief.getInt(14);
    // Scouts are lost only when their power is below the defense; equal power brings all of them
    // home.
    EXPECT_EQ(lost > 0, power < against);
    // The survivors stand in the city again as soon as the reply is there, without the clock
    // moving.
    EXPECT_EQ(scout.city().soldiers[kScout], 10 - lost);

    ASSERT_FALSE(scout.kingdom().mail.empty());
    EXPECT_EQ(scout.kingdom().mail.back().type, 13);
    EXPECT_EQ(scout.kingdom().mail.back().layout, 1);
    // Counted against the size from before, as the mailbox may already hold other mail.
    ASSERT_EQ(scouted.kingdom().mail.size(), mailBefore + 1);
    EXPECT_EQ(scouted.kingdom().mail.back().type, 14);
    EXPECT_TRUE(scouted.kingdom().mail.back().report == scout.kingdom().mail.back().report);
}

TEST_F(RealmScouting, ARivalOfTheRealmCanBeScoutedToo) {
    const Kingdom* rival = nullptr;
    for (const Kingdom& kingdom : world.world.rivals)
        if (kingdom.zone == scout.kingdom().zone && !kingdom.cities.empty())
            rival = &kingdom;
    ASSERT_NE(rival, nullptr);
    const Reply reply = send(2, 0, rival->id, rival->cities.front().id);
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body().getRow(1).getRow(0).getLong(4), rival->id);
    EXPECT_EQ(scout.kingdom().mail.back().type, 13);
}

// The report shows the hero who would defend: nothing below depth 4, the name and troops from 4, the rest at 5.
TEST_F(RealmScouting, TheReportShowsTheDefendingHeroAsDeepAsTheScoutsSaw) {
    Hero& hero = scouted.city().heroes.front();
    hero.troops = {{.line = 1, .soldierType = 1, .count = 12}};
    hero.skills = {{.type = 3, .value = 5, .grade = 1}};
    // With no scouts posted, the tower alone is the defense, so the ratio of powers depends on a
    // single number.
    scouted.city().scouts.assigned = 0;
    const int against = world.tables["B_DefTower"].find(2)["scoutPower"];
    // Each ratio of the scouts' power to the defense is paired with the depth it must give: even
    // odds give 3, 1.2 gives 4 and 1.5 gives 5.
    const struct {
        double ratio;
        int depth;
        bool named, full;
    } cases[] = {{1.0, 3, false, false}, {1.2, 4, true, false}, {1.5, 5, true, true}};
    for (const auto& c : cases) {
        // Rounded up so that the ratio is reached with whole scouts. With a defense of 100 and 8
        // per scout, a ratio of 1.0 needs 12.5 and sends 13.
        const int scouts = static_cast<int>(std::ceil(c.ratio * against / scoutingPower()));
        // Set anew for each case, since the fixture's ten may be too few for the ratio.
        scout.city().soldiers[kScout] = scouts;
        const Reply reply = sendAtTarget(scouts, 0);
        ASSERT_EQ(reply.error(), 0);
        const Row report = reply.body().getRow(1);
        // The depth is the last decimal digit of this field, so the rest is cut off before
        // comparing.
        ASSERT_EQ(report.getRow(0).getInt(11) % 10, c.depth) << c.ratio;
        // The rows for the hero and his troops come at each depth, with an empty name and zeros
        // for what was not seen. The skills differ: their list has no rows until depth 5.
        const Row defender = report.getRow(1).getRow(0);
        EXPECT_EQ(defender.getUtfString(1), c.named ? hero.name : "") << c.depth;
        EXPECT_EQ(report.getRow(3).getRow(0).getInt(3), c.named ? 12 : 0) << "the troops, at " << c.depth;
        EXPECT_EQ(defender.getInt(5), c.full ? hero.stats[1] : 0) << "the attack, at " << c.depth;
        EXPECT_EQ(defender.getUnsignedByte(3), c.full ? hero.level : 0) << c.depth;
        EXPECT_EQ(report.getRows(2).size(), c.full ? 1 : 0) << "the skills, at " << c.depth;
    }
}

// The hero the report shows is the one an attack would meet: of several, the one with the most soldiers.
TEST_F(RealmScouting, TheReportShowsTheHeroWhoWouldHoldTheCity) {
    std::vector<Hero>& heroes = scouted.city().heroes;
    heroes.front().troops = {{.line = 1, .soldierType = 1, .count = 3}};
    // A copy of the first hero, so the two differ only in id, name and troops. The stronger one is
    // placed second, so a report that simply took the first hero would fail.
    Hero second = heroes.front();
    second.id = world.world.newId();
    second.name = "Brannoc";
    second.troops = {{.line = 1, .soldierType = 1, .count = 9}};
    heroes.push_back(second);
    scouted.city().scouts.assigned = 0;
    const int scouts = static_cast<int>(
        std::ceil(1.5 * world.tables["B_DefTower"].find(2)["scoutPower"] / scoutingPower())); // the deepest look
    scout.city().soldiers[kScout] = scouts;
    const Reply reply = sendAtTarget(scouts, 0);
    ASSERT_EQ(reply.error(), 0);
    const Row report = reply.body().getRow(1);
    EXPECT_EQ(report.getRow(1).getRow(0).getLong(0), second.id);
    EXPECT_EQ(report.getRow(3).getRow(0).getInt(3), 9) << "his troops";
}

TEST_F(RealmScouting, ScoutsMissingAtHomeAreTrainedForTheirCosts) {
    const content::Record design = world.tables["B_SoldierType"].find(kScout);
    const int gold = scout.city().resources[0];
    // All ten scouts at home go too, so the three others have to be trained, and with no jewels
    // offered the city's resources pay for them.
    ASSERT_EQ(sendAtTarget(10, 3).error(), 0);
    EXPECT_EQ(scout.city().resources[0], gold - 3 * design["gold"]);
}

TEST_F(RealmScouting, ARefusedScoutingLeavesNoTrace) {
    // The whole world is copied, so a change anywhere in it by a refused command shows in the
    // final comparison.
    const World before = world.world;
    EXPECT_EQ(sendAtTarget(0, 0).error(), 2) << "nobody sent";
    EXPECT_EQ(sendAtTarget(11, 0).error(), 2) << "more than stand at home";
    // The sum is one scout, yet the negative part alone is enough for a refusal.
    EXPECT_EQ(sendAtTarget(-1, 2).error(), 2);
    EXPECT_EQ(send(1, 0, scout.kingdomId, scout.cityId).error(), 1) << "oneself";
    // The city exists but belongs to the caller, not to the kingdom named beside it.
    EXPECT_EQ(send(1, 0, scouted.kingdomId, scout.cityId).error(), 1) << "a city of someone else";
    scout.city().resources.clear();
    scout.kingdom().jewels = 0;
    EXPECT_EQ(sendAtTarget(0, 2).error(), 3) << "nothing to train them with";
    // The test itself emptied these, so it puts them back from the copy; what could still differ
    // is the commands' doing.
    scout.city().resources = before.accounts.front().kingdoms.front().cities.front().resources;
    scout.kingdom().jewels = before.accounts.front().kingdoms.front().jewels;
    EXPECT_TRUE(world.world == before);
}

// A protected city sends the scouts back with 5, the game's "under protection"; only the scouts of the tutorial's
// chapter that sends them, at the step that sends them, to the kingdom that the chapter's list began with, may go. Any
// chapter under way, begun at will, once let a scout past.
TEST_F(RealmScouting, AProtectedCityIsNotScoutedButByTheScoutingChapter) {
    // The chapter has to be under way before the list is asked for, because the realm picks the
    // chapter's kingdom from that list.
    scout.kingdom().tutorials = {{8600, 1}};
    const Reply list = scout.sendForCity("battle.info.target1", {Int(0), Int(1'000'000)});
    ASSERT_EQ(list.error(), 0);
    ASSERT_GT(list.body().getRows(0).size(), 0);
    Kingdom* shown = findKingdom(world.world, list.body().getRows(0)[0].getLong(0));
    ASSERT_NE(shown, nullptr);
    const auto other = std::ranges::find_if(world.world.rivals, [&](const Kingdom& rival) {
        return rival.zone == 1 && rival.id != shown->id && !rival.cities.empty();
    });
    ASSERT_NE(other, world.world.rivals.end());
    const Id shownCity = shown->cities.front().id;
    // One second of protection is left, and the clock stands still until the cases are done.
    for (Kingdom* kingdom : {shown, &*other})
        for (City& city : kingdom->cities)
            city.protectedUntil = now + 1;
    scouted.city().protectedUntil = now + 1;
    // The accepted case stands last, because it uses up the chapter's one pass. The refused ones
    // cost no scouts, so at least eight of the ten remain for the mission after the loop.
    const struct {
        const char* what;
        std::vector<TutorialChapter> chapters;
        int chapter, step;
        Id kingdom, city;
        int error;
    } cases[] = {
        {"no chapter", {{8600, 1}}, 0, 0, shown->id, shownCity, 5},
        {"another chapter under way", {{8300, 4}}, 8300, 4, shown->id, shownCity, 5},
        {"another chapter at the scouts' step", {{8300, 18}}, 8300, 18, shown->id, shownCity, 5},
        {"another step of the chapter", {{8600, 1}}, 8600, 17, shown->id, shownCity, 5},
        {"the chapter not begun", {}, 8600, 18, shown->id, shownCity, 5},
        {"the chapter over", {{8600, TutorialChapter::kComplete}}, 8600, 18, shown->id, shownCity, 5},
        {"a kingdom the chapter did not choose", {{8600, 1}}, 8600, 18, other->id, other->cities.front().id, 5},
        {"the chapter's scouts", {{8600, 1}}, 8600, 18, shown->id, shownCity, 0},
    };
    for (const auto& c : cases) {
        scout.kingdom().tutorials = c.chapters;
        // Taken after the chapters are set, so the comparison sees only what the command did.
        const World before = world.world;
        const Reply reply = scout.sendForCity("scout.city2", {Int(2), Int(0), Long(c.kingdom), Long(c.city), Int(1),
                                                              Int(c.chapter), Int(c.step), Int(0)});
        EXPECT_EQ(reply.error(), c.error) << c.what;
        if (c.error != 0)
            EXPECT_TRUE(world.world == before) << c.what << ": no scout leaves";
    }
    // The clock now equals the end of the protection, and that moment already counts as
    // unprotected. The mission below names no chapter, so nothing else lets it through.
    now += 1;
    EXPECT_EQ(sendAtTarget(2, 0).error(), 0) << "the protection is over";
}

// The chapter's scouts go where the realm's own list for the chapter begins, whatever list the caller asks for, and
// only once: a list of one kingdom, by medals of the caller's choosing, lets no scout past another protected city, nor
// does the chapter begun again.
TEST_F(RealmScouting, TheChaptersScoutsPassOnceToTheRealmsOwnChoice) {
    // An hour of protection on a clock that this test never moves, so only the chapter can let
    // scouts in.
    for (Kingdom& rival : world.world.rivals)
        for (City& city : rival.cities)
            city.protectedUntil = now + 3600;
    scouted.city().protectedUntil = now + 3600;
    scout.kingdom().tutorials = {{8600, 1}};
    const auto listOf = [&](int lowest, int highest) {
        const Reply list = scout.sendForCity("battle.info.target1", {Int(lowest), Int(highest)});
        EXPECT_EQ(list.error(), 0);
        std::vector<Id> kingdoms;
        for (const Row& row : list.body().getRows(0))
            kingdoms.push_back(row.getLong(0));
        return kingdoms;
    };
    // Sends one scout to the kingdom's first city, claiming the chapter and the step that sends
    // scouts. The kingdom must exist and have a city, as neither is checked here.
    const auto scoutAsTheChapter = [&](Id kingdomId) {
        const Kingdom* kingdom = findKingdom(std::as_const(world.world), kingdomId);
        return scout
            .sendForCity("scout.city2", {Int(1), Int(0), Long(kingdomId), Long(kingdom->cities.front().id), Int(1),
                                         Int(8600), Int(18), Int(0)})
            .error();
    };
    const std::vector<Id> chapters = listOf(0, 1'000'000);
    ASSERT_FALSE(chapters.empty());
    const Id chosen = chapters.front();
    // Each other protected rival, alone in a list by its own medals.
    for (const Kingdom& rival : world.world.rivals) {
        // The chosen kingdom is left out because scouting it would succeed and spend the pass
        // before the checks after the loop.
        if (rival.zone != 1 || rival.id == chosen || rival.cities.empty())
            continue;
        // Lowest and highest are the same number, the narrowest range a caller can ask for around
        // this rival.
        const std::vector<Id> one = listOf(rival.warMedals, rival.warMedals);
        ASSERT_FALSE(one.empty());
        EXPECT_EQ(one.front(), chosen) << "the chapter's list is the realm's, whatever range was asked";
        EXPECT_EQ(scoutAsTheChapter(rival.id), 5) << rival.name;
    }
    EXPECT_EQ(scoutAsTheChapter(chosen), 0) << "the chapter's own";
    EXPECT_EQ(scoutAsTheChapter(chosen), 5) << "spent";
    scout.kingdom().tutorials = {{8600, 1}};
    listOf(0, 1'000'000);
    EXPECT_EQ(scoutAsTheChapter(chosen), 5) << "the chapter begun again";
    // The list is asked for first and its head scouted, so the pass stays spent whichever kingdom
    // a fresh list begins with.
    EXPECT_EQ(scoutAsTheChapter(listOf(0, 1'000'000).front()), 5) << "the chapter begun again";
}

} // namespace
