// What the store sets aside at the start, and what whoever keeps the realm puts back: a record whose row does not read
// back whole, an alliance with its chat room, and an alliance whose members have moved on in the meantime.
#include "tests/realm/Client.h"

#include "realm/rules/CityRules.h"
#include "realm/state/Secrets.h"
#include "realm/state/SetAside.h"
#include "realm/world/Alliances.h"

#include <gmock/gmock.h>

#include <sqlite3.h>

#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace realm;

fs::path freshSaveFile() {
    return freshTestFolder() / "realm.save";
}

// The row of a record in the closed save, its body cut to half of its form: under a digest of what is left, as a
// restore once wrote it back, or under the digest it had.
void cutRow(const fs::path& save, const std::string& table, Id id, bool underItsOwnDigest) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, ("SELECT body FROM " + table + " WHERE id = ?").c_str(), -1, &select, nullptr),
              SQLITE_OK);
    sqlite3_bind_int64(select, 1, id);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW) << table << " " << id;
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 0));
    Bytes body(bytes, bytes + sqlite3_column_bytes(select, 0));
    sqlite3_finalize(select);
    ASSERT_GT(body.size(), kDigestLength + 2);
    body.resize(kDigestLength + (body.size() - kDigestLength) / 2);
    if (underItsOwnDigest) {
        const std::string digest = digestOf(std::span<const std::uint8_t>(body).subspan(kDigestLength));
        std::ranges::copy(digest, body.begin());
    }
    sqlite3_stmt* update = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, ("UPDATE " + table + " SET body = ? WHERE id = ?").c_str(), -1, &update, nullptr),
              SQLITE_OK);
    sqlite3_bind_blob(update, 1, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(update, 2, id);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_finalize(update);
    sqlite3_close(db);
}

// The row's digest spoilt, its record whole: its first character becomes one that no hex digest holds, since any
// hex digit would leave one in sixteen digests as they were.
void spoilDigest(const fs::path& save, const std::string& table, Id id) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           ("UPDATE " + table +
                            " SET body = CAST('x' || substr(body, 2) AS BLOB) WHERE id = " + std::to_string(id))
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
}

// Why the entry was not put back; "put back" when it was.
std::string refusalOf(const fs::path& save, int entry) {
    try {
        restoreSetAside(save, entry);
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
    return "put back";
}

// A world of two players, one of whom founded an alliance, whose room holds a post and a notice, and wrote the other
// a letter.
struct TwoPlayers {
    explicit TwoPlayers(const Options& options) {
        Realm realm(options);
        Client player(realm);
        Client other(realm, "device-of-the-other-0042");
        player.logIn();
        other.logIn();
        std::tie(mine, theirs, kingdom, otherKingdom) =
            std::tuple(player.account, other.account, player.kingdomId, other.kingdomId);
        alliance = realm.world.newId();
        realm.world.allianceBook.alliances.push_back(
            {.id = alliance,
             .zone = player.kingdom().zone,
             .name = "Lantern Watch",
             .leader = kingdom,
             .members = {{.kingdom = kingdom, .manager = true}, {.kingdom = otherKingdom}}});
        realm.world.chat.alliances.push_back(
            {.owner = alliance, .posts = {{.id = 1, .kingdom = kingdom, .text = "Onward"}, {.id = 2, .kind = 2}}});
        // As a world saved before each alliance kept its enemies held them.
        realm.world.competitions.rivalries.push_back({.alliance = alliance, .enemies = {kNoAlliance, kNoAlliance}});
        EXPECT_EQ(player
                      .send("mail.send", {Long(kingdom), Int(0), Long(otherKingdom), Utf(""), Utf("Wool for salt"),
                                          Utf("Shall we trade?")})
                      .error(),
                  0);
        letter = other.kingdom().mail.back().id;
        room = *findBy(realm.world.chat.alliances, &ChatRoom::owner, alliance);
    }

    std::string mine;
    std::string theirs;
    Id kingdom = 0;
    Id otherKingdom = 0;
    Id alliance = 0;
    Id letter = 0;
    ChatRoom room;
};

struct CutRecord {
    const char* name;
    const char* table;
    std::function<Id(const TwoPlayers&)> id;
    // Whether the record is in the world, whole or as the defaults that a cut one read as.
    std::function<bool(const World&, const TwoPlayers&)> isThere;
    const char* entry; // what the entry's line says it holds
};

const CutRecord kCutRecords[] = {
    {"Kingdom", "kingdoms", [](const TwoPlayers& two) { return two.kingdom; },
     [](const World& world, const TwoPlayers& two) {
         return !findBy(world.accounts, &Account::name, two.mine)->kingdoms.empty() || findKingdom(world, 0);
     },
     "kingdom "},
    {"Alliance", "alliances", [](const TwoPlayers& two) { return two.alliance; },
     [](const World& world, const TwoPlayers& two) {
         return findAlliance(world, two.alliance) || findAlliance(world, 0);
     },
     "alliance "},
    {"Letter", "mail", [](const TwoPlayers& two) { return two.letter; },
     [](const World& world, const TwoPlayers& two) {
         const MailBox& mail = findKingdom(world, two.otherKingdom)->mail;
         return findBy(mail, &Mail::id, two.letter) || findBy(mail, &Mail::id, Id{0});
     },
     "mail "},
};

std::ostream& operator<<(std::ostream& out, const CutRecord& cut) {
    return out << cut.name;
}

class ACutRecord : public testing::TestWithParam<CutRecord> {};

// A record cut short under a digest of what is left was read as whatever its bytes held, with defaults for the rest: a
// kingdom of id 0 and no name, an alliance of no zone, name or members, a letter without sender or text.
TEST_P(ACutRecord, IsSetAsideThoughItsDigestHolds) {
    const CutRecord& cut = GetParam();
    const Options options = realmOptions(freshSaveFile());
    const TwoPlayers two(options);
    cutRow(options.saveFile, cut.table, cut.id(two), true);
    EXPECT_FALSE(cut.isThere(Realm(options).world, two));
    const std::vector<std::string> entries = listSetAside(options.saveFile);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_THAT(entries[0], testing::HasSubstr(cut.entry + std::to_string(cut.id(two))));
    EXPECT_THAT(entries[0], testing::HasSubstr("does not read back whole"));
}

// Once set aside, a restore wrote the cut record back under a digest of what it held, and said it was back.
TEST_P(ACutRecord, IsNotPutBack) {
    const CutRecord& cut = GetParam();
    const Options options = realmOptions(freshSaveFile());
    const TwoPlayers two(options);
    cutRow(options.saveFile, cut.table, cut.id(two), false);
    EXPECT_FALSE(cut.isThere(Realm(options).world, two));
    ASSERT_EQ(listSetAside(options.saveFile).size(), 1U);
    EXPECT_THAT(refusalOf(options.saveFile, 1),
                testing::AllOf(testing::HasSubstr("stays set aside"), testing::HasSubstr("ends early, without ")));
    EXPECT_EQ(listSetAside(options.saveFile).size(), 1U);
    EXPECT_FALSE(cut.isThere(Realm(options).world, two));
}

INSTANTIATE_TEST_SUITE_P(Realm, ACutRecord, testing::ValuesIn(kCutRecords),
                         [](const testing::TestParamInfo<CutRecord>& info) { return std::string(info.param.name); });

// A row that holds another's record, whole under its digest, gave an account the kingdom of another player.
TEST(RealmSetAside, ARowThatHoldsAnothersRecordIsSetAside) {
    const Options options = realmOptions(freshSaveFile());
    const TwoPlayers two(options);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(options.saveFile.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           ("UPDATE kingdoms SET body = (SELECT body FROM kingdoms WHERE id = " +
                            std::to_string(two.otherKingdom) + ") WHERE id = " + std::to_string(two.kingdom))
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const Realm after(options);
    EXPECT_TRUE(findBy(after.world.accounts, &Account::name, two.mine)->kingdoms.empty());
    EXPECT_EQ(findBy(after.world.accounts, &Account::name, two.theirs)->kingdoms.size(), 1U);
    const std::vector<std::string> entries = listSetAside(options.saveFile);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_THAT(entries[0], testing::HasSubstr("it is the record of " + std::to_string(two.otherKingdom) +
                                               ", not of its row's " + std::to_string(two.kingdom)));
}

// The alliance's room went nowhere with it: the same start dropped the room of an alliance it could not find.
TEST(RealmSetAside, AnAllianceTakesItsRoomAsideAndBringsItBack) {
    const Options options = realmOptions(freshSaveFile());
    const TwoPlayers two(options);
    spoilDigest(options.saveFile, "alliances", two.alliance);
    for (int start = 0; start < 2; ++start) {
        const Realm after(options);
        EXPECT_EQ(findAlliance(after.world, two.alliance), nullptr);
        EXPECT_EQ(findBy(after.world.chat.alliances, &ChatRoom::owner, two.alliance), nullptr);
    }
    const std::vector<std::string> entries = listSetAside(options.saveFile);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_THAT(entries[0], testing::HasSubstr("alliance " + std::to_string(two.alliance) + ", and 1 records"));

    EXPECT_THAT(restoreSetAside(options.saveFile, 1), testing::HasSubstr("is back"));
    const Realm restored(options);
    ASSERT_NE(findAlliance(restored.world, two.alliance), nullptr);
    const ChatRoom* room = findBy(restored.world.chat.alliances, &ChatRoom::owner, two.alliance);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(*room == two.room) << "its posts and notices with it";
    EXPECT_EQ(findAlliance(restored.world, two.alliance)->enemies, (std::vector<Id>{kNoAlliance, kNoAlliance}))
        << "and its enemies, which waited in the world for it";
    EXPECT_TRUE(restored.world.competitions.rivalries.empty());
}

// Restored, an alliance listed a founder who had founded another since, and a kingdom belonged to two.
struct MovedOn {
    const char* name;
    bool leader; // whether the leader moved on, or the other member
};

std::ostream& operator<<(std::ostream& out, const MovedOn& moved) {
    return out << moved.name;
}

class AnAllianceWhoseMemberMovedOn : public testing::TestWithParam<MovedOn> {};

TEST_P(AnAllianceWhoseMemberMovedOn, ComesBackWithoutItOrNotAtAll) {
    const MovedOn& moved = GetParam();
    const Options options = realmOptions(freshSaveFile());
    const TwoPlayers two(options);
    spoilDigest(options.saveFile, "alliances", two.alliance);
    const Id mover = moved.leader ? two.kingdom : two.otherKingdom;
    Id founded = 0;
    {
        Realm after(options);
        ASSERT_EQ(findAlliance(after.world, two.alliance), nullptr);
        Client player(after);
        player.logIn();
        founded = after.world.newId();
        after.world.allianceBook.alliances.push_back({.id = founded,
                                                      .zone = player.kingdom().zone,
                                                      .name = "Second Oath",
                                                      .leader = mover,
                                                      .members = {{.kingdom = mover, .manager = true}}});
        ASSERT_EQ(player.send("country.type.c", {Byte(1)}).error(), 0);
    }
    const auto membersOf = [](const World& world, Id alliance) {
        std::vector<Id> kingdoms;
        for (const AllianceMember& member : findAlliance(world, alliance)->members)
            kingdoms.push_back(member.kingdom);
        return kingdoms;
    };
    if (moved.leader) {
        EXPECT_THAT(refusalOf(options.saveFile, 1), testing::HasSubstr("stays set aside: its leader"));
        EXPECT_EQ(listSetAside(options.saveFile).size(), 1U);
        const Realm again(options);
        EXPECT_EQ(findAlliance(again.world, two.alliance), nullptr);
        EXPECT_THAT(membersOf(again.world, founded), testing::ElementsAre(two.kingdom));
        return;
    }
    EXPECT_THAT(restoreSetAside(options.saveFile, 1),
                testing::AllOf(testing::HasSubstr("is back"),
                               testing::HasSubstr("without kingdom " + std::to_string(two.otherKingdom))));
    const Realm restored(options);
    ASSERT_NE(findAlliance(restored.world, two.alliance), nullptr);
    EXPECT_THAT(membersOf(restored.world, two.alliance), testing::ElementsAre(two.kingdom));
    EXPECT_THAT(membersOf(restored.world, founded), testing::ElementsAre(two.otherKingdom));
}

INSTANTIATE_TEST_SUITE_P(Realm, AnAllianceWhoseMemberMovedOn,
                         testing::Values(MovedOn{"Leader", true}, MovedOn{"Member", false}),
                         [](const testing::TestParamInfo<MovedOn>& info) { return std::string(info.param.name); });

// Restored, an alliance bore the name that another had been founded under meanwhile, and both were found and served.
// A kingdom's row in its compact form comes back with its letters, and the store goes on writing the box by what it
// notes: a letter read, one taken out and one added are kept, the others as they were.
TEST(RealmSetAside, AKingdomPutBackWithItsLettersPlaysOn) {
    const Options options = realmOptions(freshSaveFile());
    const TwoPlayers two(options);
    const auto letter = [&](Client& writer, const char* title) {
        return writer.send("mail.send", {Long(writer.kingdomId), Int(0), Long(two.otherKingdom), Utf(""), Utf(title),
                                         Utf("Wool for salt")});
    };
    {
        Realm realm(options);
        Client player(realm);
        player.logIn();
        for (const char* title : {"Second", "Third", "Fourth"})
            ASSERT_EQ(letter(player, title).error(), 0);
    }
    const Kingdom setAside = *findKingdom(*Store::read(options.saveFile), two.otherKingdom);
    ASSERT_EQ(setAside.mail.size(), 4U);
    spoilDigest(options.saveFile, "kingdoms", two.otherKingdom);
    {
        Realm after(options);
        EXPECT_EQ(findKingdom(std::as_const(after.world), two.otherKingdom), nullptr);
        Client player(after);
        player.logIn();
        EXPECT_NE(letter(player, "To no one").error(), 0);
    }
    EXPECT_THAT(restoreSetAside(options.saveFile, 1), testing::HasSubstr("with 4 records of its own, is back"));

    Kingdom played;
    {
        Realm restored(options);
        const Kingdom* back = findKingdom(std::as_const(restored.world), two.otherKingdom);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(*back == setAside);
        Client other(restored, "device-of-the-other-0042");
        other.logIn();
        ASSERT_EQ(other.kingdomId, two.otherKingdom);
        const MailBox& box = std::as_const(other.kingdom()).mail;
        const auto onLetters = [&](const char* command, std::size_t at) {
            return other
                .send(command, {Long(other.kingdomId), Int(mail::Letters), Int(50), Int(1), SFSArray{Long(box[at].id)}})
                .error();
        };
        EXPECT_EQ(onLetters("mail.read", 0), 0);
        EXPECT_EQ(onLetters("mail.delete", 2), 0);
        Client player(restored);
        player.logIn();
        EXPECT_EQ(letter(player, "Fifth").error(), 0);
        played = *findKingdom(std::as_const(restored.world), two.otherKingdom);
    }
    EXPECT_EQ(played.mail.size(), 4U);
    EXPECT_TRUE(*findKingdom(*Store::read(options.saveFile), two.otherKingdom) == played);
    const Realm again(options);
    EXPECT_TRUE(*findKingdom(again.world, two.otherKingdom) == played);
}

// A rival's row comes back with its note, the class it was made from and when it was last seen, and regrows with the
// others from the rivals' clock.
TEST(RealmSetAside, ARivalPutBackKeepsItsNoteAndRegrows) {
    Time now = 1'800'000'000;
    Options options = realmOptions(freshSaveFile());
    options.clock = [&now] { return now; };
    { const Realm seeded(options); }
    Kingdom setAside;
    {
        Store store(options.saveFile);
        World world = store.load();
        Kingdom& rival = world.rivals.at(5);
        rival.rival.seenAt = now - 1'000;
        rival.cities.front().heroes.front().troops.front().count = 0;
        ASSERT_TRUE(store.commit(world, {.everything = true}));
        setAside = rival;
    }
    spoilDigest(options.saveFile, "kingdoms", setAside.id);
    now += 2 * kHour;
    {
        Realm after(options);
        EXPECT_EQ(findKingdom(std::as_const(after.world), setAside.id), nullptr);
        Client player(after);
        player.logIn();
        EXPECT_EQ(
            player.send("battle.info.target1", {Long(player.kingdomId), Long(player.city().id), Int(0), Int(100'000)})
                .error(),
            0);
    }
    EXPECT_THAT(restoreSetAside(options.saveFile, 1), testing::HasSubstr("is back"));
    Realm restored(options);
    const Kingdom* back = findKingdom(std::as_const(restored.world), setAside.id);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(*back == setAside);
    EXPECT_EQ(back->rival, setAside.rival);
    now += 3 * kHour;
    Client player(restored);
    player.logIn();
    EXPECT_EQ(player.send("battle.info.target1", {Long(player.kingdomId), Long(player.city().id), Int(0), Int(100'000)})
                  .error(),
              0);
    EXPECT_GT(back->cities.front().heroes.front().troops.front().count, 0) << "it regrew with the others";
    EXPECT_TRUE(*findKingdom(*Store::read(options.saveFile), setAside.id) == *back);
}

TEST(RealmSetAside, AnAllianceWhoseNameWasTakenMeanwhileStaysAside) {
    const Options options = realmOptions(freshSaveFile());
    const TwoPlayers two(options);
    spoilDigest(options.saveFile, "alliances", two.alliance);
    {
        Realm after(options);
        Client founder(after, "device-of-a-third-0042");
        founder.logIn();
        founder.city().resources[resource::Gold] = after.tables.setting(108);
        ASSERT_EQ(founder.send("guild.create", {Long(founder.kingdomId), Utf("LANTERN WATCH"), Utf("")}).error(), 0);
    }
    const auto named = [](const World& world) {
        std::vector<Id> ids;
        for (const Alliance& alliance : world.allianceBook.alliances)
            if (sameAllianceName(alliance.name, "Lantern Watch"))
                ids.push_back(alliance.id);
        return ids;
    };
    const std::vector<Id> founded = named(Realm(options).world);
    ASSERT_EQ(founded.size(), 1U);

    EXPECT_THAT(refusalOf(options.saveFile, 1),
                testing::HasSubstr("stays set aside: its name, \"Lantern Watch\", is borne by alliance " +
                                   std::to_string(founded.front()) + " since"));
    EXPECT_EQ(listSetAside(options.saveFile).size(), 1U);
    EXPECT_EQ(named(Realm(options).world), founded);
}

} // namespace
