// The byte form of the containers: a type byte, then the payload, with 16-bit counts and lengths, all big-endian.
// What those sizes cannot carry is refused as it is written.
#include "wire/ByteReader.h"
#include "wire/NSData.h"
#include "wire/SFSObject.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

constexpr int kMaxDepth = 64;

constexpr std::size_t kEmptyContainerSize = 3;

// What a value takes on the wire, so that its bytes are written into a buffer made once at their full length; and
// the depth of the deepest list or record within it, the value itself at the depth given.
std::size_t encodedSize(const SFSDataWrapper& value, int depth, int& deepest);

std::size_t encodedSize(const SFSArray& array, int depth, int& deepest) {
    deepest = std::max(deepest, depth);
    std::size_t size = 2;
    for (const SFSDataWrapper& value : array)
        size += encodedSize(value, depth + 1, deepest);
    return size;
}

std::size_t encodedSize(const SFSObject& object, int depth, int& deepest) {
    deepest = std::max(deepest, depth);
    std::size_t size = 2;
    for (const auto& [key, value] : object)
        size += 2 + key.size() + encodedSize(value, depth + 1, deepest);
    return size;
}

std::size_t encodedSize(const SFSDataWrapper& value, int depth, int& deepest) {
    switch (value.type()) {
    case SFSDataType::Byte: return 1 + 1;
    case SFSDataType::Short: return 1 + 2;
    case SFSDataType::Int: return 1 + 4;
    case SFSDataType::Long: return 1 + 8;
    case SFSDataType::UtfString: return 1 + 2 + value.text().size();
    case SFSDataType::Array: return 1 + encodedSize(*value.array(), depth, deepest);
    case SFSDataType::Object: return 1 + encodedSize(*value.object(), depth, deepest);
    default: return 1;
    }
}

// Writes big-endian into bytes already sized for them.
class Encoder {
public:
    explicit Encoder(std::uint8_t* at) : at_(at) {}

    void type(SFSDataType type) { *at_++ = static_cast<std::uint8_t>(type); }

    template <class Number>
    void number(Number number) {
        auto bits = static_cast<std::make_unsigned_t<Number>>(number);
        if constexpr (std::endian::native == std::endian::little)
            bits = ByteReader::swapped(bits);
        std::memcpy(at_, &bits, sizeof bits);
        at_ += sizeof bits;
    }

    void count(std::size_t count, const char* what) {
        if (count > kLongestWireSize)
            throw WireOverflow(std::string(what) + " of " + std::to_string(count) + " entries");
        number(static_cast<std::int16_t>(count));
    }

    void text(std::string_view text) {
        if (text.size() > kLongestWireSize)
            throw WireOverflow("a text of " + std::to_string(text.size()) + " bytes");
        number(static_cast<std::int16_t>(text.size()));
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }

    void entries(const SFSArray& array) {
        count(static_cast<std::size_t>(array.size()), "a list");
        for (const SFSDataWrapper& entry : array)
            value(entry);
    }

    void entries(const SFSObject& object) {
        count(static_cast<std::size_t>(object.size()), "a record");
        for (const auto& [key, entry] : object) {
            text(key);
            value(entry);
        }
    }

    void value(const SFSDataWrapper& value) {
        type(value.type());
        switch (value.type()) {
        case SFSDataType::Null: break;
        case SFSDataType::Byte: number(value.toUnsignedByte()); break;
        case SFSDataType::Short: number(value.toShort()); break;
        case SFSDataType::Int: number(value.toInt()); break;
        case SFSDataType::Long: number(value.toLong()); break;
        case SFSDataType::UtfString: text(value.text()); break;
        case SFSDataType::Array: entries(*value.array()); break;
        case SFSDataType::Object: entries(*value.object()); break;
        }
    }

private:
    std::uint8_t* at_;
};

// The bytes, and whether they read back as the container: not where something within it nests deeper than the
// decoder reads.
template <class Container>
std::pair<NSData, bool> encoded(const Container& top, SFSDataType type) {
    int deepest = 0;
    std::vector<std::uint8_t> bytes(1 + encodedSize(top, 1, deepest));
    Encoder encoder(bytes.data());
    encoder.type(type);
    encoder.entries(top);
    return {NSData(std::move(bytes)), deepest <= kMaxDepth};
}

} // namespace

// Decodes into one block for the whole answer: each container is placed there with room for as many values as its
// count gives (or as the bytes left can hold), and each value is made where it goes.
class BinaryDecoder {
public:
    explicit BinaryDecoder(std::span<const std::uint8_t> bytes)
        : in_(bytes), begin_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // Empty when the bytes hold another type or nest too deeply.
    template <class Container>
    Container decodeTopLevel(SFSDataType expected) {
        Container top;
        if (in_.remaining() < kEmptyContainerSize || readType() != expected)
            return top;
        top.ownBlock_ = std::make_unique<WireBlock>(in_.bytes().size() * kBlockBytesPerByte);
        top.block_ = block_ = top.ownBlock_.get();
        decodeInto(top, 1);
        return tooDeep_ ? Container() : std::move(top);
    }

private:
    // An answer of rows of numbers takes about this many bytes of values and arrays for each byte on the wire.
    static constexpr std::size_t kBlockBytesPerByte = 5;

    SFSDataType readType() { return static_cast<SFSDataType>(in_.read<std::uint8_t>()); }
    std::size_t readCount() { return static_cast<std::size_t>(std::max<int>(in_.read<std::int16_t>(), 0)); }

    WireBlock& block() { return *block_; }

    // A text, array or record of the block; any other type is made by the caller.
    SFSDataWrapper decodeBoxed(SFSDataType type, int depth) {
        using Payload = SFSDataWrapper::Payload;
        switch (type) {
        case SFSDataType::UtfString: {
            const std::string_view text = in_.readText();
            auto* box =
                new (block().take(sizeof(SFSDataWrapper::Text) + text.size())) SFSDataWrapper::Text{text.size()};
            std::memcpy(box + 1, text.data(), text.size());
            return {SFSDataWrapper::InBlock{}, type, Payload{.text = box}};
        }
        case SFSDataType::Array: {
            SFSArray* array = newArray();
            decodeInto(*array, depth);
            return {SFSDataWrapper::InBlock{}, type, Payload{.array = array}};
        }
        case SFSDataType::Object: {
            auto* object = new (block().take(sizeof(SFSObject))) SFSObject();
            object->block_ = block_;
            block().destroyLater(object);
            decodeInto(*object, depth);
            return {SFSDataWrapper::InBlock{}, type, Payload{.object = object}};
        }
        default: return {}; // an unknown code has no payload
        }
    }

    SFSArray* newArray() {
        auto* array = new (block().take(sizeof(SFSArray))) SFSArray();
        array->block_ = block_;
        return array;
    }

    // A type's byte and a number of the widest kind.
    static constexpr std::size_t kWidestValue = 1 + sizeof(std::int64_t);

    const std::uint8_t* readerAt() const { return begin_ + std::min(in_.position(), in_.bytes().size()); }
    void moveReaderTo(const std::uint8_t* at) { in_.moveTo(static_cast<std::size_t>(at - begin_)); }

    // Unchecked only where the caller knows that the number fits. Read as ByteReader reads: a number cut short reads
    // as 0, and the position does not move.
    template <class Number, bool Checked>
    static Number number(const std::uint8_t*& at, const std::uint8_t* end) {
        if (Checked && static_cast<std::size_t>(end - at) < sizeof(Number))
            return Number{0};
        std::make_unsigned_t<Number> bits = 0;
        std::memcpy(&bits, at, sizeof(Number));
        at += sizeof(Number);
        if constexpr (std::endian::native == std::endian::little)
            bits = ByteReader::swapped(bits);
        return static_cast<Number>(bits);
    }

    void decodeInto(SFSArray& array, int depth) { moveReaderTo(decodeInto(array, readerAt(), depth)); }

    // Rows of numbers are most of what comes, so a number is made where it goes, without a call, and a nested row is
    // read on from the same position, which stays in a local. While the widest value still fits in the bytes left, a
    // value's reads need no checks of their own; the last few are read with them. Gives where the array's bytes end.
    const std::uint8_t* decodeInto(SFSArray& array, const std::uint8_t* at, int depth) {
        tooDeep_ |= depth > kMaxDepth;
        const auto count = static_cast<std::size_t>(std::max<int>(number<std::int16_t, true>(at, end_), 0));
        // Each value takes at least its type's byte, until the bytes run out.
        const std::size_t room = std::min(count, static_cast<std::size_t>(end_ - at));
        auto* const values = static_cast<SFSDataWrapper*>(block().take(room * sizeof(SFSDataWrapper)));
        array.values_ = values;
        array.capacity_ = static_cast<std::uint32_t>(room);
        Run run{.at = at, .out = values, .deepEnough = !tooDeep_};
        if (run.deepEnough)
            run = decodeRun<false>(run.at, run.out, values + room, depth);
        if (run.deepEnough)
            run = decodeRun<true>(run.at, run.out, values + room, depth);
        array.size_ = static_cast<std::uint32_t>(run.out - values);
        // Once the bytes are out, every further value reads as NULL.
        if (array.size_ < count && !tooDeep_) {
            array.grow(count);
            for (std::size_t k = array.size_; k < count; ++k)
                new (array.values_ + k) SFSDataWrapper();
            array.size_ = static_cast<std::uint32_t>(count);
        }
        return run.at;
    }

    struct Run {
        const std::uint8_t* at = nullptr;
        SFSDataWrapper* out = nullptr;
        bool deepEnough = true;
    };

    // Values up to the last, or until the bytes run out; unchecked, until the widest value no longer fits. Inlined, so
    // that the position and the next value stay in registers: a call would hand them over through memory.
    template <bool Checked>
    [[gnu::always_inline]] Run decodeRun(const std::uint8_t* at, SFSDataWrapper* out, SFSDataWrapper* const last,
                                         int depth) {
        const std::uint8_t* const end = end_;
        while (out != last && (Checked ? at != end : static_cast<std::size_t>(end - at) >= kWidestValue)) {
            const auto type = static_cast<SFSDataType>(*at++);
            switch (type) {
            case SFSDataType::Byte: new (out++) SFSDataWrapper(number<std::uint8_t, Checked>(at, end)); break;
            case SFSDataType::Short: new (out++) SFSDataWrapper(number<std::int16_t, Checked>(at, end)); break;
            case SFSDataType::Int: new (out++) SFSDataWrapper(number<std::int32_t, Checked>(at, end)); break;
            case SFSDataType::Long: new (out++) SFSDataWrapper(number<std::int64_t, Checked>(at, end)); break;
            default:
                // A nested row goes on from the same position; a text or record goes through the reader.
                if (type == SFSDataType::Array) {
                    SFSArray* array = newArray();
                    at = decodeInto(*array, at, depth + 1);
                    new (out++)
                        SFSDataWrapper(SFSDataWrapper::InBlock{}, type, SFSDataWrapper::Payload{.array = array});
                } else {
                    moveReaderTo(at);
                    new (out++) SFSDataWrapper(decodeBoxed(type, depth + 1));
                    at = readerAt();
                }
                if (tooDeep_)
                    return {.at = at, .out = out, .deepEnough = false};
            }
        }
        return {.at = at, .out = out};
    }

    void decodeInto(SFSObject& object, int depth) {
        tooDeep_ |= depth > kMaxDepth;
        const std::size_t count = readCount();
        for (std::size_t i = 0; i < count && !tooDeep_; ++i) {
            const bool exhausted = in_.remaining() == 0;
            const std::string_view key = in_.readText();
            SFSDataWrapper value = decodeValue(readType(), depth + 1);
            // Put there by exchange, since a move would copy what belongs to the block.
            object.entries_.insert_or_assign(object.entries_.end(), std::string(key), SFSDataWrapper())
                ->second.exchange(value);
            if (exhausted)
                break; // every further entry would be this same NULL under the empty key
        }
    }

    SFSDataWrapper decodeValue(SFSDataType type, int depth) {
        switch (type) {
        case SFSDataType::Byte: return Byte(in_.read<std::uint8_t>());
        case SFSDataType::Short: return Short(in_.read<std::int16_t>());
        case SFSDataType::Int: return Int(in_.read<std::int32_t>());
        case SFSDataType::Long: return Long(in_.read<std::int64_t>());
        default: return decodeBoxed(type, depth);
        }
    }

    ByteReader in_;
    const std::uint8_t* begin_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    WireBlock* block_ = nullptr;
    bool tooDeep_ = false;
};

NSData SFSArray::toBinary() const {
    return encoded(*this, SFSDataType::Array).first;
}

std::optional<NSData> SFSArray::toBinaryReadingBack() const {
    auto [bytes, whole] = encoded(*this, SFSDataType::Array);
    return whole ? std::optional<NSData>(std::move(bytes)) : std::nullopt;
}

NSData SFSObject::toBinary() const {
    return encoded(*this, SFSDataType::Object).first;
}

SFSArray SFSArray::newFromBinaryData(std::span<const std::uint8_t> bytes) {
    return BinaryDecoder(bytes).decodeTopLevel<SFSArray>(SFSDataType::Array);
}

SFSObject SFSObject::newFromBinaryData(std::span<const std::uint8_t> bytes) {
    return BinaryDecoder(bytes).decodeTopLevel<SFSObject>(SFSDataType::Object);
}

SFSArray SFSArray::newFromBinaryData(const NSData& data) {
    return newFromBinaryData(data.bytes());
}

SFSObject SFSObject::newFromBinaryData(const NSData& data) {
    return newFromBinaryData(data.bytes());
}
