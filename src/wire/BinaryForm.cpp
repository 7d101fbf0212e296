// The byte form of the containers: a type byte, then the payload, with 16-bit counts and lengths, all big-endian.
// What those sizes cannot carry is refused as it is written.
#include "wire/ByteReader.h"
#include "wire/NSData.h"
#include "wire/SFSObject.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace {

constexpr int kMaxDepth = 64;

constexpr std::size_t kEmptyContainerSize = 3;

void encode(NSData& out, const SFSDataWrapper& value);

void writeType(NSData& out, SFSDataType type) {
    out.writeByte(static_cast<std::uint8_t>(type));
}

void writeCount(NSData& out, std::size_t count, const char* what) {
    if (count > kLongestWireSize)
        throw WireOverflow(std::string(what) + " of " + std::to_string(count) + " entries");
    out.writeShort(static_cast<std::int16_t>(count));
}

void encodeEntries(NSData& out, const SFSArray& array) {
    writeCount(out, array.size(), "a list");
    for (const SFSDataWrapper& value : array)
        encode(out, value);
}

void encodeEntries(NSData& out, const SFSObject& object) {
    writeCount(out, object.size(), "a record");
    for (const auto& [key, value] : object) {
        out.writeUTF(key);
        encode(out, value);
    }
}

void encode(NSData& out, const SFSDataWrapper& value) {
    writeType(out, value.type());
    switch (value.type()) {
    case SFSDataType::Null: break;
    case SFSDataType::Byte: out.writeByte(value.toUnsignedByte()); break;
    case SFSDataType::Short: out.writeShort(value.toShort()); break;
    case SFSDataType::Int: out.writeInt(value.toInt()); break;
    case SFSDataType::Long: out.writeLong(value.toLong()); break;
    case SFSDataType::UtfString: out.writeUTF(value.text()); break;
    case SFSDataType::Array: encodeEntries(out, *value.array()); break;
    case SFSDataType::Object: encodeEntries(out, *value.object()); break;
    }
}

} // namespace

class BinaryDecoder {
public:
    explicit BinaryDecoder(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    // NULL when the bytes hold another type or nest too deeply.
    SFSDataWrapper decodeTopLevel(SFSDataType expected) {
        if (in_.remaining() < kEmptyContainerSize || readType() != expected)
            return {};
        SFSDataWrapper value = decode(expected, 1);
        return tooDeep_ ? Null() : std::move(value);
    }

private:
    SFSDataType readType() { return static_cast<SFSDataType>(in_.read<std::uint8_t>()); }
    std::size_t readCount() { return static_cast<std::size_t>(std::max<int>(in_.read<std::int16_t>(), 0)); }

    SFSDataWrapper decode(SFSDataType type, int depth) {
        switch (type) {
        case SFSDataType::Byte: return Byte(in_.read<std::uint8_t>());
        case SFSDataType::Short: return Short(in_.read<std::int16_t>());
        case SFSDataType::Int: return Int(in_.read<std::int32_t>());
        case SFSDataType::Long: return Long(in_.read<std::int64_t>());
        case SFSDataType::UtfString: return Utf(in_.readText());
        case SFSDataType::Array: return decodeArray(depth);
        case SFSDataType::Object: return decodeObject(depth);
        default: return {}; // an unknown code has no payload
        }
    }

    // Rows of numbers are most of what comes, so a number is made where it goes, without a call, and the position is
    // kept in a local, which the compiler can hold in a register while values are stored. Read as ByteReader reads: a
    // number cut short reads as 0, and the position does not move.
    SFSArray decodeArray(int depth) {
        tooDeep_ |= depth > kMaxDepth;
        SFSArray array;
        const std::size_t count = readCount();
        auto& values = array.values_;
        values.reserve(std::min(count, in_.remaining()));
        const std::uint8_t* const begin = in_.bytes().data();
        const std::uint8_t* const end = begin + in_.bytes().size();
        const std::uint8_t* at = begin + std::min(in_.position(), in_.bytes().size());
        const auto number = [&at, end]<class Number>(Number) {
            if (static_cast<std::size_t>(end - at) < sizeof(Number))
                return Number{0};
            std::make_unsigned_t<Number> bits = 0;
            std::memcpy(&bits, at, sizeof(Number));
            at += sizeof(Number);
            if constexpr (std::endian::native == std::endian::little)
                bits = ByteReader::swapped(bits);
            return static_cast<Number>(bits);
        };
        for (std::size_t i = 0; i < count && !tooDeep_; ++i) {
            const auto type = static_cast<SFSDataType>(number(std::uint8_t{}));
            switch (type) {
            case SFSDataType::Byte: values.emplace_back(number(std::uint8_t{})); break;
            case SFSDataType::Short: values.emplace_back(number(std::int16_t{})); break;
            case SFSDataType::Int: values.emplace_back(number(std::int32_t{})); break;
            case SFSDataType::Long: values.emplace_back(number(std::int64_t{})); break;
            default:
                in_.moveTo(static_cast<std::size_t>(at - begin));
                values.push_back(decode(type, depth + 1));
                at = begin + in_.position();
            }
        }
        in_.moveTo(static_cast<std::size_t>(at - begin));
        return array;
    }

    SFSObject decodeObject(int depth) {
        tooDeep_ |= depth > kMaxDepth;
        SFSObject object;
        const std::size_t count = readCount();
        for (std::size_t i = 0; i < count && !tooDeep_; ++i) {
            const bool exhausted = in_.remaining() == 0;
            const std::string_view key = in_.readText();
            object.put(key, decode(readType(), depth + 1));
            if (exhausted)
                break; // every further entry would be this same NULL under the empty key
        }
        return object;
    }

    ByteReader in_;
    bool tooDeep_ = false;
};

NSData SFSArray::toBinary() const {
    NSData out;
    writeType(out, SFSDataType::Array);
    encodeEntries(out, *this);
    return out;
}

NSData SFSObject::toBinary() const {
    NSData out;
    writeType(out, SFSDataType::Object);
    encodeEntries(out, *this);
    return out;
}

SFSArray SFSArray::newFromBinaryData(std::span<const std::uint8_t> bytes) {
    SFSDataWrapper value = BinaryDecoder(bytes).decodeTopLevel(SFSDataType::Array);
    return value.array() ? std::move(*value.array()) : SFSArray();
}

SFSObject SFSObject::newFromBinaryData(std::span<const std::uint8_t> bytes) {
    SFSDataWrapper value = BinaryDecoder(bytes).decodeTopLevel(SFSDataType::Object);
    return value.object() ? std::move(*value.object()) : SFSObject();
}

SFSArray SFSArray::newFromBinaryData(const NSData& data) {
    return newFromBinaryData(data.bytes());
}

SFSObject SFSObject::newFromBinaryData(const NSData& data) {
    return newFromBinaryData(data.bytes());
}
