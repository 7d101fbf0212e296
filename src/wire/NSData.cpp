/*
 * Numbers are written at the end of one vector by append and read back through readAt, which sets
 * a ByteReader at the stored position and keeps where it stopped. Reading and writing therefore
 * share the bytes but not a position, and data can be appended between reads. The box functions
 * use the same two helpers with the machine's byte order in place of the wire's.
 */
#include "wire/NSData.h"

#include "wire/Base64.h"
#include "wire/ByteReader.h"

#include <algorithm>
#include <bit>

namespace {

template <class Number>
void append(std::vector<std::uint8_t>& bytes, Number number, bool littleEndian) {
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        // Big-endian takes the highest byte first: for the short 0x0102, index 1 gives 01, then
        // index 0 gives 02.
        const std::size_t byteIndex = littleEndian ? i : sizeof(Number) - 1 - i;
        bytes.push_back(static_cast<std::uint8_t>(number >> (8 * byteIndex)));
    }
}

// Moves the caller's position by the number's size, or not at all when too few bytes are left.
template <class Number>
Number readAt(std::span<const std::uint8_t> bytes, std::size_t& position, bool littleEndian) {
    ByteReader reader(bytes, position);
    const auto number = reader.read<Number>(littleEndian);
    position = reader.position();
    return number;
}

// box and unbox must agree on this, since a box does not record its order.
constexpr bool kMachineOrder = std::endian::native == std::endian::little; // the flag's meaning: little-endian

template <class Number>
NSData box(Number number) {
    std::vector<std::uint8_t> bytes;
    append(bytes, number, kMachineOrder);
    return NSData(std::move(bytes));
}

// Starts at the current position, not at 0, and resets it even after a failed read. On an int's
// box, toInt after a readShort finds two bytes, gives 0 and rewinds; the next toInt gives the
// number.
template <class Number>
Number unbox(std::span<const std::uint8_t> bytes, std::size_t& position) {
    const auto number = readAt<Number>(bytes, position, kMachineOrder);
    position = 0;
    return number;
}

} // namespace

NSData NSData::dataWithBytes(std::span<const std::uint8_t> bytes) {
    return NSData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

NSData NSData::dataWithUTFString(std::string_view text) {
    return NSData(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The length counts at once, as zero bytes, and writes go after them; dataWithCapacity only
// reserves and stays empty.
NSData NSData::dataWithLength(std::size_t length) {
    return NSData(std::vector<std::uint8_t>(length));
}

NSData NSData::dataWithCapacity(std::size_t capacity) {
    NSData data;
    data.setCapacity(capacity);
    return data;
}

std::optional<NSData> NSData::dataFromBase64String(std::string_view text) {
    std::vector<std::uint8_t> bytes = NewBase64Decode(text);
    if (bytes.empty())
        return std::nullopt;
    return NSData(std::move(bytes));
}

NSData NSData::dataWithByte(std::uint8_t number) {
    return box(number);
}

NSData NSData::dataWithShort(std::int16_t number) {
    return box(number);
}

NSData NSData::dataWithInt(std::int32_t number) {
    return box(number);
}

NSData NSData::dataWithLong(std::int64_t number) {
    return box(number);
}

// When the destination is longer than the data, its remaining bytes keep what they held.
void NSData::getBytes(std::span<std::uint8_t> destination) const {
    std::copy_n(bytes_.begin(), std::min(destination.size(), length()), destination.begin());
}

void NSData::writeShort(std::int16_t number, bool littleEndian) {
    append(bytes_, number, littleEndian);
}

void NSData::writeInt(std::int32_t number, bool littleEndian) {
    append(bytes_, number, littleEndian);
}

void NSData::writeLong(std::int64_t number, bool littleEndian) {
    append(bytes_, number, littleEndian);
}

void NSData::writeUTF(std::string_view text, bool littleEndian) {
    // Checked before anything is appended, so a throw leaves the buffer unchanged. The size is in
    // bytes: 32767 passes, while 32768 would wrap to -32768 and read back as an empty text.
    if (text.size() > kLongestWireSize)
        throw WireOverflow("a text of " + std::to_string(text.size()) + " bytes");
    writeShort(static_cast<std::int16_t>(text.size()), littleEndian);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// The copy lets appendData take this same buffer: growing may move the storage, and the span would
// point at what was freed.
void NSData::appendBytes(std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> copy(bytes.begin(), bytes.end()); // they may be this buffer's own
    bytes_.insert(bytes_.end(), copy.begin(), copy.end());
}

// A 0 may be a stored byte or the end of the data; only readPosition, which moves for the former,
// tells them apart.
std::uint8_t NSData::readByte() {
    return readAt<std::uint8_t>(bytes_, position_, false);
}

std::int16_t NSData::readShort(bool littleEndian) {
    return readAt<std::int16_t>(bytes_, position_, littleEndian);
}

std::int32_t NSData::readInt(bool littleEndian) {
    return readAt<std::int32_t>(bytes_, position_, littleEndian);
}

std::int64_t NSData::readLong(bool littleEndian) {
    return readAt<std::int64_t>(bytes_, position_, littleEndian);
}

std::string NSData::readUTF(bool littleEndian) {
    ByteReader reader(bytes_, position_);
    // Copied, since the reader's view points into this buffer and a later write could move it. An
    // empty text moves the position by its two length bytes; one cut short does not move it.
    std::string text(reader.readText(littleEndian));
    position_ = reader.position();
    return text;
}

std::uint8_t NSData::toByte() {
    return unbox<std::uint8_t>(bytes_, position_);
}

std::int16_t NSData::toShort() {
    return unbox<std::int16_t>(bytes_, position_);
}

std::int32_t NSData::toInt() {
    return unbox<std::int32_t>(bytes_, position_);
}

std::int64_t NSData::toLong() {
    return unbox<std::int64_t>(bytes_, position_);
}
