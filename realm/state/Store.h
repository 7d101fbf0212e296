// The world on disk: a database of one row a record (account, kingdom, mail, alliance, offer, and one for the rest),
// keyed by id, each row the record's fields in wire form behind their digest. A command's changes go in as one
// transaction, and only the rows that changed are written.
#pragma once

#include "realm/state/World.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace realm {

namespace store {
struct Database;
}

// Which records a command may have changed: the accounts named and those of the kingdoms named, the rivals named among
// those kingdoms, the chat rooms of the alliances named, the market's offers named, and what all kingdoms share; or
// all. An alliance's room or an offer that was added or removed is found without being named.
struct Look {
    std::vector<std::string> accounts;
    // A player's kingdom stands for its account; a rival for itself.
    std::vector<Id> kingdoms;
    // Rivals that the world's own time moved (their regrowth): their own rows, not the mail inside them.
    std::vector<Id> regrown;
    bool everything = false;
    // Everything but the rivals, which are looked at only where kingdoms names them: they are many, and a command
    // reaches every one that it changes.
    bool reachedRivalsOnly = false;
    std::vector<Id> allianceRooms;
    // The alliances that the command reached; an alliance that was added or removed is found without being named.
    std::vector<Id> alliances;
    bool allAlliances = false;
    // With everything, all but the market's offers too, which are looked at only where offers names them: they are
    // many, and no command changes one where it lies, but adds or takes one away.
    bool namedOffersOnly = false;
    std::vector<Id> offers;
};

// A database that cannot be written, and whose log cannot be read without writing beside it: what the realm could
// read of it is older than what it holds.
struct Unservable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Store {
public:
    // Opens the database, or makes an empty one. A database that is damaged is reported and set aside under a name of
    // its own, and an empty one made in its place; throws when that cannot be done. One that cannot be written is read
    // as it is, and every change is refused.
    explicit Store(const std::filesystem::path& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Only reads; none when there is no intact database.
    static std::optional<World> read(const std::filesystem::path& path);

    // What was last committed. A row that is damaged is left out with all that belongs to it, which is set aside
    // (SetAside.h), and the rest of the world loads.
    World load();
    // Whether the last load found the world's own row damaged, and went on without what it alone held.
    bool lostTheWorldRow() const;
    // The alliances that are set aside, and may come back.
    std::vector<Id> alliancesSetAside() const;
    // Writes what changed among the records looked at, all or nothing. False when a record cannot be kept whole:
    // then nothing is written.
    bool commit(World& world, const Look& given);
    // Brings the records looked at back to what was last committed.
    void restore(World& world, const Look& given);
    // Whether the database is only read, every change refused.
    bool readOnly() const;
    // Rows written or removed by the last commit, and the records that it went through to find them.
    int written() const;
    int visited() const;
    // Rows that the last give-back read back.
    int readBack() const;
    // Records that the last give-back compared with their rows, each once however often the command named it.
    int comparedBack() const;
    // The kingdoms, rivals among them, whose rows the last commit wrote or removed.
    std::span<const Id> kingdomsWritten() const;
    // And the alliances.
    std::span<const Id> alliancesWritten() const;
    // Each commit goes into the database's log first, and the log into the database once it holds
    // kLogBytesWorthTidying: in the commit that fills it that far, or, where the realm leaves it for the turns between
    // its commands, in the next such turn (tidyTheLog), and in a commit only once it holds kLogBytesTooMany. Bytes,
    // not pages: an older save's pages are four times the size of a new one's.
    static constexpr std::int64_t kLogBytesWorthTidying = std::int64_t{4} << 20;
    static constexpr std::int64_t kLogBytesTooMany = std::int64_t{16} << 20;
    // From now on the log is copied in between commands (tidyTheLog), and a commit copies it only once it is too long.
    void leaveTheLogForPauses();
    // Copies the database's log into it when it is worth it; for a turn between commands.
    void tidyTheLog();
    bool logWantsTidying() const;
    // How often the log was copied inside a commit, having grown long, and between commands.
    int logTidiedInCommits() const;
    int logTidiedBetweenCommands() const;

private:
    void startAfresh();

    std::filesystem::path path_;
    std::unique_ptr<store::Database> database_;
};

} // namespace realm
