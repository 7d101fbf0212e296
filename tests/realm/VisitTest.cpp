/*
 * Checks what members of one alliance may see of and give to each other, with a player who joins a
 * seeded alliance of rival kingdoms. The fixture picks two allies and one stranger by id, and the
 * tests send requests and compare replies with the realm's world. Time comes from a variable that
 * the tests move forward by hand, which drives the daily limits and the gifts that arrive half an
 * hour after joining. Some tests also edit world records directly to reach a state such as a full
 * statue or an empty daily count.
 */
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;
constexpr Time kMinute = 60;
// The refusals are told apart by number, so the tests can prove which rule stopped a request and
// not merely that one did.
constexpr int kNotAnAlly = 1;
constexpr int kGeneralError = 255;
constexpr int kAllianceOffice = 18;

// The clock keeps a reference to the caller's variable, so adding to that variable moves the
// realm's time. The variable has to outlive the realm, and a temporary must not be passed.
Options at(const Time& now, const std::filesystem::path& saveFile = {}) {
    Options options = realmOptions(saveFile);
    options.clock = [&now] { return now; };
    return options;
}

// A player of the first zone who has joined a seeded alliance of rivals. A refusal puts the realm's world back as it
// was, so the test keeps ids and looks the records up again.
struct RealmVisits : testing::Test {
    // Takes the first alliance of the player's zone with at least two members and notes both
    // before the player is added, so neither is the player. When nothing fits, the ids keep their
    // -1, which the tests check for before they use the records.
    RealmVisits() {
        player.logIn();
        for (const Alliance& each : realm.world.allianceBook.alliances)
            if (each.zone == player.kingdom().zone && each.members.size() >= 2) {
                allianceId = each.id;
                allyId = each.members[0].kingdom;
                otherAllyId = each.members[1].kingdom;
                break;
            }
        // Joining comes before the search for a stranger, which compares each rival with the
        // player's alliance. In the other order one of the new allies could be picked.
        joinAlliance(player.kingdomId);
        for (const Kingdom& rival : realm.world.rivals)
            if (rival.zone == player.kingdom().zone && !inOneAlliance(realm.world, rival, player.kingdom())) {
                strangerId = rival.id;
                break;
            }
    }

    // The join time is the current clock, kStart for the player, and the half hour before allies'
    // gifts counts from it.
    void joinAlliance(Id kingdom) {
        findAlliance(realm.world, allianceId)->members.push_back({.kingdom = kingdom, .joined = now});
    }
    // Dereferences the lookup unchecked, so a test first asserts that the id is found.
    Kingdom& ally() { return *findRival(realm.world, allyId); }
    Kingdom& otherAlly() { return *findRival(realm.world, otherAllyId); }
    Kingdom& stranger() { return *findRival(realm.world, strangerId); }

    // An alliance office of the given level in the player's city.
    void buildOffice(int level) {
        // Appends straight to the records, with no building request and no building time. Call it
        // once per test, as id and place are fixed.
        player.city().buildings.push_back({.id = 900, .type = kAllianceOffice, .level = level, .x = 40, .y = 40});
    }

    // A city of -1 names none, and the reply then shows the main city.
    Reply visit(Id kingdom, Id city = -1) {
        return player.send("country.visit", {Long(player.kingdomId), Long(kingdom), Long(city), Int(1)});
    }

    // Declared before the realm, whose clock reads it by reference.
    Time now = kStart;
    Realm realm{at(now)};
    Client player{realm};
    Id allianceId = -1;
    Id allyId = -1;
    Id otherAllyId = -1;
    Id strangerId = -1;
};

TEST_F(RealmVisits, AnAllysCityIsShownToAVisitorAndNoStrangersIs) {
    ASSERT_TRUE(findRival(realm.world, allyId) && findRival(realm.world, strangerId));
    // This reference holds only while requests succeed. The refusals below come after its last
    // use.
    const City& capital = ally().cities.front();
    const Reply visited = visit(ally().id);
    ASSERT_EQ(visited.error(), 0);
    EXPECT_EQ(visited.body().getRow(0).getLong(0), ally().id);
    EXPECT_EQ(visited.body().getRow(0).getUtfString(1), ally().name);
    ASSERT_EQ(visited.body().getRows(1).size(), std::ssize(ally().cities));
    EXPECT_EQ(visited.body().getRows(1)[0].getLong(0), ally().id) << "the city list names its kingdom";
    EXPECT_EQ(visited.body().getRows(1)[0].getLong(1), capital.id);
    EXPECT_EQ(visited.body().getRow(2).getLong(0), capital.id) << "the main city when none is named";
    EXPECT_EQ(visited.body().getRows(3).size(), std::ssize(capital.buildings));
    EXPECT_EQ(visit(ally().id, capital.id).body().getRow(2).getLong(0), capital.id);

    const Reply brief = player.send("city.info.brief", {Long(ally().id), Long(capital.id)});
    ASSERT_EQ(brief.error(), 0);
    EXPECT_EQ(brief.body().getRow(0).getUtfString(1), capital.name);
    EXPECT_EQ(brief.body().getRows(1).size(), std::ssize(capital.buildings));

    EXPECT_EQ(visit(stranger().id).error(), kNotAnAlly);
    EXPECT_EQ(visit(player.kingdomId).error(), kNotAnAlly) << "not oneself";
    // The kingdom is an ally's but the city is not its own, which gives the general error instead
    // of the one for strangers.
    EXPECT_EQ(visit(ally().id, stranger().cities.front().id).error(), kGeneralError) << "a city of another kingdom";
    EXPECT_NE(player.send("city.info.brief", {Long(stranger().id), Long(stranger().cities.front().id)}).error(), 0);
    // The reverse mix fails too: the player's own city under the ally's kingdom id.
    EXPECT_NE(player.send("city.info.brief", {Long(ally().id), Long(player.cityId)}).error(), 0);
}

// The visitor reads the ally's presents, trap boxes, research, rented set, heroes and equipment; what changes a
// kingdom still takes the caller's own ids alone.
TEST_F(RealmVisits, AVisitorReadsTheAllysRecordsAndChangesNoneOfThem) {
    ASSERT_TRUE(findRival(realm.world, allyId) && findRival(realm.world, strangerId));
    // Kept as an id, not a reference, because refused requests follow and the city is looked up
    // after them.
    const Id capital = ally().cities.front().id;
    // Replaces whatever the ally had received, so that exactly one row is expected.
    ally().traps.received = {{.giver = 77, .giverName = "Someone", .grade = 2}};

    const Reply traps = player.send("country.info.trap", {Long(ally().id)});
    ASSERT_EQ(traps.error(), 0);
    ASSERT_EQ(traps.body().getRows(0).size(), 1);
    EXPECT_EQ(traps.body().getRows(0)[0].getLong(1), 77);
    EXPECT_GE(traps.body().getInt(1), 1) << "the ally's office level";
    const Reply heroes = player.send("city.info.hero", {Long(ally().id), Long(capital)});
    ASSERT_EQ(heroes.error(), 0);
    EXPECT_EQ(heroes.body().getRows(0).size(), std::ssize(ally().cities.front().heroes));
    EXPECT_EQ(heroes.body().getRows(2).size(), std::ssize(ally().cities.front().heroes.front().troops))
        << "their troops";
    const Reply research = player.send("country.info.research", {Long(ally().id)});
    ASSERT_EQ(research.error(), 0);
    EXPECT_EQ(research.body().getRows(0).size(), std::ssize(ally().research));
    for (std::string_view read : {"country.info.present", "country.info.rentalequip"}) {
        EXPECT_EQ(player.send(read, {Long(ally().id)}).error(), 0) << read;
        EXPECT_NE(player.send(read, {Long(stranger().id)}).error(), 0) << read;
    }
    EXPECT_EQ(player.send("city.info.equip", {Long(ally().id), Long(capital)}).error(), 0);
    EXPECT_NE(player.send("city.info.hero", {Long(stranger().id), Long(stranger().cities.front().id)}).error(), 0);

    // A copy of the whole world, taken after the reads. A change that any of the refused commands
    // left behind would make the comparison at the end fail.
    const World before = realm.world;
    const struct {
        std::string_view command;
        SFSArray rest;
    } changes[] = {
        {"present.open", {Long(77)}},
        {"trap.open", {Long(77)}},
        {"def.lay.trap", {Int(201), Int(1), Int(0), Int(0)}},
        {"city.info.general", {}},
        {"bldg.upgrade2", {Int(ally().cities.front().buildings.front().id), Int(0)}},
        {"research.start", {Int(1), Int(1), Int(0), Int(0)}},
    };
    for (const auto& [command, rest] : changes) {
        // Each command gets the ally's kingdom and city ids in front of its own arguments, as the
        // ally itself would send them. An empty rest sends the two ids alone.
        SFSArray body{Long(ally().id), Long(capital)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        EXPECT_NE(player.send(command, body).error(), 0) << command;
    }
    EXPECT_TRUE(realm.world == before);
}

TEST_F(RealmVisits, PresentsGoToAnAllyOnceADayEachWhileItsStatueHasRoom) {
    ASSERT_TRUE(findRival(realm.world, allyId) && findRival(realm.world, strangerId));
    const auto give = [&](Id receiver) {
        return player.send("present.give", {Long(player.kingdomId), Long(receiver)});
    };
    EXPECT_EQ(give(stranger().id).error(), kNotAnAlly);
    EXPECT_EQ(give(player.kingdomId).error(), kNotAnAlly);

    const Reply given = give(ally().id);
    ASSERT_EQ(given.error(), 0);
    EXPECT_TRUE(findBy(ally().presents, &Present::giver, player.kingdomId));
    const int left = given.body().getRow(1).getInt(6);
    EXPECT_EQ(left, realm.tables.setting(76) - 1) << "the country row counts what is left today";
    EXPECT_EQ(give(ally().id).error(), 4) << "one box of each giver";

    // Set directly, which avoids needing as many allies as there are presents in a day.
    player.kingdom().presentsLeft = 0;
    EXPECT_EQ(give(otherAlly().id).error(), 2) << "none left today";
    // The next refusal is 3 and no longer 2, which shows that the daily count was filled again.
    now += Time{24} * 3600;
    // Fills up to five whatever is already there. The growing size makes the givers differ: an
    // empty list gets 1000 to 1004.
    while (std::ssize(otherAlly().presents) < 5)
        otherAlly().presents.push_back({.giver = 1000 + std::ssize(otherAlly().presents)});
    EXPECT_EQ(give(otherAlly().id).error(), 3) << "a new day, but the statue is full";
    // With four presents left there is room for one more, and the same request goes through.
    otherAlly().presents.pop_back();
    EXPECT_EQ(give(otherAlly().id).error(), 0);
}

TEST_F(RealmVisits, TrapBoxesGoToAnAllyAsTheOfficesAllow) {
    ASSERT_TRUE(findRival(realm.world, allyId) && findRival(realm.world, strangerId));
    const auto give = [&](Id receiver) { return player.send("trap.give", {Long(player.kingdomId), Long(receiver)}); };
    EXPECT_EQ(give(ally().id).error(), 2) << "without an office there are none to give";
    buildOffice(1); // gives two boxes of grade 1
    EXPECT_EQ(give(stranger().id).error(), kNotAnAlly);

    const Reply given = give(ally().id);
    ASSERT_EQ(given.error(), 0);
    ASSERT_EQ(given.body().getRows(0).size(), std::ssize(ally().traps.received));
    EXPECT_EQ(ally().traps.received.back().giver, player.kingdomId);
    EXPECT_EQ(ally().traps.received.back().grade, 1);
    EXPECT_EQ(given.body().getInt(2), 1) << "the giver's count";
    EXPECT_EQ(give(ally().id).error(), 3) << "one box of each giver";

    ASSERT_EQ(give(otherAlly().id).error(), 0);
    // Emptying the list takes away the reason for error 3, one box of each giver. Both boxes of
    // the level 1 office are spent by now, one per ally, so error 2 remains.
    otherAlly().traps.received.clear();
    EXPECT_EQ(give(otherAlly().id).error(), 2) << "the office's boxes are given";
}

TEST_F(RealmVisits, TheAllysRivalsLeaveAPresentAndATrapBoxHalfAnHourAfterJoining) {
    ASSERT_TRUE(findRival(realm.world, allyId));
    buildOffice(1);
    // Counts only presents from the first ally, since other members may leave theirs as well. The
    // reply is held in a variable so that it outlives the loop over its rows.
    const auto presentsFromAlly = [&] {
        int found = 0;
        const Reply presents = player.send("country.info.present", {Long(player.kingdomId)});
        for (Row row : presents.body().getRows(0))
            found += row.getLong(1) == ally().id;
        return found;
    };
    const auto trapBoxes = [&] { return player.send("country.info.trap", {Long(player.kingdomId)}); };
    // One minute short of the half hour; the next step of a minute reaches it exactly, and the
    // gifts are there.
    now += 29 * kMinute;
    EXPECT_EQ(presentsFromAlly(), 0);
    EXPECT_EQ(trapBoxes().body().getRows(0).size(), 0);

    now += kMinute;
    EXPECT_EQ(presentsFromAlly(), 1);
    const Reply boxes = trapBoxes();
    ASSERT_EQ(boxes.body().getRows(0).size(), 1);
    const Row box = boxes.body().getRows(0)[0];
    EXPECT_EQ(box.getLong(1), ally().id);
    EXPECT_EQ(box.getUtfString(2), ally().name);
    EXPECT_GE(box.getInt(3), 1) << "of the grade of the ally's office";

    ASSERT_EQ(player.sendForCity("trap.open", {Long(ally().id)}).error(), 0);
    // The box was opened, so an empty list a day later means that no second one came. The present
    // was not opened and still counts once.
    now += Time{24} * 3600;
    EXPECT_EQ(trapBoxes().body().getRows(0).size(), 0) << "each gift goes once";
    EXPECT_EQ(presentsFromAlly(), 1);
}

TEST_F(RealmVisits, ATrapBoxWaitsForAnOfficeWithRoomAndTheGiftsAreSaved) {
    ASSERT_TRUE(findRival(realm.world, allyId));
    const ScratchFile file("ally-gifts-save");
    const auto trapBoxes = [](Client& client) {
        const Reply reply = client.send("country.info.trap", {Long(client.kingdomId)});
        return reply.body().getRows(0).size();
    };
    {
        // Lives in an inner scope so that this realm is gone before another opens the same file.
        Realm saved{at(now, file)};
        // Brings over the fixture's world, in which the player has already joined the alliance.
        // This comes before the login.
        saved.world = realm.world;
        Client same{saved};
        same.logIn();
        now += 31 * kMinute;
        EXPECT_EQ(trapBoxes(same), 0) << "no office, no room";
        // No time passes between the two checks: the box was held back for lack of room, not lost,
        // and arrives as soon as there is an office.
        same.city().buildings.push_back({.id = 900, .type = kAllianceOffice, .level = 1, .x = 40, .y = 40});
        EXPECT_EQ(trapBoxes(same), 1);
    }
    // The clock still stands past the half hour, so a realm that had not saved the gift as given
    // would give it again and show two.
    Realm reopened{at(now, file)};
    Client again{reopened};
    again.logIn();
    EXPECT_EQ(trapBoxes(again), 1) << "kept, and not given twice";
}

} // namespace
