// Wire values by key, held and written in byte order of the keys: the top of every request and answer.
//
//     SFSObject{{"r_cd", Byte(0)}, {"body", SFSArray{Long(id), Int(3)}}}
#pragma once

#include "wire/SFSArray.h"

#include <map>

class SFSObject {
public:
    using Entries = std::map<std::string, SFSDataWrapper, std::less<>>;

    SFSObject() = default;
    SFSObject(std::initializer_list<Entries::value_type> entries) : entries_(entries) {}
    // Copies are of the heap; moving a record out of a decoded answer copies it too.
    SFSObject(const SFSObject& other) : entries_(other.entries_) {}
    SFSObject(SFSObject&& other) noexcept;
    SFSObject& operator=(const SFSObject& other);
    SFSObject& operator=(SFSObject&& other) noexcept;
    ~SFSObject() = default;

    // Any bytes decode; what is damaged or missing comes out as NULL, 0 or empty.
    static SFSObject newFromBinaryData(const NSData& data);
    static SFSObject newFromBinaryData(std::span<const std::uint8_t> bytes);
    // A server's answer decodes as any bytes do: each nested container is made once, in the answer's own block.
    static SFSObject newFromBinaryData2(std::span<const std::uint8_t> bytes) { return newFromBinaryData(bytes); }
    // Throws WireOverflow where a text, list or record is longer than the form carries.
    NSData toBinary() const;
    // A readable form for logs and test failures.
    std::string getDump() const;
    // The byte form as hexadecimal pairs: "12 00 00".
    std::string getHexDump() const;

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    // No getter fails: for an absent key, or a value of another kind, it gives 0, "" or null.
    const SFSDataWrapper& at(std::string_view key) const;
    const SFSDataWrapper* getData(std::string_view key) const;
    SFSDataWrapper* getData(std::string_view key);
    bool containsKey(std::string_view key) const { return getData(key) != nullptr; }
    bool isNull(std::string_view key) const { return at(key).isNull(); }
    std::int8_t getByte(std::string_view key) const { return at(key).toByte(); }
    std::uint8_t getUnsignedByte(std::string_view key) const { return at(key).toUnsignedByte(); }
    std::int16_t getShort(std::string_view key) const { return at(key).toShort(); }
    std::int32_t getInt(std::string_view key) const { return at(key).toInt(); }
    std::int64_t getLong(std::string_view key) const { return at(key).toLong(); }
    std::string getUtfString(std::string_view key) const { return at(key).toUtfString(); }
    const SFSArray* getSFSArray(std::string_view key) const { return at(key).array(); }
    const SFSObject* getSFSObject(std::string_view key) const { return at(key).object(); }
    // As above, but an absent or NULL value is also reported as a broken expectation.
    const SFSArray* getSFSArrayWithNullException(std::string_view key) const;
    const SFSObject* getSFSObjectWithNullException(std::string_view key) const;

    void put(std::string_view key, SFSDataWrapper value);
    void putNull(std::string_view key) { put(key, Null()); }
    void putByte(std::string_view key, std::uint8_t number) { put(key, Byte(number)); }
    void putShort(std::string_view key, std::int16_t number) { put(key, Short(number)); }
    void putInt(std::string_view key, std::int32_t number) { put(key, Int(number)); }
    void putLong(std::string_view key, std::int64_t number) { put(key, Long(number)); }
    void putUtfString(std::string_view key, std::string_view text) { put(key, Utf(text)); }
    void putSFSArray(std::string_view key, SFSArray array) { put(key, std::move(array)); }
    void putSFSObject(std::string_view key, SFSObject object) { put(key, std::move(object)); }

    void removeElement(std::string_view key);
    // Removes the value and hands it over without a copy, except out of a decoded answer, whose memory goes with it;
    // NULL when the key is absent.
    SFSDataWrapper take(std::string_view key);

    bool operator==(const SFSObject& other) const { return entries_ == other.entries_; }

private:
    // Decoding builds the entries in place.
    friend class BinaryDecoder;

    // Inside a decoded answer, and not its top.
    bool isInBlock() const { return block_ && !ownBlock_; }

    // Set on the top of a decoded answer, which holds the block of all the rest; it goes after the entries.
    std::unique_ptr<WireBlock> ownBlock_;
    // The block of the decoded answer that the record is part of. Its entries are of the heap, so such a record is
    // always destroyed with its block.
    WireBlock* block_ = nullptr;
    Entries entries_;
};
