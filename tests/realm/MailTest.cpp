/*
 * Plays a realm and its clients in one process and checks what commands leave in each kingdom's
 * mail. Tests send a command, then look at the reply, at a later command's reply, or straight into
 * the realm's state. RealmMail gives them a player and a rival in a realm whose clock stands
 * still. RealmBattleMail adds battles in two steps: a first command makes the realm run the battle
 * and store it on the hero, and a second submits the client's account with that battle's
 * certification. Refusals are often proved by comparing a copy of the whole world taken before.
 */
#include "tests/realm/Client.h"

#include "realm/rules/CityRules.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/state/Post.h"
#include "realm/state/Soldiers.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace {

using namespace realm;

constexpr int kFootman = 1;
constexpr int kFirstDungeon = 1;
// So many footmen win the first layer in the run that the test realm draws, and lose some of theirs wounded.
constexpr int kWinnersWithWounded = 14;
// The most mails the archive takes: the test of its room is refused with 31 and let through with
// 30.
constexpr int kArchiveRoom = 30;
// Indexed by the folder's number, so a folder outside 0 to 2 must not go through pageBody. The
// test of a folder -1 writes its request out by hand for that reason.
constexpr int kPageSize[] = {50, 50, 30};

// Starts a request with the folder, that folder's page size and page 1, then appends whatever else
// the command takes. For folder 0 and a list of ids the result is [0, 50, 1, ids].
SFSArray pageBody(int folder, const SFSArray& rest = {}) {
    SFSArray body{Int(folder), Int(kPageSize[folder]), Int(1)};
    for (const SFSDataWrapper& value : rest)
        body.add(value);
    return body;
}

// Members are built in the order they are declared, so the realm stands before the two clients
// that refer to it, and the clients go first when a test ends. The clock is set in the
// constructor's body, before either client logs in.
struct RealmMail : testing::Test {
    RealmMail() {
        // Time moves only if a test changes now, so a copy of the world can be compared after a
        // refused command, and a report's time can be foretold.
        world.options.clock = [this] { return now; };
        player.logIn();
        rival.logIn();
        // Written straight into the realm's state, without a command, so that letters to
        // "Morrowdale" find this kingdom.
        rival.kingdom().name = "Morrowdale";
    }

    // Puts the client's own kingdom id in front of the arguments. Whoever is passed as client is
    // the caller, which is how tests ask for another kingdom's mail and expect a refusal.
    Reply forKingdom(Client& client, std::string_view command, const SFSArray& rest = {}) {
        SFSArray body{Long(client.kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return client.send(command, body);
    }

    Reply list(Client& client, int folder) { return forKingdom(client, "mail.list", pageBody(folder)); }
    // The leading 1 with the id -1 addresses the letter by name. A reply by id sends 0 and the
    // real id instead, and there the name is a mere "x".
    Reply letter(Client& from, std::string_view to, std::string_view title = "Greetings",
                 std::string_view text = "Shall we trade iron?") {
        return forKingdom(from, "mail.send", {Int(1), Long(-1), Utf(to), Utf(title), Utf(text)});
    }
    // The ids travel as one nested list after the folder and page fields. The list is taken by
    // value and moved on, so a caller that passes a variable keeps its own copy for another try.
    Reply onMails(Client& client, std::string_view command, int folder, SFSArray ids) {
        return forKingdom(client, command, pageBody(folder, {Nested(std::move(ids))}));
    }
    // The refresh row's count of new mail in a folder.
    int newMail(Client& client, int folder) {
        // The counts stand side by side from column 1, so folder 0 is read from column 1 and
        // folder 2 from column 3.
        return forKingdom(client, "country.info.refresh").body().getRow(0).getInt(1 + folder);
    }

    Time now = 1'800'000'000;
    Realm world{realmOptions()};
    Client player{world};
    // The device id of its own makes this client a ruler apart from the player, who logs in with
    // the default one.
    Client rival{world, "device-of-the-rival-0042"};
};

// A third ruler joins the two of the fixture, so the names compared are those the realm gave out
// itself; the rival's has been overwritten by then.
TEST_F(RealmMail, EachNewKingdomOfAZoneStartsWithANameOfItsOwn) {
    Client third{world, "device-of-a-third-ruler-9"};
    third.logIn();
    EXPECT_EQ(player.kingdom().name, "Avenmoor Wealds");
    EXPECT_FALSE(third.kingdom().name.empty());
    EXPECT_NE(third.kingdom().name, player.kingdom().name);
    EXPECT_NE(third.city().name, player.city().name);
    const Reply sent = letter(third, player.kingdom().name);
    ASSERT_EQ(sent.error(), 0) << "a given name, past the longest a ruler may choose, can still be written to";
    EXPECT_EQ(sent.body().getLong(0), player.kingdomId);
}

TEST_F(RealmMail, ALetterByNameReachesARivalsBox) {
    // A copy, taken before the letter is sent: its name and id stay good, but its mail box never
    // shows the new letter.
    const Kingdom target = world.world.rivals[2];
    const Reply sent = letter(player, target.name, "Truce", "Let us not fight.");
    ASSERT_EQ(sent.error(), 0);
    EXPECT_EQ(sent.body().getLong(0), target.id);
    // Looked up again by id in the live world, because the copy above still has the box as it was
    // before the letter.
    const MailBox& box = findBy(world.world.rivals, &Kingdom::id, target.id)->mail;
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box.front().senderId, player.kingdomId);
    EXPECT_EQ(box.front().folder, mail::Letters);
    EXPECT_EQ(*box.front().text, "Let us not fight.");
    EXPECT_EQ(letter(player, "Nobody Of This Name").error(), 2);
}

TEST_F(RealmMail, ALetterByNameReachesTheRecipientsLettersAndIsNewUntilOpened) {
    const Reply sent = letter(player, "Morrowdale");
    ASSERT_EQ(sent.error(), 0);
    EXPECT_EQ(sent.body().getLong(0), rival.kingdomId);
    EXPECT_EQ(sent.body().getUtfString(1), "Morrowdale");
    // Counted before the list is fetched. Listing does not mark a letter as read, since the row
    // below still says 1; opening its body does, and the count then falls to 0.
    EXPECT_EQ(newMail(rival, mail::Letters), 1) << "one new letter";
    EXPECT_EQ(newMail(player, mail::Letters), 0) << "the writer's box is as it was";

    const Reply page = list(rival, mail::Letters);
    ASSERT_EQ(page.error(), 0);
    EXPECT_EQ(page.body().getInt(0), 1);
    EXPECT_EQ(page.body().getInt(1), 1);
    const Row row = page.body().getRows(2)[0];
    EXPECT_EQ(row.getLong(3), player.kingdomId);
    EXPECT_EQ(row.getUtfString(4), player.kingdom().name);
    EXPECT_EQ(row.getInt(6), mail::Letter);
    EXPECT_EQ(row.getInt(7), 1) << "unread";
    EXPECT_EQ(row.getUtfString(8), "Greetings");

    // The id comes from the rival's own list, so the player's request below names a letter that
    // exists and is refused for whose it is, not for a wrong number.
    const Id id = row.getLong(0);
    EXPECT_EQ(forKingdom(player, "mail.letter.body", {Int(mail::Letters), Long(id)}).error(), 2)
        << "nobody reads another's mail";
    const Reply body = forKingdom(rival, "mail.letter.body", {Int(mail::Letters), Long(id)});
    ASSERT_EQ(body.error(), 0);
    EXPECT_EQ(body.body().getRow(0).getUtfString(2), "Shall we trade iron?");
    EXPECT_EQ(newMail(rival, mail::Letters), 0);

    // A reply goes by id.
    const Reply reply = forKingdom(rival, "mail.send",
                                   {Int(0), Long(player.kingdomId), Utf("x"), Utf("Re: Greetings"), Utf("Gladly.")});
    // A letter sent by id must go through although no kingdom is called "x": with the leading 0
    // the id decides.
    ASSERT_EQ(reply.error(), 0);
    const Reply replies = list(player, mail::Letters);
    EXPECT_EQ(replies.body().getRows(2)[0].getUtfString(8), "Re: Greetings");
}

TEST_F(RealmMail, ALetterThatCannotGoIsRefusedAndLeavesNoMail) {
    // One copy serves all the refusals below, which add up: if any of them left a mail or another
    // trace, the comparison after the last would fail.
    const World before = world.world;
    EXPECT_EQ(letter(player, "Nowhere").error(), 2);
    EXPECT_NE(letter(player, "Morrowdale", std::string(41, 't')).error(), 0) << "title over setting 66";
    EXPECT_NE(letter(player, "Morrowdale", "Hi", std::string(501, 'b')).error(), 0) << "letter over setting 67";
    EXPECT_NE(letter(player, "Morrowdale", "", "text").error(), 0);
    EXPECT_NE(letter(player, "Morrowdale", " \t", "\n ").error(), 0) << "blanks say nothing";
    EXPECT_NE(letter(player, "Morrowdale", "Hi", "  ").error(), 0);
    EXPECT_TRUE(world.world == before);
    // The bounds are tried from both sides: 500 letters pass where 501 were refused.
    EXPECT_EQ(letter(player, "Morrowdale", "Hi", std::string(500, 'b')).error(), 0);
    // The two leading bytes are one letter in UTF-8, so this text has 500 letters in 501 bytes. A
    // limit that counted bytes would refuse it.
    EXPECT_EQ(letter(player, "Morrowdale", "Hi", "\xC3\xA9" + std::string(499, 'b')).error(), 0)
        << "counted in letters, not bytes";
}

TEST_F(RealmMail, FoldersPageReadDeleteAndKeepOnlyTheCallersMails) {
    // All three are written at the same stopped clock, so the order checked below cannot come from
    // their times alone.
    for (int n = 0; n < 3; ++n)
        ASSERT_EQ(letter(player, "Morrowdale", "Letter " + std::to_string(n)).error(), 0);
    const Reply page = list(rival, mail::Letters);
    const Rows rows = page.body().getRows(2);
    EXPECT_EQ(rows[0].getUtfString(8), "Letter 2") << "the newest first";
    const Id newest = rows[0].getLong(0);
    // With three letters on the page, row 2 is "Letter 0". It is the one read, saved and then
    // wrongly asked to be deleted from the letters.
    const Id oldest = rows[2].getLong(0);

    // The player sends an id from the rival's box. The answer counts mails deleted, and 0 shows
    // that ids are matched within the caller's own box.
    EXPECT_EQ(onMails(player, "mail.delete", mail::Letters, {Long(newest)}).body().getInt(0), 0);
    EXPECT_EQ(rival.kingdom().mail.size(), 3u) << "another's id deletes nothing";
    EXPECT_NE(forKingdom(rival, "mail.list", {Int(-1), Int(50), Int(1)}).error(), 0) << "no such folder";
    EXPECT_NE(forKingdom(rival, "mail.list", {Int(1), Int(5000), Int(1)}).error(), 0) << "the realm's page size";

    const Reply read = onMails(rival, "mail.read", mail::Letters, {Long(oldest)});
    // One of three new letters has been read, which leaves two new.
    EXPECT_EQ(read.body().getInt(1), 2);
    const Reply saved = onMails(rival, "mail.save", mail::Letters, {Long(oldest)});
    ASSERT_EQ(saved.error(), 0);
    EXPECT_EQ(saved.body().getInt(0), 2) << "two letters left";
    const Reply archive = list(rival, mail::Archive);
    EXPECT_EQ(archive.body().getRows(2)[0].getLong(0), oldest);

    // The oldest letter was moved to the archive, so of the two ids only the newest is still found
    // in this folder, and the count is 1. The next line makes sure that the archived one was
    // spared.
    const Reply deleted = onMails(rival, "mail.delete", mail::Letters, {Long(newest), Long(oldest)});
    EXPECT_EQ(deleted.body().getInt(0), 1) << "the kept letter is not in the letters";
    EXPECT_EQ(list(rival, mail::Archive).body().getInt(0), 1);
}

// Fills the letters with 31 mails, one more than the archive holds, and saves them in one request.
// The refusal must be whole: keeping the first 30 and dropping the last would change the world.
TEST_F(RealmMail, TheArchiveKeepsNoMoreThanItsRoom) {
    SFSArray ids;
    // Delivered straight into the world, without the command, and each new mail's id is gathered
    // for the requests below.
    for (int n = 0; n < kArchiveRoom + 1; ++n)
        ids.add(Long(deliverLetter(world.world, rival.kingdom(), player.kingdom(), "t", "x", now).id));
    const World before = world.world;
    EXPECT_EQ(onMails(rival, "mail.save", mail::Letters, ids).error(), 2);
    EXPECT_TRUE(world.world == before);
    // With one id less the list is exactly 30 long and fits the empty archive.
    ids.removeElementAt(0);
    EXPECT_EQ(onMails(rival, "mail.save", mail::Letters, ids).error(), 0);
    // The archive is full now, so not even a single mail more is taken.
    EXPECT_EQ(onMails(rival, "mail.save", mail::Letters, {Long(rival.kingdom().mail.front().id)}).error(), 2);
}

// The realm fights no battle itself: it takes the submit, and each side finds the report in its mail.
struct RealmBattleMail : RealmMail {
    // Returns the live hero, so tests can set its troops before a battle and read what the battle
    // left after a submit. The city must have at least one hero.
    Hero& hero() { return player.city().heroes.front(); }

    // The submit of a fair client: the realm's own run of the battle, as the client sends it.
    SFSArray fairSubmit() {
        // Needs a battle already begun, since the run is stored then. The first two elements are
        // filled with the kingdom's and the city's ids, so the body goes out with player.send;
        // sendForCity would put the ids in front a second time.
        SFSArray body = hero().battle.run;
        body.set(0, Long(player.kingdomId));
        body.set(1, Long(player.cityId));
        return body;
    }

    // The first layer of a dungeon, as a client that claims to have lost it with 2 of 20 footmen wounded and 3
    // fallen; the realm's own run decides, and 5 footmen lose it so.
    Reply enterDungeon(int footmen = 5) {
        // Sets the troops before the first command, as the realm's run is drawn from them when the
        // dungeon is entered. The account sent afterwards speaks of 20 footmen whatever number
        // marched.
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = footmen}};
        EXPECT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}).error(), 0);
        SFSArray header{Long(player.kingdomId), Utf("Avenmoor"), Long(player.cityId), Utf("Oakhaven"),
                        Long(kFirstDungeon)};
        // Pads the five named fields to 16, so that index 14, the outcome, exists when it is set.
        while (header.size() < 16)
            header.add(Int(0));
        header.set(14, Int(1)); // the monsters won
        SFSArray body{Long(hero().id),
                      Int(kFirstDungeon),
                      Int(0),
                      Int(0),
                      Utf("20270115080000"),
                      header,
                      SFSArray{Long(hero().id), Utf("Aldric"), Byte(1), Byte(1)}};
        // The last three numbers are those who marched, the wounded and the fallen. With the two
        // ids that go in front, this list is element 9 of the whole body, the one a later test
        // overwrites.
        body.add(SFSArray{Nested(SFSArray{Long(hero().id), Byte(0), Byte(kFootman), Int(20), Int(2), Int(3)})});
        // The rest of the account, closed by the certification. It is read from the hero here,
        // after the first command, because it belongs to the battle just begun.
        for (const SFSDataWrapper& value :
             {Nested(SFSArray{}), Nested(SFSArray{}), Int(50), Null(), Null(), Null(),
              Nested(SFSArray{Nested(SFSArray{Int(9)})}), Int(7), SFSDataWrapper(Utf(hero().battle.certification))})
            body.add(value);
        return player.sendForCity("attack.dungeon.e.s3", body);
    }

    // An attack on the rival's city that the attacker won.
    Reply attackRival(std::string_view time) {
        // Begins the battle with 20 footmen, then submits a hand-built account of it. Several
        // claims differ on purpose from what the realm knows, such as the attacker's name, the
        // loot and the log, so that tests can tell whose version ends up in the report.
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        EXPECT_EQ(player
                      .sendForCity("attack.city.q31",
                                   {Long(hero().id), Long(rival.kingdomId), Long(rival.cityId), Int(0), Int(0)})
                      .error(),
                  0);
        SFSArray header{Long(player.kingdomId), Utf("Avenmoor"),    Long(player.cityId), Utf("Oakhaven"),
                        Long(rival.kingdomId),  Utf("Morrow|dale"), Long(rival.cityId),  Utf("Rivertown")};
        // Eight fields stand before these seven, so the time added next lands at index 15, where
        // the opened report is read for it.
        for (int value : {-1, 0, 0, 0, 2, 1, 0})
            header.addInt(value);
        header.add(Utf(time));
        // From element 2 on: the city's ids go first.
        SFSArray body{Long(hero().id), Long(rival.kingdomId), Long(rival.cityId), Long(-1), Int(0), Int(0), Utf(time)};
        body.add(header);
        body.add(SFSArray{Long(hero().id), Utf("Aldric"), Byte(1), Byte(1)});
        body.add(SFSArray{Nested(SFSArray{Long(hero().id), Byte(0), Byte(kFootman), Int(20), Int(1), Int(1)})});
        // The numbers of this loop and the later ones count places in the whole body, with the two
        // ids in front. Seven fields, the header, the hero and the troops fill places 2 to 11, so
        // the next is 12.
        for (int n = 12; n < 15; ++n) // the defender, its troops, the skills
            body.add(SFSArray{});
        body.add(SFSArray{Nested(SFSArray{Byte(resource::Gold), Int(100)})});
        body.add(SFSArray{});
        body.add(SFSArray{});
        body.add(SFSArray{Long(-1), Int(0)});
        body.add(SFSArray{Nested(SFSArray{Int(1), Int(2)}), Nested(SFSArray{Int(3)})}); // the log
        for (int n = 20; n < 25; ++n)
            body.add(Int(0));
        body.add(Utf(hero().battle.certification));
        // The two ids are not in this array yet, so 43 elements here mean that places 0 to 44 are
        // filled and the nested row goes to place 45.
        while (body.size() < 45 - 2)
            body.add(Int(0));
        body.add(SFSArray{Byte(255), Int(0), SFSArray{}, Int(-1), Int(0)});
        body.add(Int(0));
        return player.sendForCity("attack.city.s3", body);
    }
};

// Follows one won attack through both boxes: the two rows, the opened report and the log. Attacker
// and defender get separate mails, with their own kind and their own mark of being new.
TEST_F(RealmBattleMail, ACityBattleLeavesOneReportForEachSideWithItsLog) {
    // A bar separates the fields of a report's title, so a name that contains one would push the
    // later fields along. The realm writes it as a slash.
    rival.kingdom().name = "Morrow|dale";
    // Taken before the attack, so that the difference afterwards is the gold truly lost. The
    // submit claims 100, and the report must show the difference instead.
    const int stock = rival.city().resources[resource::Gold];
    ASSERT_EQ(attackRival("20270115080000").error(), 0);
    const Reply attackerPage = list(player, mail::Reports);
    const Reply defenderPage = list(rival, mail::Reports);
    const Row attackerRow = attackerPage.body().getRows(2)[0];
    const Row defenderRow = defenderPage.body().getRows(2)[0];
    EXPECT_EQ(attackerRow.getInt(6), mail::AttackWon);
    EXPECT_EQ(defenderRow.getInt(6), mail::DefenseLost);
    EXPECT_EQ(attackerRow.getInt(5), 1) << "it has a log";
    EXPECT_EQ(attackerRow.getUtfString(2), "20270115080000");
    EXPECT_THAT(defenderRow.getUtfString(8), testing::StartsWith("Avenmoor Wealds|Morrow/dale|"))
        << "a name cannot shift the title's fields";
    EXPECT_EQ(newMail(rival, mail::Reports), 1);
    // The ones digit says whether the mail is new and the tens hold the offer of revenge, so both
    // are checked in one number.
    EXPECT_EQ(defenderRow.getInt(7), 10 * mail::RevengeOffered + 1) << "new, and offering a revenge";
    EXPECT_EQ(attackerRow.getInt(7), 0) << "the attacker read the report as the battle ended";
    EXPECT_EQ(newMail(player, mail::Reports), 0);

    const Reply opened = forKingdom(rival, "mail.battle.city",
                                    {Int(mail::Reports), Long(defenderRow.getLong(0)), Long(defenderRow.getLong(1)),
                                     Utf(defenderRow.getUtfString(2))});
    ASSERT_EQ(opened.error(), 0);
    const Row report = opened.body().getRow(0);
    EXPECT_EQ(report.getRow(0).getUtfString(15), "20270115080000");
    EXPECT_EQ(report.getRows(7)[0].getInt(1), stock - rival.city().resources[resource::Gold])
        << "the loot as the realm took it";
    EXPECT_GT(report.getRows(7)[0].getInt(1), 0);
    EXPECT_EQ(opened.body().getRow(2).size(), 5) << "the mail's part of the brief";
    EXPECT_EQ(opened.body().getInt(1), 1) << "the defender may strike back";

    // Either side asks with the attacker's kingdom id and the battle's time, which together name
    // the battle. Who asks is told by the client that sends it.
    const auto log = [&](Client& client) {
        return client.sendForCity("battle.info.log", {Long(player.kingdomId), Utf("20270115080000")});
    };
    // The submitted log has two entries, so more than two can only come from the realm's own run.
    EXPECT_GT(log(player).body().getRow(0).size(), 2) << "the log of the realm's own run";
    EXPECT_EQ(log(rival).error(), 0) << "the defender is a party too";
    Client stranger{world, "device-of-a-stranger-77"};
    stranger.logIn();
    EXPECT_NE(log(stranger).error(), 0);
}

TEST_F(RealmBattleMail, ATimeThatIsNoTimeGivesWayToTheRealms) {
    // The text is no time and also holds a bar. The battle is still accepted, and the report
    // carries the realm's clock instead, which can be compared exactly because it stands still.
    ASSERT_EQ(attackRival("2027|0115").error(), 0);
    const Reply page = list(player, mail::Reports);
    EXPECT_EQ(page.body().getRows(2)[0].getUtfString(2), mailTime(now));
}

TEST_F(RealmBattleMail, ADungeonLayerLeavesAReportForTheAttackerOnly) {
    ASSERT_EQ(enterDungeon().error(), 0);

    const Reply page = list(player, mail::Reports);
    const Row row = page.body().getRows(2)[0];
    EXPECT_EQ(row.getInt(6), mail::DungeonLost);
    EXPECT_EQ(list(rival, mail::Reports).body().getInt(0), 0);
    const Reply opened = forKingdom(player, "mail.battle.monster",
                                    {Int(mail::Reports), Long(row.getLong(0)), Long(row.getLong(1)), Utf("")});
    ASSERT_EQ(opened.error(), 0);
    EXPECT_EQ(opened.body().getRow(0).getInt(5), 0) << "a lost layer pays nothing, whatever the submit says";
    // The same mail id opened as the wrong kind of report is refused, though it is in the caller's
    // own box.
    EXPECT_EQ(forKingdom(player, "mail.battle.city",
                         {Int(mail::Reports), Long(row.getLong(0)), Long(row.getLong(1)), Utf("")})
                  .error(),
              2)
        << "a dungeon report is no city battle";
}

// Enters with 14 footmen, who win and lose some wounded, then tries a wrong price, a wrong line,
// the right heal and the same heal again. The counts are kept as plain numbers first, because the
// heal changes the hero they are read from.
TEST_F(RealmBattleMail, TheWoundedOfALayerAreHealedOnceForTheRealmsPrice) {
    ASSERT_EQ(enterDungeon(kWinnersWithWounded).error(), 0);
    // Element 7 of the whole body is the header, whose field 14 is 1 when the monsters won. The
    // submit claims just that, but the realm's run is what counts, so 0 here is a victory.
    ASSERT_EQ(Row(hero().battle.run).getRow(7).getInt(14), 0) << "they win the layer";
    ASSERT_EQ(hero().troops.size(), 1U);
    const int left = hero().troops.front().count;
    ASSERT_EQ(hero().dungeonWounded.size(), 1U);
    const int wounded = hero().dungeonWounded.front().count;
    ASSERT_GT(wounded, 0);
    const auto heal = [&](int line, int jewels) {
        return player.sendForCity("attack.dungeon.heal", {Long(hero().id), Nested(SFSArray{}), Nested(SFSArray{}),
                                                          Int(kFirstDungeon), Int(1), Int(line + 1), Int(jewels)});
    };
    const int jewels = player.kingdom().jewels;
    const World before = world.world;
    EXPECT_NE(heal(0, 1).error(), 0) << "the realm's price is 3";
    EXPECT_EQ(heal(1, 3).error(), 3) << "nobody of line 1 was wounded";
    // Neither a wrong price nor a line without wounded may take jewels or move a soldier.
    EXPECT_TRUE(world.world == before);

    const Reply healed = heal(0, 3);
    ASSERT_EQ(healed.error(), 0);
    EXPECT_EQ(hero().troops.front().count, left + wounded);
    EXPECT_EQ(player.kingdom().jewels, jewels - 3);
    EXPECT_EQ(healed.body().getRow(0).getInt(0), jewels - 3) << "the refresh row";
    EXPECT_EQ(healed.body().getRows(1)[0].getInt(3), left + wounded);
    EXPECT_EQ(healed.body().getRows(1)[0].getInt(4), 0) << "no one is left wounded";
    // The first heal used up the wounded of this line, so the second is refused although the price
    // is right.
    EXPECT_EQ(heal(0, 3).error(), 3) << "a line is healed once";
}

// A line that holds other soldiers since the layer, or as many as the hero commands, takes no healed back: they go
// home, and no heal turns the wounded into another kind or past the hero's command.
TEST_F(RealmBattleMail, TheHealedGoHomeWhereTheirLineHasNoPlaceForThem) {
    constexpr int kArcher = 2;
    const struct {
        const char* what;
        TroopLine line; // line 0 as the player set it after the layer
        bool rejoin;
    } cases[] = {
        {"the line as the layer left it", {.soldierType = kFootman, .count = 2}, true},
        {"an emptied line", {.soldierType = kArcher, .count = 0}, true},
        {"another kind on the line", {.soldierType = kArcher, .count = 1}, false},
        {"the line filled to the hero's command", {.soldierType = kFootman, .count = -1}, false},
    };
    ASSERT_EQ(enterDungeon(kWinnersWithWounded).error(), 0);
    ASSERT_EQ(hero().dungeonWounded.size(), 1U);
    // Kept as a copy so that each case starts from the same hero, with the wounded still waiting.
    // One battle thus serves all four cases.
    const Hero between = hero();
    const int wounded = between.dungeonWounded.front().count;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        hero() = between;
        TroopLine line = each.line;
        if (line.count < 0)
            line.count = static_cast<int>(commandWith(world.tables, hero(), piecesOf(player.city(), hero().id)));
        hero().troops = {line};
        // Read anew in each case, because restoring the hero does not restore the city: the healed
        // sent home by one case are still there in the next.
        const int home = player.city().soldiers[kFootman];
        player.kingdom().jewels = 100;

        ASSERT_EQ(player
                      .sendForCity("attack.dungeon.heal", {Long(hero().id), Nested(SFSArray{}), Nested(SFSArray{}),
                                                           Int(kFirstDungeon), Int(1), Int(1), Int(3)})
                      .error(),
                  0);
        const TroopLine& after = hero().troops.front();
        EXPECT_EQ(after.soldierType, each.rejoin ? kFootman : line.soldierType);
        // Rejoining adds the wounded to the line, so the first case ends at 2 + wounded and the
        // emptied line at 0 + wounded, now as footmen. Otherwise the line keeps its own count and
        // the same number shows up in the city.
        EXPECT_EQ(after.count, each.rejoin ? std::max(line.count, 0) + wounded : line.count);
        EXPECT_EQ(player.city().soldiers[kFootman], each.rejoin ? home : home + wounded);
    }
}

// However many a layer's submit calls wounded, on whatever line and of whatever soldiers, the run keeps for the
// heal no more than the realm's own run took from each of the hero's lines.
TEST_F(RealmBattleMail, ALayersWoundedAreAtMostWhatTheRunTookFromEachLine) {
    hero().troops = {{.line = 0, .soldierType = kFootman, .count = kWinnersWithWounded}};
    ASSERT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}).error(), 0);
    SFSArray body = fairSubmit();
    constexpr int kWild = 60;
    body.set(9, SFSArray{Nested(SFSArray{Long(hero().id), Byte(0), Byte(kFootman), Int(15), Int(1'000'000), Int(0)}),
                         Nested(SFSArray{Long(hero().id), Byte(3), Byte(kWild), Int(50'000), Int(50'000), Int(0)}),
                         Nested(SFSArray{Long(hero().id), Byte(7), Byte(kFootman), Int(9), Int(9), Int(0)})});
    ASSERT_EQ(player.send("attack.dungeon.e.s3", body).error(), 0);
    ASSERT_EQ(hero().dungeonWounded.size(), 1U) << "line 0 alone lost anyone";
    const TroopLine& wounded = hero().dungeonWounded.front();
    EXPECT_EQ(wounded.line, 0);
    EXPECT_EQ(wounded.soldierType, kFootman);
    EXPECT_GT(wounded.count, 0);
    // The run took 14 less those still standing, and the wounded cannot be more than that.
    EXPECT_LE(wounded.count, kWinnersWithWounded - hero().troops.front().count);

    player.kingdom().jewels = 100;
    // Tries to heal each of the eight lines and ignores the replies, since most have nobody to
    // heal. What matters is the total afterwards.
    for (int line = 0; line < 8; ++line)
        player.sendForCity("attack.dungeon.heal", {Long(hero().id), Nested(SFSArray{}), Nested(SFSArray{}),
                                                   Int(kFirstDungeon), Int(1), Int(line + 1), Int(3)});
    ASSERT_EQ(hero().troops.size(), 1U);
    EXPECT_LE(hero().troops.front().count, kWinnersWithWounded) << "no more march again than marched in";
}

// The heal is priced by the dungeon of the hero's own run, whatever the request names, and there is none without a
// run between two layers.
TEST_F(RealmBattleMail, AHealCostsWhatTheHerosOwnRunCosts) {
    constexpr int kDearDungeon = 41;
    const int price = world.tables["B_DungeonHealCost"].find({{"dungeon", kDearDungeon}, {"stage", 1}})["jewels"];
    const int cheap = world.tables["B_DungeonHealCost"].find({{"dungeon", kFirstDungeon}, {"stage", 1}})["jewels"];
    // If both dungeons cost the same, paying the cheap price would prove nothing.
    ASSERT_GT(price, cheap);
    player.kingdom().jewels = 1000;
    const auto heal = [&](int dungeon, int jewels) {
        return player.sendForCity("attack.dungeon.heal", {Long(hero().id), Nested(SFSArray{}), Nested(SFSArray{}),
                                                          Int(dungeon), Int(1), Int(1), Int(jewels)});
    };
    // The wounded are put on the hero by hand, so the refusal that follows is for want of a run
    // and not for want of wounded.
    hero().dungeonWounded = {{.line = 0, .soldierType = kFootman, .count = 4}};
    EXPECT_NE(heal(kFirstDungeon, cheap).error(), 0) << "no run under way";

    hero().troops = {{.line = 0, .soldierType = kFootman, .count = 5000}}; // who win its first layer
    player.city().resources[resource::Gold] = 1'000'000;
    ASSERT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kDearDungeon)}).error(), 0);
    // Between the two commands the layer is not settled, and even the right dungeon at the right
    // price is refused.
    EXPECT_NE(heal(kDearDungeon, price).error(), 0) << "the layer is still being fought";
    ASSERT_EQ(player.send("attack.dungeon.e.s3", fairSubmit()).error(), 0);
    // Set again after the submit, so that there are four to heal whatever the layer itself left.
    // The three tries below then differ only in the dungeon named and the price offered.
    hero().dungeonWounded = {{.line = 0, .soldierType = kFootman, .count = 4}};
    const int jewels = player.kingdom().jewels;
    EXPECT_NE(heal(kFirstDungeon, cheap).error(), 0) << "another dungeon's price";
    EXPECT_NE(heal(kDearDungeon, cheap).error(), 0);
    ASSERT_EQ(heal(kDearDungeon, price).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, jewels - price);
}

// The wounded of a city battle lie in the hospital of their own city, as many as it has beds for; the report, the
// hero's lines and the hospital tell the same numbers.
TEST_F(RealmBattleMail, TheWoundedOfACityBattleGoToTheirHospital) {
    constexpr int kHospital = 15;
    player.city().buildings.push_back(Building{.id = 900, .type = kHospital, .level = 5, .x = 30, .y = 30});
    // Emptied so that the count read after the battle is this battle's alone.
    player.city().wounded.clear();
    // All 20 who march could be wounded and still find a bed, so the hospital's size does not cut
    // the numbers compared below.
    ASSERT_GT(hospitalBeds(world.tables, player.city()), 20);
    hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
    // Ten defenders to each attacker, so that the attack costs some wounded to follow.
    rival.city().heroes.front().troops = {{.line = 0, .soldierType = kFootman, .count = 200}};
    ASSERT_EQ(player
                  .sendForCity("attack.city.q31",
                               {Long(hero().id), Long(rival.kingdomId), Long(rival.cityId), Int(0), Int(0)})
                  .error(),
              0);
    // Copied before the submit, so the numbers expected are those of the realm's run, whatever the
    // submit does to the hero's battle.
    const SFSArray run = hero().battle.run;
    constexpr int kAttackerTroops = 11;
    const Row line = Row(run).getRows(kAttackerTroops)[0];
    const int wounded = line.getInt(4);
    ASSERT_GT(wounded, 0);
    ASSERT_EQ(player.send("attack.city.s3", fairSubmit()).error(), 0);
    EXPECT_EQ(woundedSoldiers(player.city(), kFootman), wounded);
    int standing = 0;
    for (const TroopLine& each : hero().troops)
        standing += each.count;
    // Those still in the hero's lines are the 20 less the wounded in column 4 and the fallen in
    // column 5.
    EXPECT_EQ(standing, 20 - wounded - line.getInt(5));
    const Mail& report = player.kingdom().mail.back();
    EXPECT_EQ(Row(*report.report).getRows(2)[0].getInt(4), wounded) << "the report's wounded";
}

TEST_F(RealmBattleMail, AReportAndItsLogSurviveARestart) {
    // A file of this run's own: the machine's temporary folder is shared by every run on it.
    const Options options = realmOptions(std::filesystem::path(testing::TempDir()) /
                                         ("mail-restart-" + std::to_string(::getpid()) + ".save"));
    // A file left under the same name would be loaded as an older world, so it goes before the
    // first realm is made.
    std::filesystem::remove(options.saveFile);
    Realm first(options);
    Client one(first);
    one.logIn();
    Mail& sent = deliverLetter(first.world, one.kingdom(), one.kingdom(), "t", "x", now);
    // Lists within lists are put on the mail by hand, to see that both the report and the log keep
    // their nesting through the file.
    sent.report = SFSArray{Int(1), Nested(SFSArray{Utf("deep")})};
    sent.log = SFSArray{Nested(SFSArray{Int(2)})};
    // The report and log were set without a command, so they reach the file only when a command
    // saves the world.
    ASSERT_EQ(one.send("country.type.c", {Byte(1)}).error(), 0); // anything that saves

    // Built from the same options while the first realm still lives, so the loaded world can be
    // compared with the one that wrote it.
    Realm second(options);
    EXPECT_TRUE(second.world == first.world);
    std::filesystem::remove(options.saveFile);
}

// The notice is part of the options the realm is built with. Two refreshes after the login give it
// a chance to be delivered again, and the folder must still hold one mail.
TEST(RealmNotice, TheRealmsNoticeReachesEachKingdomOnceAndOpensByItsTime) {
    Options options = realmOptions();
    options.notice = "The winter fair | opens tomorrow.";
    Realm world(options);
    Client player(world);
    player.logIn();
    player.sendForCity("city.info.refresh");
    player.sendForCity("city.info.refresh");
    const Reply page = player.send("mail.list", {Long(player.kingdomId), Int(0), Int(50), Int(1)});
    ASSERT_EQ(page.body().getInt(0), 1);
    const Row row = page.body().getRows(2)[0];
    EXPECT_EQ(row.getInt(6), mail::FromTheRealm);
    // The bar turns into a slash here too, as in the names of a battle report's title.
    EXPECT_EQ(row.getUtfString(8), "The winter fair / opens tomorrow.");

    // A notice is asked for by the time shown in its row, not by the mail's id. A time that
    // matches none is refused with 2.
    const Reply notice = player.send("notice.body", {Long(player.kingdomId), Utf(row.getUtfString(2))});
    ASSERT_EQ(notice.error(), 0);
    EXPECT_EQ(notice.body().getRow(0).getUtfString(1), row.getUtfString(8));
    EXPECT_EQ(player.send("notice.body", {Long(player.kingdomId), Utf("19990101000000")}).error(), 2);
}

} // namespace
