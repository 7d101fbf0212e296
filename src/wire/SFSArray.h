// A positional list of wire values: a request's parameters, a row, or a list of rows.
//
//     SFSArray{Long(id), Int(3), Utf("x"), SFSArray{Int(1), Int(2)}}
//
// Braces around one lone array may copy it instead of nesting it: write SFSArray{Nested(row)} for that case.
#pragma once

#include "wire/ColumnGetters.h"
#include "wire/SFSDataWrapper.h"
#include "wire/SpareBlocks.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class NSData;

class SFSArray : public ColumnGetters<SFSArray> {
public:
    SFSArray() = default;
    SFSArray(std::initializer_list<SFSDataWrapper> values) : values_(values) {}

    // Any bytes decode; what is damaged or missing comes out as NULL, 0 or empty.
    static SFSArray newFromBinaryData(const NSData& data);
    static SFSArray newFromBinaryData(std::span<const std::uint8_t> bytes);
    // Throws WireOverflow where a text, list or record is longer than the form carries.
    NSData toBinary() const;
    // A readable form for logs and test failures.
    std::string getDump() const;
    // The byte form as hexadecimal pairs: "12 00 00".
    std::string getHexDump() const;

    int size() const { return static_cast<int>(values_.size()); }
    bool empty() const { return values_.empty(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    // No getter fails: outside the array, or for a value of another kind, it gives 0, "" or null.
    const SFSDataWrapper& at(Column column) const {
        return column.index < values_.size() ? values_[column.index] : SFSDataWrapper::null();
    }
    const SFSDataWrapper* getWrappedElementAt(Column column) const;
    SFSDataWrapper* getWrappedElementAt(Column column);
    const SFSArray* getSFSArrayWithNullException(Column column) const { return getSFSArray(column); }
    const SFSObject* getSFSObjectWithNullException(Column column) const;

    void add(SFSDataWrapper value) { values_.push_back(std::move(value)); }
    void addNull() { add(Null()); }
    void addByte(std::uint8_t number) { add(Byte(number)); }
    void addShort(std::int16_t number) { add(Short(number)); }
    void addInt(std::int32_t number) { add(Int(number)); }
    void addLong(std::int64_t number) { add(Long(number)); }
    void addUtfString(std::string_view text) { add(Utf(text)); }
    // A missing or empty array is appended as NULL; add() keeps an empty one.
    void addSFSArray(SFSArray array);
    void addSFSArray(const SFSArray* array);
    void addSFSObject(SFSObject object);

    // These do nothing outside the array.
    void set(Column column, SFSDataWrapper value);
    void setSFSArray(Column column, SFSArray array);
    void removeElementAt(Column column);
    void reserve(std::size_t count) { values_.reserve(count); }

    // Ascending exchange sorts of a list of rows; not stable. Whatever is no row sorts as 0 or "".
    static SFSArray* sort(Column column, SFSArray* rows);
    static SFSArray* sortWithString(Column column, SFSArray* rows);

    bool operator==(const SFSArray& other) const = default;

private:
    // Decoding builds the values in place.
    friend class BinaryDecoder;

    using Values = std::vector<SFSDataWrapper, SpareBlockAllocator<SFSDataWrapper>>;

    Values values_;
};

inline SFSDataWrapper Nested(SFSArray array) {
    return {std::move(array)};
}

// A copy to keep of rows that may be missing.
inline std::optional<SFSArray> copyOf(const SFSArray* array) {
    return array ? std::optional<SFSArray>(*array) : std::nullopt;
}
