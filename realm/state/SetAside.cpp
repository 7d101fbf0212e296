/*
 * Takes a damaged row out of the world's tables, with the rows that belong to it, and keeps them
 * in the table "aside" under one entry number until they are put back. setAside moves the rows in
 * one transaction and marks the damaged one; listSetAside and keysSetAside find entries by that
 * mark. restoreSetAside reads an entry damaged row first, checks that this row decodes and still
 * fits the world, gives it a new digest, and moves the entry back in one transaction. A refusal is
 * an exception thrown before that transaction begins, so the entry stays as it was.
 */
#include "realm/state/SetAside.h"

#include "realm/Log.h"
#include "realm/state/Database.h"
#include "realm/state/RecordForm.h"
#include "realm/state/RowBody.h"
#include "realm/state/Secrets.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <set>

#include <unistd.h>

namespace realm {

namespace store {

namespace {

// One row here for each row taken out. `damaged` is 1 for the row that setAside was called for and
// 0 for those that only went along with it. No key is declared, so the same id may lie in several
// entries.
constexpr const char* kAsideTable =
    "CREATE TABLE IF NOT EXISTS aside (entry INTEGER NOT NULL, kind INTEGER NOT NULL, id TEXT NOT NULL, owner TEXT "
    "NOT NULL, position INTEGER NOT NULL, body BLOB NOT NULL, damaged INTEGER NOT NULL, at INTEGER NOT NULL, why TEXT "
    "NOT NULL)";

// The table whose rows belong to a row of the table, and whether they are found by their owner (an account's kingdoms,
// a kingdom's mail) or by the row's own key (an alliance's room).
struct Belonging {
    // kTables, one past the last real table, stands for "nothing belongs to it" and ends gather's
    // recursion.
    Table table = kTables;
    bool byOwner = true;
};
// The longest chain is account, kingdoms, mail, so gather goes at most three tables deep.
Belonging belongingOf(Table table) {
    switch (table) {
    case Accounts: return {Kingdoms};
    case Kingdoms: return {Mails};
    case Alliances: return {AllianceRooms, false};
    default: return {};
    }
}

// Names a row for the log, the listing and the messages of a restore. The owner is read only for
// kingdoms and mail; a kind that matches no case gets the last text.
std::string describe(Table table, const std::string& key, const std::string& owner) {
    switch (table) {
    case Accounts: return "account " + key;
    case Kingdoms: return owner == kNobody ? "rival kingdom " + key : "kingdom " + key + " of account " + owner;
    case Mails: return "mail " + key + " of kingdom " + owner;
    case Alliances: return "alliance " + key;
    case Offers: return "market offer " + key;
    case AllianceRooms: return "the chat room of alliance " + key;
    case ZoneRooms: return "the world chat room of zone " + key;
    default: return "the world's own lists";
    }
}

// The row and all that belongs to it, the row first.
void gather(sqlite3* db, Table table, RowRead row, std::vector<std::pair<Table, RowRead>>& rows) {
    const Belonging inner = belongingOf(table);
    // Copied before the row is moved into the list, because the query below still needs the key.
    const std::string key = row.key;
    rows.emplace_back(table, std::move(row));
    if (inner.table == kTables)
        return;
    Statement owned(db, std::string("SELECT id, owner, position, body FROM ") + kTableKinds[inner.table].name +
                            (inner.byOwner ? " WHERE owner = ? ORDER BY position" : " WHERE id = ?"));
    if (inner.byOwner)
        owned.bind(1, key);
    else
        owned.bindKey(1, inner.table, key);
    // The query is read to its end before going deeper. The bodies are copied, since SQLite's
    // column memory lasts only until the next step.
    std::vector<RowRead> found;
    while (owned.step()) {
        const auto body = owned.bytes(3);
        found.push_back({owned.text(0), owned.text(1), owned.number(2), Bytes(body.begin(), body.end())});
    }
    for (RowRead& each : found)
        gather(db, inner.table, std::move(each), rows);
}

} // namespace

int setAside(sqlite3* db, const std::filesystem::path& where, Table table, const RowRead& row, const std::string& why) {
    // Made outside the transaction, so the table stays, perhaps empty, even when the move is
    // rolled back.
    run(db, kAsideTable);
    // IMMEDIATE takes the write lock at once, so no other connection can use the same entry number
    // between the MAX below and the inserts.
    run(db, "BEGIN IMMEDIATE");
    try {
        Statement last(db, "SELECT COALESCE(MAX(entry), 0) FROM aside");
        // One above the highest entry still held: with 1 and 3 there, the next is 4. Restoring
        // deletes an entry, so once 3 has gone back, its number can be given again.
        const int entry = last.step() ? static_cast<int>(last.number(0)) + 1 : 1;
        // Steps to the end, so that this read of aside is finished before rows are inserted and
        // the transaction commits.
        while (last.step()) {
        }
        std::vector<std::pair<Table, RowRead>> rows;
        gather(db, table, row, rows);
        Statement insert(db,
                         "INSERT INTO aside (entry, kind, id, owner, position, body, damaged, at, why) VALUES (?, ?, "
                         "?, ?, ?, ?, ?, ?, ?)");
        // gather put the damaged row at index 0, and only that one is marked. The order of
        // insertion matters too, as a restore reads the others back by rowid.
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const auto& [kind, each] = rows[index];
            insert.bind(1, std::int64_t{entry})
                .bind(2, std::int64_t{kind})
                .bind(3, each.key)
                .bind(4, each.owner)
                .bind(5, each.position)
                .bind(6, std::span<const std::uint8_t>(each.body))
                .bind(7, std::int64_t{index == 0 ? 1 : 0})
                .bind(8, static_cast<std::int64_t>(std::time(nullptr)))
                .bind(9, why)
                .step();
            // Prepared anew for each row because the table differs from row to row. All rows were
            // gathered beforehand, so deleting an owner cannot hide what belongs to it.
            Statement remove(db, std::string("DELETE FROM ") + kTableKinds[kind].name + " WHERE id = ?");
            remove.bindKey(1, kind, each.key).step();
        }
        run(db, "COMMIT");
        // Logged only after the commit, so the entry number named here is one that can be
        // restored.
        log(fmt::format("{}{} set aside as entry {} of {}, since {}; the rest of the world goes on without it "
                        "(orrimund-realm --restore {} puts it back)",
                        describe(table, row.key, row.owner),
                        rows.size() > 1 ? fmt::format(", with {} more rows that belong to it,", rows.size() - 1) : "",
                        entry, where.string(), why, entry));
        return entry;
    } catch (...) {
        // Called directly, with its result ignored, so that the caller gets the error that stopped
        // the move and not one from the rollback.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace store

using namespace store;

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

// Opens a database that is already there; neither of the flags used here lets SQLite create one. A
// missing file gets a message of its own.
Connection openExisting(const std::filesystem::path& database, int flags) {
    if (!std::filesystem::exists(database))
        throw std::runtime_error("there is no database at " + database.string());
    sqlite3* db = nullptr;
    // Only to be read, and without a log beside it: read as it is, even from a folder that cannot be written.
    const bool asIs = flags == SQLITE_OPEN_READONLY && !holdsALog(database);
    // SQLite takes the name as a URI only with SQLITE_OPEN_URI, so the name and the flag change
    // together. A restore opens for writing and never takes this way.
    const int result = sqlite3_open_v2((asIs ? unchangingUri(database) : database.string()).c_str(), &db,
                                       asIs ? flags | SQLITE_OPEN_URI : flags, nullptr);
    // Owned before the result is looked at: SQLite can give a handle even when opening fails,
    // which must be closed and which holds the error text.
    Connection connection(db);
    if (result != SQLITE_OK)
        throw std::runtime_error("cannot open " + database.string() + ": " + sqlite3_errmsg(db));
    return connection;
}

// The table is made by the first setAside, so a database may have none, and a query naming it
// would then fail to prepare.
bool hasAsideTable(sqlite3* db) {
    Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'aside'");
    const bool found = table.step();
    while (table.step()) {
    }
    return found;
}

// Decodes a row's wire form without looking at its digest, which is how a row whose digest no
// longer holds can still be examined.
template <class Record>
Record readBack(std::span<const std::uint8_t> wire) {
    Record record;
    fromWire(SFSObject::newFromBinaryData(wire), record, Form::Row);
    return record;
}

bool rowExists(sqlite3* db, Table table, const std::string& key) {
    Statement select(db, std::string("SELECT 1 FROM ") + kTableKinds[table].name + " WHERE id = ?");
    select.bindKey(1, table, key);
    const bool found = select.step();
    while (select.step()) {
    }
    return found;
}

// The wire form of a row's body, whether or not its digest holds.
std::span<const std::uint8_t> wireOf(std::span<const std::uint8_t> body) {
    // A body of 64 bytes or fewer has no room for a record after its digest and gives an empty
    // span; one of 65 gives a single byte.
    return body.size() > kDigestLength ? body.subspan(kDigestLength) : std::span<const std::uint8_t>{};
}

// Why the row's record does not read back whole; empty when it does.
std::string whyNotWholeRow(Table table, const RowRead& row) {
    // The digest is left out of this on purpose of the call: only whether the bytes decode as the
    // table's record, under the row's key, decides. Both kinds of room hold a ChatRoom.
    const std::span<const std::uint8_t> wire = wireOf(row.body);
    switch (table) {
    case Accounts: return whyNotWhole<Account>(wire, row.key);
    case Kingdoms: return whyNotWhole<Kingdom>(wire, row.key);
    case Mails: return whyNotWhole<Mail>(wire, row.key);
    case Alliances: return whyNotWhole<Alliance>(wire, row.key);
    case Offers: return whyNotWhole<Offer>(wire, row.key);
    case Rest: return whyNotWhole<World>(wire, row.key);
    case AllianceRooms:
    case ZoneRooms: return whyNotWhole<ChatRoom>(wire, row.key);
    default: return "it is a row of no table";
    }
}

// The members of the alliance that have joined or founded another since it was set aside, its leader first.
std::vector<std::int64_t> membersElsewhere(sqlite3* db, const Alliance& alliance) {
    // Every kingdom that is in some alliance now. The alliance being restored is not among them,
    // since conflictOf has already refused one whose id is in the world.
    std::set<std::int64_t> allied;
    Statement alliances(db, "SELECT body FROM alliances");
    while (alliances.step())
        for (const AllianceMember& member : readBack<Alliance>(wireOf(alliances.bytes(0))).members)
            allied.insert(member.kingdom);
    std::vector<std::int64_t> elsewhere;
    for (const AllianceMember& member : alliance.members)
        if (allied.contains(member.kingdom))
            elsewhere.push_back(member.kingdom);
    // Brings the leader to the front and keeps the others in order: 7, 4, 9 under leader 9 becomes
    // 9, 7, 4. The caller therefore tests only the first element.
    std::ranges::stable_partition(elsewhere, [&](std::int64_t kingdom) { return kingdom == alliance.leader; });
    return elsewhere;
}

// Two kingdoms read "4 and 9", three read "4, 9 and 12".
std::string listed(const std::vector<std::int64_t>& kingdoms) {
    std::string text;
    for (std::size_t at = 0; at < kingdoms.size(); ++at)
        text += (at == 0 ? "" : at + 1 == kingdoms.size() ? " and " : ", ") + std::to_string(kingdoms[at]);
    return text;
}

// Why the entry's first row cannot go back into the world as it now is; empty when it can.
std::string conflictOf(sqlite3* db, Table table, const RowRead& row) {
    // The world's own lists are exempt: the restore writes them even when a row of that key
    // exists. Only the entry's first row is checked in this function, not those that belong to it.
    if (table != Rest && rowExists(db, table, row.key))
        return describe(table, row.key, row.owner) + " is in the world again";
    // A rival kingdom has no account, so neither the account nor its zones are asked about.
    if (table == Kingdoms && row.owner != kNobody) {
        if (!rowExists(db, Accounts, row.owner))
            return "its account " + row.owner + " is gone";
        const int zone = readBack<Kingdom>(wireOf(row.body)).zone;
        Statement owned(db, "SELECT body FROM kingdoms WHERE owner = ?");
        owned.bind(1, row.owner);
        bool taken = false;
        // Reads all rows instead of stopping at the first match, which leaves the statement
        // finished.
        while (owned.step())
            taken |= readBack<Kingdom>(wireOf(owned.bytes(0))).zone == zone;
        if (taken)
            return "its account has a new kingdom in zone " + std::to_string(zone);
    }
    if (table == Mails && !rowExists(db, Kingdoms, row.owner))
        return "its kingdom " + row.owner + " is gone";
    if (table == Alliances) {
        // Names are matched by sameAllianceName, not by plain equality. The first bearer found is
        // kept for the message while the loop runs on to the end.
        const std::string name = readBack<Alliance>(wireOf(row.body)).name;
        Statement alliances(db, "SELECT id, body FROM alliances");
        std::string bearer;
        while (alliances.step())
            if (bearer.empty() && sameAllianceName(readBack<Alliance>(wireOf(alliances.bytes(1))).name, name))
                bearer = alliances.text(0);
        if (!bearer.empty())
            return "its name, \"" + name + "\", is borne by alliance " + bearer + " since";
    }
    if (table == Accounts) {
        // A device may lead to one account only, so an account whose device now belongs to another
        // stays aside.
        const std::string device = readBack<Account>(wireOf(row.body)).deviceDigest;
        Statement accounts(db, "SELECT id, body FROM accounts");
        std::string holder;
        while (accounts.step())
            if (holder.empty() && readBack<Account>(wireOf(accounts.bytes(1))).deviceDigest == device)
                holder = accounts.text(0);
        if (!holder.empty())
            return "its device has signed in to account " + holder + " since";
    }
    return {};
}

} // namespace

// One line an entry, in order of number, its fields parted by tabs: number, time in UTC, what it
// is, and why. No aside table gives an empty list.
std::vector<std::string> listSetAside(const std::filesystem::path& database) {
    const Connection db = openExisting(database, SQLITE_OPEN_READONLY);
    std::vector<std::string> lines;
    if (!hasAsideTable(db.get()))
        return lines;
    // Only the marked row of each entry is selected; the inner count takes in the whole entry less
    // that row, so a kingdom with three letters gives 4 - 1 = 3.
    Statement entries(db.get(), "SELECT entry, kind, id, owner, at, why, (SELECT COUNT(*) - 1 FROM aside AS other "
                                "WHERE other.entry = aside.entry) FROM aside WHERE damaged = 1 ORDER BY entry");
    while (entries.step()) {
        const auto kind = static_cast<Table>(entries.number(1));
        const std::int64_t more = entries.number(6);
        lines.push_back(fmt::format("{}\t{:%Y-%m-%d %H:%M:%S} UTC\t{}{}\t{}", entries.number(0),
                                    fmt::gmtime(static_cast<std::time_t>(entries.number(4))),
                                    describe(kind, entries.text(2), entries.text(3)),
                                    more > 0 ? fmt::format(", and {} records of its own", more) : "", entries.text(5)));
    }
    return lines;
}

std::string restoreSetAside(const std::filesystem::path& database, int entry) {
    // A restore writes the database and its log beside it; one that its keeper made read-only would be opened only to
    // be read, and fail at the first statement with the store's own words.
    const std::filesystem::path folder = database.parent_path().empty() ? "." : database.parent_path();
    // Tested only for a file that exists, so that a missing one is reported by openExisting as
    // missing, not as unwritable.
    if (std::filesystem::exists(database) && ::access(database.c_str(), W_OK) != 0)
        throw std::runtime_error(
            fmt::format("entry {} stays set aside: {} cannot be written", entry, database.string()));
    if (std::filesystem::exists(database) && ::access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(
            fmt::format("entry {} stays set aside: the folder of {} cannot be written", entry, database.string()));
    const Connection connection = openExisting(database, SQLITE_OPEN_READWRITE);
    sqlite3* db = connection.get();
    if (!hasAsideTable(db))
        throw std::runtime_error("nothing was set aside in " + database.string());
    std::vector<std::pair<Table, RowRead>> rows;
    {
        // The marked row comes first and the rest in the order they were gathered. The block ends
        // the statement before anything is written.
        Statement select(db, "SELECT kind, id, owner, position, body FROM aside WHERE entry = ? ORDER BY damaged "
                             "DESC, rowid");
        select.bind(1, std::int64_t{entry});
        while (select.step()) {
            const auto body = select.bytes(4);
            const auto kind = static_cast<Table>(select.number(0));
            // The number is later used as an index into kTableKinds, so one outside the tables
            // must stop here.
            if (kind < 0 || kind >= kTables)
                throw std::runtime_error("entry " + std::to_string(entry) + " holds a row of no table");
            rows.emplace_back(
                kind, RowRead{select.text(1), select.text(2), select.number(3), Bytes(body.begin(), body.end())});
        }
    }
    if (rows.empty())
        throw std::runtime_error("there is no entry " + std::to_string(entry));
    // References into the list, not copies: what is put into first.body below is what the loop
    // writes. The list must not grow or shrink from here on.
    auto& [table, first] = rows.front();
    if (wireOf(first.body).empty())
        throw std::runtime_error("entry " + std::to_string(entry) + " holds too little to be a record");
    // Must come before conflictOf and the alliance step, as both decode this body.
    if (const std::string why = whyNotWholeRow(table, first); !why.empty())
        throw std::runtime_error("entry " + std::to_string(entry) +
                                 " stays set aside: its record does not read back whole: " + why);
    if (const std::string conflict = conflictOf(db, table, first); !conflict.empty())
        throw std::runtime_error("entry " + std::to_string(entry) + " stays set aside: " + conflict);

    // An alliance goes back without the members who have joined or founded another since, as long as its leader
    // has not: a kingdom belongs to one alliance at most.
    std::string without;
    if (table == Alliances) {
        Alliance alliance = readBack<Alliance>(wireOf(first.body));
        const std::vector<std::int64_t> elsewhere = membersElsewhere(db, alliance);
        // membersElsewhere puts the leader first if it is there at all, so this one comparison is
        // enough.
        if (!elsewhere.empty() && elsewhere.front() == alliance.leader)
            throw std::runtime_error(fmt::format("entry {} stays set aside: its leader, kingdom {}, has joined or "
                                                 "founded another alliance since",
                                                 entry, alliance.leader));
        if (!elsewhere.empty()) {
            std::erase_if(alliance.members, [&](const AllianceMember& member) {
                return std::ranges::find(elsewhere, member.kingdom) != elsewhere.end();
            });
            // Without this the members just erased would still be in the bytes that go back.
            first.body = bodyOf(alliance).first;
            without =
                fmt::format(" without kingdom{} {}, which {} joined or founded another alliance since",
                            elsewhere.size() > 1 ? "s" : "", listed(elsewhere), elsewhere.size() > 1 ? "have" : "has");
        }
    }

    // The damaged row goes back as it reads now, under a digest of what it holds, once it reads back whole.
    const std::span<const std::uint8_t> wire = wireOf(first.body);
    // A kingdom's row has a digest made in its own way; the other tables use the plain digest of
    // the wire bytes.
    const std::string digest = table == Kingdoms ? rowDigestOf<Kingdom>(wire) : digestOf(wire);
    // Built in a buffer of its own because `wire` points into first.body. After the move below,
    // `wire` must not be used.
    Bytes body(digest.begin(), digest.end());
    body.insert(body.end(), wire.begin(), wire.end());
    first.body = std::move(body);

    run(db, "BEGIN IMMEDIATE");
    try {
        // The rows that belong to the first go back with the bodies they were set aside with; only
        // the first has a new digest.
        for (const auto& [kind, row] : rows) {
            Statement put(db, std::string("INSERT OR REPLACE INTO ") + kTableKinds[kind].name +
                                  " (id, owner, position, body) VALUES (?, ?, ?, ?)");
            put.bindKey(1, kind, row.key)
                .bind(2, row.owner)
                .bind(3, row.position)
                .bind(4, std::span<const std::uint8_t>(row.body))
                .step();
        }
        // In the same transaction as the inserts, so the entry is either wholly aside or wholly
        // back, never both or neither.
        Statement remove(db, "DELETE FROM aside WHERE entry = ?");
        remove.bind(1, std::int64_t{entry}).step();
        run(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Reads, for example, "kingdom 12 of account 3, with 2 records of its own, is back".
    return describe(table, first.key, first.owner) +
           (rows.size() > 1 ? fmt::format(", with {} records of its own,", rows.size() - 1) : "") + " is back" +
           without;
}

namespace store {

// Gives the keys of the damaged rows only; rows that went along with another are left out. A key
// set aside in two entries appears twice.
std::vector<std::string> keysSetAside(sqlite3* db, Table table) {
    std::vector<std::string> keys;
    if (!hasAsideTable(db))
        return keys;
    Statement rows(db, "SELECT id FROM aside WHERE damaged = 1 AND kind = ?");
    rows.bind(1, std::int64_t{table});
    while (rows.step())
        keys.push_back(rows.text(0));
    return keys;
}

} // namespace store

} // namespace realm
