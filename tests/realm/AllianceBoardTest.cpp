/*
 * Plays rulers against a realm held in memory and checks how alliances handle applicants,
 * invitations, descriptions and the times at which members were last seen. Clients send the
 * commands that the game would, and the tests then compare the reply with the realm's own records,
 * which they also change directly to set up a case. A client must log in before it sends, and its
 * city needs an office before a rivals' alliance writes to it. Applicants and invitations come
 * about when a ruler reads a list, so the order of the reads matters. The seed is fixed, and the
 * clock stands still or is moved by hand.
 */
#include "realm/rules/Rows.h"
#include "realm/state/Post.h"
#include "realm/state/RecordForm.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "tests/realm/Client.h"

#include <deque>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;
constexpr int kNoRight = 2;
// One code serves for an applicant no longer on the list and for a kingdom that may not be
// invited.
constexpr int kAlreadyHandledOrRefused = 3;

// A fixed seed makes the realm's draws repeat, and the clock never moves. Tests that need time to
// pass replace the clock before they make the realm.
Options seeded(std::uint64_t seed) {
    Options options = realmOptions();
    options.seed = seed;
    options.clock = [] { return kStart; };
    return options;
}

struct RealmAllianceBoards : testing::Test {
    RealmAllianceBoards() { player.logIn(); }

    // Puts the player's kingdom id in front of the given values, so {Long(5)} goes out as the id
    // followed by 5. Calls made directly on a Client have to add the id themselves.
    Reply send(std::string_view command, const SFSArray& rest = {}) {
        SFSArray body{Long(player.kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.send(command, body);
    }
    // A player's own alliance, led by the player.
    Alliance& found() { return addAlliance(realm.world, player, "Amber Oath"); }
    // Looks the alliance up anew at every call, so changes made by a command are seen. The player
    // must be in an alliance, as the result is dereferenced unchecked.
    Alliance& own() { return *allianceOf(realm.world, player.kingdomId); }
    // Takes the first alliance in the book. One test calls this after found(), so it relies on a
    // new alliance not being put in front of the rivals' ones.
    Alliance& rivalAlliance() { return realm.world.allianceBook.alliances.front(); }
    // The applicants are the reply's first table, with the kingdom id in column 0. The order of
    // the rows is kept, and the tests compare it.
    std::vector<Id> applicantsOf(const Reply& reply) {
        std::vector<Id> ids;
        for (Row row : reply.body().getRows(0))
            ids.push_back(row.getLong(0));
        return ids;
    }
    // Puts the building straight into the city, with no cost or waiting. The id is taken from the
    // city's own counter, so a later building does not get the same one.
    void buildOffice() {
        City& city = player.city();
        city.buildings.push_back(Building{.id = city.nextBuildingId++, .type = 18, .level = 1, .x = 20, .y = 20});
    }

    // The realm has to be declared before the player, which is built on it and must be destroyed
    // first.
    Realm realm{seeded(7)};
    Client player{realm};
};

TEST_F(RealmAllianceBoards, AFoundedAllianceHearsFromThreeRivalsWhoStandAloneOnce) {
    const Id alliance = found().id;
    // No one has applied: the three rivals turn up when the founder first reads the list.
    const Reply first = send("guild.info.apply", {Long(alliance)});
    ASSERT_EQ(first.error(), 0);
    const std::vector<Id> applicants = applicantsOf(first);
    ASSERT_EQ(applicants.size(), 3U);
    for (const Id rival : applicants) {
        EXPECT_TRUE(isRival(realm.world, rival));
        EXPECT_EQ(allianceOf(realm.world, rival), nullptr) << "only those who stand alone";
    }

    // Refused one by one, they do not come back.
    for (const Id rival : applicants)
        EXPECT_EQ(send("guild.admin.reject", {Long(alliance), Long(rival)}).error(), 0);
    // An empty list is not filled a second time, so the rivals' applications come once for an
    // alliance and not whenever there is room.
    EXPECT_TRUE(applicantsOf(send("guild.info.apply", {Long(alliance)})).empty());
}

TEST_F(RealmAllianceBoards, OnlyAManagerOfTheNamedAllianceSeesOrDecides) {
    Alliance& rivals = rivalAlliance();
    // Makes the player a plain member without going through a join. The manager flag is left
    // unset, which is what the refusals below depend on.
    rivals.members.push_back({.kingdom = player.kingdomId});
    // The applicant has to stand alone, or the invitation could be refused for that reason and not
    // for the caller's lack of rights.
    const auto unallied = std::ranges::find_if(
        realm.world.rivals, [&](const Kingdom& rival) { return allianceOf(realm.world, rival.id) == nullptr; });
    ASSERT_NE(unallied, realm.world.rivals.end());
    rivals.applicants.push_back({.kingdom = unallied->id});
    const Id id = rivals.id;
    const Id applicant = rivals.applicants.back().kingdom;
    EXPECT_EQ(send("guild.info.apply", {Long(id)}).error(), kNoRight);
    EXPECT_EQ(send("guild.admin.reject", {Long(id), Long(applicant)}).error(), kNoRight);
    EXPECT_EQ(send("guild.admin.invite", {Long(id), Long(applicant)}).error(), kNoRight);
    EXPECT_EQ(send("guild.admin.desc", {Long(id), Utf("Ours now")}).error(), kNoRight);
    // The id after the alliance's own gets the same answer, whether or not an alliance has it: the
    // right belongs to the alliance named in the command.
    EXPECT_EQ(send("guild.info.apply", {Long(id + 1)}).error(), kNoRight) << "another alliance";

    // The flag is the one thing changed, so the same command now passing shows that the refusals
    // above came from it.
    findBy(rivalAlliance().members, &AllianceMember::kingdom, player.kingdomId)->manager = true;
    EXPECT_EQ(send("guild.info.apply", {Long(id)}).error(), 0);
}

TEST_F(RealmAllianceBoards, AnApplicantTakenInJoinsAndOneDealtWithIsGone) {
    const Id alliance = found().id;
    const std::vector<Id> applicants = applicantsOf(send("guild.info.apply", {Long(alliance)}));
    ASSERT_EQ(applicants.size(), 3U);

    // Inviting a kingdom that is on the waiting list takes it in at once, with no letter to
    // answer. The reply carries the list that remains.
    const Reply taken = send("guild.admin.invite", {Long(alliance), Long(applicants[0])});
    ASSERT_EQ(taken.error(), 0);
    EXPECT_EQ(applicantsOf(taken), (std::vector{applicants[1], applicants[2]}));
    EXPECT_EQ(allianceOf(realm.world, applicants[0]), &own());

    ASSERT_EQ(send("guild.admin.reject", {Long(alliance), Long(applicants[1])}).error(), 0);
    // The second refusal finds no such applicant. It reports an error and still carries the list,
    // so the caller's view is brought up to date.
    const Reply again = send("guild.admin.reject", {Long(alliance), Long(applicants[1])});
    EXPECT_EQ(again.error(), kAlreadyHandledOrRefused);
    EXPECT_EQ(applicantsOf(again), std::vector{applicants[2]}) << "the list comes back all the same";
}

TEST_F(RealmAllianceBoards, AKingdomAlreadyAlliedOrTheCallerItselfCannotBeInvited) {
    const Id alliance = found().id;
    // Three kingdoms that cannot be invited follow: a member of another alliance, the caller, and
    // an id that the realm should not know. All get the same code.
    const Id allied = rivalAlliance().members.back().kingdom;
    EXPECT_EQ(send("guild.admin.invite", {Long(alliance), Long(allied)}).error(), kAlreadyHandledOrRefused);
    EXPECT_EQ(send("guild.admin.invite", {Long(alliance), Long(player.kingdomId)}).error(), kAlreadyHandledOrRefused);
    EXPECT_EQ(send("guild.admin.invite", {Long(alliance), Long(123456789)}).error(), kAlreadyHandledOrRefused);
}

TEST_F(RealmAllianceBoards, ARulerWithAnOfficeIsInvitedOnceAndJoinsFromTheMail) {
    // Reading this list is what prompts a rivals' alliance to write, but not before the ruler has
    // an office.
    ASSERT_EQ(send("country.info.guild", {Long(-1)}).error(), 0);
    EXPECT_TRUE(player.kingdom().mail.empty()) << "no office yet";
    buildOffice();
    send("country.info.guild", {Long(-1)});
    send("country.info.guild", {Long(-1)});
    ASSERT_EQ(player.kingdom().mail.size(), 1U) << "one invitation while it stands";
    // Copied, because the commands below may change the mailbox that a reference would point into.
    const Mail mail = player.kingdom().mail.front();
    EXPECT_EQ(mail.type, kInvitationMail);
    const Alliance* host = invitingAlliance(realm.world, player.kingdom(), mail);
    ASSERT_TRUE(host);
    // The host does not take in whoever asks, so the join below has to rest on the invitation.
    EXPECT_FALSE(host->admitsFreely);
    // The letter's text is the alliance's id and name with a bar between, as in "12|Oak" for an
    // alliance 12 named Oak.
    EXPECT_EQ(mail.text, std::to_string(host->id) + "|" + host->name);
    const Id hostId = host->id;

    const Reply body = send("mail.letter.body", {Int(mail.folder), Long(mail.id)});
    ASSERT_EQ(body.error(), 0);
    // Column 1 tells whether the invitation can still be taken up: 1 while it stands and 0 once
    // the ruler has joined.
    EXPECT_EQ(body.body().getRow(0).getInt(1), 1) << "it can be taken up";
    ASSERT_EQ(send("guild.join", {Long(hostId)}).error(), 0);
    EXPECT_EQ(allianceIdOf(realm.world, player.kingdomId), hostId);
    EXPECT_EQ(send("mail.letter.body", {Int(mail.folder), Long(mail.id)}).body().getRow(0).getInt(1), 0);
}

// Nothing but the ruler's joining took an invitation away: a founder who invited 8,000 rulers who stood alone made the
// alliance's row 272 KB, written whole at every change of the alliance. It keeps its last few, the oldest giving way.
TEST_F(RealmAllianceBoards, AnAllianceKeepsItsLastInvitationsOnly) {
    const int kept = realm.tables["R_Invitation"].find({})["kept"];
    // With a bound of 0 the loop below would invite nobody, and front() on the empty list of the
    // invited would be undefined.
    ASSERT_GT(kept, 0);
    const Id alliance = found().id;
    std::vector<Id> invited;
    // Four times the bound fills the list and then pushes most invitations out again: with a bound
    // of 10, 40 rulers are invited and the first 30 give way.
    for (int n = 0; n < 4 * kept; ++n) {
        // These rulers are records without a client, which is enough to be invited. The reference
        // is used within its own turn only, since the next account added may move the records; the
        // id is what is kept.
        Kingdom& kingdom = realm.world.accounts
                               .emplace_back(Account{.name = "invited-" + std::to_string(n),
                                                     .kingdoms = {{.id = realm.world.newId(), .zone = 1}}})
                               .kingdoms.front();
        kingdom.name = "Invited " + std::to_string(n);
        invited.push_back(kingdom.id);
    }
    // Measures the alliance as it is written out. Comparing sizes for equality works as long as
    // one invitation takes as many bytes as another.
    const auto rowBytes = [&] {
        WireWriter writer;
        writer.write(own());
        return writer.bytes().size();
    };
    std::size_t bytesAtBound = 0;
    for (std::size_t n = 0; n < invited.size(); ++n) {
        ASSERT_EQ(send("guild.admin.invite", {Long(alliance), Long(invited[n])}).error(), 0);
        // The list stays at the bound from here on, so the check for 0 keeps the size from the
        // first time it was full.
        if (std::ssize(own().invitations) == kept && bytesAtBound == 0)
            bytesAtBound = rowBytes();
    }
    EXPECT_EQ(std::ssize(own().invitations), kept);
    EXPECT_EQ(rowBytes(), bytesAtBound) << "the row grows no further";
    // The oldest one left is the first of the last kept: with 40 invited and a bound of 10, that
    // is index 30.
    EXPECT_EQ(own().invitations.front().kingdom, invited[invited.size() - static_cast<std::size_t>(kept)]);
    EXPECT_EQ(own().invitations.back().kingdom, invited.back());

    // The letter of one given way can no longer be taken up; the newest can.
    for (const Id kingdom : {invited.front(), invited.back()}) {
        const Kingdom& ruler = *findKingdom(std::as_const(realm.world), kingdom);
        ASSERT_EQ(ruler.mail.size(), 1U) << "one letter each";
        // Both sides are true for the newest ruler and false for the first, whose letter stays in
        // the mailbox although nothing stands behind it.
        EXPECT_EQ(invitingAlliance(realm.world, ruler, ruler.mail.front()) != nullptr, kingdom == invited.back());
    }

    // An alliance saved with more keeps its last ones from its next pass.
    const std::vector<AllianceCall> last = own().invitations;
    // Added behind the command's back, as the command would hold to the bound. The list is now
    // five times as long as allowed.
    for (const Id kingdom : invited)
        own().invitations.push_back({.kingdom = kingdom, .at = kStart});
    // Passing time trims the list too, so a long one is cut even when nobody is invited.
    passAllianceTime(realm.place(), alliance, kStart);
    EXPECT_EQ(std::ssize(own().invitations), kept);
    EXPECT_EQ(own().invitations.back().kingdom, invited.back());
}

// Other rulers pushed a ruler's rivals' invitation out, for good: a hundred new rulers with an office, fifty of them
// invited by the same rivals' alliance, and the first one's join was refused and no rival invited it again. One whose
// invitation gave way is invited again.
TEST_F(RealmAllianceBoards, ARulerWhoseRivalsInvitationGaveWayIsInvitedAgain) {
    const auto buildOfficeOf = [](Client& ruler) {
        City& city = ruler.city();
        city.buildings.push_back(Building{.id = city.nextBuildingId++, .type = 18, .level = 1, .x = 20, .y = 20});
    };
    // ASSERT_EQ returns from the function it stands in, so here it leaves the lambda and not the
    // test.
    const auto readAlliance = [](Client& ruler) {
        ASSERT_EQ(ruler.send("country.info.guild", {Long(ruler.kingdomId), Long(-1)}).error(), 0);
    };
    buildOfficeOf(player);
    readAlliance(player);
    ASSERT_EQ(player.kingdom().mail.size(), 1U);
    const Mail first = player.kingdom().mail.front();
    const Id hostId = invitingAlliance(realm.world, player.kingdom(), first)->id;
    // The alliance is looked up by id at each call, since the rulers who join the realm in between
    // change its records.
    const auto stillInvited = [&] {
        return std::ranges::count(findAlliance(realm.world, hostId)->invitations, player.kingdomId,
                                  &AllianceCall::kingdom) == 1;
    };

    // A deque does not move its elements when it grows at the end, so the clients made earlier
    // stay where they are, and all of them live until the test ends.
    std::deque<Client> others;
    const int kept = realm.tables["R_Invitation"].find({})["kept"];
    // Stops as soon as the player's invitation is gone. The other limit keeps the loop from
    // running for ever if that never happens, and the assertion after it then fails.
    for (int n = 0; n < 20 * kept && stillInvited(); ++n) {
        Client& other = others.emplace_back(realm, "device-of-another-ruler-" + std::to_string(1000 + n));
        other.logIn();
        buildOfficeOf(other);
        readAlliance(other);
    }
    ASSERT_FALSE(stillInvited()) << "given way to the rulers invited since";
    EXPECT_EQ(send("guild.join", {Long(hostId)}).error(), 2) << "its letter can no longer be taken up";

    // The same read that brought the first letter brings another, now that the first invitation no
    // longer stands.
    readAlliance(player);
    ASSERT_EQ(player.kingdom().mail.size(), 2U) << "invited again";
    const Mail& again =
        *std::ranges::find_if(player.kingdom().mail, [&](const Mail& mail) { return mail.id != first.id; });
    // The alliance may be another than the first time, so the join below uses this one's id and
    // not hostId.
    const Alliance* host = invitingAlliance(realm.world, player.kingdom(), again);
    ASSERT_NE(host, nullptr);
    readAlliance(player);
    EXPECT_EQ(player.kingdom().mail.size(), 2U) << "once while it stands";
    EXPECT_EQ(send("guild.join", {Long(host->id)}).error(), 0);
}

// Which rivals' alliance invites a ruler is the realm's draw for the ruler alone: realms of one seed, made one after
// another in one process while others live and go, their alliances wherever memory then puts them, invite it from
// the same alliance.
TEST(RealmInvitations, TheAllianceThatInvitesARulerIsTheSameForASeedWhereverItsRecordLies) {
    std::vector<std::unique_ptr<Realm>> realms;
    std::set<Id> hosts;
    for (int n = 0; n < 6; ++n) {
        // At n = 2 and n = 5 the oldest realm is freed just before a new one is made, so the new
        // one may land in used memory while others are still alive. An order that hung on
        // addresses would then be likely to show.
        if (n % 3 == 2)
            realms.front().reset();
        Realm& realm = *realms.emplace_back(std::make_unique<Realm>(seeded(7)));
        Client player{realm};
        player.logIn();
        City& city = player.city();
        city.buildings.push_back(Building{.id = city.nextBuildingId++, .type = 18, .level = 1, .x = 20, .y = 20});
        ASSERT_EQ(player.send("country.info.guild", {Long(player.kingdomId), Long(-1)}).error(), 0);
        ASSERT_EQ(player.kingdom().mail.size(), 1U);
        const Alliance* host = invitingAlliance(realm.world, player.kingdom(), player.kingdom().mail.front());
        ASSERT_NE(host, nullptr);
        hosts.insert(host->id);
        // The emptied slot is removed, or front() would be that null pointer at the next turn that
        // frees a realm.
        std::erase(realms, nullptr);
    }
    // A set keeps equal ids once, so one element means that all six realms chose the same
    // alliance.
    EXPECT_EQ(hosts.size(), 1U);
}

TEST_F(RealmAllianceBoards, ADescriptionIsKeptCleanedAndBounded) {
    const Id alliance = found().id;
    // The text holds a tab in front, a backslash followed by the letter n, and a space at the end.
    // The ends are trimmed and the pair is taken out with nothing in its place, hence "Holdthe".
    const Reply changed = send("guild.admin.desc", {Long(alliance), Utf("\tHold\\nthe pass ")});
    ASSERT_EQ(changed.error(), 0);
    EXPECT_EQ(own().description, "Holdthe pass");
    EXPECT_EQ(changed.body().getRow(0).getUtfString(2), "Holdthe pass");
    EXPECT_EQ(changed.body().getRow(0).getInt(8), rankOf(realm.world, own())) << "the rank follows the members";
    EXPECT_EQ(send("guild.admin.desc", {Long(alliance), Utf(" ")}).error(), 0);
    EXPECT_EQ(own().description, "");

    const int longest = realm.tables.setting(63);
    // The limit itself is allowed and one more is refused, not cut short.
    EXPECT_EQ(send("guild.admin.desc", {Long(alliance), Utf(std::string(longest, 'a'))}).error(), 0);
    EXPECT_NE(send("guild.admin.desc", {Long(alliance), Utf(std::string(longest + 1, 'a'))}).error(), 0);
    // This control character is refused, unlike the tab in front of the first text, which was
    // trimmed away.
    EXPECT_NE(send("guild.admin.desc", {Long(alliance), Utf("bell\x07")}).error(), 0);
    // The refused texts changed nothing: the last accepted one still stands.
    EXPECT_EQ(own().description, std::string(longest, 'a'));
}

} // namespace

// A ruler is last seen at the last command that the game sent, on the waiting list as among the members, whenever
// the ruler last signed in; a rival, when it last stirred, which the lists do not tell as now, or last did what the
// players see.
TEST(RealmSightings, ARulerIsLastSeenAtTheLastCommandAndARivalWhenItLastStirred) {
    Time now = kStart;
    Options options = seeded(7);
    // The clock reads now by reference, so adding to now moves the realm's time. For that, now has
    // to outlive the realm and is declared before it.
    options.clock = [&now] { return now; };
    Realm realm{options};
    Client leader{realm};
    Client applicant{realm, "device-of-an-applicant-0042"};
    leader.logIn();
    applicant.logIn();
    const Id alliance = addAlliance(realm.world, leader, "Amber Oath").id;
    // The kingdom id is in column 0 on the waiting list and in column 1 among the members, so both
    // are tried. The column with the time differs as well and is given by the caller.
    const auto seenIn = [](const Rows& rows, Id kingdom, int column) {
        for (Row row : rows)
            if (row.getLong(0) == kingdom || row.getLong(1) == kingdom)
                return row.getUtfString(column);
        return std::string("none");
    };
    const auto text = [](Time time) { return std::string(timeText(time).text()); };

    now += 1800;
    ASSERT_EQ(applicant.send("guild.apply", {Long(applicant.kingdomId), Long(alliance)}).error(), 0);
    // The leader looks a minute after the application, so the time of the command and the time of
    // looking cannot be mistaken for each other.
    now += 60;
    const Reply waiting = leader.send("guild.info.apply", {Long(leader.kingdomId), Long(alliance)});
    ASSERT_EQ(waiting.error(), 0);
    const Rows applicants = waiting.body().getRows(0);
    EXPECT_EQ(seenIn(applicants, applicant.kingdomId, 3), text(kStart + 1800)) << "when it applied, not signed in";
    for (Row row : applicants)
        if (row.getLong(0) != applicant.kingdomId)
            EXPECT_NE(row.getUtfString(3), text(now)) << "a rival is not always about";

    ASSERT_EQ(
        leader.send("guild.admin.invite", {Long(leader.kingdomId), Long(alliance), Long(applicant.kingdomId)}).error(),
        0);
    now += 300;
    // An ordinary command, sent at 1800 + 60 + 300 = 2160 seconds after the start. The applicant
    // must be seen at that moment, not at 1860, when the leader took it in.
    ASSERT_EQ(applicant.send("country.info.refresh", {Long(applicant.kingdomId)}).error(), 0);
    now += 5;
    const Reply members = leader.send("guild.info.member", {Long(leader.kingdomId), Long(alliance)});
    ASSERT_EQ(members.error(), 0);
    EXPECT_EQ(seenIn(members.body().getRows(0), applicant.kingdomId, 6), text(kStart + 2160));
    EXPECT_EQ(seenIn(members.body().getRows(0), leader.kingdomId, 6), text(now)) << "the caller itself, just now";
}

// The leader of the rivals' alliance that had just invited a ruler, by letter, was seen half an hour before on the
// list of members that the ruler then joined. A rival is about when it does what the players see.
TEST(RealmSightings, ARivalIsSeenWhenItInvitesOrAnswers) {
    Time now = kStart;
    Options options = seeded(7);
    options.clock = [&now] { return now; };
    Realm realm{options};
    Client player{realm};
    player.logIn();
    const auto send = [&](std::string_view command, std::initializer_list<SFSDataWrapper> rest) {
        SFSArray body{Long(player.kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.send(command, body);
    };
    // Reads the time from the list of members as the player would see it, and gives "none" if the
    // kingdom is not on it.
    const auto seenOf = [&](Id alliance, Id kingdom) {
        const Reply members = send("guild.info.member", {Long(alliance)});
        for (Row row : members.body().getRows(0))
            if (row.getLong(1) == kingdom)
                return row.getUtfString(6);
        return std::string("none");
    };
    const auto text = [](Time time) { return std::string(timeText(time).text()); };
    City& city = player.city();
    city.buildings.push_back(Building{.id = city.nextBuildingId++, .type = 18, .level = 1, .x = 20, .y = 20});

    // The invitation is made 600 seconds in, so its time differs from that of the realm's start.
    now += 600;
    const Time invited = now;
    ASSERT_EQ(send("country.info.guild", {Long(kNoAlliance)}).error(), 0);
    ASSERT_EQ(player.kingdom().mail.size(), 1U);
    const Alliance* host = invitingAlliance(realm.world, player.kingdom(), player.kingdom().mail.front());
    ASSERT_NE(host, nullptr);
    const Id hostId = host->id;
    const Id leader = host->leader;
    now += 120;
    ASSERT_EQ(send("guild.join", {Long(hostId)}).error(), 0);
    // The join came at 720 and the list is read at 725, yet the leader must show 600, the moment
    // of the invitation.
    now += 5;
    EXPECT_EQ(seenOf(hostId, leader), text(invited)) << "when it invited";

    // Its answer to an application, by letter, likewise.
    ASSERT_EQ(send("guild.leave", {Long(hostId)}).error(), 0);
    // The setting is taken in hours, so a value of 2 would move the clock on by 7200 seconds
    // between leaving and applying.
    now += Time{3600} * realm.tables.setting(187);
    // An alliance that takes people in freely would have nothing to answer. The leader must also
    // be another than before, so that its time cannot stem from the first invitation.
    const Alliance& choosy = *std::ranges::find_if(realm.world.allianceBook.alliances, [&](const Alliance& one) {
        return !one.admitsFreely && one.leader != leader && isRival(realm.world, one.leader);
    });
    const Id choosyId = choosy.id;
    const Id choosyLeader = choosy.leader;
    ASSERT_EQ(send("guild.apply", {Long(choosyId)}).error(), 0);
    // Counted after applying, so that the one letter more can only be the answer.
    const std::size_t letters = player.kingdom().mail.size();
    now += 3600;
    // The answer does not come with the application: an hour passes, and this read finds it in the
    // mailbox.
    send("country.info.guild", {Long(kNoAlliance)});
    ASSERT_EQ(player.kingdom().mail.size(), letters + 1);
    // The letter's time is already text in the form that the list uses. Taking it from the letter
    // leaves open at which moment the answer was dated.
    const std::string answered = player.kingdom().mail.back().time;
    EXPECT_EQ(seenOf(choosyId, choosyLeader), answered) << "when it answered";
}
