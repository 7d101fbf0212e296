/*
 * Trims, cleans and checks typed text byte by byte. The cleaning functions return a new string and
 * leave the given text alone, while isPlainText only judges. cleanedText ends in trimmedBlanks, so
 * both trim alike.
 */
#include "realm/rules/TypedText.h"

#include "wire/TypedNames.h"

namespace realm {

namespace {

constexpr std::string_view kBlanks = " \t";

} // namespace

std::string trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string cleanedText(std::string_view text) {
    // Trimmed last, since taking out a tab or line break may leave blanks at an end.
    return trimmedBlanks(withoutTabsAndLineEscapes(text));
}

bool isPlainText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte tells the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation byte
        // gives 0 and is refused.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F)) || at + length > text.size())
            return false;
        for (int n = 1; n < length; ++n)
            if ((static_cast<unsigned char>(text[at + n]) >> 6) != 2)
                return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

std::string withoutControls(std::string_view text) {
    constexpr unsigned char kDelete = 0x7F;
    constexpr unsigned char kLeadOfC1 = 0xC2; // U+0080 to U+009F, the controls beyond ASCII
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < ' ' || byte == kDelete)
            continue;
        if (byte == kLeadOfC1 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[at + 1]) <= 0x9F) {
            // Both bytes go, as half a pair would be broken UTF-8. C2 85 is dropped, C2 A9 stays.
            ++at;
            continue;
        }
        result += text[at];
    }
    return result;
}

} // namespace realm
