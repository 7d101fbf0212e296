#include "tests/realm/Client.h"

#include "realm/Call.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/state/Files.h"
#include "realm/state/SaveFile.h"
#include "realm/state/SetAside.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <set>
#include <tuple>

namespace {

namespace fs = std::filesystem;

fs::path freshSaveFile() {
    return freshTestFolder() / "realm.save";
}

TEST(Realm, ANewCityLiesInsideItsAreaWithoutOverlaps) {
    realm::Realm realm(realmOptions());
    Client player(realm);
    player.logIn();

    const int areaEnd = realm::kAreaOrigin + Rows(realm.tables["B_CityType"].rows()).find(0, 0).getInt(5);
    const Reply city = player.sendForCity("city.info.general");
    std::set<std::pair<int, int>> tiles;
    for (Row building : city.body().getRows(2))
        for (int x = building.getInt(3); x <= building.getInt(5); ++x)
            for (int y = building.getInt(4); y <= building.getInt(6); ++y) {
                EXPECT_TRUE(tiles.emplace(x, y).second) << x << ',' << y;
                EXPECT_TRUE(std::min(x, y) >= realm::kAreaOrigin && std::max(x, y) < areaEnd) << x << ',' << y;
            }
    EXPECT_GT(tiles.size(), 100u);
}

// The game takes small ids for kingdoms that it runs itself; a world saved when ids started lower goes on above them.
TEST(Realm, NoIdFallsAmongTheComputerRunKingdoms) {
    realm::World saved;
    saved.lastId = 1'500;
    EXPECT_EQ(saved.newId(), realm::kLastComputerRunId + 1);

    realm::Realm realm(realmOptions());
    Client player(realm);
    player.logIn();
    EXPECT_GT(player.kingdom().id, realm::kLastComputerRunId);
}

TEST(Realm, EveryAnswerCarriesTheEnvelopeEvenForAnUnknownCommand) {
    realm::Options options = realmOptions();
    options.clock = [] { return 951'782'400; };
    realm::Realm realm(options);

    const SFSObject expected{{"r_cd", Byte(1)},
                             {"e_cd", Byte(255)},
                             {"time", Utf("20000229000000")},
                             {"body", SFSArray{}},
                             {"ps", SFSArray{Int(2), Int(-1), Int(49)}}};
    EXPECT_EQ(Client(realm).send("no.such.thing").envelope, expected);
}

TEST(Realm, NobodyReachesWhatIsNotTheirs) {
    realm::Realm realm(realmOptions());
    Client owner(realm);
    Client thief(realm, "another-device-id");
    owner.logIn();
    thief.logIn();

    EXPECT_EQ(owner.sendForCity("city.info.resource").error(), 0);
    EXPECT_NE(thief.send("city.info.resource", {Long(owner.kingdomId), Long(owner.cityId)}).error(), 0);
    EXPECT_NE(thief.send("city.info.resource", {Long(thief.kingdomId), Long(owner.cityId)}).error(), 0);
    EXPECT_NE(thief.send("user.opt", {Utf(owner.account), SFSArray{Byte(1)}}).error(), 0);

    thief.session = {};
    EXPECT_NE(thief.send("zone.select", {Int(1)}).error(), 0);
    EXPECT_EQ(thief.send("login.entry.j", thief.entryBody(owner.account, 7)).error(), 2);

    thief.session = {realm::ServerKind::Game};
    EXPECT_EQ(thief.send("login.zone", {Utf("a guess")}).error(), 1);
    EXPECT_NE(thief.send("country.info.general", {Long(-1)}).error(), 0);
}

TEST(Realm, ARefusedCommandChangesNothing) {
    realm::Realm realm(realmOptions());
    Client player(realm);
    player.logIn();

    EXPECT_NE(player.send("country.type.c", {Byte(77)}).error(), 0);
    EXPECT_EQ(player.send("country.type.c", {Byte(2)}).error(), 0);
    EXPECT_EQ(player.send("country.type.c", {Byte(1)}).error(), 1);
    EXPECT_EQ(player.kingdom().type, 2);
}

TEST(Realm, AKingdomSurvivesARestart) {
    const realm::Options options = realmOptions(freshSaveFile());
    realm::Realm first(options);
    Client player(first);
    player.logIn();
    player.send("country.type.c", {Byte(1)});

    realm::Realm second(options);
    EXPECT_TRUE(second.world == first.world);
    Client returning(second);
    returning.logIn();
    EXPECT_EQ(returning.kingdomId, player.kingdomId);
}

// The game's own realm looks at its world once a command; what a command does is saved all the same, and a change
// from outside is kept once the realm has been told to expect one.
TEST(Realm, ARealmThatOnlyItsCommandsChangeSavesEachCommand) {
    realm::Options options = realmOptions(freshSaveFile());
    options.changedFromOutside = false;
    realm::Realm realm(options);
    Client player(realm);
    player.logIn();
    ASSERT_EQ(player.send("country.type.c", {Byte(2)}).error(), 0);
    EXPECT_TRUE(realm::Realm(options).world == realm.world);

    realm.expectOutsideChanges();
    player.kingdom().jewels = 4321;
    EXPECT_NE(player.send("country.type.c", {Byte(77)}).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, 4321) << "a refused command gives back only what it did";
    EXPECT_TRUE(realm::Realm(options).world == realm.world);
}

// What this process has handed to the system to write so far.
std::int64_t bytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::int64_t value = 0;
    while (io >> key >> value)
        if (key == "wchar:")
            return value;
    return -1;
}

// A command that changes one kingdom writes about that kingdom, not the whole world again.
TEST(Realm, ACommandWritesWhatItChangedNotTheWorld) {
    const realm::Options options = realmOptions(freshSaveFile());
    realm::Realm realm(options);
    Client player(realm);
    player.logIn();
    for (int number = 0; number < 200; ++number) {
        realm::Account& other =
            realm.world.accounts.emplace_back(realm::Account{.name = "other" + std::to_string(number)});
        realm::Kingdom& kingdom = other.kingdoms.emplace_back(
            realm::Kingdom{.id = realm.world.newId(), .name = "Other " + std::to_string(number)});
        kingdom.zone = player.kingdom().zone;
        for (int letter = 0; letter < 10; ++letter)
            kingdom.mail.push_back({.id = realm.world.newId(), .title = "trade", .text = std::string(400, 'x')});
    }
    const auto letter = [&](const std::string& to) {
        return player.send("mail.send",
                           {Long(player.kingdomId), Int(1), Long(-1), Utf(to), Utf("Iron"), Utf("Trade?")});
    };
    ASSERT_EQ(letter("Other 0").error(), 0);
    std::int64_t world = 0; // what the folder of the save holds
    for (const fs::directory_entry& file : fs::directory_iterator(options.saveFile.parent_path()))
        world += static_cast<std::int64_t>(file.file_size());
    ASSERT_GT(world, 800'000);

    const std::int64_t before = bytesWritten();
    ASSERT_GE(before, 0);
    ASSERT_EQ(letter("Other 1").error(), 0);
    EXPECT_LT(bytesWritten() - before, world / 10);
    EXPECT_TRUE(realm::Realm(options).world == realm.world);
}

// Rows of another writer's, so many bytes of them, into the log of the realm's database and left there: the realm
// learns how long its log is at its next commit.
void fillTheLog(const fs::path& save, std::int64_t bytes) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    const std::string rows = "PRAGMA wal_autocheckpoint = 0; CREATE TABLE filler (bytes BLOB); WITH RECURSIVE n(i) AS "
                             "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                             std::to_string(bytes / 1000) + ") INSERT INTO filler SELECT zeroblob(1000) FROM n";
    EXPECT_EQ(sqlite3_exec(db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Where time passes between commands, the store's log goes into its database between them: the commands that fill
// it past the mark leave that to the realm's next turn, which is owed until it is done; then the next command writes
// its log from the start again, the file no longer. The game's own realm, which nothing runs between commands, has
// the command that fills the log copy it.
TEST(Realm, TheLogIsCopiedInBetweenCommandsWhereTimePassesThere) {
    for (const bool between : {true, false}) {
        realm::Options options = realmOptions(freshSaveFile());
        options.timePassesBetweenCommands = between;
        realm::Realm realm(options);
        Client player(realm);
        player.logIn();
        while (realm.passTime()) {
        }
        const fs::path log = options.saveFile.string() + "-wal";
        fillTheLog(options.saveFile, realm::Store::kLogBytesWorthTidying);
        int letters = 0;
        const auto write = [&] {
            ASSERT_EQ(player
                          .send("mail.send", {Long(player.kingdomId), Int(0), Long(player.kingdomId), Utf(""),
                                              Utf("Note " + std::to_string(++letters)), Utf("To myself")})
                          .error(),
                      0);
        };
        write();
        const std::uintmax_t filled = fs::file_size(log);
        ASSERT_GE(filled, static_cast<std::uintmax_t>(realm::Store::kLogBytesWorthTidying));
        write();
        if (between) {
            EXPECT_GT(fs::file_size(log), filled) << "the commands left the log as it was";
            EXPECT_TRUE(realm.owesTime());
            while (realm.passTime()) {
            }
        }
        EXPECT_FALSE(realm.owesTime()) << between;
        const std::uintmax_t copied = fs::file_size(log);
        write();
        EXPECT_EQ(fs::file_size(log), copied) << between << ": the log starts again once copied in";
        EXPECT_TRUE(realm::Realm(options).world == realm.world);
    }
}

// A byte of a record flipped in the closed save, where the record's own text lies.
realm::Bytes damaged(const fs::path& save, std::string_view inside) {
    realm::Bytes bytes = *realm::readFile(save);
    const auto found = std::ranges::search(bytes, inside);
    EXPECT_FALSE(found.empty()) << "the save holds " << inside;
    if (!found.empty())
        found.front() ^= 1;
    realm::writeFileAtomically(save, bytes);
    return bytes;
}

// The player's own alliance, founded with the gold that founding costs; none should the realm refuse it.
realm::Id foundOurOwn(realm::Realm& realm, Client& player) {
    player.city().resources[realm::resource::Gold] = realm.tables.setting(108);
    const Reply founded = player.send("guild.create", {Long(player.kingdomId), Utf("Our Own"), Utf("")});
    EXPECT_EQ(founded.error(), 0);
    return founded.error() == 0 ? founded.body().getRow(0).getLong(0) : realm::kNoAlliance;
}

TEST(Realm, ADamagedDatabaseIsSetAside) {
    const realm::Options options = realmOptions(freshSaveFile());
    for (const char* suffix : {".damaged-1", ".damaged-2"}) {
        {
            realm::Realm before(options);
            Client player(before);
            player.logIn();
        }
        const realm::Bytes save = damaged(options.saveFile, "SQLite format 3");

        EXPECT_TRUE(realm::Realm(options).world.accounts.empty());
        EXPECT_EQ(realm::readFile(options.saveFile.string() + suffix), save);
    }
}

// One damaged row once set the whole world aside, and every player signed in to a new kingdom: now only its owner goes,
// with what belongs to it, and whoever keeps the realm lists it and puts it back.
struct DamagedKingdom {
    // Two players, the first of whom renamed the kingdom, whose row is then damaged in its name.
    explicit DamagedKingdom(const realm::Options& options) {
        {
            realm::Realm before(options);
            Client player(before);
            Client other(before, "device-of-the-other-0042");
            player.logIn();
            other.logIn();
            EXPECT_EQ(player.send("country.name", {Long(player.kingdomId), Utf("Quillfern"), Int(0)}).error(), 0);
            std::tie(mine, theirs, kingdom) = std::tuple(player.account, other.account, player.kingdomId);
        }
        damaged(options.saveFile, "Quillfern");
    }

    std::string mine;
    std::string theirs;
    realm::Id kingdom = 0;
};

TEST(Realm, ADamagedRowSetsAsideOnlyItsOwner) {
    const realm::Options options = realmOptions(freshSaveFile());
    const DamagedKingdom damage(options);
    {
        const realm::Realm after(options);
        EXPECT_EQ(findKingdom(after.world, damage.kingdom), nullptr);
        EXPECT_NE(findBy(after.world.accounts, &realm::Account::name, damage.mine), nullptr) << "the account stays";
        const realm::Account* other = findBy(after.world.accounts, &realm::Account::name, damage.theirs);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->kingdoms.size(), 1U) << "the other plays on";
    }
    const std::vector<std::string> entries = realm::listSetAside(options.saveFile);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_THAT(entries[0], testing::StartsWith("1\t"));
    EXPECT_THAT(entries[0],
                testing::HasSubstr("kingdom " + std::to_string(damage.kingdom) + " of account " + damage.mine));
    EXPECT_THAT(entries[0], testing::HasSubstr("digest"));

    EXPECT_THAT(realm::restoreSetAside(options.saveFile, 1), testing::HasSubstr("is back"));
    EXPECT_TRUE(realm::listSetAside(options.saveFile).empty());
    EXPECT_THROW(realm::restoreSetAside(options.saveFile, 1), std::runtime_error) << "no more";
    realm::Realm restored(options);
    Client player(restored);
    player.logIn();
    EXPECT_EQ(player.account, damage.mine);
    EXPECT_EQ(player.kingdomId, damage.kingdom);
}

// A kingdom whose account founded a new one in its zone in the meantime stays set aside.
TEST(Realm, ASetAsideKingdomWhosePlaceWasTakenStaysAside) {
    const realm::Options options = realmOptions(freshSaveFile());
    const DamagedKingdom damage(options);
    {
        realm::Realm after(options);
        Client player(after);
        player.logIn();
        EXPECT_NE(player.kingdomId, damage.kingdom);
    }
    EXPECT_THROW(realm::restoreSetAside(options.saveFile, 1), std::runtime_error);
    EXPECT_EQ(realm::listSetAside(options.saveFile).size(), 1U);
    EXPECT_THROW(realm::restoreSetAside(options.saveFile, 2), std::runtime_error) << "no such entry";
}

TEST(Realm, ADamagedLetterSetsAsideOnlyTheLetter) {
    const realm::Options options = realmOptions(freshSaveFile());
    realm::Id readerKingdom = 0;
    std::size_t mails = 0;
    {
        realm::Realm before(options);
        Client writer(before);
        Client reader(before, "device-of-the-reader-0042");
        writer.logIn();
        reader.logIn();
        for (const char* title : {"Iron for grain", "Wool for salt"})
            ASSERT_EQ(writer
                          .send("mail.send", {Long(writer.kingdomId), Int(0), Long(reader.kingdomId), Utf(""),
                                              Utf(title), Utf("Shall we trade?")})
                          .error(),
                      0);
        readerKingdom = reader.kingdomId;
        mails = reader.kingdom().mail.size();
    }
    damaged(options.saveFile, "Wool for salt");
    const realm::Realm after(options);
    const realm::Kingdom* reader = realm::findKingdom(after.world, readerKingdom);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->mail.size(), mails - 1);
    EXPECT_TRUE(
        std::ranges::any_of(reader->mail, [](const realm::Mail& mail) { return mail.title == "Iron for grain"; }));
    const std::vector<std::string> entries = realm::listSetAside(options.saveFile);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_THAT(entries[0], testing::HasSubstr("mail "));
}

// A damaged row of a rival, or of a market's lot, sets aside only that record: the players come back to their kingdoms
// and play on.
struct DamagedRecord {
    const char* name;
    std::function<void(realm::World&)> mark; // gives the record a text that the damage finds
    std::string_view text;
    std::function<std::size_t(const realm::World&)> count;
    const char* entry;
};

class ADamagedRecord : public testing::TestWithParam<DamagedRecord> {};

TEST_P(ADamagedRecord, SetsAsideOnlyItself) {
    const DamagedRecord& damage = GetParam();
    const realm::Options options = realmOptions(freshSaveFile());
    realm::World was;
    realm::Id mine = 0;
    realm::Id theirs = 0;
    {
        realm::Realm before(options);
        Client player(before);
        Client other(before, "device-of-the-other-0042");
        player.logIn();
        other.logIn();
        damage.mark(before.world);
        ASSERT_EQ(player.send("country.type.c", {Byte(1)}).error(), 0);
        was = before.world;
        std::tie(mine, theirs) = std::pair(player.kingdomId, other.kingdomId);
    }
    damaged(options.saveFile, damage.text);

    realm::Realm after(options);
    EXPECT_EQ(damage.count(after.world), damage.count(was) - 1);
    EXPECT_TRUE(after.world.accounts == was.accounts);
    EXPECT_TRUE(after.world.allianceBook.alliances == was.allianceBook.alliances);
    Client player(after);
    Client other(after, "device-of-the-other-0042");
    player.logIn();
    other.logIn();
    EXPECT_EQ(player.kingdomId, mine);
    EXPECT_EQ(other.kingdomId, theirs);
    EXPECT_EQ(other.send("country.type.c", {Byte(2)}).error(), 0) << "and plays on";
    const std::vector<std::string> entries = realm::listSetAside(options.saveFile);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_THAT(entries[0], testing::HasSubstr(damage.entry));
}

INSTANTIATE_TEST_SUITE_P(
    Realm, ADamagedRecord,
    testing::Values(
        // The rival that leads the first alliance, whose members then miss it.
        DamagedRecord{"Rival",
                      [](realm::World& world) {
                          findKingdom(world, world.allianceBook.alliances.front().leader)->name = "Quillfern";
                      },
                      "Quillfern", [](const realm::World& world) { return world.rivals.size(); }, "rival kingdom"},
        // A lot holds only numbers: a price whose bytes spell a word.
        DamagedRecord{"Offer", [](realm::World& world) { world.market.offers[1].price = 0x51756966; }, "Quif",
                      [](const realm::World& world) { return world.market.offers.size(); }, "market offer"}),
    [](const testing::TestParamInfo<DamagedRecord>& info) { return std::string(info.param.name); });

// The world's own row holds what all kingdoms share: the rivals' and the alliances' books, the market's, the counters.
// Damaged, it once left the realm thinking it had grown nothing yet, and it grew the rivals, the alliances and the
// market's lots again over those the players had met, and numbered the chat's posts from the start.
TEST(Realm, ADamagedWorldRowLeavesTheRivalsAlliancesMarketAndChatAsTheyWere) {
    const realm::Options options = realmOptions(freshSaveFile());
    realm::World was;
    {
        realm::Realm before(options);
        Client player(before);
        player.logIn();
        before.world.allianceBook.alliances.front().description = "Ours";
        before.world.rivals.front().name = "Quillfern";
        before.world.market.offers.front().price += 1;
        before.world.chat.zones.push_back({.owner = 1, .posts = {{.id = 7, .kingdom = player.kingdomId}}});
        before.world.chat.lastId = 7;
        before.world.allianceBook.alliances.push_back({.id = before.world.newId(),
                                                       .zone = player.kingdom().zone,
                                                       .name = "Ours",
                                                       .leader = player.kingdomId,
                                                       .members = {{.kingdom = player.kingdomId}}});
        ASSERT_EQ(player.send("country.type.c", {Byte(1)}).error(), 0);
        was = before.world;
    }
    damaged(options.saveFile, "rivalBook");

    {
        realm::Realm after(options);
        EXPECT_TRUE(after.world.rivals == was.rivals);
        EXPECT_TRUE(after.world.allianceBook.alliances == was.allianceBook.alliances);
        EXPECT_TRUE(after.world.market.offers == was.market.offers);
        EXPECT_TRUE(after.world.accounts == was.accounts);
        EXPECT_TRUE(after.world.chat.zones == was.chat.zones);
        EXPECT_EQ(after.world.rivalBook.seed, was.rivalBook.seed) << "the rivals draw as they did";
        EXPECT_GE(after.world.chat.lastId, 7) << "a new post takes an id of its own";
        EXPECT_GE(after.world.lastId, was.allianceBook.alliances.back().id) << "so does a new alliance";
        const std::vector<std::string> entries = realm::listSetAside(options.saveFile);
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_THAT(entries[0], testing::HasSubstr("the world's own lists"));

        // A post in the meantime, above the counter that the row set aside holds.
        after.world.chat.zones.back().posts.push_back({.id = 8});
        after.world.chat.lastId = 8;
        Client player(after);
        player.logIn();
    }
    EXPECT_THAT(realm::restoreSetAside(options.saveFile, 1), testing::HasSubstr("is back"));
    const realm::Realm restored(options);
    EXPECT_EQ(restored.world.allianceBook.alliances.front().description, "Ours");
    EXPECT_GE(restored.world.chat.lastId, 8) << "the row put back does not number posts over those made since";
}

// With the world's own row set aside, the list of who left went with it, so that a kingdom that had left an alliance
// applied to another within its wait; and so did the rivals' notes, so that no rival was known as one and every
// rivals' alliance was passed as a players' one, the rivals applying to it hour by hour.
TEST(Realm, ADamagedWorldRowLeavesWhoLeftWaitingAndTheRivalsKnown) {
    const realm::Options options = realmOptions(freshSaveFile());
    realm::World was;
    {
        realm::Realm before(options);
        Client player(before);
        player.logIn();
        const realm::Id own = foundOurOwn(before, player);
        ASSERT_NE(own, realm::kNoAlliance);
        ASSERT_EQ(player.send("guild.leave", {Long(player.kingdomId), Long(own)}).error(), 0);
        was = before.world;
    }
    damaged(options.saveFile, "rivalBook");

    realm::Realm after(options);
    ASSERT_EQ(realm::listSetAside(options.saveFile).size(), 1U);
    Client player(after);
    player.logIn();
    const auto& alliances = after.world.allianceBook.alliances;
    const realm::Id choosy = std::ranges::find(alliances, false, &realm::Alliance::admitsFreely)->id;
    EXPECT_EQ(player.send("guild.apply", {Long(player.kingdomId), Long(choosy)}).error(), realm::kGeneralError)
        << "within its wait";

    const auto noted = [](const realm::World& world) {
        std::vector<std::pair<realm::Id, int>> notes;
        notes.reserve(world.rivals.size());
        for (const realm::Kingdom& rival : world.rivals)
            notes.emplace_back(rival.id, rival.rival.rivalClass);
        std::ranges::sort(notes);
        return notes;
    };
    EXPECT_EQ(noted(after.world), noted(was)) << "each rival by its class";
    std::set<realm::Id> rivals;
    for (const realm::Kingdom& rival : after.world.rivals)
        rivals.insert(rival.id);
    for (const realm::Time at : {after.now(), after.now() + realm::Time{12} * 3600})
        for (const realm::Alliance& alliance : was.allianceBook.alliances)
            passAllianceTime(after.place(), alliance.id, at);
    int rivalsApplied = 0;
    for (const realm::Alliance& alliance : alliances)
        for (const realm::AllianceCall& call : alliance.applicants)
            rivalsApplied += rivals.contains(call.kingdom) ? 1 : 0;
    EXPECT_EQ(rivalsApplied, 0) << "no rival applies to the rivals' alliances";
}

// Each kingdom keeps its part in the competitions in its own row, and each alliance the prizes it shared, by the
// competition's id; the competitions themselves went with a damaged world row, and the realm numbered them from 1
// again: a kingdom that had won and claimed in the first stood at its old count in the new first, its prize taken,
// and its alliance's prize shared out. What the rows hold of competitions the realm no longer knows counts for none.
TEST(Realm, ADamagedWorldRowLeavesNoCompetitionWonBeforeIt) {
    realm::Time now = 1'800'000'000;
    realm::Options options = realmOptionsAt(now);
    options.saveFile = freshSaveFile();
    realm::Id own = realm::kNoAlliance;
    {
        realm::Realm before(options);
        Client player(before);
        player.logIn();
        own = foundOurOwn(before, player);
        ASSERT_NE(own, realm::kNoAlliance);
        ASSERT_EQ(player.send("comp.info", {Long(player.kingdomId), Long(own)}).error(), 0);
        const realm::Competition& running = *realm::currentCompetition(before.world, now);
        ASSERT_EQ(running.id, 1);
        const int target = realm::partOf(before.tables, running, realm::kPersonalPart).target;
        player.kingdom().competitions = {{.kingdom = player.kingdomId,
                                          .competition = running.id,
                                          .counts = {{target, 40}},
                                          .claimed = true,
                                          .forAlliances = {{.alliance = own, .count = 40}},
                                          .shareTaken = true}};
        realm::findAlliance(before.world, own)->sharedPrizes = {running.id};
        ASSERT_EQ(player.send("comp.refresh", {Long(player.kingdomId), Long(own)}).error(), 0);
    }
    damaged(options.saveFile, "rivalBook");

    realm::Realm after(options);
    ASSERT_EQ(realm::listSetAside(options.saveFile).size(), 1U);
    Client player(after);
    player.logIn();
    ASSERT_EQ(player.send("comp.info", {Long(player.kingdomId), Long(own)}).error(), 0);
    const realm::Competition* running = realm::currentCompetition(after.world, now);
    ASSERT_NE(running, nullptr);
    for (const int part : {realm::kPersonalPart, realm::kAlliancePart})
        EXPECT_EQ(realm::kingdomProgress(after.world, after.tables, *running, part, player.kingdomId), 0)
            << "part " << part;
    EXPECT_FALSE(realm::kingdomClaimed(after.world, *running, player.kingdomId));
    const realm::Alliance* alliance = realm::findAlliance(std::as_const(after.world), own);
    ASSERT_NE(alliance, nullptr);
    EXPECT_EQ(realm::allianceProgress(after.world, after.tables, *running, *alliance), 0);
    EXPECT_FALSE(realm::allianceShared(after.world, *running, own));
}

TEST(Realm, ASaveIsShownFieldByFieldAndADamagedOneIsLeftAlone) {
    const realm::Options options = realmOptions(freshSaveFile());
    auto running = std::make_unique<realm::Realm>(options);
    Client player(*running);
    player.logIn();
    player.send("country.type.c", {Byte(1)});

    const std::string lines = realm::describeSave(options.saveFile).value();
    EXPECT_THAT(lines, testing::HasSubstr("\naccounts.0.kingdoms.0.type 1\n"));
    EXPECT_THAT(lines, testing::HasSubstr("\naccounts.0.kingdoms.0.cities.0.buildings.0.type 0\n"));
    EXPECT_THAT(lines, testing::HasSubstr("\naccounts.0.kingdoms.0.cities.0.resources.0 " +
                                          std::to_string(player.kingdom().cities[0].resources.at(0)) + '\n'));

    const std::string digest = running->world.accounts.front().deviceDigest;
    running.reset();
    const realm::Bytes save = damaged(options.saveFile, digest);
    EXPECT_EQ(realm::describeSave(options.saveFile), std::nullopt);
    EXPECT_EQ(realm::readFile(options.saveFile), save);
    EXPECT_EQ(realm::describeSave(options.saveFile.string() + ".none"), std::nullopt);
}

} // namespace
