// A record as the row that keeps it: its key, and its body, the wire form behind the digest that tells a damaged
// row; and what the store remembers of the rows it wrote.
#pragma once

#include "realm/state/Database.h"
#include "realm/state/Files.h"
#include "realm/state/RecordForm.h"
#include "realm/state/Secrets.h"
#include "realm/state/Store.h"
#include "wire/NSData.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace realm::store {

// A row that cannot be kept whole; the transaction goes back.
struct Unkept {
    std::string what;
};

// A row that does not match its digest: only its owner is set aside.
struct DamagedRow {};

template <class Record>
Record recordOf(std::span<const std::uint8_t> body) {
    if (body.size() <= kDigestLength ||
        !std::ranges::equal(body.first(kDigestLength), digestOf(body.subspan(kDigestLength))))
        throw DamagedRow{};
    Record record;
    fromWire(SFSObject::newFromBinaryData(body.subspan(kDigestLength)), record, Form::Row);
    return record;
}

// The row's body, and the fingerprint of the record it was made of.
template <class Record>
std::pair<Bytes, std::uint64_t> bodyOf(Record& record) {
    WireWriter wire;
    try {
        wire.write(record);
    } catch (const WireOverflow& overflow) {
        throw Unkept{overflow.what()};
    }
    // A row replaces the last one only when it reads back as the record it was made of.
    Record reread;
    fromWire(SFSObject::newFromBinaryData(wire.bytes()), reread, Form::Row);
    const std::uint64_t fingerprint = fingerprintOf(record);
    if (fingerprintOf(reread) != fingerprint)
        throw Unkept{"a record that does not read back as it was"};
    const std::string digest = digestOf(wire.bytes());
    Bytes body(digest.begin(), digest.end());
    body.insert(body.end(), wire.bytes().begin(), wire.bytes().end());
    return {std::move(body), fingerprint};
}

// A row's key: an account's name, a room's owner, any other record's id.
inline std::string keyOf(const Account& account) {
    return account.name;
}
inline std::string keyOf(const ChatRoom& room) {
    return std::to_string(room.owner);
}
template <class Record>
std::string keyOf(const Record& record) {
    return std::to_string(record.id);
}

// What the store knows of a row it wrote, so that an unchanged record costs no write.
struct Stored {
    std::string owner;
    std::int64_t position = 0;
    std::uint64_t fingerprint = 0;
};

struct Cache {
    std::unordered_map<std::string, Stored> rows;
    std::unordered_map<std::string, std::set<std::string>> byOwner;
};

// The keys of the records that a look names in a list, or none for the whole list.
inline std::optional<std::vector<std::string>> keysOf(const Look& look, Table table) {
    if ((look.everything && !(table == Offers && look.namedOffersOnly)) || (table == Alliances && look.allAlliances))
        return std::nullopt;
    std::vector<std::string> keys;
    if (table == Accounts)
        keys = look.accounts;
    for (const Id id : table == Alliances       ? look.alliances
                       : table == AllianceRooms ? look.allianceRooms
                       : table == Offers        ? look.offers
                                                : std::vector<Id>{})
        keys.push_back(std::to_string(id));
    return keys;
}

} // namespace realm::store
