// A kingdom's mail in the store: what a battle or a letter carries is made once and shared, so that a command that
// leaves the mail as it was costs nothing of it, and every command that changes a mail still has it written.
#include "tests/realm/Client.h"

#include "realm/rules/CityBattles.h"
#include "realm/state/Post.h"
#include "realm/state/RecordForm.h"
#include "realm/state/RowBody.h"
#include "realm/state/Secrets.h"
#include "realm/state/Store.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace realm;

constexpr int kPageSize[] = {50, 50, 30};
constexpr int kLettersRoom = 50;

SFSArray pageBody(int folder, const SFSArray& rest = {}) {
    SFSArray body{Int(folder), Int(kPageSize[folder]), Int(1)};
    for (const SFSDataWrapper& value : rest)
        body.add(value);
    return body;
}

// A city battle's mail as large as a raid's: a brief, the sides' rows and a log of some hundred lines.
BattleMail aRaid(Time now, int seed) {
    SFSArray troops;
    for (int line = 0; line < 8; ++line)
        troops.add(SFSArray{Long(seed), Byte(line), Byte(1), Int(100 + line), Int(2), Int(3)});
    SFSArray log;
    for (int step = 0; step < 200; ++step)
        log.add(SFSArray{Int(step), Int(seed), Utf("strike"), Nested(SFSArray{Int(step % 7), Long(seed * step)})});
    return {.kind = BattleMail::Kind::City,
            .time = mailTime(now),
            .report = SFSArray{Nested(SFSArray{Long(seed), Utf("Raider"), Long(1), Utf("Keep"), Long(2), Utf("Home"),
                                               Long(3), Utf("Oakhaven")}),
                               troops, troops},
            .brief = SFSArray{Int(seed)},
            .log = log};
}

Kingdom& rivalOfClass(Realm& realm, int rivalClass) {
    for (Kingdom& rival : realm.world.rivals)
        if (rivalNote(realm.world, rival.id)->rivalClass == rivalClass)
            return rival;
    throw std::logic_error("no rival of the class");
}

struct RealmKeptMail : testing::Test {
    RealmKeptMail() { start(); }

    void start() {
        player.reset();
        rival.reset();
        realm.reset();
        realm.emplace(options);
        player.emplace(*realm);
        rival.emplace(*realm, "device-of-the-rival-0042");
        player->logIn();
        rival->logIn();
    }

    Reply forKingdom(Client& client, std::string_view command, const SFSArray& rest = {}) {
        SFSArray body{Long(client.kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return client.send(command, body);
    }
    Reply onMails(Client& client, std::string_view command, int folder, SFSArray ids) {
        return forKingdom(client, command, pageBody(folder, {Nested(std::move(ids))}));
    }
    Reply letterTo(Client& from, const Client& to, std::string_view title = "Terms") {
        return forKingdom(from, "mail.send", {Int(0), Long(to.kingdomId), Utf(""), Utf(title), Utf("Shall we trade?")});
    }
    // Raids on the player's kingdom, from outside, which the next command that reaches it writes.
    void raided(int times) {
        for (int n = 0; n < times; ++n)
            deliverBattle(realm->world, &rival->kingdom(), &player->kingdom(), aRaid(now, n));
    }

    // What the store holds of the player's mail is what the realm holds.
    void expectStoredAsHeld(const std::string& what) {
        const std::optional<World> stored = Store::read(options.saveFile);
        ASSERT_TRUE(stored.has_value()) << what;
        const Kingdom* kept = findKingdom(*stored, player->kingdomId);
        ASSERT_NE(kept, nullptr) << what;
        EXPECT_TRUE(kept->mail == player->kingdom().mail) << what;
    }

    Time now = 1'800'000'000;
    Options options = [this] {
        Options made = realmOptionsAt(now);
        made.saveFile = freshTestFolder() / "realm.db";
        made.lookAtEverything = false;
        return made;
    }();
    std::optional<Realm> realm;
    std::optional<Client> player;
    std::optional<Client> rival;
};

// The lists that a command fingerprints, however many reports the kingdom holds.
TEST_F(RealmKeptMail, ACommandThatLeavesTheMailFingerprintsNoneOfItsReports) {
    const auto listsOf = [](const std::function<void()>& command) {
        const std::uint64_t before = Fingerprint::listsSoFar();
        command();
        return Fingerprint::listsSoFar() - before;
    };
    const auto refresh = [&] { EXPECT_EQ(player->sendForCity("city.info.refresh").error(), 0); };
    const auto refused = [&] { EXPECT_NE(forKingdom(*player, "present.give", {Long(900'000'000)}).error(), 0); };
    refresh();
    const std::uint64_t refreshWithout = listsOf(refresh);
    const std::uint64_t refusedWithout = listsOf(refused);

    raided(30);
    refresh();
    ASSERT_GE(player->kingdom().mail.size(), 30U);
    expectStoredAsHeld("the raids");
    EXPECT_EQ(listsOf(refresh), refreshWithout) << "a commit";
    EXPECT_EQ(listsOf(refused), refusedWithout) << "a give-back";
    expectStoredAsHeld("after the refusal");
}

// Each side's mail of a battle, and every copy of a kingdom, share what the mail carries.
TEST_F(RealmKeptMail, WhatAMailCarriesIsSharedNotCopied) {
    raided(1);
    const Mail& defender = player->kingdom().mail.back();
    const Mail& attacker = rival->kingdom().mail.back();
    ASSERT_EQ(defender.battleKey, attacker.battleKey);
    EXPECT_EQ(&*defender.report, &*attacker.report);
    EXPECT_EQ(&*defender.log, &*attacker.log);
    const Kingdom copy = player->kingdom();
    EXPECT_EQ(&*copy.mail.back().log, &*defender.log);
    EXPECT_GT(defender.log->size(), 100);
}

// A mail's row is what the record's fields were written as before they were sealed: every field in the form of its
// kind, so that every save reads as it did.
TEST(RealmKeptMailRow, AMailsRowIsItsFieldsInTheirWireForm) {
    Mail mail{.id = 7, .time = "20270115080000", .title = "a|b", .text = std::string("Shall we trade?")};
    mail.report = SFSArray{Int(1), Nested(SFSArray{Utf("deep")})};
    mail.log = SFSArray{Nested(SFSArray{Int(2)})};
    SFSObject form;
    form.put("id", Long(7));
    form.put("battleKey", Long(-1));
    form.put("time", Utf("20270115080000"));
    form.put("senderId", Long(-1));
    form.put("senderName", Utf(""));
    form.put("type", Long(mail::Letter));
    form.put("folder", Long(mail::Letters));
    form.put("unread", Long(1));
    form.put("shared", Long(0));
    form.put("layout", Long(0));
    form.put("revenge", Long(mail::NoRevenge));
    form.put("title", Utf("a|b"));
    form.put("text", Utf("Shall we trade?"));
    form.put("report", SFSArray{Int(1), Nested(SFSArray{Utf("deep")})});
    form.put("brief", SFSArray{});
    form.put("log", SFSArray{Nested(SFSArray{Int(2)})});
    const NSData expected = form.toBinary();
    WireWriter writer;
    writer.write(mail);
    EXPECT_TRUE(std::ranges::equal(writer.bytes(), expected.bytes()));
    std::optional<Mail> read = WireReader::readExactly<Mail>(expected.bytes());
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == mail);
    EXPECT_EQ(fingerprintOf(*read), fingerprintOf(mail));
    Mail throughValues;
    fromWire(SFSObject::newFromBinaryData(expected.bytes()), throughValues, Form::Row);
    EXPECT_TRUE(throughValues == mail);
}

// Both sides' mails of a battle are written from one encoding of what they carry, made as the first of them is written;
// the commit that writes them does not read the report's lists back to see that they read as they were, since every
// list does that is not nested deeper than a reader goes, and the lists tell that without a reading.
TEST(RealmKeptMailRow, ABattlesMailsAreWrittenFromOneEncodingOfItsReport) {
    const auto listsOf = [](const std::function<void()>& command) {
        const std::uint64_t before = Fingerprint::listsSoFar();
        command();
        return Fingerprint::listsSoFar() - before;
    };
    World world{.lastId = 1'000'000};
    for (int number = 0; number < 2; ++number)
        world.accounts.push_back({.name = "player" + std::to_string(number),
                                  .deviceDigest = std::string(64, 'd'),
                                  .kingdoms = {{.id = 20'000 + number, .name = "Realm " + std::to_string(number)}}});
    const std::filesystem::path file = freshTestFolder() / "realm.db";
    std::filesystem::create_directories(file.parent_path());
    Store store(file);
    store.load();
    const auto commit = [&] { EXPECT_TRUE(store.commit(world, {.everything = true})); };
    commit();
    const std::uint64_t commitWithout = listsOf(commit);

    const BattleMail raid = aRaid(1'800'000'000, 7);
    deliverBattle(world, &world.accounts[0].kingdoms[0], &world.accounts[1].kingdoms[0], raid);
    EXPECT_EQ(listsOf(commit), commitWithout);
    const std::span<const std::uint8_t> attackers = world.accounts[0].kingdoms[0].mail.rbegin()->report.bytes();
    EXPECT_FALSE(attackers.empty());
    EXPECT_EQ(attackers.data(), world.accounts[1].kingdoms[0].mail.rbegin()->report.bytes().data());
    EXPECT_EQ(store.written(), 3) << "both sides' mails and the world's last id";
    EXPECT_TRUE(*Store::read(file) == world);
}

// A mail's row under its digest, as the store keeps it.
Bytes underItsDigest(std::span<const std::uint8_t> wire) {
    const std::string digest = store::rowDigestOf<Mail>(wire);
    Bytes body(digest.begin(), digest.end());
    body.insert(body.end(), wire.begin(), wire.end());
    return body;
}

// A report's own bytes are only ever what it writes out as, and read back as it: one that would read back as another
// is written and refused as it always was, and a row whose report is held in other bytes than its value writes out as
// is no longer the form it was written as, and is damaged.
TEST(RealmKeptMailRow, ASealedValueWhoseBytesWouldNotReadBackIsNotTakenByThem) {
    SFSArray deep{Int(1)};
    for (int level = 0; level < 80; ++level)
        deep = SFSArray{Nested(std::move(deep))};
    Mail tooDeep{.id = 8, .time = "20270115080000"};
    tooDeep.report = deep;
    EXPECT_TRUE(tooDeep.report.bytes().empty());
    EXPECT_THROW(store::bodyOf(tooDeep), store::Unkept);

    Mail mail{.id = 9, .time = "20270115080000"};
    mail.report = SFSArray{SFSObject{{"k1", Int(1)}, {"k2", Int(2)}}};
    const Bytes body = store::bodyOf(mail).first;
    EXPECT_TRUE(store::recordOf<Mail>(body, "9") == mail);
    // The same record, its report's record holding the first key twice: it reads as a record of one key.
    Bytes wire(body.begin() + static_cast<std::ptrdiff_t>(kDigestLength), body.end());
    const std::string_view second = "k2";
    const auto at = std::ranges::search(wire, second);
    ASSERT_FALSE(at.empty());
    at.front() = static_cast<std::uint8_t>('k');
    *std::next(at.begin()) = static_cast<std::uint8_t>('1');
    EXPECT_THROW(store::recordOf<Mail>(underItsDigest(wire), "9"), store::DamagedRow);
}

// Every command that changes a mail has it written, and a restart reads it back as it was.
TEST_F(RealmKeptMail, EveryChangeOfAMailIsWrittenAndReadBack) {
    struct Change {
        std::string what;
        std::function<void()> make;
    };
    const auto newestOf = [](Client& client, int folder) {
        for (auto mail = client.kingdom().mail.rbegin(); mail != client.kingdom().mail.rend(); ++mail)
            if (mail->folder == folder)
                return mail->id;
        return Id{-1};
    };
    const std::vector<Change> changes{
        {"a letter delivered", [&] { EXPECT_EQ(letterTo(*rival, *player).error(), 0); }},
        {"a letter read",
         [&] {
             EXPECT_EQ(onMails(*player, "mail.read", mail::Letters, {Long(newestOf(*player, mail::Letters))}).error(),
                       0);
         }},
        {"a letter opened",
         [&] {
             EXPECT_EQ(
                 forKingdom(*player, "mail.letter.body", {Int(mail::Letters), Long(newestOf(*player, mail::Letters))})
                     .error(),
                 0);
         }},
        {"a letter kept in the archive",
         [&] {
             EXPECT_EQ(onMails(*player, "mail.save", mail::Letters, {Long(newestOf(*player, mail::Letters))}).error(),
                       0);
         }},
        {"a letter deleted",
         [&] {
             ASSERT_EQ(letterTo(*rival, *player, "To go").error(), 0);
             EXPECT_EQ(onMails(*player, "mail.delete", mail::Letters, {Long(newestOf(*player, mail::Letters))}).error(),
                       0);
         }},
        {"the oldest letter pushed out of a full folder",
         [&] {
             ASSERT_EQ(letterTo(*rival, *player, "The first").error(), 0);
             const Id oldest = std::ranges::find(player->kingdom().mail, mail::Letters, &Mail::folder)->id;
             for (int n = 0; n < kLettersRoom; ++n)
                 ASSERT_EQ(letterTo(*rival, *player, "Letter " + std::to_string(n)).error(), 0);
             EXPECT_EQ(std::ranges::count(player->kingdom().mail, mail::Letters, &Mail::folder), kLettersRoom);
             EXPECT_EQ(findBy(player->kingdom().mail, &Mail::id, oldest), nullptr);
         }},
        {"raids reported",
         [&] {
             raided(3);
             EXPECT_EQ(player->sendForCity("city.info.refresh").error(), 0);
         }},
        {"a report shared",
         [&] {
             EXPECT_EQ(forKingdom(*player, "mail.save",
                                  {Int(2), Int(kPageSize[mail::Reports]), Int(1),
                                   SFSArray{Long(newestOf(*player, mail::Reports))}})
                           .error(),
                       0);
             EXPECT_TRUE(findBy(player->kingdom().mail, &Mail::id, newestOf(*player, mail::Reports))->shared);
         }},
        {"a revenge offered, taken, and the avenger's report marked",
         [&] {
             Kingdom& raider = rivalOfClass(*realm, 2);
             raider.cities.front().protectedUntil = 0;
             deliverBattle(realm->world, &raider, &player->kingdom(), aRaid(now, 99));
             const Id avenged = player->kingdom().mail.back().id;
             ASSERT_EQ(player->kingdom().mail.back().revenge, mail::RevengeOffered);
             Hero& hero = player->city().heroes.front();
             hero.troops = {{.line = 0, .soldierType = 1, .count = 20}};
             ASSERT_EQ(player
                           ->sendForCity("attack.city.q31", {Long(hero.id), Long(raider.id),
                                                             Long(raider.cities.front().id), Int(0), Int(0)})
                           .error(),
                       0);
             expectStoredAsHeld("the avenger's report");
             SFSArray submit = hero.battle.run;
             submit.set(0, Long(player->kingdomId));
             submit.set(1, Long(player->cityId));
             submit.set(submit::RevengeMail, Long(avenged));
             ASSERT_EQ(player->send("attack.city.s3", submit).error(), 0);
             EXPECT_EQ(findBy(player->kingdom().mail, &Mail::id, avenged)->revenge, mail::RevengeTaken);
             EXPECT_TRUE(std::ranges::any_of(player->kingdom().mail,
                                             [](const Mail& mail) { return mail.revenge == mail::RevengeOver; }));
         }},
    };
    for (const Change& change : changes) {
        change.make();
        if (HasFatalFailure())
            return;
        expectStoredAsHeld(change.what);
    }
    const MailBox held = player->kingdom().mail;
    start();
    EXPECT_TRUE(player->kingdom().mail == held) << "after a restart";
    EXPECT_TRUE(std::ranges::any_of(held, [](const Mail& mail) { return mail.revenge == mail::RevengeTaken; }));
    EXPECT_TRUE(std::ranges::any_of(held, [](const Mail& mail) { return mail.revenge == mail::RevengeOver; }));
    EXPECT_TRUE(std::ranges::any_of(held, [](const Mail& mail) { return mail.shared; }));
    EXPECT_TRUE(std::ranges::any_of(held, [](const Mail& mail) { return mail.folder == mail::Archive; }));
}

} // namespace
