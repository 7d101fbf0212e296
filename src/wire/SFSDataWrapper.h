// One typed wire value, and the terse way to write one: Byte(1), Short(2), Int(3), Long(id), Utf("text"), Null().
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class SFSArray;
class SFSObject;

// The protocol's type codes. The codes in between (booleans, reals, typed arrays) are never carried.
enum class SFSDataType : std::uint8_t {
    Null = 0,
    Byte = 2,
    Short = 3,
    Int = 4,
    Long = 5,
    UtfString = 8,
    Array = 17,
    Object = 18,
};

template <class T>
concept WireNumber = std::is_integral_v<T> || std::is_enum_v<T>;

// A position in an array, given as any integer or as a column's enumerator.
struct Column {
    template <WireNumber T>
    constexpr Column(T position) : index(static_cast<std::size_t>(position)) {}

    std::size_t index = 0;
};

// For the columns that come in runs.
constexpr Column columnAfter(Column first, int offset) {
    return first.index + static_cast<std::size_t>(offset);
}

// What Utf("literal") gives: a text value in an array, a field's name in a request description.
struct UtfLiteral {
    std::string_view text;
};

// Copies are deep, moves are cheap, and a nested container keeps its address while its value is moved about. A value
// inside a decoded answer is the exception: moving it out copies it, since its memory goes with the answer.
class SFSDataWrapper {
public:
    // Tables come as rows of numbers by the ten thousand, so making, moving and freeing one is inline.
    SFSDataWrapper() noexcept = default;
    explicit SFSDataWrapper(std::uint8_t number) noexcept : type_(SFSDataType::Byte), payload_{.number = number} {}
    explicit SFSDataWrapper(std::int16_t number) noexcept : type_(SFSDataType::Short), payload_{.number = number} {}
    explicit SFSDataWrapper(std::int32_t number) noexcept : type_(SFSDataType::Int), payload_{.number = number} {}
    explicit SFSDataWrapper(std::int64_t number) noexcept : type_(SFSDataType::Long), payload_{.number = number} {}
    explicit SFSDataWrapper(const std::string& text);
    SFSDataWrapper(UtfLiteral literal);
    SFSDataWrapper(SFSArray array);
    SFSDataWrapper(SFSObject object);

    // A number is copied inline; a text or container is copied deep.
    SFSDataWrapper(const SFSDataWrapper& other) {
        if (other.isBoxed())
            copy(other);
        else {
            type_ = other.type_;
            payload_ = other.payload_;
        }
    }
    // A moved-from value is NULL, so a text or container always has its box.
    SFSDataWrapper(SFSDataWrapper&& other) noexcept {
        if (other.inBlock_)
            copyOutOfBlock(other);
        else
            steal(other);
    }
    SFSDataWrapper& operator=(const SFSDataWrapper& other);
    SFSDataWrapper& operator=(SFSDataWrapper&& other) noexcept;
    ~SFSDataWrapper() {
        if (isBoxed() && !inBlock_)
            unbox();
    }

    // What an absent index or key reads as.
    static const SFSDataWrapper& null();

    SFSDataType type() const { return type_; }
    bool isNull() const { return type_ == SFSDataType::Null; }
    bool isNumber() const { return type() >= SFSDataType::Byte && type() <= SFSDataType::Long; }

    // A byte widens unsigned, narrowing keeps the low bits, and whatever is no number reads as 0.
    std::int64_t toLong() const { return isNumber() ? payload_.number : 0; }
    std::int32_t toInt() const { return static_cast<std::int32_t>(toLong()); }
    std::int16_t toShort() const { return static_cast<std::int16_t>(toLong()); }
    std::int8_t toByte() const { return static_cast<std::int8_t>(toLong()); }
    std::uint8_t toUnsignedByte() const { return static_cast<std::uint8_t>(toLong()); }

    // A number gives its bytes in machine order; NULL and containers give "".
    std::string toUtfString() const;
    // The text without a copy; "" for every other type.
    std::string_view text() const;

    // Null unless the value is of that kind.
    const SFSArray* array() const { return type_ == SFSDataType::Array ? payload_.array : nullptr; }
    const SFSObject* object() const { return type_ == SFSDataType::Object ? payload_.object : nullptr; }
    SFSArray* array() { return type_ == SFSDataType::Array ? payload_.array : nullptr; }
    SFSObject* object() { return type_ == SFSDataType::Object ? payload_.object : nullptr; }

    bool operator==(const SFSDataWrapper& other) const;

private:
    // The decoder places values in a decoded answer's block, and the containers move them about within it.
    friend class BinaryDecoder;
    friend class SFSArray;

    // A text's length, with its bytes after it.
    struct Text {
        std::size_t length = 0;

        std::string_view view() const { return {reinterpret_cast<const char*>(this + 1), length}; }
    };

    // A text or a container lives in a box of its own, so that small values stay small and a nested container keeps
    // its address.
    union Payload {
        std::int64_t number;
        Text* text;
        SFSArray* array;
        SFSObject* object;
    };

    struct InBlock {};
    SFSDataWrapper(InBlock, SFSDataType type, Payload payload) noexcept
        : type_(type), inBlock_(true), payload_(payload) {}

    bool isBoxed() const { return type_ >= SFSDataType::UtfString; }
    void steal(SFSDataWrapper& other) noexcept {
        type_ = std::exchange(other.type_, SFSDataType::Null);
        inBlock_ = std::exchange(other.inBlock_, false);
        payload_ = std::exchange(other.payload_, Payload{.number = 0});
    }
    // Moves within one container: what lives in a block stays there.
    void exchange(SFSDataWrapper& other) noexcept {
        std::swap(type_, other.type_);
        std::swap(inBlock_, other.inBlock_);
        std::swap(payload_, other.payload_);
    }
    static Text* newText(std::string_view bytes);
    void copy(const SFSDataWrapper& other);
    void copyOutOfBlock(SFSDataWrapper& other) noexcept;
    void unbox() noexcept;

    SFSDataType type_ = SFSDataType::Null;
    // The box belongs to a decoded answer's block, which frees it.
    bool inBlock_ = false;
    Payload payload_{.number = 0}; // a number as its type reads it: a byte 0 to 255, the others signed
};

std::ostream& operator<<(std::ostream& out, const SFSDataWrapper& value);

inline SFSDataWrapper Null() {
    return {};
}
template <WireNumber T>
SFSDataWrapper Byte(T number) {
    return SFSDataWrapper(static_cast<std::uint8_t>(number));
}
template <WireNumber T>
SFSDataWrapper Short(T number) {
    return SFSDataWrapper(static_cast<std::int16_t>(number));
}
template <WireNumber T>
SFSDataWrapper Int(T number) {
    return SFSDataWrapper(static_cast<std::int32_t>(number));
}
template <WireNumber T>
SFSDataWrapper Long(T number) {
    return SFSDataWrapper(static_cast<std::int64_t>(number));
}
constexpr UtfLiteral Utf(const char* literal) {
    return {literal};
}
inline SFSDataWrapper Utf(std::string_view text) {
    return SFSDataWrapper(std::string(text));
}

// Told when a ...WithNullException getter finds nothing. The game routes this to its assertion report.
using MissingValueHandler = void (*)(const std::source_location& where);
void setMissingValueHandler(MissingValueHandler handler);
void reportMissingValue(const std::source_location& where = std::source_location::current());
