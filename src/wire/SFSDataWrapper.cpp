#include "wire/SFSDataWrapper.h"

#include "wire/SFSObject.h"
#include "wire/SpareBlocks.h"

#include <array>
#include <bit>
#include <utility>
#include <variant>

struct SFSDataWrapper::Boxed {
    std::variant<std::string, SFSArray, SFSObject> value;

    static void* operator new(std::size_t size) { return takeSpareBlock(size); }
    static void operator delete(void* box, std::size_t size) { giveSpareBlock(box, size); }
};

namespace {

MissingValueHandler missingValueHandler = nullptr;

template <class T>
std::string bytesOf(T number) {
    const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(number);
    return {bytes.begin(), bytes.end()};
}

} // namespace

void SFSDataWrapper::Unbox::operator()(Boxed* box) const noexcept {
    delete box;
}

SFSDataWrapper::SFSDataWrapper(std::string text) : type_(SFSDataType::UtfString), boxed_(new Boxed{std::move(text)}) {}
SFSDataWrapper::SFSDataWrapper(UtfLiteral literal) : SFSDataWrapper(std::string(literal.text)) {}
SFSDataWrapper::SFSDataWrapper(SFSArray array) : type_(SFSDataType::Array), boxed_(new Boxed{std::move(array)}) {}
SFSDataWrapper::SFSDataWrapper(SFSObject object) : type_(SFSDataType::Object), boxed_(new Boxed{std::move(object)}) {}

SFSDataWrapper::SFSDataWrapper(const SFSDataWrapper& other)
    : type_(other.type_), number_(other.number_), boxed_(other.boxed_ ? new Boxed(*other.boxed_) : nullptr) {}

SFSDataWrapper& SFSDataWrapper::operator=(const SFSDataWrapper& other) {
    return *this = SFSDataWrapper(other);
}

// The other value may live inside this one's box, so it is taken out before the box goes.
SFSDataWrapper& SFSDataWrapper::operator=(SFSDataWrapper&& other) noexcept {
    SFSDataWrapper taken(std::move(other));
    std::swap(type_, taken.type_);
    std::swap(number_, taken.number_);
    std::swap(boxed_, taken.boxed_);
    return *this;
}

const SFSDataWrapper& SFSDataWrapper::null() {
    static const SFSDataWrapper value;
    return value;
}

std::int64_t SFSDataWrapper::toLong() const {
    return isNumber() ? number_ : 0;
}

std::string SFSDataWrapper::toUtfString() const {
    switch (type_) {
    case SFSDataType::Byte: return bytesOf(static_cast<std::uint8_t>(number_));
    case SFSDataType::Short: return bytesOf(static_cast<std::int16_t>(number_));
    case SFSDataType::Int: return bytesOf(static_cast<std::int32_t>(number_));
    case SFSDataType::Long: return bytesOf(number_);
    default: return std::string(text());
    }
}

std::string_view SFSDataWrapper::text() const {
    const auto* text = boxed_ ? std::get_if<std::string>(&boxed_->value) : nullptr;
    return text ? std::string_view(*text) : "";
}

const SFSArray* SFSDataWrapper::array() const {
    return boxed_ ? std::get_if<SFSArray>(&boxed_->value) : nullptr;
}

const SFSObject* SFSDataWrapper::object() const {
    return boxed_ ? std::get_if<SFSObject>(&boxed_->value) : nullptr;
}

SFSArray* SFSDataWrapper::array() {
    return boxed_ ? std::get_if<SFSArray>(&boxed_->value) : nullptr;
}

SFSObject* SFSDataWrapper::object() {
    return boxed_ ? std::get_if<SFSObject>(&boxed_->value) : nullptr;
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
