#include "wire/SFSDataWrapper.h"

#include "wire/SFSObject.h"

#include <array>
#include <bit>
#include <utility>

namespace {

MissingValueHandler missingValueHandler = nullptr;

template <class T>
constexpr bool kIsBoxed = false;
template <class T>
constexpr bool kIsBoxed<std::unique_ptr<T>> = true;

template <class T, class Variant>
T* unbox(const Variant& value) {
    const auto* box = std::get_if<std::unique_ptr<T>>(&value);
    return box ? box->get() : nullptr;
}

} // namespace

SFSDataWrapper::SFSDataWrapper() noexcept = default;
SFSDataWrapper::SFSDataWrapper(std::uint8_t number) noexcept : value_(number) {}
SFSDataWrapper::SFSDataWrapper(std::int16_t number) noexcept : value_(number) {}
SFSDataWrapper::SFSDataWrapper(std::int32_t number) noexcept : value_(number) {}
SFSDataWrapper::SFSDataWrapper(std::int64_t number) noexcept : value_(number) {}
SFSDataWrapper::SFSDataWrapper(std::string text) : value_(std::make_unique<std::string>(std::move(text))) {}
SFSDataWrapper::SFSDataWrapper(UtfLiteral literal) : SFSDataWrapper(std::string(literal.text)) {}
SFSDataWrapper::SFSDataWrapper(SFSArray array) : value_(std::make_unique<SFSArray>(std::move(array))) {}
SFSDataWrapper::SFSDataWrapper(SFSObject object) : value_(std::make_unique<SFSObject>(std::move(object))) {}
SFSDataWrapper::~SFSDataWrapper() = default;

SFSDataWrapper::SFSDataWrapper(const SFSDataWrapper& other) {
    std::visit(
        [this]<class T>(const T& held) {
            if constexpr (kIsBoxed<T>)
                value_ = std::make_unique<typename T::element_type>(*held);
            else
                value_ = held;
        },
        other.value_);
}

// A moved-from value is NULL, so a box is never empty.
SFSDataWrapper::SFSDataWrapper(SFSDataWrapper&& other) noexcept : value_(std::exchange(other.value_, {})) {}

SFSDataWrapper& SFSDataWrapper::operator=(const SFSDataWrapper& other) {
    return *this = SFSDataWrapper(other);
}

SFSDataWrapper& SFSDataWrapper::operator=(SFSDataWrapper&& other) noexcept {
    value_ = std::exchange(other.value_, {});
    return *this;
}

const SFSDataWrapper& SFSDataWrapper::null() {
    static const SFSDataWrapper value;
    return value;
}

SFSDataType SFSDataWrapper::type() const {
    using enum SFSDataType;
    static constexpr std::array kTypeOfAlternative{Null, Byte, Short, Int, Long, UtfString, Array, Object};
    return kTypeOfAlternative[value_.index()];
}

std::int64_t SFSDataWrapper::toLong() const {
    if (const auto* number = std::get_if<std::int32_t>(&value_))
        return *number;
    if (const auto* number = std::get_if<std::int16_t>(&value_))
        return *number;
    if (const auto* number = std::get_if<std::uint8_t>(&value_))
        return *number;
    if (const auto* number = std::get_if<std::int64_t>(&value_))
        return *number;
    return 0;
}

std::string SFSDataWrapper::toUtfString() const {
    return std::visit(
        [this]<class T>(const T& held) {
            if constexpr (std::is_integral_v<T>) {
                const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(held);
                return std::string(bytes.begin(), bytes.end());
            } else {
                return std::string(this->text());
            }
        },
        value_);
}

std::string_view SFSDataWrapper::text() const {
    const auto* text = unbox<std::string>(value_);
    return text ? std::string_view(*text) : "";
}

const SFSArray* SFSDataWrapper::array() const {
    return unbox<SFSArray>(value_);
}

const SFSObject* SFSDataWrapper::object() const {
    return unbox<SFSObject>(value_);
}

SFSArray* SFSDataWrapper::array() {
    return unbox<SFSArray>(value_);
}

SFSObject* SFSDataWrapper::object() {
    return unbox<SFSObject>(value_);
}

bool SFSDataWrapper::operator==(const SFSDataWrapper& other) const {
    if (type() != other.type())
        return false;
    switch (type()) {
    case SFSDataType::UtfString: return text() == other.text();
    case SFSDataType::Array: return *array() == *other.array();
    case SFSDataType::Object: return *object() == *other.object();
    default: return toLong() == other.toLong();
    }
}

void setMissingValueHandler(MissingValueHandler handler) {
    missingValueHandler = handler;
}

void reportMissingValue(const std::source_location& where) {
    if (missingValueHandler)
        missingValueHandler(where);
}
