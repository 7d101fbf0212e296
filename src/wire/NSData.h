// A growable byte buffer with a read position. Numbers are big-endian, as on the wire, unless asked otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The longest text, list or record that the form's signed 16-bit sizes carry.
constexpr std::size_t kLongestWireSize = INT16_MAX;

// Thrown by a write that the form cannot carry, in place of a size that would wrap and make the rest unreadable.
struct WireOverflow : std::length_error {
    using std::length_error::length_error;
};

class NSData {
public:
    NSData() = default;
    explicit NSData(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    static NSData dataWithBytes(std::span<const std::uint8_t> bytes);
    static NSData dataWithUTFString(std::string_view text);
    static NSData dataWithLength(std::size_t length);
    static NSData dataWithCapacity(std::size_t capacity);
    // Nothing when the text decodes to no bytes.
    static std::optional<NSData> dataFromBase64String(std::string_view text);
    // An empty buffer for no other.
    static NSData dataWithData(const NSData* other) { return other ? NSData(other->bytes_) : NSData(); }

    // A box: the bytes of one number in the machine's own order, read back by the box reads below.
    static NSData dataWithByte(std::uint8_t number);
    static NSData dataWithShort(std::int16_t number);
    static NSData dataWithInt(std::int32_t number);
    static NSData dataWithLong(std::int64_t number);

    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::size_t length() const { return bytes_.size(); }
    // Copies from the start as much as fits, whatever the read position.
    void getBytes(std::span<std::uint8_t> destination) const;
    std::string toUTFString() const { return {bytes_.begin(), bytes_.end()}; }

    // Writes append, and leave the read position alone.
    void writeByte(std::uint8_t number) { bytes_.push_back(number); }
    void writeShort(std::int16_t number, bool littleEndian = false);
    void writeInt(std::int32_t number, bool littleEndian = false);
    void writeLong(std::int64_t number, bool littleEndian = false);
    // Throws WireOverflow for a text longer than kLongestWireSize.
    void writeUTF(std::string_view text, bool littleEndian = false);
    void appendBytes(std::span<const std::uint8_t> bytes);
    void appendData(const NSData& other) { appendBytes(other.bytes()); }
    void setLength(std::size_t length) { bytes_.resize(length); }
    void increaseLengthBy(std::size_t count) { setLength(length() + count); }
    void setCapacity(std::size_t capacity) { bytes_.reserve(capacity); }

    // A read that would pass the end gives 0 or "" and leaves the position where it was.
    std::uint8_t readByte();
    std::int16_t readShort(bool littleEndian = false);
    std::int32_t readInt(bool littleEndian = false);
    std::int64_t readLong(bool littleEndian = false);
    std::string readUTF(bool littleEndian = false);
    std::size_t readPosition() const { return position_; }

    // Box reads: the number at the read position in the machine's own order, after which the position is back at the
    // start, so that a box reads the same any number of times. 0 when the box is too short.
    std::uint8_t toByte();
    std::int16_t toShort();
    std::int32_t toInt();
    std::int64_t toLong();

    bool operator==(const NSData& other) const { return bytes_ == other.bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};
