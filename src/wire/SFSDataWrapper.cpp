/*
 * Does the work for values that own a box: making, deep copying, comparing and freeing texts,
 * arrays and objects, while plain numbers are mostly handled inline in the header. Heap boxes come
 * from the spare blocks and go back with the same size. A box flagged inBlock_ belongs to a
 * decoded answer, so destructors pass it by and a move copies its contents to the heap. Assignment
 * builds the new value first and then exchanges it in.
 */
#include "wire/SFSDataWrapper.h"

#include "wire/SFSObject.h"
#include "wire/SpareBlocks.h"

#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

namespace {

// One handler serves the whole program; while it is null, missing values go unreported.
MissingValueHandler missingValueHandler = nullptr;

template <class T>
std::string bytesOf(T number) {
    const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(number);
    return {bytes.begin(), bytes.end()};
}

// Boxes of the heap come from the thread's spare blocks.
template <class T, class... Args>
T* box(Args&&... args) {
    void* place = takeSpareBlock(sizeof(T));
    try {
        return new (place) T(std::forward<Args>(args)...);
    } catch (...) {
        // No value exists yet to own the place, so it is given back here.
        giveSpareBlock(place, sizeof(T));
        throw;
    }
}

template <class T>
void unboxed(T* value) noexcept {
    std::destroy_at(value);
    giveSpareBlock(value, sizeof(T));
}

} // namespace

SFSDataWrapper::SFSDataWrapper(const std::string& text) : SFSDataWrapper(UtfLiteral{text}) {}

SFSDataWrapper::SFSDataWrapper(UtfLiteral literal)
    : type_(SFSDataType::UtfString), payload_{.text = newText(literal.text)} {}

// An array that is the top of a decoded answer brings its block along into the box, without
// copying the values.
SFSDataWrapper::SFSDataWrapper(SFSArray array)
    : type_(SFSDataType::Array), payload_{.array = box<SFSArray>(std::move(array))} {}

SFSDataWrapper::SFSDataWrapper(SFSObject object)
    : type_(SFSDataType::Object), payload_{.object = box<SFSObject>(std::move(object))} {}

// Length and bytes share one allocation with no terminator, so zero bytes are kept. An empty text
// still gets a box, which text() relies on.
SFSDataWrapper::Text* SFSDataWrapper::newText(std::string_view bytes) {
    Text* text = new (takeSpareBlock(sizeof(Text) + bytes.size())) Text{bytes.size()};
    std::memcpy(text + 1, bytes.data(), bytes.size());
    return text;
}

// Into a value that is NULL and owns nothing.
void SFSDataWrapper::copy(const SFSDataWrapper& other) {
    switch (other.type_) {
    case SFSDataType::UtfString: payload_.text = newText(other.text()); break;
    case SFSDataType::Array: payload_.array = box<SFSArray>(*other.payload_.array); break;
    case SFSDataType::Object: payload_.object = box<SFSObject>(*other.payload_.object); break;
    default: payload_ = other.payload_; break;
    }
    // Set last, so that a failed allocation leaves a NULL. inBlock_ stays false because the copy
    // is of the heap.
    type_ = other.type_;
}

void SFSDataWrapper::copyOutOfBlock(SFSDataWrapper& other) noexcept {
    copy(other);
    // What stays behind is freed with its block.
    other.type_ = SFSDataType::Null;
    other.inBlock_ = false;
    other.payload_.number = 0;
}

void SFSDataWrapper::unbox() noexcept {
    switch (type_) {
    // The length is read before the box goes, and gives the same size that newText took.
    case SFSDataType::UtfString: giveSpareBlock(payload_.text, sizeof(Text) + payload_.text->length); break;
    case SFSDataType::Array: unboxed(payload_.array); break;
    case SFSDataType::Object: unboxed(payload_.object); break;
    default: break;
    }
}

SFSDataWrapper& SFSDataWrapper::operator=(const SFSDataWrapper& other) {
    return *this = SFSDataWrapper(other);
}

// The other value may live inside this one's box, so it is taken out before the box goes.
SFSDataWrapper& SFSDataWrapper::operator=(SFSDataWrapper&& other) noexcept {
    SFSDataWrapper taken(std::move(other));
    // inBlock_ travels with the payload. The old value ends with taken, which frees a heap box and
    // leaves one in a block alone.
    exchange(taken);
    return *this;
}

// One shared value, so getters can return a reference even when nothing is there.
const SFSDataWrapper& SFSDataWrapper::null() {
    static const SFSDataWrapper value;
    return value;
}

std::string SFSDataWrapper::toUtfString() const {
    switch (type_) {
    // The cast sets how many bytes come out: a Byte gives one, an Int four. Int 65 on a
    // little-endian machine is "A" followed by three zero bytes.
    case SFSDataType::Byte: return bytesOf(static_cast<std::uint8_t>(payload_.number));
    case SFSDataType::Short: return bytesOf(static_cast<std::int16_t>(payload_.number));
    case SFSDataType::Int: return bytesOf(static_cast<std::int32_t>(payload_.number));
    case SFSDataType::Long: return bytesOf(payload_.number);
    default: return std::string(text());
    }
}

std::string_view SFSDataWrapper::text() const {
    return type_ == SFSDataType::UtfString ? payload_.text->view() : "";
}

bool SFSDataWrapper::operator==(const SFSDataWrapper& other) const {
    // Types must match first, so Int(3) differs from Long(3). Two NULLs are equal, as both read as
    // 0.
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
