/*
 * Loads the world from its database, then commits changes to it or gives the world back as last
 * committed. Database does the work on the rows and keeps the counters and lists that the small
 * getters hand out. Damage to the whole database moves it aside and starts an empty one, while
 * damage to single rows costs only those. A refused commit does not itself take the change out of
 * the world in memory; that is left to restore.
 */
#include "realm/state/Store.h"

#include "realm/Log.h"
#include "realm/state/StoreDatabase.h"

#include <sqlite3.h>

#include <optional>
#include <stdexcept>

namespace realm {

using namespace store;

namespace {

void setAside(const std::filesystem::path& path) {
    std::filesystem::path aside;
    // The empty name lets the first pass through. With .damaged-1 and .damaged-2 already there,
    // the third pass settles on .damaged-3, so no earlier copy is overwritten.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = path.string() + ".damaged-" + std::to_string(number);
    std::filesystem::rename(path, aside);
    // SQLite finds the log and its index by the database's name. They move along, since the log
    // may hold commits not yet in the main file, and one left behind would lie beside the new
    // database.
    for (const char* companion : {"-wal", "-shm"})
        if (std::filesystem::exists(path.string() + companion))
            std::filesystem::rename(path.string() + companion, aside.string() + companion);
    log("the save was damaged and is now " + aside.string() + "; starting afresh");
}

} // namespace

Store::Store(const std::filesystem::path& path) : path_(path) {
    try {
        database_ = std::make_unique<Database>(path);
    } catch (const Damaged&) {
        startAfresh();
    }
}

void Store::startAfresh() {
    // The old connection is closed before its files are renamed, and the path is free before a new
    // database is made there.
    database_.reset();
    setAside(path_);
    database_ = std::make_unique<Database>(path_);
}

// Defined here because the unique_ptr needs the whole of Database to delete it, and the header
// only declares it.
Store::~Store() = default;

std::optional<World> Store::read(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path))
        return std::nullopt;
    try {
        Database database(path);
        World world = database.loadAll();
        // Stricter than load: one damaged row makes the whole read give none, and nothing is set
        // aside.
        if (!database.damagedRows.empty())
            return std::nullopt;
        return world;
    } catch (const Damaged&) {
        return std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

World Store::load() {
    try {
        World world = database_->loadAll();
        // What a damaged row held is set aside, and the world goes on without it; should that fail, the rows stay
        // where they are, and are left out again at the next start.
        for (const auto& [table, row, why] : database_->damagedRows) {
            // Caught row by row, so that one failure does not keep the remaining rows from being
            // set aside.
            try {
                setAside(database_->db, path_, table, row, why);
            } catch (const std::runtime_error& error) {
                log(std::string("a damaged row was left out, but could not be set aside: ") + error.what());
            }
        }
        database_->damagedRows.clear();
        return world;
    } catch (const Damaged&) {
        startAfresh();
        return {};
    }
}

bool Store::lostTheWorldRow() const {
    return database_->worldRowLost;
}

std::vector<Id> Store::alliancesSetAside() const {
    std::vector<Id> ids;
    for (const std::string& key : store::keysSetAside(database_->db, store::Alliances))
        ids.push_back(std::stoll(key));
    return ids;
}

bool Store::readOnly() const {
    return database_->readOnly;
}

void Store::leaveTheLogForPauses() {
    database_->logLeftForPauses = true;
}

void Store::tidyTheLog() {
    database_->tidyTheLog();
}

bool Store::logWantsTidying() const {
    return database_->logWantsTidying();
}

int Store::logTidiedInCommits() const {
    return database_->tidiedInCommits;
}

int Store::logTidiedBetweenCommands() const {
    return database_->tidiedBetweenCommands;
}

int Store::written() const {
    return database_->written;
}

int Store::visited() const {
    return database_->visited;
}

std::span<const Id> Store::kingdomsWritten() const {
    return database_->kingdomsWritten;
}

std::span<const Id> Store::alliancesWritten() const {
    return database_->alliancesWritten;
}

bool Store::commit(World& world, const Look& given) {
    Database& database = *database_;
    const Look look = database.accountsOf(given);
    database.written = 0;
    database.visited = 0;
    // The walk in Check mode answers whether something differs, so a commit without changes still
    // succeeds here and one with changes is refused.
    if (database.readOnly)
        return !database.walkAll(world, look, Mode::Check);
    try {
        database.begin->step();
        database.walkAll(world, look, Mode::Write);
        database.commit->step();
        // Filled only after the transaction has gone through, and before the journal is emptied,
        // from which the ids are taken.
        database.kingdomsWritten.clear();
        database.alliancesWritten.clear();
        for (const auto& entry : database.journal)
            if (entry.table == Kingdoms || entry.table == Alliances)
                (entry.table == Kingdoms ? database.kingdomsWritten : database.alliancesWritten)
                    .push_back(std::stoll(entry.key));
        database.journal.clear();
        return true;
    } catch (const Unkept& unkept) {
        database.rollback->step();
        database.undo();
        log("a change was not kept, since the world would then hold " + unkept.what);
        return false;
    } catch (const std::runtime_error& error) {
        // The result is ignored: beginning the transaction may be what failed, or SQLite may have
        // rolled back by itself, and then there is none left to end.
        sqlite3_exec(database.db, "ROLLBACK", nullptr, nullptr, nullptr);
        database.undo();
        log(std::string("a change was not kept, and the world goes on as it was: ") + error.what());
        return false;
    }
}

void Store::restore(World& world, const Look& given) {
    Database& database = *database_;
    // Widened just as commit does it, so that the same look names the same records in both.
    const Look look = database.accountsOf(given);
    // The counter runs on across calls, so this give-back's share is the difference: 140 before
    // and 152 after make 12 rows.
    const int readBefore = database.rowsReadSoFar;
    database.comparedBack = 0;
    const auto everything = [](const auto&) { return true; };
    const auto lookedAt = [&](const Account& account) {
        return look.everything || std::ranges::find(look.accounts, account.name) != look.accounts.end();
    };
    database.restoreLooked(Accounts, world.accounts, keysOf(look, Accounts), lookedAt);
    // Whatever changes a rival reaches it, the rivals' own time too, so only the rivals reached are given back, as
    // only they are written: a give-back reads back only what the work given back wrote.
    database.restoreLooked(Kingdoms, world.rivals, database.rivalsOf(look), everything,
                           Database::rivalsLookedInside(look));
    database.restoreLooked(Alliances, world.allianceBook.alliances, keysOf(look, Alliances),
                           Database::alliancesLookedAt(look));
    // No command changes an offer where it lies, but adds or takes one away.
    database.restoreLooked(Offers, world.market.offers, keysOf(look, Offers), everything);
    database.restoreLooked(AllianceRooms, world.chat.alliances, keysOf(look, AllianceRooms),
                           Database::roomsLookedAt(look));
    database.restoreList(ZoneRooms, kNobody, world.chat.zones, everything);
    // The rest is compared first, and read back only when it differs.
    if (database.walkRest(world, Mode::Check))
        database.restoreRest(world);
    database.readBack = database.rowsReadSoFar - readBefore;
}

int Store::readBack() const {
    return database_->readBack;
}

int Store::comparedBack() const {
    return database_->comparedBack;
}

} // namespace realm
