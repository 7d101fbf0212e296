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
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace realm::store {

// A row that cannot be kept whole; the transaction goes back.
struct Unkept {
    std::string what;
};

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

// A row that does not match its digest, or whose record does not read back whole: only its owner is set aside.
struct DamagedRow {
    std::string why;
};

// The fields of a record's row that its form lacks, in their order, or holds as nothing.
template <class Record>
std::vector<std::string> fieldsLacking(const SFSObject& form) {
    std::vector<std::string> lacking;
    Record probe;
    auto field = [&](std::string_view name, auto&) {
        if (!leftOut<Record>(Form::Row, name) && form.isNull(name))
            lacking.emplace_back(name);
    };
    probe.fields(field);
    return lacking;
}

// Why a record read from a row is not the record of the row's key; empty when it is.
template <class Record>
std::string whyNotOfItsKey(const Record& record, const std::string& key) {
    if constexpr (!std::is_same_v<Record, World>)
        if (const std::string own = keyOf(record); own != key)
            return "it is the record of " + (own.empty() ? std::string("no one") : own) + ", not of its row's " + key;
    return {};
}

// Why a row's form does not read back whole as its record, the record of the row's key; empty when it does. A form
// that ends early decodes all the same, as whatever its bytes hold with defaults for the rest, so it is as damaged
// as one whose digest fails, and is only ever told apart here: it is no longer the form that its bytes encode.
template <class Record>
std::string whyNotWhole(std::span<const std::uint8_t> wire, const SFSObject& form, const Record& record,
                        const std::string& key) {
    if (const NSData again = form.toBinary(); !std::ranges::equal(again.bytes(), wire)) {
        constexpr std::size_t kNamed = 6;
        const std::vector<std::string> lacking = fieldsLacking<Record>(form);
        if (lacking.empty())
            return again.bytes().size() < wire.size() ? "its form holds more than a record"
                                                      : "its form does not read back as it was written";
        std::string named;
        const std::size_t shown = lacking.size() > kNamed + 1 ? kNamed : lacking.size();
        for (std::size_t at = 0; at < shown; ++at)
            named += (at == 0 ? "" : at + 1 == lacking.size() ? " and " : ", ") + lacking[at];
        if (shown < lacking.size())
            named += " and " + std::to_string(lacking.size() - shown) + " more fields";
        return "its form ends early, without " + named;
    }
    return whyNotOfItsKey(record, key);
}

constexpr const char* kUnfitNumber = "a number in its form is wider than its field";

// The same, for a form not yet read.
template <class Record>
std::string whyNotWhole(std::span<const std::uint8_t> wire, const std::string& key) {
    const SFSDataWrapper form = SFSObject::newFromBinaryData(wire);
    Record record;
    bool unfit = false;
    fromWire(form, record, Form::Row, &unfit);
    if (unfit)
        return kUnfitNumber;
    return whyNotWhole(wire, *form.object(), record, key);
}

// A row in the compact form has a digest of its own. A realm from before that form would read its tables as lists of
// empty records, a city without its buildings, and write them back so at the kingdom's next change; finding the
// digest wrong, it sets the row aside with what belongs to it instead, for a realm that reads it to put back.
constexpr std::string_view kCompactRowKey = "a row of the compact form";

template <class Record>
std::string rowDigestOf(std::span<const std::uint8_t> wire) {
    return rowFormOf<Record>() == RowForm::Compact ? digestOf(wire, kCompactRowKey) : digestOf(wire);
}
// The same, written into the kDigestLength bytes at `into`.
template <class Record>
void rowDigestInto(std::span<const std::uint8_t> wire, std::uint8_t* into) {
    digestInto(wire, rowFormOf<Record>() == RowForm::Compact ? kCompactRowKey : std::string_view(), into);
}

// Whether a row's body holds its digest: its form's own, or the plain one that a compact row was first written under.
template <class Record>
bool holdsItsDigest(std::span<const std::uint8_t> body) {
    if (body.size() <= kDigestLength)
        return false;
    const std::span<const std::uint8_t> digest = body.first(kDigestLength);
    const std::span<const std::uint8_t> wire = body.subspan(kDigestLength);
    std::array<std::uint8_t, kDigestLength> own{};
    rowDigestInto<Record>(wire, own.data());
    if (std::ranges::equal(digest, own))
        return true;
    if constexpr (rowFormOf<Record>() == RowForm::Compact) {
        digestInto(wire, {}, own.data());
        return std::ranges::equal(digest, own);
    }
    return false;
}

// The record that a row's body holds; DamagedRow when the body does not match its digest or does not read back whole
// as the record of its key.
template <class Record>
Record recordOf(std::span<const std::uint8_t> body, const std::string& key) {
    if (!holdsItsDigest<Record>(body))
        throw DamagedRow{"its row does not match its digest"};
    const std::span<const std::uint8_t> wire = body.subspan(kDigestLength);
    if (std::optional<Record> straight = WireReader::readExactly<Record>(wire)) {
        if (std::string why = whyNotOfItsKey(*straight, key); !why.empty())
            throw DamagedRow{"its record does not read back whole: " + std::move(why)};
        return std::move(*straight);
    }
    const SFSDataWrapper form = SFSObject::newFromBinaryData(wire);
    Record record;
    bool unfit = false;
    fromWire(form, record, Form::Row, &unfit);
    if (unfit)
        throw DamagedRow{std::string("its record does not read back whole: ") + kUnfitNumber};
    if (std::string why = whyNotWhole(wire, *form.object(), record, key); !why.empty())
        throw DamagedRow{"its record does not read back whole: " + std::move(why)};
    return record;
}

// How many rows this thread has read back as it wrote them, to see that they read as the records they were made of.
inline thread_local std::uint64_t rowsReadBackSoFar = 0;

// The row's body, and the fingerprint of the record it was made of, where the caller has not made it already. A row
// replaces the last one only when it reads back as the record it was made of, as recordOf reads it: read straight, a
// record of the same fingerprint is written again as the same bytes, so that recordOf reads it so too. Where the writer
// wrote only values that surely read back so, that is known without reading, unless the caller asks for the record
// as the row reads (always); otherwise the row is read back, where the caller asks for it into the record it keeps,
// fresh from its default (a sealed value was written as its own bytes, which read back as it, so it is taken where
// they lie), and that record is then the row as it reads.
enum class ReadBack { WhereUnsure, Always };

template <class Record>
std::pair<Bytes, std::uint64_t> bodyOf(Record& record, std::optional<std::uint64_t> made = std::nullopt,
                                       std::optional<Record>* readBack = nullptr,
                                       ReadBack when = ReadBack::WhereUnsure) {
    WireWriter wire(rowFormOf<Record>());
    try {
        wire.write(record);
    } catch (const WireOverflow& overflow) {
        throw Unkept{overflow.what()};
    }
    const std::uint64_t fingerprint = made ? *made : fingerprintOf(record);
    if (!wire.readsBackSurely() || (readBack && when == ReadBack::Always)) {
        ++rowsReadBackSoFar;
        std::optional<Record> own;
        Record& reread = (readBack ? *readBack : own).emplace();
        if (!WireReader::readBackInto(wire.bytes(), record, reread)) {
            reread = Record{};
            fromWire(SFSObject::newFromBinaryData(wire.bytes()), reread, Form::Row);
        }
        if (fingerprintOf(reread) != fingerprint)
            throw Unkept{"a record that does not read back as it was"};
    }
    // Made once at its length: the digest, then the wire form.
    const std::span<const std::uint8_t> form = wire.bytes();
    Bytes body(kDigestLength + form.size());
    rowDigestInto<Record>(form, body.data());
    std::memcpy(body.data() + kDigestLength, form.data(), form.size());
    return {std::move(body), fingerprint};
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
    // The stamp that the store last settled each kingdom's mail box at, by the kingdom's id (StoreMail.cpp); a change
    // of its rows forgets it.
    std::unordered_map<Id, std::uint64_t> settled;
};

// The kingdom that an owner of mail rows names by its id; none where the owner is not a number.
inline std::optional<Id> kingdomNamedBy(std::string_view owner) {
    Id id = 0;
    const char* end = owner.data() + owner.size();
    const auto [at, error] = std::from_chars(owner.data(), end, id);
    return error == std::errc{} && at == end ? std::optional<Id>{id} : std::nullopt;
}

// A kingdom's own row as a record, without its mail, which has rows of its own.
inline Kingdom ownRowOf(Kingdom& kingdom) {
    MailBox mail = std::exchange(kingdom.mail, {});
    Kingdom own = kingdom;
    kingdom.mail = std::move(mail);
    return own;
}

// The books of the world's own row that hold lists of rows of their own.
template <class T>
constexpr bool holdsRowsApart =
    std::is_same_v<T, AllianceBook> || std::is_same_v<T, MarketBook> || std::is_same_v<T, ChatBook>;

// Each field of a record beside the same field of another of its kind, as fields() lists them: in one order for
// both, so each is found at its place, and by its name only should a list ever name its fields otherwise.
template <class Record, class Each>
void eachFieldBeside(Record& to, Record& from, const Each& each) {
    std::vector<std::pair<std::string_view, void*>> fields;
    auto note = [&](std::string_view name, auto& value) { fields.emplace_back(name, &value); };
    from.fields(note);
    std::size_t next = 0;
    auto pair = [&](std::string_view name, auto& value) {
        auto at = fields.begin() + static_cast<std::ptrdiff_t>(std::min(next++, fields.size()));
        if (at == fields.end() || at->first != name)
            at = std::ranges::find(fields, name, &std::pair<std::string_view, void*>::first);
        if (at == fields.end())
            throw std::out_of_range("no field " + std::string(name));
        each(name, value, *static_cast<std::remove_reference_t<decltype(value)>*>(at->second));
    };
    to.fields(pair);
}

// Every field that the record's row holds, copied; what has rows of its own stays as it was, so that the world's
// thousands of kingdoms and alliances, and what no row holds (its indexes), are not copied with it.
template <class Record>
void copyOwnRow(Record& to, Record& from) {
    eachFieldBeside(to, from, [](std::string_view name, auto& value, auto& source) {
        if (leftOut<Record>(Form::Row, name))
            return;
        if constexpr (holdsRowsApart<std::remove_reference_t<decltype(value)>>)
            copyOwnRow(value, source);
        else
            value = source;
    });
}

// The same, field by field only where the record differs from the other: the world's own row given back after a
// command that moved a few of its fields, its clocks and its last id, leaves the rest where they are, not copied.
template <class Record>
void copyOwnRowWhereItDiffers(Record& to, Record& from) {
    eachFieldBeside(to, from, [](std::string_view name, auto& value, auto& source) {
        if (leftOut<Record>(Form::Row, name))
            return;
        if constexpr (holdsRowsApart<std::remove_reference_t<decltype(value)>>)
            copyOwnRowWhereItDiffers(value, source);
        else if (!(value == source))
            value = source;
    });
}

inline World ownRowOf(World& world) {
    World own;
    copyOwnRow(own, world);
    return own;
}

// The records whose rows the store last wrote or read back, each as its own row holds it, or the row's body itself: a
// give-back takes one from here rather than from the database, which costs a digest and the row's read. One is taken
// only while the store knows its row by the fingerprint it was held with, so a write that went back with its
// transaction leaves nothing here that is taken. Few are held, the latest, so that each costs less than the rows it
// spares.
template <class Record, std::size_t kHeld>
class AtHand {
public:
    void hold(const std::string& key, std::uint64_t fingerprint, Record& record) {
        keep(key, fingerprint, ownRowOf(record));
    }
    // The same, for a record that holds only what its row does, as one read from it; taken in where it is held.
    void keep(const std::string& key, std::uint64_t fingerprint, Record&& own) {
        placeFor(key, fingerprint).record = std::move(own);
    }
    // A kingdom's own row copied into the place of one held before, whose lists it fills again rather than makes anew.
    void copy(const std::string& key, std::uint64_t fingerprint, Kingdom& kingdom)
        requires std::is_same_v<Record, Kingdom>
    {
        Kingdom& own = placeFor(key, fingerprint).record;
        MailBox mail = std::exchange(kingdom.mail, {});
        own = kingdom;
        kingdom.mail = std::move(mail);
    }
    // The record's own row as the row of that fingerprint holds it; none when it is not at hand.
    Record* find(const std::string& key, std::uint64_t fingerprint) {
        const auto held = std::ranges::find(held_, key, &Held::key);
        return held != held_.end() && held->fingerprint == fingerprint ? &held->record : nullptr;
    }

private:
    struct Held {
        std::string key;
        std::uint64_t fingerprint = 0;
        Record record;
    };
    Held& placeFor(const std::string& key, std::uint64_t fingerprint) {
        auto held = std::ranges::find(held_, key, &Held::key);
        if (held == held_.end() && held_.size() < kHeld)
            held = held_.emplace(held_.end());
        else if (held == held_.end())
            held = held_.begin() + static_cast<std::ptrdiff_t>(std::exchange(next_, (next_ + 1) % kHeld));
        held->key = key;
        held->fingerprint = fingerprint;
        return *held;
    }
    std::vector<Held> held_;
    std::size_t next_ = 0; // the next to give way, once all are held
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
