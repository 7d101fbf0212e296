// The byte form of the containers: a type byte, then the payload, with 16-bit counts and lengths, all big-endian.
// What those sizes cannot carry is refused as it is written.
#include "wire/ByteReader.h"
#include "wire/NSData.h"
#include "wire/SFSObject.h"
#include "wire/WireBytes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxDepth = 64;

constexpr std::size_t kEmptyContainerSize = 3;

// Walking the values a first time only to size them cost as much as writing them: the bytes are written in one walk,
// and copied out once at their full length.
namespace scratch {

constexpr std::size_t kFirstRoom = 4096;
constexpr std::size_t kMostKept = std::size_t{1} << 20;

struct Kept {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t room = 0;
};

Kept& kept() {
    static thread_local Kept kept;
    return kept;
}

} // namespace scratch

} // namespace

WireBytes::WireBytes() {
    if (scratch::Kept& kept = scratch::kept(); kept.bytes) {
        bytes_ = std::move(kept.bytes);
        end_ = bytes_.get() + std::exchange(kept.room, 0);
    }
    at_ = bytes_.get();
}

WireBytes::~WireBytes() {
    const auto room = static_cast<std::size_t>(end_ - bytes_.get());
    if (scratch::Kept& kept = scratch::kept(); room <= scratch::kMostKept && room > kept.room) {
        kept.bytes = std::move(bytes_);
        kept.room = room;
    }
}

void WireBytes::grow(std::size_t more) {
    const auto written = static_cast<std::size_t>(at_ - bytes_.get());
    const auto room =
        std::max({2 * static_cast<std::size_t>(end_ - bytes_.get()), written + more, scratch::kFirstRoom});
    auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    std::copy_n(bytes_.get(), written, grown.get());
    bytes_ = std::move(grown);
    at_ = bytes_.get() + written;
    end_ = bytes_.get() + room;
}

void WireBytes::count(std::size_t count, const char* what) {
    if (count > kLongestWireSize)
        throw WireOverflow(std::string(what) + " of " + std::to_string(count) + " entries");
    number(static_cast<std::int16_t>(count));
}

void WireBytes::head(SFSDataType type, std::size_t entries, const char* what) {
    deepest_ = std::max(deepest_, 1);
    room(1 + kCountSize);
    *at_++ = static_cast<std::uint8_t>(type);
    count(entries, what);
}

void WireBytes::text(std::string_view text) {
    if (text.size() > kLongestWireSize)
        throw WireOverflow("a text of " + std::to_string(text.size()) + " bytes");
    room(kCountSize + text.size());
    number(static_cast<std::int16_t>(text.size()));
    if (!text.empty()) // an empty view may point nowhere
        std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
}

void WireBytes::boxed(const SFSDataWrapper& value, int depth) {
    switch (value.type()) {
    case SFSDataType::UtfString: text(value.text()); break;
    case SFSDataType::Array: entries(*value.array(), depth); break;
    case SFSDataType::Object: entries(*value.object(), depth); break;
    default: break;
    }
}

void WireBytes::containerAt(const SFSArray& list, int depth) {
    room(1);
    *at_++ = static_cast<std::uint8_t>(SFSDataType::Array);
    entries(list, depth);
}

void WireBytes::containerAt(const SFSObject& record, int depth) {
    room(1);
    *at_++ = static_cast<std::uint8_t>(SFSDataType::Object);
    entries(record, depth);
}

// Each value makes room for itself; a count fits in what its container's type made room for.
void WireBytes::entries(const SFSArray& list, int depth) {
    deepest_ = std::max(deepest_, depth);
    room(kCountSize);
    count(static_cast<std::size_t>(list.size()), "a list");
    for (const SFSDataWrapper& entry : list)
        valueAt(entry, depth + 1);
}

void WireBytes::entries(const SFSObject& record, int depth) {
    deepest_ = std::max(deepest_, depth);
    room(kCountSize);
    count(static_cast<std::size_t>(record.size()), "a record");
    for (const auto& [key, entry] : record) {
        text(key);
        valueAt(entry, depth + 1);
    }
}

namespace {

// The bytes, and whether they read back as the container: not where something within it nests deeper than the
// decoder reads.
template <class Container>
std::pair<NSData, bool> encoded(const Container& top) {
    WireBytes out;
    out.top(top);
    return {NSData(out.bytes()), out.deepest() <= kMaxDepth};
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
    return encoded(*this).first;
}

std::optional<NSData> SFSArray::toBinaryReadingBack() const {
    auto [bytes, whole] = encoded(*this);
    return whole ? std::optional<NSData>(std::move(bytes)) : std::nullopt;
}

NSData SFSObject::toBinary() const {
    return encoded(*this).first;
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
