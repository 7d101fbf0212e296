// What the store knows of its database beside the rows themselves: where each row lies and what it was made of,
// and the walks that compare a world with them, write what changed and read back what a command must give back.
#pragma once

#include "realm/Log.h"
#include "realm/state/Database.h"
#include "realm/state/Files.h"
#include "realm/state/ListPlaces.h"
#include "realm/state/RecordForm.h"
#include "realm/state/RowBody.h"
#include "realm/state/Store.h"
#include "wire/NSData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace realm::store {

enum class Mode { Write, Check };

struct Everything {
    bool operator()(const auto&) const { return true; }
};

struct Database : OpenDatabase {
    explicit Database(const std::filesystem::path& file) : OpenDatabase(file) {}

    // --- Reading ---

    std::vector<RowRead> rowsOf(Table table, const std::string& owner) {
        owned[table]->bind(1, owner);
        return rowsRead(*owned[table]);
    }
    std::vector<RowRead> rowOf(Table table, const std::string& key) {
        byId[table]->bindKey(1, table, key);
        return rowsRead(*byId[table]);
    }
    std::vector<RowRead> rowsRead(Statement& select) {
        std::vector<RowRead> rows;
        while (select.step()) {
            const auto body = select.bytes(3);
            rows.push_back({select.text(0), select.text(1), select.number(2), Bytes(body.begin(), body.end())});
        }
        rowsReadSoFar += static_cast<int>(rows.size());
        return rows;
    }

    // The records of one owner, in their order; remembered as written.
    // A row that does not read back is left out, to be set aside with what belongs to it.
    template <class Record>
    std::vector<Record> listOf(Table table, const std::string& owner) {
        std::vector<Record> records;
        for (const RowRead& row : rowsOf(table, owner)) {
            try {
                records.push_back(readRow<Record>(table, row));
            } catch (const DamagedRow& damaged) {
                damagedRows.push_back({table, row, damaged.why});
            }
        }
        return records;
    }

    template <class Record>
    Record readRow(Table table, const RowRead& row) {
        Record record = recordOf<Record>(row.body, row.key);
        if constexpr (std::is_same_v<Record, Account>) {
            record.kingdoms = listOf<Kingdom>(Kingdoms, row.key);
        } else if constexpr (std::is_same_v<Record, Kingdom>) {
            record.mail = MailBox(listOf<Mail>(Mails, row.key));
            // Settled only where its rows are the owner that a commit takes the kingdom's id for.
            if (std::to_string(record.id) == row.key)
                settleMail(record.id, record.mail);
        }
        remember(table, row.key, {row.owner, row.position, fingerprintOf(record)});
        return record;
    }

    World loadAll() {
        caches = {};
        kingdomsAtHand = {};
        rivalsFoundAsStored = {};
        worldAtHand = {};
        damagedRows.clear();
        World world;
        worldRowLost = false;
        for (const RowRead& row : rowsOf(Rest, kNobody)) {
            try {
                world = readRow<World>(Rest, row);
                // A row that an older realm wrote may hold what the world no longer keeps, which every give-back
                // would read again: the world's start writes it anew.
                if (!readOnly && bodyOf(world).first != row.body)
                    forget(Rest, kTheWorld);
            } catch (const DamagedRow& damaged) {
                damagedRows.push_back({Rest, row, damaged.why});
                worldRowLost = true;
            }
        }
        world.accounts = listOf<Account>(Accounts, kNobody);
        world.rivals = listOf<Kingdom>(Kingdoms, kNobody);
        world.allianceBook.alliances = StableList<Alliance>(listOf<Alliance>(Alliances, kNobody));
        world.market.offers = listOf<Offer>(Offers, kNobody);
        world.chat.alliances = StableList<ChatRoom>(listOf<ChatRoom>(AllianceRooms, kNobody));
        leaveOutTheRoomsOfDamagedAlliances(world.chat.alliances);
        world.chat.zones = listOf<ChatRoom>(ZoneRooms, kNobody);
        if (worldRowLost)
            goOnWithoutTheWorldRow(world);
        else if (world.chat.alliances.empty() && world.chat.zones.empty())
            takeRoomsFromTheWorldRow(world.chat);
        place(Accounts, world.accounts);
        place(Kingdoms, world.rivals);
        place(Alliances, world.allianceBook.alliances);
        place(AllianceRooms, world.chat.alliances);
        place(Offers, world.market.offers);
        return world;
    }

    void remember(Table table, const std::string& key, Stored stored) {
        Cache& cache = caches[table];
        auto [row, added] = cache.rows.try_emplace(key);
        forgetTheStamp(cache, stored.owner);
        // A row that keeps its owner is among the owner's keys already.
        if (added || row->second.owner != stored.owner) {
            if (!added)
                cache.byOwner[row->second.owner].erase(key);
            cache.byOwner[stored.owner].insert(key);
        }
        row->second = std::move(stored);
    }
    // Any change of an owner's rows that its box did not note forgets the stamp it was settled at.
    static void forgetTheStamp(Cache& cache, const std::string& owner) {
        if (cache.settled.empty())
            return;
        if (const std::optional<Id> kingdom = kingdomNamedBy(owner))
            cache.settled.erase(*kingdom);
    }
    void forget(Table table, const std::string& key) {
        Cache& cache = caches[table];
        if (const auto row = cache.rows.find(key); row != cache.rows.end()) {
            forgetTheStamp(cache, row->second.owner);
            cache.byOwner[row->second.owner].erase(key);
            cache.rows.erase(row);
        }
    }

    // An alliance that is set aside takes its room along, and brings it back with it.
    void leaveOutTheRoomsOfDamagedAlliances(StableList<ChatRoom>& rooms) {
        std::set<std::string> aside;
        for (const Damage& damage : damagedRows)
            if (damage.table == Alliances)
                aside.insert(damage.row.key);
        if (aside.empty())
            return;
        erase_if(rooms, [&](const ChatRoom& room) {
            if (!aside.contains(keyOf(room)))
                return false;
            forget(AllianceRooms, keyOf(room));
            return true;
        });
        std::erase_if(damagedRows, [&](const Damage& damage) {
            return damage.table == AllianceRooms && aside.contains(damage.row.key);
        });
    }

    // What the world's own row held is set aside with it. The lists of rows of their own came through, so what they
    // hold was grown already and is not grown again over what the players did with it.
    static void goOnWithoutTheWorldRow(World& world) {
        world.rivalBook.seeded = !world.rivals.empty();
        world.allianceBook.seeded = !world.allianceBook.alliances.empty();
        world.market.seeded = !world.market.offers.empty();
    }

    // A world written before the chat rooms had rows of their own kept them in its own row; they go to their rows at
    // the next commit.
    void takeRoomsFromTheWorldRow(ChatBook& chat) {
        for (const RowRead& row : rowsOf(Rest, kNobody)) {
            if (row.body.size() <= kDigestLength)
                continue;
            const SFSObject world =
                SFSObject::newFromBinaryData(std::span<const std::uint8_t>(row.body).subspan(kDigestLength));
            ChatBook whole;
            fromWire(world.at("chat"), whole, Form::Whole);
            chat.alliances = std::move(whole.alliances);
            chat.zones = std::move(whole.zones);
        }
    }

    // The look with the kingdoms named as their accounts, each record named once: a command names a kingdom each time
    // it reaches it, and the ruler's own as the session's account too, and each is compared with its rows once.
    Look accountsOf(Look look) const {
        const Cache& kingdoms = caches[Kingdoms];
        nameEachOnce(look.kingdoms);
        nameEachOnce(look.regrown);
        nameEachOnce(look.alliances);
        nameEachOnce(look.allianceRooms);
        nameEachOnce(look.offers);
        nameEachOnce(look.accounts);
        for (const Id id : look.kingdoms)
            if (const auto row = kingdoms.rows.find(std::to_string(id));
                row != kingdoms.rows.end() && row->second.owner != kNobody &&
                std::ranges::find(look.accounts, row->second.owner) == look.accounts.end())
                look.accounts.push_back(row->second.owner);
        return look;
    }
    // The first of each, in their order.
    template <class Named>
    static void nameEachOnce(std::vector<Named>& names) {
        // A command's few are looked through; the many that one walking a list reaches are hashed.
        constexpr std::size_t kFew = 16;
        if (names.size() <= kFew) {
            auto end = names.begin();
            for (auto name = names.begin(); name != names.end(); ++name)
                if (std::find(names.begin(), end, *name) == end) {
                    if (end != name)
                        *end = std::move(*name);
                    ++end;
                }
            names.erase(end, names.end());
            return;
        }
        std::unordered_set<Named> seen;
        std::erase_if(names, [&](const Named& name) { return !seen.insert(name).second; });
    }

    // The rivals that a look names among its kingdoms, or none for all of them. A kingdom that the store knows as a
    // player's is its account's.
    std::optional<std::vector<std::string>> rivalsOf(const Look& look) const {
        if (look.everything && !look.reachedRivalsOnly)
            return std::nullopt;
        const Cache& kingdoms = caches[Kingdoms];
        std::vector<std::string> keys;
        const auto add = [&](const std::vector<Id>& ids) {
            for (const Id id : ids) {
                std::string key = std::to_string(id);
                if (const auto row = kingdoms.rows.find(key);
                    row == kingdoms.rows.end() || row->second.owner == kNobody)
                    keys.push_back(std::move(key));
            }
        };
        add(look.kingdoms);
        // A rival that the command reached as well as regrew is named once.
        add(look.regrown);
        nameEachOnce(keys);
        return keys;
    }

    // Of the rivals looked at, whether what lies inside one (its mail) is looked at too: not where only the world's
    // own time moved it, since only a delivery changes a kingdom's mail, and a delivery reaches the kingdom.
    static auto rivalsLookedInside(const Look& look) {
        return [&look](const Kingdom& rival) {
            return std::ranges::find(look.regrown, rival.id) == look.regrown.end() ||
                   std::ranges::find(look.kingdoms, rival.id) != look.kingdoms.end();
        };
    }

    // --- Writing ---

    // What the cache held before a write, so that a transaction that goes back takes the cache with it.
    struct Undo {
        Table table;
        std::string key;
        std::optional<Stored> was;
    };

    void noteUndo(Table table, const std::string& key) {
        const auto row = caches[table].rows.find(key);
        noteUndo(table, key, row == caches[table].rows.end() ? nullptr : &row->second);
    }
    // The same, where the caller found what the cache holds of the row already.
    void noteUndo(Table table, const std::string& key, const Stored* was) {
        journal.push_back({table, key, was ? std::optional<Stored>(*was) : std::nullopt});
    }

    void undo() {
        for (auto entry = journal.rbegin(); entry != journal.rend(); ++entry) {
            const Undo& step = *entry;
            if (step.was)
                remember(step.table, step.key, *step.was);
            else
                forget(step.table, step.key);
        }
        journal.clear();
    }

    // A row that is new to the store may have been written by an earlier one in this process.
    // The record's fingerprint, where the caller made it already.
    template <class Record>
    void put(Table table, const std::string& key, const std::string& owner, std::int64_t position, Record& record,
             bool isNew = false, std::optional<std::uint64_t> made = std::nullopt) {
        std::uint64_t fingerprint = 0;
        Bytes body;
        // What the world's row reads back as, which it is held at hand as: its row is small beside its record, whose
        // lists are rows of their own, and is read back at less than a copy of what it holds. A kingdom's is held as
        // its body, which a give-back seldom needs to read: a copy of the record at each write cost more.
        std::optional<Record> readBack;
        std::optional<Record>* into = std::is_same_v<Record, World> ? &readBack : nullptr;
        constexpr ReadBack when = std::is_same_v<Record, World> ? ReadBack::Always : ReadBack::WhereUnsure;
        if (owner != kNobody || !isNew) {
            std::tie(body, fingerprint) = bodyOf(record, made, into, when);
        } else if (fingerprint = made ? *made : fingerprintOf(record);
                   auto known = writtenBodies().find(table, key, fingerprint)) {
            body = std::move(*known);
            readBack.reset();
        } else {
            std::tie(body, fingerprint) = bodyOf(record, fingerprint, into, when);
            writtenBodies().keep(table, key, fingerprint, body);
        }
        const auto stored = caches[table].rows.find(key);
        const bool inItsPlace =
            stored != caches[table].rows.end() && stored->second.owner == owner && stored->second.position == position;
        if (!inItsPlace ||
            (bodies[table]->bindInPlace(1, body).bindKey(2, table, key).step(), bodies[table]->changes() != 1))
            upserts[table]->bindKey(1, table, key).bind(2, owner).bind(3, position).bindInPlace(4, body).step();
        noteUndo(table, key, stored != caches[table].rows.end() ? &stored->second : nullptr);
        remember(table, key, {owner, position, fingerprint});
        if constexpr (std::is_same_v<Record, Kingdom>) {
            kingdomsAtHand.keep(key, fingerprint, std::move(body));
        } else if constexpr (std::is_same_v<Record, World>) {
            if (readBack)
                worldAtHand.keep(key, fingerprint, std::move(*readBack));
            else
                worldAtHand.hold(key, fingerprint, record);
        }
        ++written;
    }

    // A row and all that belongs to it.
    void erase(Table table, const std::string& key) {
        const Table inner = table == Accounts ? Kingdoms : table == Kingdoms ? Mails : kTables;
        if (inner != kTables) {
            const std::set<std::string> owned = caches[inner].byOwner[key];
            for (const std::string& innerKey : owned)
                erase(inner, innerKey);
        }
        deletes[table]->bindKey(1, table, key).step();
        noteUndo(table, key);
        forget(table, key);
        ++written;
    }

    // Whether the list differs from its rows; when writing, the rows become the list. Only the records looked at
    // are compared field by field; the others are taken as they were.
    template <class List, class Looked>
    bool walk(Table table, const std::string& owner, List& list, Mode mode, const Looked& looked) {
        using Record = std::ranges::range_value_t<List>;
        Cache& cache = caches[table];
        bool differs = false;
        std::size_t known = 0;
        std::int64_t last = -1;
        for (Record& record : list) {
            ++visited;
            const std::string key = keyOf(record);
            const auto stored = cache.rows.find(key);
            const bool isKnown = stored != cache.rows.end() && stored->second.owner == owner;
            // Positions only grow along a list, so a record added or removed moves no other.
            const std::int64_t position =
                isKnown && stored->second.position > last ? stored->second.position : last + 1;
            const bool isLooked = !isKnown || looked(record);
            const std::optional<std::uint64_t> fingerprint =
                isKnown && isLooked ? std::optional(fingerprintOf(record)) : std::nullopt;
            bool changed = !isKnown || position != stored->second.position ||
                           (fingerprint && *fingerprint != stored->second.fingerprint);
            if (changed && mode == Mode::Check)
                return true;
            if (changed)
                put(table, key, owner, position, record, !isKnown, fingerprint);
            last = position;
            known += isKnown ? 1 : 0;
            if (isLooked)
                changed |= walkInside(record, mode);
            if (changed && mode == Mode::Check)
                return true;
            differs |= changed;
        }
        const auto ownedRows = cache.byOwner.find(owner);
        const std::size_t stored = ownedRows == cache.byOwner.end() ? 0 : ownedRows->second.size();
        if (known == list.size() && stored == known)
            return differs;
        if (mode == Mode::Check)
            return true;
        std::set<std::string> gone = ownedRows->second;
        for (const Record& record : list)
            gone.erase(keyOf(record));
        for (const std::string& key : gone)
            erase(table, key);
        return true;
    }

    template <class Record>
    bool walkInside(Record& record, Mode mode) {
        const auto everything = [](const auto&) { return true; };
        if constexpr (std::is_same_v<Record, Account>)
            return walk(Kingdoms, record.name, record.kingdoms, mode, everything);
        else if constexpr (std::is_same_v<Record, Kingdom>)
            return walkMail(record, mode);
        else
            return false;
    }

    // Whether one record differs from its rows, by anything but its place in its list; without the records inside it,
    // by its own row alone.
    template <class Record>
    bool differs(Table table, const std::string& owner, Record& record, bool inside = true) {
        const auto stored = caches[table].rows.find(keyOf(record));
        return stored == caches[table].rows.end() || stored->second.owner != owner ||
               stored->second.fingerprint != fingerprintOf(record) || (inside && walkInside(record, Mode::Check));
    }

    // The record's own row read back, what lies inside it (an account's kingdoms, a kingdom's mail) left as it is, to
    // be given back row by row. A rival that an earlier give-back found as its row holds it is copied from there; a
    // kingdom whose row's body the store holds at hand is read from there, as the store wrote or read it, without the
    // database or a digest.
    template <class Record>
    void readOwnRow(Table table, Record& record) {
        if constexpr (std::is_same_v<Record, Kingdom>)
            if (const auto known = caches[table].rows.find(keyOf(record)); known != caches[table].rows.end()) {
                if (Kingdom* held = rivalsFoundAsStored.find(known->first, known->second.fingerprint)) {
                    MailBox mail = std::move(record.mail);
                    record = *held;
                    record.mail = std::move(mail);
                    return;
                }
                if (const Bytes* held = kingdomsAtHand.find(known->first, known->second.fingerprint))
                    if (std::optional<Kingdom> stored =
                            WireReader::read<Kingdom>(std::span<const std::uint8_t>(*held).subspan(kDigestLength))) {
                        stored->mail = std::move(record.mail);
                        record = std::move(*stored);
                        return;
                    }
            }
        for (RowRead& row : rowOf(table, keyOf(record))) {
            try {
                Record stored = recordOf<Record>(row.body, row.key);
                if constexpr (std::is_same_v<Record, Account>)
                    stored.kingdoms = std::move(record.kingdoms);
                else if constexpr (std::is_same_v<Record, Kingdom>)
                    stored.mail = std::move(record.mail);
                // The row is the one the store knows, whose record it fingerprinted as it wrote or read it.
                const auto known = caches[table].rows.find(row.key);
                const std::uint64_t fingerprint =
                    known != caches[table].rows.end() ? known->second.fingerprint : fingerprintOf(stored);
                remember(table, row.key, {row.owner, row.position, fingerprint});
                if constexpr (std::is_same_v<Record, Kingdom>)
                    kingdomsAtHand.keep(row.key, fingerprint, std::move(row.body));
                record = std::move(stored);
            } catch (const DamagedRow& damaged) {
                // Damaged since it was written: it is set aside at the next start.
                log("the row of " + keyOf(record) + " is damaged since it was written: " + damaged.why);
            }
        }
    }

    template <class Record>
    void restoreInside(Record& record) {
        const Everything everything;
        if constexpr (std::is_same_v<Record, Account>)
            restoreList(Kingdoms, record.name, record.kingdoms, everything);
        else if constexpr (std::is_same_v<Record, Kingdom>)
            restoreMail(record);
    }

    // One record looked at given back: its own row where it differs from it, and what lies inside it where
    // lookedInside says so, row by row.
    template <class Record, class LookedInside>
    void restoreRecord(Table table, const std::string& owner, Record& record, const LookedInside& lookedInside) {
        ++comparedBack;
        const bool inside = lookedInside(record);
        if (differs(table, owner, record, false))
            readOwnRow(table, record);
        else if constexpr (std::is_same_v<Record, Kingdom>)
            if (owner == kNobody && inside)
                rivalsFoundAsStored.copy(keyOf(record), caches[table].rows.at(keyOf(record)).fingerprint, record);
        if (inside)
            restoreInside(record);
    }

    // Brings the records looked at back to their rows, those inside them too where lookedInside says so, row by row:
    // a record the work given back added goes, one it took away is read back, one it changed has its own row read
    // back, and the list takes the order of its rows.
    template <class List, class Looked, class LookedInside = Everything>
    void restoreList(Table table, const std::string& owner, List& list, const Looked& looked,
                     const LookedInside& lookedInside = {}) {
        using Record = std::ranges::range_value_t<List>;
        const Cache& cache = caches[table];
        using std::erase_if;
        erase_if(list, [&](const Record& record) {
            const auto stored = cache.rows.find(keyOf(record));
            return stored == cache.rows.end() || stored->second.owner != owner;
        });
        const auto ownedRows = cache.byOwner.find(owner);
        const std::size_t stored = ownedRows == cache.byOwner.end() ? 0 : ownedRows->second.size();
        bool inOrder = list.size() == stored;
        for (std::size_t index = 1; inOrder && index < list.size(); ++index)
            inOrder = cache.rows.at(keyOf(list[index - 1])).position < cache.rows.at(keyOf(list[index])).position;
        if (!inOrder) {
            std::set<std::string> present;
            for (const Record& record : list)
                present.insert(keyOf(record));
            if (present.size() != list.size()) {
                // A record twice over: the list comes back whole.
                list = List(listOf<Record>(table, owner));
                damagedRows.clear();
                return;
            }
            for (const std::string& key : ownedRows->second)
                if (!present.contains(key))
                    for (const RowRead& row : rowOf(table, key)) {
                        try {
                            list.push_back(readRow<Record>(table, row));
                        } catch (const DamagedRow& damaged) {
                            log("the row of " + key + " is damaged since it was written: " + damaged.why);
                        }
                    }
            // Each record's place is looked up once, not at every comparison: a key is made and found each time.
            std::vector<std::pair<std::int64_t, Record>> placed;
            placed.reserve(list.size());
            for (Record& record : list)
                placed.emplace_back(cache.rows.at(keyOf(record)).position, std::move(record));
            std::ranges::stable_sort(placed, {}, &std::pair<std::int64_t, Record>::first);
            list.clear();
            for (auto& [position, record] : placed)
                list.push_back(std::move(record));
        }
        for (Record& record : list)
            if (looked(record))
                restoreRecord(table, owner, record, lookedInside);
        damagedRows.clear();
    }

    // The world's own fields given back to its row as last committed, at hand or read back; the lists that have rows
    // of their own stay as they are, and what no row holds (the indexes, the kept rankings), which are told of the
    // records given back like any others.
    void restoreRest(World& world) {
        if (const auto known = caches[Rest].rows.find(kTheWorld); known != caches[Rest].rows.end())
            if (World* held = worldAtHand.find(kTheWorld, known->second.fingerprint)) {
                copyOwnRowWhereItDiffers(world, *held);
                return;
            }
        World rest;
        for (const RowRead& row : rowsOf(Rest, kNobody)) {
            rest = readRow<World>(Rest, row);
            worldAtHand.hold(kTheWorld, caches[Rest].rows.at(kTheWorld).fingerprint, rest);
        }
        copyOwnRow(world, rest);
    }

    bool walkRest(World& world, Mode mode) {
        ++visited;
        const auto stored = caches[Rest].rows.find(kTheWorld);
        const std::uint64_t fingerprint = fingerprintOf(world);
        if (stored != caches[Rest].rows.end() && stored->second.fingerprint == fingerprint)
            return false;
        if (mode == Mode::Write)
            put(Rest, kTheWorld, kNobody, 0, world, stored == caches[Rest].rows.end(), fingerprint);
        return true;
    }

    // --- A kingdom's mail, by what its box noted (StoreMail.cpp) ---

    void settleMail(Id kingdom, MailBox& box);
    bool walkMail(Kingdom& kingdom, Mode mode);
    void restoreMail(Kingdom& kingdom);

    // --- The records looked at, without a walk through the others ---

    // Where each record of a long list was when the store last went through it. Records are added at the end, and
    // one that a command named may have left from anywhere, so while the one that the store knows as its last is
    // still in its place and the store holds as many as that, none other went or moved, and those after it are new. A
    // list that lost one unnamed is gone through whole.
    template <class List>
    void place(Table table, const List& list) {
        using Record = std::ranges::range_value_t<List>;
        places[table].placeAll(list, [](const Record& record) { return keyOf(record); });
    }
    // How many of the records the store holds, those that left aside, in their places; none when some moved or went.
    template <class List>
    std::optional<std::size_t> inPlace(Table table, const List& list, std::size_t leaving = 0) const {
        const Cache& cache = caches[table];
        const auto ownedRows = cache.byOwner.find(kNobody);
        const std::size_t owned = ownedRows == cache.byOwner.end() ? 0 : ownedRows->second.size();
        if (owned < leaving)
            return std::nullopt;
        const std::size_t stored = owned - leaving;
        if (list.size() < stored || places[table].size() != stored)
            return std::nullopt;
        if (stored == 0)
            return 0;
        const std::string last = keyOf(list[stored - 1]);
        const auto row = cache.rows.find(last);
        if (places[table].placeOf(last) != stored - 1 || row == cache.rows.end() || row->second.owner != kNobody)
            return std::nullopt;
        return stored;
    }
    // None when the record is not where the store saw it last.
    template <class List>
    auto* placed(Table table, List& list, const std::string& key) const {
        const std::optional<std::size_t> at = places[table].placeOf(key);
        return at && *at < list.size() && keyOf(list[*at]) == key ? &list[*at] : nullptr;
    }
    // The records named that have a row and are no longer where the store saw them: they left the list.
    template <class List>
    std::vector<std::string> leftOf(Table table, List& list, const std::vector<std::string>& keys) {
        std::vector<std::string> left;
        for (const std::string& key : keys)
            if (const auto row = caches[table].rows.find(key);
                row != caches[table].rows.end() && row->second.owner == kNobody && !placed(table, list, key) &&
                std::ranges::find(left, key) == left.end())
                left.push_back(key);
        return left;
    }
    // Only the records looked at, those that left and those added since; none when that cannot be done.
    template <class List, class LookedInside = Everything>
    std::optional<bool> walkLooked(Table table, List& list, const std::vector<std::string>& keys, Mode mode,
                                   const LookedInside& lookedInside = {}) {
        using Record = std::ranges::range_value_t<List>;
        const std::vector<std::string> left = leftOf(table, list, keys);
        if (!left.empty() && mode == Mode::Check)
            return true;
        // Given up before the places are tried: should they not hold, the list is gone through whole and placed anew.
        for (const std::string& key : left)
            places[table].remove(key);
        const std::optional<std::size_t> known = inPlace(table, list, left.size());
        if (!known)
            return std::nullopt;
        for (const std::string& key : left)
            erase(table, key);
        std::vector<Record*> looked;
        for (const std::string& key : keys) {
            if (std::ranges::find(left, key) != left.end())
                continue;
            Record* record = placed(table, list, key);
            const auto stored = caches[table].rows.find(key);
            if (!record || stored == caches[table].rows.end() || stored->second.owner != kNobody) {
                if (std::ranges::any_of(list.begin() + static_cast<std::ptrdiff_t>(*known), list.end(),
                                        [&](const Record& added) { return keyOf(added) == key; }))
                    continue; // added by the command, so written whole below
                if (std::ranges::none_of(list, [&](const Record& any) { return keyOf(any) == key; }))
                    continue; // none such in the list, nor in the store
                return std::nullopt;
            }
            if (std::ranges::find(looked, record) == looked.end())
                looked.push_back(record);
        }
        bool differs = !left.empty();
        for (Record* record : looked) {
            ++visited;
            const Stored& stored = caches[table].rows.at(keyOf(*record));
            const std::uint64_t fingerprint = fingerprintOf(*record);
            bool changed = fingerprint != stored.fingerprint;
            if (changed && mode == Mode::Check)
                return true;
            if (changed)
                put(table, keyOf(*record), kNobody, stored.position, *record, false, fingerprint);
            if (lookedInside(*record))
                changed |= walkInside(*record, mode);
            if (changed && mode == Mode::Check)
                return true;
            differs |= changed;
        }
        if (*known == list.size())
            return differs;
        if (mode == Mode::Check)
            return true;
        std::int64_t last = *known == 0 ? -1 : caches[table].rows.at(keyOf(list[*known - 1])).position;
        for (std::size_t at = *known; at < list.size(); ++at) {
            ++visited;
            Record& added = list[at];
            put(table, keyOf(added), kNobody, ++last, added, true);
            walkInside(added, mode);
            places[table].append(keyOf(added));
        }
        return true;
    }

    // A list of records that belong to nobody, looked at only where keys name them, or whole without keys.
    template <class List, class Looked, class LookedInside = Everything>
    bool walkList(Table table, List& list, const std::optional<std::vector<std::string>>& keys, Mode mode,
                  const Looked& looked, const LookedInside& lookedInside = {}) {
        if (keys)
            if (const std::optional<bool> differs = walkLooked(table, list, *keys, mode, lookedInside))
                return *differs;
        const bool differs = walk(table, kNobody, list, mode, looked);
        if (mode == Mode::Write)
            place(table, list);
        return differs;
    }

    template <class List, class Looked, class LookedInside = Everything>
    void restoreLooked(Table table, List& list, const std::optional<std::vector<std::string>>& keys,
                       const Looked& looked, const LookedInside& lookedInside = {}) {
        using Record = std::ranges::range_value_t<List>;
        if (keys)
            if (const std::optional<std::size_t> known = inPlace(table, list)) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(*known), list.end());
                for (const std::string& key : *keys)
                    if (Record* record = placed(table, list, key))
                        restoreRecord(table, kNobody, *record, lookedInside);
                if (std::ranges::all_of(*keys, [&](const std::string& key) {
                        return placed(table, list, key) || !caches[table].rows.contains(key);
                    }))
                    return;
            }
        restoreList(table, kNobody, list, looked, lookedInside);
        place(table, list);
    }

    // The alliances' rooms are many, and only the chat pages write into them.
    static auto roomsLookedAt(const Look& look) {
        return [&look](const ChatRoom& room) {
            return look.everything || std::ranges::find(look.allianceRooms, room.owner) != look.allianceRooms.end();
        };
    }

    static auto alliancesLookedAt(const Look& look) {
        return [&look](const Alliance& alliance) {
            return look.everything || look.allAlliances ||
                   std::ranges::find(look.alliances, alliance.id) != look.alliances.end();
        };
    }

    bool walkAll(World& world, const Look& look, Mode mode) {
        const auto everything = [](const auto&) { return true; };
        const auto accountsLookedAt = [&](const Account& account) {
            return look.everything || std::ranges::find(look.accounts, account.name) != look.accounts.end();
        };
        bool differs = walkList(Accounts, world.accounts, keysOf(look, Accounts), mode, accountsLookedAt);
        differs |= walkList(Kingdoms, world.rivals, rivalsOf(look), mode, everything, rivalsLookedInside(look));
        differs |=
            walkList(Alliances, world.allianceBook.alliances, keysOf(look, Alliances), mode, alliancesLookedAt(look));
        differs |= walkList(Offers, world.market.offers, keysOf(look, Offers), mode, everything);
        differs |=
            walkList(AllianceRooms, world.chat.alliances, keysOf(look, AllianceRooms), mode, roomsLookedAt(look));
        differs |= walk(ZoneRooms, kNobody, world.chat.zones, mode, everything);
        differs |= walkRest(world, mode);
        return differs;
    }

    std::array<Cache, kTables> caches;
    AtHand<Bytes, 16> kingdomsAtHand;
    // The rivals that a give-back found as their rows hold them, of those the command reached (not its regrowth alone):
    // a command refused for a raid's run is asked again once the run is fought, and that raid changes its rival, which
    // a refusal for the next raid gives back from here rather than from the row's body.
    AtHand<Kingdom, 2> rivalsFoundAsStored;
    AtHand<World, 1> worldAtHand;
    std::vector<Undo> journal;
    std::array<ListPlaces<std::string>, kTables> places;
    struct Damage {
        Table table = Accounts;
        RowRead row;
        std::string why;
    };
    std::vector<Damage> damagedRows; // found by the last load
    bool worldRowLost = false;       // by the last load
    int written = 0;
    int visited = 0;
    int rowsReadSoFar = 0;
    int readBack = 0;                // rows read by the last give-back
    int comparedBack = 0;            // records the last give-back compared with their rows
    std::vector<Id> kingdomsWritten; // by the last commit, or removed
    std::vector<Id> alliancesWritten;
};

} // namespace realm::store
