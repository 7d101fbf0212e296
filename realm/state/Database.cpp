#include "realm/state/Database.h"

#include "realm/Log.h"
#include "realm/state/LogWrites.h"
#include "realm/state/Store.h"

#include <unistd.h>

namespace realm::store {

namespace {

constexpr int kBusyWaitMilliseconds = 5000;

} // namespace

OpenDatabase::OpenDatabase(const std::filesystem::path& file) : path(file) {
    try {
        open();
    } catch (...) {
        close();
        throw;
    }
}

OpenDatabase::~OpenDatabase() {
    close();
}

void OpenDatabase::open() {
    const std::string name = path.empty() ? ":memory:" : path.string();
    if (!path.empty() && !path.parent_path().empty())
        std::filesystem::create_directories(path.parent_path());
    // A database that its keeper made read-only is read as it is, and kept so.
    const bool existed = !path.empty() && std::filesystem::exists(path);
    readOnly = existed && ::access(name.c_str(), W_OK) != 0;
    // Its log, as a rule, went into it as the last realm stopped; then there is nothing beside it to read, and it is
    // read as a file that nobody changes. One whose log is still there is read with it, when it can be.
    const bool asIs = readOnly && !holdsALog(path);
    // The realm's one thread of commands is all that asks its database anything, one call after another: SQLite need
    // not take the connection's lock around each of them.
    const int flags = SQLITE_OPEN_NOMUTEX | (readOnly ? SQLITE_OPEN_READONLY | (asIs ? SQLITE_OPEN_URI : 0)
                                                      : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2((asIs ? unchangingUri(path) : name).c_str(), &db, flags,
                        readOnly ? nullptr : logWritingLayer()) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "no memory";
        sqlite3_close(db);
        db = nullptr;
        throw std::runtime_error("the store cannot open " + name + ": " + message);
    }
    // Only the owner reads the kingdoms; the journal files take the database's rights. Those of a database that
    // was there already are its keeper's.
    if (!path.empty() && !existed)
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
    // Readers never wait for the writer, and a killed realm leaves its last whole transaction behind.
    if (!readOnly) {
        // Small pages: a command changes a few rows in as many places (a kingdom or two, a few letters, their
        // owners' index, the world's own row), and every page it touches goes whole into the log, at each commit.
        // A row longer than a page runs on into pages of its own. A database made before keeps its pages.
        if (!existed)
            run(db, "PRAGMA page_size = " + std::to_string(kPageBytes));
        run(db, "PRAGMA journal_mode = WAL");
        run(db, "PRAGMA synchronous = NORMAL");
        run(db, "PRAGMA secure_delete = FAST");
        // This hook takes the place of SQLite's own, which would copy the log into the database inside whichever
        // commit filled it past a thousand pages.
        sqlite3_wal_hook(
            db,
            [](void* self, sqlite3*, const char*, int pages) {
                auto& database = *static_cast<OpenDatabase*>(self);
                database.logPages = pages;
                const std::int64_t bound =
                    database.logLeftForPauses ? Store::kLogBytesTooMany : Store::kLogBytesWorthTidying;
                if (database.logBytes() >= bound && database.copyTheLog())
                    ++database.tidiedInCommits;
                return SQLITE_OK;
            },
            this);
    }
    // The tables and their indexes go in as one transaction: a new database is one write to the log, not one a
    // table, and one that has them all writes nothing.
    if (!readOnly) {
        std::string schema = "BEGIN;";
        for (const TableKind& kind : kTableKinds)
            schema += std::string("CREATE TABLE IF NOT EXISTS ") + kind.name + " (id " +
                      (kind.numbered ? "INTEGER" : "TEXT") +
                      " PRIMARY KEY, owner TEXT NOT NULL, position INTEGER NOT NULL, body BLOB NOT NULL);";
        for (const Table table : {Kingdoms, Mails})
            schema += std::string("CREATE INDEX IF NOT EXISTS ") + kTableKinds[table].name + "_by_owner ON " +
                      kTableKinds[table].name + " (owner, position);";
        run(db, schema + "COMMIT");
        Statement size(db, "PRAGMA page_size");
        if (size.step())
            pageBytes = size.number(0);
        while (size.step()) {
        }
    }
    if (readOnly && !asIs)
        try {
            const Statement schema(db, "SELECT 1 FROM sqlite_master");
        } catch (const std::runtime_error&) {
            throw Unservable(name + " cannot be written, and its log cannot be read without writing beside it (" +
                             sqlite3_errmsg(db) +
                             "): let the realm write its folder, or start it once on a copy that it may write, so "
                             "that the log goes into the database");
        }
    if (readOnly)
        log(name + " cannot be written: the realm reads its world, and refuses every command that would change it");
    for (int table = 0; table < kTables; ++table) {
        const std::string name = kTableKinds[table].name;
        upserts[table] =
            std::make_unique<Statement>(db, "INSERT INTO " + name +
                                                " (id, owner, position, body) VALUES (?, ?, ?, ?) ON CONFLICT (id) DO "
                                                "UPDATE SET owner = excluded.owner, position = excluded.position, "
                                                "body = excluded.body");
        bodies[table] = std::make_unique<Statement>(db, "UPDATE " + name + " SET body = ? WHERE id = ?");
        deletes[table] = std::make_unique<Statement>(db, "DELETE FROM " + name + " WHERE id = ?");
        owned[table] = std::make_unique<Statement>(db, "SELECT id, owner, position, body FROM " + name +
                                                           " WHERE owner = ? ORDER BY position");
        byId[table] =
            std::make_unique<Statement>(db, "SELECT id, owner, position, body FROM " + name + " WHERE id = ?");
    }
    begin = std::make_unique<Statement>(db, "BEGIN IMMEDIATE");
    commit = std::make_unique<Statement>(db, "COMMIT");
    rollback = std::make_unique<Statement>(db, "ROLLBACK");
    // A database made just now holds nothing that could be damaged.
    if (!existed)
        return;
    Statement check(db, "PRAGMA quick_check");
    const bool intact = check.step() && check.text(0) == "ok";
    while (check.step()) {
    }
    if (!intact)
        throw Damaged{};
}

bool OpenDatabase::copyTheLog() {
    int logged = 0;
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) != SQLITE_OK)
        return false;
    // All of it copied: the next commit starts the log afresh.
    logPages = copied == logged ? 0 : logged;
    return true;
}

bool OpenDatabase::logWantsTidying() const {
    return !readOnly && db && logBytes() >= Store::kLogBytesWorthTidying;
}

void OpenDatabase::tidyTheLog() {
    if (!logWantsTidying() || !copyTheLog())
        return;
    ++tidiedBetweenCommands;
    if (logPages == 0)
        beginTheLogAgain();
}

void OpenDatabase::beginTheLogAgain() {
    // A log copied in whole begins again with the next commit, which writes the log's header and waits for the disk
    // to hold it before any frame goes behind it. Here no command waits for its answer: the first page is written as
    // it stands, and the commit that begins the log is this one. Should it fail, the next commit begins it, as ever.
    Statement version(db, "PRAGMA user_version");
    const std::int64_t number = version.step() ? version.number(0) : 0;
    while (version.step()) {
    }
    sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(number)).c_str(), nullptr, nullptr, nullptr);
}

void OpenDatabase::close() {
    upserts = {};
    bodies = {};
    deletes = {};
    owned = {};
    byId = {};
    begin.reset();
    commit.reset();
    rollback.reset();
    sqlite3_close(db);
    db = nullptr;
}

} // namespace realm::store
