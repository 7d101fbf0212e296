// The world's database: a row a record, only what changed written, all of a command or none of it.
#include "tests/realm/Client.h"
#include "tests/realm/KilledAtAFileSize.h"

#include "realm/state/Database.h"
#include "realm/state/Files.h"
#include "realm/state/LogWrites.h"
#include "realm/state/Post.h"
#include "realm/state/RecordForm.h"
#include "realm/state/SaveFile.h"
#include "realm/state/Secrets.h"
#include "realm/state/Store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <random>

namespace {

using namespace realm;
namespace fs = std::filesystem;

fs::path freshFolder() {
    fs::path folder = freshTestFolder();
    fs::create_directories(folder);
    return folder;
}

World smallWorld(int accounts) {
    World world{.lastId = 1'000'000};
    for (int number = 0; number < accounts; ++number) {
        Account& account = world.accounts.emplace_back(
            Account{.name = "player" + std::to_string(number), .deviceDigest = std::string(64, 'd')});
        account.kingdoms.push_back({.id = 20'000 + number, .name = "Realm " + std::to_string(number)});
        account.kingdoms.back().mail.push_back({.id = 30'000 + number, .title = "welcome"});
    }
    world.rivals.push_back({.id = 900'000, .name = "Morrowdale"});
    world.allianceBook.alliances.push_back({.id = 5, .name = "Oak"});
    world.market.offers.push_back({.id = 7, .quantity = 3});
    return world;
}

TEST(RealmStore, WritesOnlyTheRecordsThatChanged) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(3);
    Store store(file);
    store.load();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    EXPECT_EQ(store.written(), 3 + 3 + 3 + 1 + 1 + 1 + 1)
        << "accounts, kingdoms, mail, a rival, an alliance, an offer, "
           "the rest";

    ASSERT_TRUE(store.commit(world, {.everything = true}));
    EXPECT_EQ(store.written(), 0);

    const struct {
        const char* what;
        std::function<void(World&)> change;
    } changes[] = {
        {"a kingdom's jewels", [](World& w) { w.accounts[1].kingdoms[0].jewels = 9; }},
        {"a mail read", [](World& w) { w.accounts[2].kingdoms[0].mail[0].unread = false; }},
        {"a mail added", [](World& w) { w.accounts[0].kingdoms[0].mail.push_back({.id = 40'000}); }},
        {"the oldest mail dropped",
         [](World& w) { w.accounts[0].kingdoms[0].mail.eraseIf([](const Mail& m) { return m.id == 30'000; }); }},
        {"an account's options",
         [](World& w) {
             w.accounts[0].options = {1, 2};
         }},
        {"an offer", [](World& w) { w.market.offers[0].quantity = 1; }},
        {"the last id", [](World& w) { w.lastId = 60'000; }},
    };
    for (const auto& [what, change] : changes) {
        change(world);
        ASSERT_TRUE(store.commit(world, {.everything = true})) << what;
        EXPECT_EQ(store.written(), 1) << what;
    }
    EXPECT_TRUE(Store(file).load() == world);
    EXPECT_TRUE(loadWorld(file) == world);
}

// A realm of many players looks only at what a command reached; what it wrote must still be the whole world.
TEST(RealmStore, AWorldLookedAtByReachReloadsEqual) {
    Time now = 1'800'000'000;
    Options options = realmOptions(freshFolder() / "realm.db");
    options.clock = [&now] { return now; };
    options.lookAtEverything = false;
    auto first = std::make_unique<Realm>(options);
    Client writer(*first);
    Client reader(*first, "device-of-the-reader-0042");
    writer.logIn();
    reader.logIn();
    const auto letter = [&](Client& from, Client& to, std::string_view title) {
        return from.send("mail.send",
                         {Long(from.kingdomId), Int(0), Long(to.kingdomId), Utf(""), Utf(title), Utf("text")});
    };
    ASSERT_EQ(letter(writer, reader, "first").error(), 0);
    ASSERT_EQ(letter(reader, writer, "answer").error(), 0);
    EXPECT_NE(letter(writer, reader, "").error(), 0);
    ASSERT_EQ(writer.send("country.type.c", {Byte(2)}).error(), 0);
    EXPECT_NE(reader.send("country.type.c", {Byte(77)}).error(), 0);
    const Reply page = reader.send("mail.list", {Long(reader.kingdomId), Int(1), Int(50), Int(1)});
    ASSERT_EQ(page.error(), 0);
    now += 120; // and once a minute everything is looked at
    ASSERT_EQ(reader.send("mail.list", {Long(reader.kingdomId), Int(1), Int(50), Int(1)}).error(), 0);

    const World kept = first->world;
    first.reset(); // as a kill would: the last command is in
    const Realm second(options);
    EXPECT_TRUE(second.world == kept);
    EXPECT_EQ(findBy(second.world.accounts, &Account::name, reader.account)->kingdoms[0].mail.back().title, "first");
}

// A command's commit once went through every account, every rival and every offer to find the few that the command
// looked at, so that it cost what the world held: it goes through as many records in a world of three accounts, one
// rival and one offer as in one of three hundred each.
TEST(RealmStore, ACommitGoesThroughWhatTheCommandReachedWhateverTheWorldHolds) {
    const auto visitedFor = [](int accounts, int others) {
        const fs::path file = freshFolder() / "realm.db";
        World world = smallWorld(accounts);
        for (int number = 1; number < others; ++number) {
            world.rivals.push_back({.id = 900'000 + number, .name = "Rival " + std::to_string(number)});
            world.market.offers.push_back({.id = 7 + number, .quantity = number});
        }
        std::vector<int> visited;
        {
            Store store(file);
            store.load();
            EXPECT_TRUE(store.commit(world, {.everything = true}));
            const auto commit = [&](const Look& look, int written) {
                EXPECT_TRUE(store.commit(world, look));
                EXPECT_EQ(store.written(), written) << accounts << " accounts";
                visited.push_back(store.visited());
            };
            world.accounts[1].kingdoms[0].jewels = 9;
            commit({.accounts = {"player1"}}, 1);
            Account& newcomer = world.accounts.emplace_back(Account{.name = "newcomer", .deviceDigest = "n"});
            newcomer.kingdoms.push_back({.id = 90'000, .name = "Newmarch"});
            commit({}, 2);
            world.accounts[2].kingdoms[0].mail.push_back({.id = 95'000, .title = "a letter"});
            world.accounts[0].kingdoms[0].jewels = 3;
            commit({.accounts = {"player0"}, .kingdoms = {20'002}}, 2);
            world.rivals[0].warMedals = 40;
            commit({.kingdoms = {20'001, 900'000}}, 1);
            commit({.kingdoms = {900'000}}, 0);
            world.market.offers.push_back({.id = 800'000, .quantity = 2});
            commit({}, 1);
            world.market.offers[0].quantity = 4;
            commit({.offers = {7}}, 1);
        }
        EXPECT_EQ(Store::read(file)->accounts, world.accounts);
        EXPECT_EQ(Store::read(file)->rivals, world.rivals);
        EXPECT_EQ(Store::read(file)->market.offers, world.market.offers);
        return visited;
    };
    EXPECT_EQ(visitedFor(3, 1), visitedFor(300, 300));
}

// Where every command's commit looks at everything, the market's offers are still looked at only where named: none
// changes where it lies, and one added or taken away is found all the same.
TEST(RealmStore, EveryCommitFindsTheOffersAddedOrTakenAway) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(1);
    for (int number = 1; number < 300; ++number)
        world.market.offers.push_back({.id = 7 + number, .quantity = number});
    Store store(file);
    store.load();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    const Look everyCommand{.everything = true, .reachedRivalsOnly = true, .namedOffersOnly = true};

    const struct {
        const char* what;
        std::function<void(World&)> change;
        int written;
    } changes[] = {
        {"nothing", [](World&) {}, 0},
        {"an offer taken", [](World& w) { w.market.offers.erase(w.market.offers.begin() + 150); }, 1},
        {"an offer added", [](World& w) { w.market.offers.push_back({.id = 900, .quantity = 1}); }, 1},
        {"the last offer taken", [](World& w) { w.market.offers.pop_back(); }, 1},
        {"the first and another added",
         [](World& w) {
             w.market.offers.erase(w.market.offers.begin());
             w.market.offers.push_back({.id = 901});
         },
         2},
    };
    for (const auto& [what, change, written] : changes) {
        change(world);
        ASSERT_TRUE(store.commit(world, everyCommand)) << what;
        EXPECT_EQ(store.written(), written) << what;
        EXPECT_EQ(Store::read(file)->market.offers, world.market.offers) << what;
    }
    ASSERT_TRUE(store.commit(world, everyCommand));
    EXPECT_LT(store.visited(), 10) << "the offers were gone through";
}

// A world of two accounts, a rival whose letters and the first kingdom's are many, and many offers, committed.
World committedWithLetters(const fs::path& file) {
    World world = smallWorld(2);
    constexpr int kLetters = 40;
    for (int number = 0; number < kLetters; ++number) {
        world.accounts[0].kingdoms[0].mail.push_back({.id = 31'000 + number, .title = "a report"});
        world.rivals[0].mail.push_back({.id = 32'000 + number, .title = "its copy"});
    }
    for (int number = 1; number < 300; ++number)
        world.market.offers.push_back({.id = 7 + number, .quantity = number});
    Store store(file);
    store.load();
    EXPECT_TRUE(store.commit(world, {.everything = true}));
    return world;
}

// A player's kingdom well on: cities full of buildings, a row of some kilobytes as a player's is.
Kingdom& growKingdom(Kingdom& kingdom) {
    for (int number = 0; number < 3; ++number) {
        City& city = kingdom.cities.emplace_back(City{.id = kingdom.id * 10 + number, .name = "Keep"});
        for (int building = 0; building < 40; ++building)
            city.buildings.push_back({.id = building + 1,
                                      .type = 100 + building,
                                      .level = 1 + building % 9,
                                      .x = building * 7,
                                      .y = building * 3,
                                      .producingSince = 1'800'000'000});
    }
    return kingdom;
}

std::int64_t bodyBytes(const fs::path& file, const char* table, Id id) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, (std::string("SELECT length(body) FROM ") + table + " WHERE id = ?").c_str(), -1,
                                 &select, nullptr),
              SQLITE_OK);
    sqlite3_bind_int64(select, 1, id);
    const std::int64_t bytes = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int64(select, 0) : -1;
    sqlite3_finalize(select);
    sqlite3_close(db);
    return bytes;
}

// What the log beside the database holds, after it was emptied into the database and cut to nothing, then one
// commit: what that commit cost the log.
std::uintmax_t logBytesOf(const fs::path& file, Store& store, World& world) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(fs::file_size(file.string() + "-wal"), 0U);
    EXPECT_TRUE(store.commit(world, {.everything = true}));
    return fs::file_size(file.string() + "-wal");
}

// Every page that a commit touches goes whole into the log, at every command: a command that changes a kingdom and
// adds a letter or two costs the log about the rows it wrote, not pages many times the size of what changed in them.
TEST(RealmStore, ACommitCostsTheLogAboutTheRowsItWrote) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(200);
    Kingdom& kingdom = growKingdom(world.accounts[7].kingdoms[0]);
    for (int number = 0; number < 20; ++number)
        kingdom.mail.add({.id = 40'000 + number, .title = std::string(900, 'r')});
    Store store(file);
    store.load();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    const std::int64_t kingdomRow = bodyBytes(file, "kingdoms", kingdom.id);
    ASSERT_GT(kingdomRow, 3000);

    const struct {
        const char* what;
        std::function<void(Kingdom&)> change;
        int letters;
    } changes[] = {
        {"the jewels", [](Kingdom& k) { k.jewels = 9; }, 0},
        {"a building raised", [](Kingdom& k) { k.cities[1].buildings[30].level = 1'000'000; }, 0},
        {"a report added", [](Kingdom& k) { k.mail.add({.id = 41'000, .title = std::string(900, 'r')}); }, 1},
        {"a building raised and two reports added",
         [](Kingdom& k) {
             k.cities[0].buildings[3].level = 1'000'001;
             for (const Id id : {41'001, 41'002})
                 k.mail.add({.id = id, .title = std::string(900, 'r')});
         },
         2},
    };
    for (const auto& [what, change, letters] : changes) {
        change(kingdom);
        const std::uintmax_t log = logBytesOf(file, store, world);
        const std::int64_t wrote = bodyBytes(file, "kingdoms", kingdom.id) + letters * bodyBytes(file, "mail", 41'000);
        EXPECT_LT(log, 2 * wrote) << what << ": " << wrote << " bytes of rows";
    }
    EXPECT_TRUE(Store(file).load() == world);
}

// SQLite writes a frame of the log as its header and then its page: a commit of a kingdom and a long letter, many
// frames, is one write to the log, and reads as it was written, by another connection at once and by the store again.
TEST(RealmStore, ACommitGoesIntoTheLogInOneWrite) {
    const fs::path file = freshFolder() / "realm.db";
    const fs::path log = file.string() + "-wal";
    World world = smallWorld(200);
    Kingdom& kingdom = growKingdom(world.accounts[7].kingdoms[0]);
    Store store(file);
    store.load();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    for (int letter = 0; letter < 3; ++letter) {
        kingdom.cities[1].buildings[30].level = 2'000'000 + letter;
        kingdom.mail.add({.id = 42'000 + letter, .title = std::string(3000, 'a' + letter)});
        const std::uintmax_t logged = fs::file_size(log);
        const std::uint64_t writes = store::logWritesMade();
        ASSERT_TRUE(store.commit(world, {.everything = true}));
        EXPECT_GT(fs::file_size(log), logged + std::uintmax_t{4} * store::kPageBytes)
            << "the frames of letter " << letter;
        EXPECT_EQ(store::logWritesMade() - writes, 1U) << "letter " << letter;
        EXPECT_GT(bodyBytes(file, "mail", 42'000 + letter), 3000) << "letter " << letter;
    }
    EXPECT_TRUE(Store(file).load() == world);
}

// A commit too large for SQLite's page cache spills frames into the log before its end, writes them again at its end
// and then mends the checksums of those frames, after the frame that ends the commit: those writes too are in the
// log's file when the commit returns, so a copy taken then, as a realm killed then leaves its files, holds the commit.
TEST(RealmStore, ACommitThatMendsItsFramesAfterItsLastIsWholeInTheLogWhenItReturns) {
    const fs::path folder = freshFolder();
    const fs::path file = folder / "realm.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, store::logWritingLayer()),
              SQLITE_OK);
    const auto run = [&](const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); };
    ASSERT_EQ(run("PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                  "PRAGMA wal_autocheckpoint = 0; PRAGMA cache_size = 10; CREATE TABLE rows (id INTEGER PRIMARY KEY, "
                  "body BLOB NOT NULL)"),
              SQLITE_OK);
    ASSERT_EQ(
        run("BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO rows SELECT i, zeroblob(300) FROM n; UPDATE rows SET body = zeroblob(301) WHERE id <= 40; "
            "COMMIT"),
        SQLITE_OK);
    const fs::path copy = folder / "copy.db";
    fs::copy_file(file, copy);
    fs::copy_file(file.string() + "-wal", copy.string() + "-wal");
    sqlite3* copied = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &copied), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(copied, "SELECT count(*), sum(length(body)) FROM rows", -1, &count, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 400);
    EXPECT_EQ(sqlite3_column_int(count, 1), 400 * 300 + 40);
    sqlite3_finalize(count);
    sqlite3_close(copied);
    sqlite3_close(db);
}

// A save made with pages of another size keeps them, and is read and written as any.
TEST(RealmStore, ASaveOfLargerPagesKeepsThemAndReadsAsItWasWritten) {
    const fs::path file = freshFolder() / "realm.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA page_size = 4096; PRAGMA journal_mode = WAL; CREATE TABLE kingdoms (id INTEGER "
                           "PRIMARY KEY, owner TEXT NOT NULL, position INTEGER NOT NULL, body BLOB NOT NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    World world = smallWorld(3);
    growKingdom(world.accounts[1].kingdoms[0]);
    {
        Store store(file);
        store.load();
        ASSERT_TRUE(store.commit(world, {.everything = true}));
        world.accounts[1].kingdoms[0].cities[2].buildings[5].level = 7'000'000;
        ASSERT_TRUE(store.commit(world, {.everything = true}));
    }
    EXPECT_TRUE(Store(file).load() == world);
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* pageSize = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &pageSize, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(pageSize), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(pageSize, 0), 4096);
    sqlite3_finalize(pageSize);
    sqlite3_close(db);
}

// A give-back reads back only the rows that the work given back changed: a kingdom's own row without its letters, a
// letter changed or taken away; a letter or an offer added just goes; a rival reached that an earlier give-back found
// as its row holds it is taken as it found it. Each leaves the world as it was committed. The store has just read the
// world, so it holds no kingdom at hand.
TEST(RealmStore, AGiveBackReadsBackOnlyTheRowsThatChanged) {
    const fs::path file = freshFolder() / "realm.db";
    const World committed = committedWithLetters(file);
    Store store(file);
    World world = store.load();
    ASSERT_TRUE(world == committed);
    const Look look{.accounts = {"player0"},
                    .kingdoms = {900'000},
                    .reachedRivalsOnly = true,
                    .allAlliances = false,
                    .namedOffersOnly = true};

    const struct {
        const char* what;
        std::function<void(World&)> change;
        int readBack;
    } changes[] = {
        {"nothing", [](World&) {}, 0},
        {"the kingdom's jewels", [](World& w) { w.accounts[0].kingdoms[0].jewels = 9; }, 1},
        {"a letter read", [](World& w) { w.accounts[0].kingdoms[0].mail[5].unread = false; }, 1},
        {"a report added", [](World& w) { w.accounts[0].kingdoms[0].mail.push_back({.id = 41'000}); }, 0},
        {"the oldest letter given way to a report",
         [](World& w) {
             auto& mail = w.accounts[0].kingdoms[0].mail;
             mail.erase(mail.begin());
             mail.push_back({.id = 41'001});
         },
         1},
        {"the letters in another order", [](World& w) { std::ranges::reverse(w.accounts[0].kingdoms[0].mail); }, 0},
        {"a letter read through its box",
         [](World& w) {
             MailBox& box = w.accounts[0].kingdoms[0].mail;
             box.change(box[5]).unread = false;
         },
         1},
        {"the oldest letter given way to a report through its box, which still holds it",
         [](World& w) {
             MailBox& box = w.accounts[0].kingdoms[0].mail;
             box.erase(std::as_const(box).begin());
             box.add({.id = 41'004});
         },
         0},
        {"a letter read, then taken out",
         [](World& w) {
             MailBox& box = w.accounts[0].kingdoms[0].mail;
             box.change(box[3]).unread = false;
             box.eraseIf([](const Mail& mail) { return !mail.unread; });
         },
         1},
        {"the rival's medals and its copy of a report, the rival as the first give-back found it",
         [](World& w) {
             w.rivals[0].warMedals = 12;
             w.rivals[0].mail.push_back({.id = 41'002});
         },
         0},
        {"an offer taken", [](World& w) { w.market.offers.erase(w.market.offers.begin() + 150); }, 1},
        {"an offer added", [](World& w) { w.market.offers.push_back({.id = 41'003}); }, 0},
        {"the account's options and the last id",
         [](World& w) {
             w.accounts[0].options = {1, 2};
             w.lastId += 5;
         },
         2},
    };
    for (const auto& [what, change, readBack] : changes) {
        change(world);
        store.restore(world, look);
        EXPECT_TRUE(world == committed) << what;
        EXPECT_EQ(store.readBack(), readBack) << what;
    }
}

// A kingdom or the world's own row that the store last wrote or read back is given back from memory, its row not read
// again: the ruler's own, the rival's and the world's of a return refused for a raid's run, which a commit wrote a day
// before. One is taken only as its row was committed: a write that went back with its transaction leaves the row's own
// record to be read.
TEST(RealmStore, AGiveBackTakesARowLastWrittenOrReadBackFromMemory) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(2);
    Store store(file);
    store.load();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    const World committed = world;
    const Look look{.accounts = {"player0"}, .kingdoms = {900'000}, .reachedRivalsOnly = true};
    const auto raided = [](World& w) {
        w.accounts[0].kingdoms[0].cities.push_back({.id = 77, .name = "Lost"});
        w.rivals[0].warMedals = 12;
        w.lastId += 2; // the two reports
    };

    raided(world);
    store.restore(world, look);
    EXPECT_TRUE(world == committed);
    EXPECT_EQ(store.readBack(), 0) << "both were written by the commit";

    Store reopened(file);
    world = reopened.load();
    raided(world);
    reopened.restore(world, look);
    EXPECT_TRUE(world == committed);
    EXPECT_EQ(reopened.readBack(), 3) << "nothing at hand after a load";
    raided(world);
    reopened.restore(world, look);
    EXPECT_TRUE(world == committed);
    EXPECT_EQ(reopened.readBack(), 0) << "each was read back the first time";

    // The kingdom is written, then the rival cannot be kept, so the transaction goes back.
    raided(world);
    world.rivals[0].name = std::string(40'000, 'M');
    ASSERT_FALSE(reopened.commit(world, {.accounts = {"player0"}, .kingdoms = {900'000}}));
    reopened.restore(world, look);
    EXPECT_TRUE(world == committed) << "the kingdom as committed, not as written in the transaction that went back";
    EXPECT_EQ(reopened.readBack(), 1);
    EXPECT_TRUE(*Store::read(file) == committed);
}

// A command names a kingdom each time it reaches it, a raided ruler's as the session's account too, and a rival that
// it reached and regrew twice over; the give-back compares each record with its rows once: the account, its kingdom
// and the rival.
TEST(RealmStore, AGiveBackComparesEachRecordOnceHoweverOftenTheCommandReachedIt) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(2);
    Store store(file);
    store.load();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    const World committed = world;
    const Look look{.accounts = {"player0", "player0"},
                    .kingdoms = {900'000, 20'000, 900'000, 20'000},
                    .regrown = {900'000},
                    .reachedRivalsOnly = true,
                    .namedOffersOnly = true};

    world.accounts[0].kingdoms[0].jewels = 5;
    world.rivals[0].warMedals = 12;
    world.lastId += 2;
    store.restore(world, look);
    EXPECT_TRUE(world == committed);
    EXPECT_EQ(store.comparedBack(), 3);
    EXPECT_EQ(store.readBack(), 0) << "each was written by the commit";
}

// A return refused for its first raid's run changed nothing of the raiding rival; asked again with that run fought,
// the raid changes the rival, and a refusal for the next raid's run gives it back as the first give-back found it,
// without its row, which a load leaves nowhere at hand. A rival that only the world's time moved is not kept so.
TEST(RealmStore, ARivalAGiveBackFoundAsItsRowHoldsItIsGivenBackAsFoundTheNextTime) {
    const fs::path file = freshFolder() / "realm.db";
    {
        World world = smallWorld(2);
        world.rivals.push_back({.id = 900'001, .name = "Fallowmere"});
        Store store(file);
        store.load();
        ASSERT_TRUE(store.commit(world, {.everything = true}));
    }
    Store store(file);
    World world = store.load();
    const World committed = world;
    const Look look{.accounts = {"player0"}, .kingdoms = {900'000}, .regrown = {900'001}, .reachedRivalsOnly = true};

    store.restore(world, look);
    EXPECT_TRUE(world == committed);
    EXPECT_EQ(store.readBack(), 0) << "nothing changed";
    for (const int medals : {12, 13}) {
        world.rivals[0].warMedals = medals;
        world.rivals[0].cities.push_back({.id = 77, .name = "Taken"});
        store.restore(world, look);
        EXPECT_TRUE(world == committed) << medals;
        EXPECT_EQ(store.readBack(), 0) << medals;
    }
    world.rivals[1].warMedals = 12;
    store.restore(world, look);
    EXPECT_TRUE(world == committed);
    EXPECT_EQ(store.readBack(), 1) << "the regrown rival's row";
}

// A kingdom's mail costs a commit and a give-back what changed in it, not what it holds: a report that pushes the
// oldest out of a full folder is two rows written, and given back without reading one, whether the box holds ten mails
// or four hundred. A commit that goes back leaves the rows as they were, and the next writes the box as it stands.
TEST(RealmStore, AKingdomsMailCostsWhatChangedInItNotWhatItHolds) {
    std::vector<int> visited;
    for (const int held : {10, 400}) {
        const fs::path file = freshFolder() / "realm.db";
        World world = smallWorld(2);
        world.mailBoxSizes = {held, 0, 0};
        const auto ruler = [&]() -> Kingdom& { return world.accounts[0].kingdoms[0]; };
        for (int report = 0; report < held; ++report)
            deliverFromTheRealm(world, ruler(), "news", report);
        Store store(file);
        store.load();
        ASSERT_TRUE(store.commit(world, {.everything = true}));
        const World committed = world;
        const Look look{.accounts = {"player0"}};
        // The box's sizes are the game's settings, not saved.
        const auto stored = [&] {
            World read = *Store::read(file);
            read.mailBoxSizes = world.mailBoxSizes;
            return read;
        };

        deliverFromTheRealm(world, ruler(), "a raid", held);
        store.restore(world, look);
        EXPECT_TRUE(world == committed) << held;
        EXPECT_EQ(store.readBack(), 0) << held << ": the report pushed out is as its row holds it";

        deliverFromTheRealm(world, ruler(), "a raid", held);
        ASSERT_TRUE(store.commit(world, look));
        EXPECT_EQ(store.written(), 3) << held << ": the report, the one pushed out and the world's last id";
        visited.push_back(store.visited());
        EXPECT_TRUE(stored() == world) << held;

        // The rival cannot be kept, so the transaction goes back, the ruler's new report with it.
        const World kept = world;
        const Look raided{.accounts = {"player0"}, .kingdoms = {900'000}};
        deliverFromTheRealm(world, ruler(), "another raid", held + 1);
        world.rivals[0].name = std::string(40'000, 'M');
        ASSERT_FALSE(store.commit(world, raided));
        EXPECT_TRUE(stored() == kept) << held;
        world.rivals[0].name = "Morrowdale";
        ASSERT_TRUE(store.commit(world, raided));
        EXPECT_TRUE(stored() == world) << held << ": the report whose first write went back";
    }
    EXPECT_EQ(visited[0], visited[1]) << "records gone through with 10 mails and with 400";
}

// A full folder makes room by its oldest mail, which lies near the front, and a give-back puts it back there: each
// moves the mails before it, not the box. A box of 400 reports behind two letters takes 30 raids' reports, each given
// back, then kept; it holds what a plain list would, in its order, and as the store reads it.
TEST(RealmStore, AFullFolderMakesRoomAndTakesItBackMovingTheMailsBeforeItsOldestNotTheBox) {
    constexpr int kHeld = 400;
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(2);
    world.mailBoxSizes = {kHeld, 0, 0};
    Kingdom& ruler = world.accounts[0].kingdoms[0];
    deliverLetter(world, ruler, world.accounts[1].kingdoms[0], "one", "", 0);
    for (int report = 0; report < kHeld; ++report)
        deliverFromTheRealm(world, ruler, "news", report);
    Store store(file);
    store.load();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    const Look look{.accounts = {"player0"}};

    const std::uint64_t before = MailBox::movedSoFar();
    for (int raid = 0; raid < 30; ++raid) {
        const World committed = world;
        deliverFromTheRealm(world, ruler, "a raid", kHeld + raid);
        store.restore(world, look);
        ASSERT_TRUE(world == committed) << raid;
        ASSERT_EQ(store.readBack(), 0) << raid;
        std::vector<Mail> expected(committed.accounts[0].kingdoms[0].mail.begin(),
                                   committed.accounts[0].kingdoms[0].mail.end());
        expected.erase(std::ranges::find(expected, mail::Reports, &Mail::folder));
        const Mail& added = deliverFromTheRealm(world, ruler, "a raid", kHeld + raid);
        expected.push_back(added);
        ASSERT_TRUE(std::ranges::equal(std::as_const(ruler.mail), expected)) << raid;
        ASSERT_TRUE(store.commit(world, look)) << raid;
    }
    // Two letters before the oldest report: two moves for each way, and now and then the box closed up once.
    EXPECT_LE(MailBox::movedSoFar() - before, 30u * 8 + 2 * kHeld) << "each making room moved the whole box";
    EXPECT_EQ(mailCount(ruler, mail::Reports), kHeld);
    World read = *Store::read(file);
    read.mailBoxSizes = world.mailBoxSizes;
    EXPECT_TRUE(read == world);
}

// The box beside a plain list of the same mails under every change it offers, taken at random: the same mails in the
// same order, and those taken out since it was settled, with whether they had changed, as the store is told them.
TEST(RealmStore, AMailBoxHoldsWhatAPlainListWouldWhateverItMovesToMakeRoom) {
    std::mt19937 random(7);
    const auto pick = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    MailBox box;
    std::vector<Mail> list;
    std::vector<bool> changed;
    std::vector<std::pair<std::int64_t, bool>> removed;
    std::int64_t id = 0;
    for (int step = 0; step < 4'000; ++step) {
        const int what = static_cast<int>(pick(10));
        if (step % 500 == 0) {
            box.settle();
            changed.assign(list.size(), false);
            removed.clear();
        }
        if (list.empty() || what < 3) {
            list.push_back(box.add({.id = ++id}));
            changed.push_back(true);
        } else if (what < 6) {
            const std::size_t at = what == 3 ? 0 : pick(list.size());
            removed.emplace_back(list[at].id, changed[at]);
            box.erase(std::as_const(box).begin() + static_cast<std::ptrdiff_t>(at));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
            changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (what < 8) {
            const std::size_t at = pick(list.size() + 1);
            box.insert(std::as_const(box).begin() + static_cast<std::ptrdiff_t>(at), {.id = ++id});
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), {.id = id});
            changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(at), true);
        } else if (what == 8) {
            const std::size_t at = pick(list.size());
            box.change(std::as_const(box)[at]).unread = false;
            list[at].unread = false;
            changed[at] = true;
        } else {
            const std::size_t from = list.size() - std::min<std::size_t>(list.size(), pick(3));
            for (std::size_t at = from; at < list.size(); ++at)
                removed.emplace_back(list[at].id, changed[at]);
            box.eraseFrom(std::as_const(box).begin() + static_cast<std::ptrdiff_t>(from));
            list.resize(from);
            changed.resize(from);
        }
        ASSERT_TRUE(std::ranges::equal(std::as_const(box), list)) << step;
        if (box.changedWhole())
            continue;
        for (std::size_t at = 0; at < list.size(); ++at)
            ASSERT_EQ(box.changed(at), changed[at]) << step << " at " << at;
        ASSERT_EQ(box.removed().size(), removed.size()) << step;
        for (std::size_t at = 0; at < removed.size(); ++at) {
            ASSERT_EQ(box.removed()[at].mail.id, removed[at].first) << step;
            ASSERT_EQ(box.removed()[at].changed, removed[at].second) << step;
        }
    }
    EXPECT_FALSE(list.empty());
    EXPECT_TRUE(std::ranges::equal(box.all(), list));
}

// An alliance founded is written alone, and one that a command named and that ended is taken out alone, wherever it
// stood in the list: the store goes through no other alliance, and what it holds reads back as the world stands.
TEST(RealmStore, AnAllianceFoundedOrEndedIsWrittenAlone) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(1);
    for (int number = 1; number < 300; ++number)
        world.allianceBook.alliances.push_back({.id = 5 + number, .name = "Oak " + std::to_string(number)});
    Store store(file);
    store.load();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    const auto end = [](World& w, std::size_t at) {
        auto& alliances = w.allianceBook.alliances;
        const Id id = alliances.at(at).id;
        alliances.erase(alliances.begin() + static_cast<std::ptrdiff_t>(at));
        return std::vector<Id>{id};
    };
    const auto found = [](World& w, Id id) {
        w.allianceBook.alliances.push_back({.id = id, .name = "New " + std::to_string(id)});
        return std::vector<Id>{};
    };
    const struct {
        const char* what;
        std::function<std::vector<Id>(World&)> change; // the alliances that the command names
        int written;
    } changes[] = {
        {"one founded", [&](World& w) { return found(w, 900); }, 1},
        {"one ended in the middle", [&](World& w) { return end(w, 150); }, 1},
        {"the last ended", [&](World& w) { return end(w, w.allianceBook.alliances.size() - 1); }, 1},
        {"the first ended, named twice",
         [&](World& w) {
             std::vector<Id> named = end(w, 0);
             named.push_back(named.front());
             return named;
         },
         1},
        {"one ended and one founded",
         [&](World& w) {
             std::vector<Id> named = end(w, 40);
             found(w, 901);
             return named;
         },
         2},
        {"two ended, one of them founded last",
         [&](World& w) {
             std::vector<Id> named = end(w, w.allianceBook.alliances.size() - 1);
             named.push_back(end(w, 7).front());
             return named;
         },
         2},
    };
    for (const auto& [what, change, written] : changes) {
        const std::vector<Id> named = change(world);
        ASSERT_TRUE(store.commit(world, {.alliances = named})) << what;
        EXPECT_EQ(store.written(), written) << what;
        EXPECT_LT(store.visited(), 10) << what << ": the alliances were gone through";
        EXPECT_EQ(Store::read(file)->allianceBook.alliances, world.allianceBook.alliances) << what;
    }
    // One that ended unnamed is still found, by a walk through the list.
    end(world, 3);
    ASSERT_TRUE(store.commit(world, {}));
    EXPECT_EQ(Store::read(file)->allianceBook.alliances, world.allianceBook.alliances);
}

// A row is the record's wire form, written straight from its fields: in the named form, byte for byte what the values
// built from it would be written as, so that every row written before reads as it did; in either, read straight as the
// record that the values of its form read as.
TEST(RealmStore, ARowIsWrittenAndReadAsTheRecordsWireForm) {
    Realm realm(realmOptions());
    Client player(realm);
    player.logIn();
    World& world = realm.world;
    Kingdom& own = world.accounts.at(0).kingdoms.at(0);
    own.mail.push_back({.id = 1, .title = "a report", .log = SFSArray{Int(1), Utf("line"), SFSArray{Long(-2)}}});
    world.chat.zones.push_back({.owner = 1, .posts = {{.id = 2, .text = "to the zone"}}});
    ASSERT_FALSE(world.rivals.empty());
    ASSERT_FALSE(world.market.offers.empty());
    ASSERT_FALSE(world.allianceBook.alliances.empty());

    int rows = 0;
    const auto expectSame = [&](auto& record) {
        using Record = std::remove_reference_t<decltype(record)>;
        WireWriter writer(rowFormOf<Record>());
        writer.write(record);
        if (rowFormOf<Record>() == RowForm::Named) {
            const NSData built = toWire(record, Form::Row).object()->toBinary();
            EXPECT_TRUE(std::ranges::equal(writer.bytes(), built.bytes())) << "row " << rows;
        }
        std::optional<Record> straight = WireReader::readExactly<Record>(writer.bytes());
        Record throughValues;
        fromWire(SFSObject::newFromBinaryData(writer.bytes()), throughValues, Form::Row);
        EXPECT_TRUE(straight && fingerprintOf(*straight) == fingerprintOf(throughValues) &&
                    fingerprintOf(*straight) == fingerprintOf(record))
            << "row " << rows;
        ++rows;
    };
    expectSame(world);
    for (Account& account : world.accounts)
        expectSame(account);
    for (std::vector<Kingdom>* kingdoms : {&world.accounts[0].kingdoms, &world.rivals})
        for (Kingdom& kingdom : *kingdoms) {
            expectSame(kingdom);
            for (Mail& mail : kingdom.mail)
                expectSame(mail);
        }
    for (Alliance& alliance : world.allianceBook.alliances)
        expectSame(alliance);
    for (Offer& offer : world.market.offers)
        expectSame(offer);
    for (ChatRoom& room : world.chat.zones)
        expectSame(room);
    EXPECT_GT(rows, 50);

    // Any other form goes through its values: the named form of the rows written before among them.
    const auto built = [&] {
        WireWriter writer(RowForm::Compact);
        writer.write(own);
        return SFSDataWrapper(SFSObject::newFromBinaryData(writer.bytes()));
    };
    const auto bytesOf = [](const SFSDataWrapper& form) {
        const NSData data = form.object()->toBinary();
        return Bytes(data.bytes().begin(), data.bytes().end());
    };
    // The line of the city's first building, in the compact form's tables.
    const auto firstBuilding = [](SFSDataWrapper& form) {
        SFSArray& cities = *form.object()->getData("cities")->array();
        const SFSArray& cityFields = *cities.at(0).array();
        int column = 0;
        while (cityFields.at(column).text() != "buildings")
            ++column;
        SFSArray& buildings = *cities.getWrappedElementAt(1)->array()->getWrappedElementAt(column)->array();
        return buildings.getWrappedElementAt(1)->array();
    };
    const struct {
        const char* what;
        std::function<Bytes()> form;
    } others[] = {
        {"an older row, without a field",
         [&] {
             SFSDataWrapper form = built();
             form.object()->removeElement("jewels");
             return bytesOf(form);
         }},
        {"a row with a field no longer kept",
         [&] {
             SFSDataWrapper form = built();
             form.object()->put("gone", Long(3));
             return bytesOf(form);
         }},
        {"a number of another width",
         [&] {
             SFSDataWrapper form = built();
             form.object()->put("jewels", Long(own.jewels));
             return bytesOf(form);
         }},
        {"the named form", [&] { return bytesOf(toWire(own, Form::Row)); }},
        {"a building without a value",
         [&] {
             SFSDataWrapper form = built();
             firstBuilding(form)->removeElementAt(0);
             return bytesOf(form);
         }},
        {"a building of a value more",
         [&] {
             SFSDataWrapper form = built();
             firstBuilding(form)->add(Byte(0));
             return bytesOf(form);
         }},
        {"a form cut short",
         [&] {
             Bytes bytes = bytesOf(built());
             bytes.resize(bytes.size() / 2);
             return bytes;
         }},
    };
    for (const auto& [what, form] : others)
        EXPECT_FALSE(WireReader::readExactly<Kingdom>(form())) << what;
}

// A new database is its owner's alone; the rights that its keeper gave one that was there already are left as they are.
TEST(RealmStore, TheRightsOfADatabaseThatWasThereAreLeftAlone) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(1);
    {
        Store store(file);
        store.load();
        ASSERT_TRUE(store.commit(world, {.everything = true}));
    }
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, shared);
    Store again(file);
    EXPECT_EQ(again.load().accounts, world.accounts);
    EXPECT_EQ(fs::status(file).permissions(), shared);
}

// Each transaction in the log ends with a frame that gives the database's size after it; a realm starts on a new
// database with its tables made in one, and opens it again without writing at all.
TEST(RealmStore, ANewDatabaseIsMadeInOneTransaction) {
    const fs::path file = freshFolder() / "realm.db";
    const auto commitsInLog = [&] {
        const std::optional<Bytes> log = readFile(file.string() + "-wal");
        constexpr std::size_t kLogHeader = 32, kFrameHeader = 24;
        if (!log || log->size() < kLogHeader)
            return 0;
        const std::size_t pageSize =
            std::size_t{(*log)[8]} << 24 | std::size_t{(*log)[9]} << 16 | std::size_t{(*log)[10]} << 8 | (*log)[11];
        int commits = 0;
        for (std::size_t frame = kLogHeader; frame + kFrameHeader + pageSize <= log->size();
             frame += kFrameHeader + pageSize)
            commits += std::any_of(log->begin() + frame + 4, log->begin() + frame + 8, [](auto byte) { return byte; });
        return commits;
    };
    {
        Store store(file);
        EXPECT_EQ(commitsInLog(), 1);
        Store again(file);
        EXPECT_EQ(commitsInLog(), 1);
    }
    World world = smallWorld(1);
    Store store(file);
    EXPECT_TRUE(store.load() == World{});
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    EXPECT_TRUE(Store(file).load() == world);
}

// The alliances' chat rooms were part of the world's own row, which every commit fingerprinted whole: each is a row
// of its own now, written when its page changed it or when it came or went.
TEST(RealmStore, AChatRoomIsARowOfItsOwn) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(1);
    for (int number = 0; number < 50; ++number)
        world.chat.alliances.push_back({.owner = 100 + number, .posts = {{.id = number + 1, .text = "hello"}}});
    world.chat.zones.push_back({.owner = 1, .posts = {{.id = 60, .text = "to the zone"}}});
    {
        Store store(file);
        store.load();
        ASSERT_TRUE(store.commit(world, {.everything = true}));
        world.chat.alliances[7].posts.push_back({.id = 61, .text = "a new post"});
        ASSERT_TRUE(store.commit(world, {.allianceRooms = {107}}));
        EXPECT_EQ(store.written(), 1);
        erase_if(world.chat.alliances, [](const ChatRoom& room) { return room.owner == 120; });
        ASSERT_TRUE(store.commit(world, {}));
        EXPECT_EQ(store.written(), 1) << "the room of an alliance that ended";
    }
    EXPECT_TRUE(Store::read(file)->chat == world.chat);
}

// The store compares only the alliances that a command reached: what the alliance commands change is kept all the
// same, and what a refused one changed goes back.
TEST(RealmStore, AlliancesLookedAtByReachReloadEqual) {
    Time now = 1'800'000'000;
    Options options = realmOptions(freshFolder() / "realm.db");
    options.clock = [&now] { return now; };
    options.lookAtEverything = false;
    auto first = std::make_unique<Realm>(options);
    Client leader(*first);
    Client member(*first, "device-of-the-member-0042");
    leader.logIn();
    member.logIn();
    leader.city().resources[resource::Gold] = 1'000'000;
    const auto create = [&](std::string_view name) {
        const SFSObject request{{"body", SFSArray{Long(leader.kingdomId), Utf(name), Utf("Of the hills")}},
                                {"ps", SFSArray{Int(2), Int(-1), Int(49), Long(leader.cityId)}}};
        return Reply{
            SFSObject::newFromBinaryData(first->answer(leader.session, "guild.create", request.toBinary().bytes()))};
    };
    ASSERT_EQ(create("Hillwatch").error(), 0);
    const Id own = first->world.allianceBook.alliances.back().id;
    first->world.allianceBook.alliances.back().admitsFreely = true; // kept once a command reaches it
    const Id seeded = first->world.allianceBook.alliances.front().id;
    ASSERT_EQ(member.send("guild.apply", {Long(member.kingdomId), Long(seeded)}).error(), 0);
    now += 700; // its managers take whoever applies, a while later
    ASSERT_EQ(member.send("guild.info.member", {Long(member.kingdomId), Long(seeded)}).error(), 0);
    ASSERT_EQ(member.send("guild.leave", {Long(member.kingdomId), Long(seeded)}).error(), 0);
    now += Time{2} * 3600;
    ASSERT_EQ(member.send("guild.apply", {Long(member.kingdomId), Long(own)}).error(), 0);
    ASSERT_EQ(leader.send("guild.admin.invite", {Long(leader.kingdomId), Long(own), Long(member.kingdomId)}).error(),
              0);
    EXPECT_NE(create("Hillwatch").error(), 0) << "a member already";
    EXPECT_NE(member.send("guild.apply", {Long(member.kingdomId), Long(seeded)}).error(), 0);

    const World kept = first->world;
    first.reset();
    const Realm second(options);
    EXPECT_TRUE(second.world.allianceBook == kept.allianceBook);
    EXPECT_EQ(second.world.allianceBook.alliances.back().members.size(), 2U);
}

TEST(RealmStore, ARecordThatCannotBeKeptKeepsTheLastSave) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(2);
    ASSERT_TRUE(saveWorld(file, world));
    World grown = world;
    grown.accounts[0].kingdoms[0].jewels = 5;
    SFSArray log = *grown.accounts[1].kingdoms[0].mail[0].log;
    for (int entry = 0; entry < 32'768; ++entry)
        log.add(Int(entry));
    grown.accounts[1].kingdoms[0].mail[0].log = std::move(log);
    EXPECT_FALSE(saveWorld(file, grown));
    EXPECT_TRUE(loadWorld(file) == world) << "nothing of it was written";
}

// On a clock of its own: where a second turned between the commands, the alliances' time would pass before the next,
// and move the round's place in the world as no refused command may.
TEST(RealmStore, ARefusedCommandOfAWorldLookedAtByReachChangesNothing) {
    const Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.saveFile = freshFolder() / "realm.db";
    options.lookAtEverything = false;
    Realm realm(options);
    Client player(realm);
    player.logIn();
    const World before = realm.world;
    EXPECT_NE(
        player.send("mail.send", {Long(player.kingdomId), Int(1), Long(-1), Utf("Nobody"), Utf("t"), Utf("x")}).error(),
        0);
    EXPECT_NE(player.send("country.type.c", {Byte(77)}).error(), 0);
    EXPECT_TRUE(realm.world == before);
}

// A fresh world of the same seed is written again from the rows written before; one that differs is written as it is.
TEST(RealmStore, AFreshWorldIsWrittenAsItIsWhateverWasWrittenBefore) {
    const fs::path folder = freshFolder();
    World world = smallWorld(1);
    ASSERT_TRUE(saveWorld(folder / "first.db", world));
    ASSERT_TRUE(saveWorld(folder / "again.db", world));
    EXPECT_TRUE(loadWorld(folder / "again.db") == world);

    world.rivals[0].name = "Morrowmere";
    world.market.offers[0].quantity = 9;
    world.lastId = 2'000'000;
    ASSERT_TRUE(saveWorld(folder / "other.db", world));
    EXPECT_TRUE(loadWorld(folder / "other.db") == world);
}

// Over 32,767 accounts the single-file save wrapped, and the reload lost the kingdoms of others.
TEST(RealmStore, ThirtyTwoThousandAccountsReloadWhole) {
    const fs::path file = freshFolder() / "realm.db";
    World world = smallWorld(1);
    for (int number = 1; number <= 32'768; ++number)
        world.accounts.push_back({.name = "player" + std::to_string(number), .deviceDigest = std::string(64, 'd')});
    ASSERT_TRUE(saveWorld(file, world));
    const World loaded = loadWorld(file);
    ASSERT_EQ(loaded.accounts.size(), world.accounts.size());
    EXPECT_TRUE(loaded == world);
}

TEST(RealmStore, TheOldSaveIsReadOnceAndMovedOver) {
    const fs::path folder = freshFolder();
    World world = smallWorld(2);
    const NSData records = toWire(world).object()->toBinary();
    const std::string digest = digestOf(records.bytes());
    Bytes old(digest.begin(), digest.end());
    old.insert(old.end(), records.bytes().begin(), records.bytes().end());
    ASSERT_TRUE(writeFileAtomically(folder / "realm.save", old));

    EXPECT_TRUE(loadWorld(folder / "realm.db") == world);
    EXPECT_FALSE(fs::exists(folder / "realm.save"));
    EXPECT_EQ(readFile(folder / "realm.save.moved"), old);
    world.accounts.pop_back();
    ASSERT_TRUE(saveWorld(folder / "realm.db", world));
    EXPECT_TRUE(loadWorld(folder / "realm.db") == world) << "the old save is not read again";
}

} // namespace

namespace {

// A save as an older realm made it, with pages of 4 KB; the store makes its tables in it.
void makeOlderSave(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA page_size = 4096; PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

std::uintmax_t logFileBytes(const fs::path& file) {
    std::error_code none;
    const std::uintmax_t bytes = fs::file_size(file.string() + "-wal", none);
    return none ? 0 : bytes;
}

// A commit that changes every kingdom of many, some hundred kilobytes into the log.
void commitEveryKingdom(Store& store, World& world) {
    for (Account& account : world.accounts)
        ++account.kingdoms[0].jewels;
    ASSERT_TRUE(store.commit(world, {.everything = true}));
}

} // namespace

// The log goes into the database once it holds so many bytes, whatever the size of the save's pages: between
// commands where the realm pauses for them, in a commit where its commands never pause or where nothing copies it
// between them. Once copied in, the log starts again at its beginning, so the size of its file is the most it held.
TEST(RealmStore, TheLogGoesIntoTheDatabaseOnceItHoldsSoManyBytes) {
    const struct {
        const char* what;
        bool olderSave;
        bool leftForPauses;
        bool pauses;
        std::int64_t bound;
    } cases[] = {
        {"a realm that pauses", false, true, true, Store::kLogBytesWorthTidying},
        {"an older save's realm that pauses", true, true, true, Store::kLogBytesWorthTidying},
        {"a realm whose commands never pause", false, true, false, Store::kLogBytesTooMany},
        {"an older save's realm whose commands never pause", true, true, false, Store::kLogBytesTooMany},
        {"a realm that nothing tidies between commands", false, false, false, Store::kLogBytesWorthTidying},
    };
    for (const auto& [what, olderSave, leftForPauses, pauses, bound] : cases) {
        const fs::path file = freshFolder() / "realm.db";
        if (olderSave)
            makeOlderSave(file);
        World world = smallWorld(1000);
        Store store(file);
        store.load();
        if (leftForPauses)
            store.leaveTheLogForPauses();
        ASSERT_TRUE(store.commit(world, {.everything = true}));
        // What the first commit wrote, every row new, out of the way; from here on each commit changes the same rows.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        commitEveryKingdom(store, world);
        const std::uintmax_t perCommit = logFileBytes(file);
        ASSERT_GT(perCommit, 100'000U) << what;

        // Until the log has gone into the database twice.
        const auto copies = [&] { return store.logTidiedInCommits() + store.logTidiedBetweenCommands(); };
        for (int commit = 0; commit < 200 && copies() < 2; ++commit) {
            commitEveryKingdom(store, world);
            if (pauses)
                store.tidyTheLog();
        }
        ASSERT_EQ(copies(), 2) << what;
        EXPECT_EQ(store.logTidiedInCommits(), pauses ? 0 : 2) << what;
        const std::uintmax_t most = logFileBytes(file);
        EXPECT_GE(most, static_cast<std::uintmax_t>(bound))
            << what << ": the log is not copied in before it holds so much";
        EXPECT_LT(most, static_cast<std::uintmax_t>(bound) + perCommit + perCommit / 10)
            << what << ": nor left to grow past it";
        EXPECT_TRUE(Store::read(file) == world) << what;
    }
}

// A log copied in whole between commands begins again there too: the command after it writes its frames in one write
// and waits for no disk, where beginning the log again would have it write the log's header and wait for the disk to
// hold it. The log so begun reads whole, as a kill leaves it.
TEST(RealmStore, TheLogBeginsAgainBetweenCommandsOnceItIsCopiedIn) {
    const fs::path folder = freshFolder();
    const fs::path file = folder / "realm.db";
    World world = smallWorld(1000);
    Store store(file);
    store.load();
    store.leaveTheLogForPauses();
    while (!store.logWantsTidying())
        commitEveryKingdom(store, world);
    store.tidyTheLog();
    ASSERT_EQ(store.logTidiedBetweenCommands(), 1);

    ++world.accounts[3].kingdoms[0].jewels;
    const std::uint64_t syncs = store::logSyncsMade();
    const std::uint64_t writes = store::logWritesMade();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    EXPECT_EQ(store::logSyncsMade() - syncs, 0U) << "the command waited for the disk";
    EXPECT_EQ(store::logWritesMade() - writes, 1U) << "the command wrote the log's header apart";

    const fs::path killed = folder / "killed.db";
    fs::copy_file(file, killed);
    fs::copy_file(file.string() + "-wal", killed.string() + "-wal");
    EXPECT_TRUE(Store::read(killed) == world);
}

// A realm killed with a long log behind it, never copied in: the next start reads all of it.
TEST(RealmStore, ALongLogLeftByAKilledRealmIsReadWhole) {
    const fs::path folder = freshFolder();
    const fs::path file = folder / "realm.db";
    World world = smallWorld(3000);
    Store store(file);
    store.load();
    store.leaveTheLogForPauses();
    for (int commit = 0; commit < 3; ++commit)
        commitEveryKingdom(store, world);
    ASSERT_EQ(store.logTidiedInCommits(), 0) << "all of it is still in the log";
    ASSERT_GT(logFileBytes(file), static_cast<std::uintmax_t>(Store::kLogBytesWorthTidying)) << "a long log";
    // The files as a kill leaves them: the database and its long log, never copied in.
    const fs::path copy = folder / "killed.db";
    fs::copy_file(file, copy);
    fs::copy_file(fs::path(file.string() + "-wal"), fs::path(copy.string() + "-wal"));
    EXPECT_TRUE(Store::read(copy) == world);
}

// A realm killed while it copies its log into its database, anywhere in the copy: the next start reads every commit
// whole, and once. The copy writes the database's pages and the limit on a file's size stops it there, as a kill at
// that moment would.
TEST(RealmStore, ARealmKilledWhileItCopiesItsLogLosesNothing) {
    const fs::path folder = freshFolder();
    const fs::path file = folder / "realm.db";
    const fs::path left = folder / "left.db";
    World world = smallWorld(1000);
    {
        Store store(file);
        store.load();
        store.leaveTheLogForPauses();
        while (logFileBytes(file) < static_cast<std::uintmax_t>(Store::kLogBytesWorthTidying))
            commitEveryKingdom(store, world);
        // As a realm that was killed leaves them: nothing of the log copied in yet.
        fs::copy_file(file, left);
        fs::copy_file(file.string() + "-wal", left.string() + "-wal");
    }
    const std::uintmax_t logged = logFileBytes(left);
    // The command that the next realm takes before its turn to copy.
    for (Account& account : world.accounts)
        ++account.kingdoms[0].jewels;

    const fs::path killed = folder / "killed.db";
    int deaths = 0;
    bool lived = false;
    for (std::uintmax_t step = 1; !lived && step < 40; ++step) {
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(killed.string() + suffix);
        fs::copy_file(left, killed);
        fs::copy_file(left.string() + "-wal", killed.string() + "-wal");
        const ChildEnd end = inAChildKilledAtItsLimit([&](const auto& end) {
            Store store(killed);
            World next = store.load();
            store.leaveTheLogForPauses();
            commitEveryKingdom(store, next);
            dieOnceAFileGrowsPast(fs::file_size(killed) + step * logged / 10);
            store.tidyTheLog();
            EXPECT_EQ(store.logTidiedBetweenCommands(), 1);
            end();
        });
        ASSERT_NE(end, ChildEnd::Failed) << "step " << step;
        lived = end == ChildEnd::CameToItsEnd;
        deaths += lived ? 0 : 1;
        EXPECT_TRUE(Store::read(killed) == world) << "killed at step " << step;
    }
    EXPECT_TRUE(lived) << "the copy came to its end once the room sufficed";
    EXPECT_GE(deaths, 3) << "the deaths fell inside the copy";
}
