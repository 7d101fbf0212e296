// A positional list of wire values: a request's parameters, a row, or a list of rows.
//
//     SFSArray{Long(id), Int(3), Utf("x"), SFSArray{Int(1), Int(2)}}
//
// Braces around one lone array may copy it instead of nesting it: write SFSArray{Nested(row)} for that case.
#pragma once

#include "wire/ColumnGetters.h"
#include "wire/SFSDataWrapper.h"
#include "wire/WireBlock.h"

#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <span>

class NSData;

class SFSArray : public ColumnGetters<SFSArray> {
public:
    SFSArray() = default;
    SFSArray(std::initializer_list<SFSDataWrapper> values);
    // Copies are of the heap; moving an array out of a decoded answer copies it too.
    SFSArray(const SFSArray& other);
    SFSArray(SFSArray&& other) noexcept;
    SFSArray& operator=(const SFSArray& other);
    SFSArray& operator=(SFSArray&& other) noexcept;
    ~SFSArray();

    // Any bytes decode; what is damaged or missing comes out as NULL, 0 or empty.
    static SFSArray newFromBinaryData(const NSData& data);
    static SFSArray newFromBinaryData(std::span<const std::uint8_t> bytes);
    // Throws WireOverflow where a text, list or record is longer than the form carries.
    NSData toBinary() const;
    // The same, where the bytes read back as the list; none where lists or records nest deeper than a reader goes,
    // which every other value does.
    std::optional<NSData> toBinaryReadingBack() const;
    // A readable form for logs and test failures.
    std::string getDump() const;
    // The byte form as hexadecimal pairs: "12 00 00".
    std::string getHexDump() const;

    int size() const { return static_cast<int>(size_); }
    bool empty() const { return size_ == 0; }
    const SFSDataWrapper* begin() const { return values_; }
    const SFSDataWrapper* end() const { return values_ + size_; }

    // No getter fails: outside the array, or for a value of another kind, it gives 0, "" or null.
    const SFSDataWrapper& at(Column column) const {
        return column.index < size_ ? values_[column.index] : SFSDataWrapper::null();
    }
    const SFSDataWrapper* getWrappedElementAt(Column column) const;
    SFSDataWrapper* getWrappedElementAt(Column column);
    const SFSArray* getSFSArrayWithNullException(Column column) const { return getSFSArray(column); }
    const SFSObject* getSFSObjectWithNullException(Column column) const;

    void add(SFSDataWrapper value) {
        if (size_ == capacity_ || block_)
            return addToFull(std::move(value));
        new (values_ + size_) SFSDataWrapper(std::move(value));
        ++size_;
    }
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
    void reserve(std::size_t count);

    // Ascending exchange sorts of a list of rows; not stable. Whatever is no row sorts as 0 or "".
    static SFSArray* sort(Column column, SFSArray* rows);
    static SFSArray* sortWithString(Column column, SFSArray* rows);

    bool operator==(const SFSArray& other) const;

private:
    // Decoding builds the values in place.
    friend class BinaryDecoder;

    // Inside a decoded answer, and not its top.
    bool isInBlock() const { return block_ && !ownBlock_; }
    // Before a change: a decoded array that may come to hold values of the heap is destroyed with its block.
    void willChange();
    void addToFull(SFSDataWrapper value);
    // Room for at least this many values, from the block or the heap, with the values moved over.
    void grow(std::size_t count);
    void releaseValues() noexcept;
    void copyValues(const SFSArray& other);
    void steal(SFSArray& other) noexcept;

    SFSDataWrapper* values_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    // Where the values are kept when the array is part of a decoded answer; the heap when null.
    WireBlock* block_ = nullptr;
    // Set on the top of a decoded answer, which holds the block of all the rest.
    std::unique_ptr<WireBlock> ownBlock_;
    bool destroyedWithBlock_ = false;
};

inline SFSDataWrapper Nested(SFSArray array) {
    return {std::move(array)};
}

// A copy to keep of rows that may be missing.
inline std::optional<SFSArray> copyOf(const SFSArray* array) {
    return array ? std::optional<SFSArray>(*array) : std::nullopt;
}
