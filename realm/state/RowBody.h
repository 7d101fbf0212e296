// A record as the body of its row: its wire form behind the digest that tells a damaged row.
#pragma once

#include "realm/state/Files.h"
#include "realm/state/RecordForm.h"
#include "realm/state/Secrets.h"
#include "wire/NSData.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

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
    NSData wire;
    try {
        wire = toWire(record, Form::Row).object()->toBinary();
    } catch (const WireOverflow& overflow) {
        throw Unkept{overflow.what()};
    }
    // A row replaces the last one only when it reads back as the record it was made of.
    Record reread;
    fromWire(SFSObject::newFromBinaryData(wire), reread, Form::Row);
    const std::uint64_t fingerprint = fingerprintOf(record);
    if (fingerprintOf(reread) != fingerprint)
        throw Unkept{"a record that does not read back as it was"};
    const std::string digest = digestOf(wire.bytes());
    Bytes body(digest.begin(), digest.end());
    body.insert(body.end(), wire.bytes().begin(), wire.bytes().end());
    return {std::move(body), fingerprint};
}

} // namespace realm::store
