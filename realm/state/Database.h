// The store's database, as the store and what it sets aside read and write it: its tables of rows, and statements.
#pragma once

#include "realm/state/Files.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace realm::store {

enum Table { Accounts, Kingdoms, Mails, Alliances, Offers, Rest, AllianceRooms, ZoneRooms, kTables };

// The tables of rows; a kind of record kept apart (RecordForm.h) has its line here. Accounts are keyed by name, the
// rest of the world is the one row "world", a chat room by its owner, and every other row by its record's id.
struct TableKind {
    const char* name;
    bool numbered;
};
constexpr std::array<TableKind, kTables> kTableKinds{{{"accounts", false},
                                                      {"kingdoms", true},
                                                      {"mail", true},
                                                      {"alliances", true},
                                                      {"offers", true},
                                                      {"world", false},
                                                      {"alliance_rooms", true},
                                                      {"zone_rooms", true}}};

// Who a row belongs to: an account's kingdoms are its name's and a kingdom's mail its id's; the rivals and the world's
// own lists belong to nobody.
inline const std::string kNobody;
inline const std::string kTheWorld = "world";

// The size of a page of a database the store makes.
constexpr int kPageBytes = 1024;

// The file is no database, or a damaged one.
struct Damaged {};

// A file that is no database, or a damaged one.
inline bool isDamage(int result) {
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
}

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("the store cannot prepare ") + sql + ": " + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bindKey(int index, Table table, const std::string& key) {
        if (kTableKinds[table].numbered)
            sqlite3_bind_int64(statement_, index, std::stoll(key));
        else
            sqlite3_bind_text(statement_, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, std::int64_t number) {
        sqlite3_bind_int64(statement_, index, number);
        return *this;
    }
    Statement& bind(int index, std::span<const std::uint8_t> bytes) {
        sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // The same, read where they lie rather than copied: for bytes that outlive the step that follows, as a row's body
    // put in the same expression does. A step lets go of them as it ends.
    Statement& bindInPlace(int index, std::span<const std::uint8_t> bytes) {
        sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        return *this;
    }
    // True while there is a row to read.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW)
            return true;
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        if (isDamage(result))
            throw Damaged{};
        if (result != SQLITE_DONE)
            throw std::runtime_error(std::string("the database refused a statement: ") +
                                     sqlite3_errmsg(sqlite3_db_handle(statement_)));
        return false;
    }
    // Rows that the statement last run changed.
    int changes() const { return sqlite3_changes(sqlite3_db_handle(statement_)); }
    std::string text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }
    std::int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }
    std::span<const std::uint8_t> bytes(int column) const {
        const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
        return {blob, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

inline void run(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error); result != SQLITE_OK) {
        sqlite3_free(error);
        if (isDamage(result))
            throw Damaged{};
        throw std::runtime_error("the store cannot " + sql + ": " + sqlite3_errmsg(db));
    }
}

// Whether the database has a log beside it that holds anything: once the last writer has gone, its log was written
// into the file and removed.
inline bool holdsALog(const std::filesystem::path& file) {
    std::error_code none;
    const auto size = std::filesystem::file_size(file.string() + "-wal", none);
    return !none && size > 0;
}

// The URI of a database that nobody changes while it is read: read so, it needs no log or index beside it, which a
// reader would otherwise make and a folder that cannot be written refuses.
inline std::string unchangingUri(const std::filesystem::path& file) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '?' || c == '#' || c == '%') {
            uri += '%';
            uri += kDigits[static_cast<unsigned char>(c) >> 4];
            uri += kDigits[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// An open database: its file, its tables and the statements prepared on them. One that is damaged throws Damaged, and
// one that cannot be written is opened only to be read.
struct OpenDatabase {
    // One that cannot be opened is closed again, whatever it had prepared.
    explicit OpenDatabase(const std::filesystem::path& file);
    ~OpenDatabase();
    OpenDatabase(const OpenDatabase&) = delete;
    OpenDatabase& operator=(const OpenDatabase&) = delete;

    std::filesystem::path path;
    sqlite3* db = nullptr;
    bool readOnly = false;
    std::array<std::unique_ptr<Statement>, kTables> upserts;
    // A row's body alone, where it stays with its owner in its place: the owner's index is left as it was.
    std::array<std::unique_ptr<Statement>, kTables> bodies;
    std::array<std::unique_ptr<Statement>, kTables> deletes;
    std::array<std::unique_ptr<Statement>, kTables> owned;
    std::array<std::unique_ptr<Statement>, kTables> byId;
    std::unique_ptr<Statement> begin;
    std::unique_ptr<Statement> commit;
    std::unique_ptr<Statement> rollback;

    // The log and when it goes into the database (Store::kLogBytesWorthTidying): how long the last commit left it,
    // and whether the commits leave it for tidyTheLog until it is too long. Readers are never waited for: what they
    // still read stays in the log for the next time.
    void tidyTheLog();
    bool logWantsTidying() const;
    std::int64_t logBytes() const { return logPages * pageBytes; }
    bool logLeftForPauses = false;
    std::int64_t pageBytes = kPageBytes;
    std::int64_t logPages = 0;
    int tidiedInCommits = 0;
    int tidiedBetweenCommands = 0;

private:
    void open();
    bool copyTheLog();
    void beginTheLogAgain();
    void close();
};

// A row as it was read.
struct RowRead {
    std::string key;
    std::string owner;
    std::int64_t position = 0;
    Bytes body;
};

// The bodies last written for the rows that belong to nobody (the rivals, the alliances, the offers and the rest of
// the world), with the fingerprints of what they were made of. A process that starts a realm again on a fresh
// world, as the game's tests do, seeds the same records, and writes them without encoding them again.
class WrittenBodies {
public:
    std::optional<Bytes> find(Table table, const std::string& key, std::uint64_t fingerprint) {
        const std::scoped_lock held(lock_);
        const auto found = bodies_[table].find(key);
        if (found == bodies_[table].end() || found->second.first != fingerprint)
            return std::nullopt;
        return found->second.second;
    }
    void keep(Table table, const std::string& key, std::uint64_t fingerprint, const Bytes& body) {
        constexpr std::size_t kMostRows = 20'000;
        const std::scoped_lock held(lock_);
        if (bodies_[table].size() >= kMostRows)
            bodies_[table].clear();
        bodies_[table].insert_or_assign(key, std::pair{fingerprint, body});
    }

private:
    std::mutex lock_;
    std::array<std::unordered_map<std::string, std::pair<std::uint64_t, Bytes>>, kTables> bodies_;
};

inline WrittenBodies& writtenBodies() {
    static WrittenBodies bodies;
    return bodies;
}

// Moves a damaged row, with all that belongs to it, into the rows set aside, logs what went where, and gives the
// entry's number.
int setAside(sqlite3* db, const std::filesystem::path& where, Table table, const RowRead& row, const std::string& why);
// The keys of the records of the table that are set aside, and may be put back.
std::vector<std::string> keysSetAside(sqlite3* db, Table table);

} // namespace realm::store
