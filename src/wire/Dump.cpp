// Wire values as text, in the notation that builds them.
#include "wire/NSData.h"
#include "wire/SFSObject.h"

#include <ostream>

namespace {

// A list or record goes to its getDump, which calls back here for each entry, so nested values
// recurse as deep as they nest.
std::string dump(const SFSDataWrapper& value) {
    // The bracketed part joins first, as a string: type + '(' alone would move the pointer instead
    // of joining text.
    const auto number = [&](const char* type) { return type + ('(' + std::to_string(value.toLong()) + ')'); };
    switch (value.type()) {
    case SFSDataType::Null: break;
    case SFSDataType::Byte: return number("Byte");
    case SFSDataType::Short: return number("Short");
    case SFSDataType::Int: return number("Int");
    case SFSDataType::Long: return number("Long");
    case SFSDataType::UtfString: return "Utf(\"" + value.toUtfString() + "\")";
    case SFSDataType::Array: return value.array()->getDump();
    case SFSDataType::Object: return value.object()->getDump();
    }
    // Reached by Null and by a type code that no case names.
    return "Null()";
}

std::string hexDump(const NSData& data) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : data.bytes()) {
        if (!text.empty())
            text += ' ';
        // High half first: 0x0A gives "0A".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

} // namespace

std::string SFSArray::getDump() const {
    std::string text;
    // Empty text marks the first entry. That holds because a dumped value is never empty: even an
    // empty list gives "[]".
    for (const SFSDataWrapper& value : *this)
        text += (text.empty() ? "" : ", ") + dump(value);
    return '[' + text + ']';
}

std::string SFSObject::getDump() const {
    std::string text;
    for (const auto& [key, value] : *this)
        text += (text.empty() ? "" : ", ") + key + ": " + dump(value);
    return '{' + text + '}';
}

// Goes through the encoder, so a size that the byte form cannot carry throws WireOverflow here,
// while getDump still prints it.
std::string SFSArray::getHexDump() const {
    return hexDump(toBinary());
}

std::string SFSObject::getHexDump() const {
    return hexDump(toBinary());
}

std::ostream& operator<<(std::ostream& out, const SFSDataWrapper& value) {
    return out << dump(value);
}
