/*
 * Splits text at a separator and handles UTF-8. Decoding, counting and cutting a prefix all go
 * through takeCharacter(), so they agree on what one character is, even in malformed text.
 * withoutControls() works on bytes and copies malformed ones that are not controls.
 */
#include "engine/text/Strings.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Removes the first character from a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the length: 0xE2 has three, so two bytes follow, and the mask
    // below keeps its low four bits. A stray follower gives 0 here and is refused.
    const auto followers = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (followers < 1 || followers > 3 || followers > text.size())
        return kReplacement;
    char32_t character = lead & (0x3FU >> followers);
    for (const char follower : text.substr(0, followers)) {
        // Only the lead has been removed so far, so the next call resumes at the byte right after
        // it.
        if ((follower & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (follower & 0x3F);
    }

    // The smallest value that needs each length: 0xC0 0xAF would give 0x2F in two bytes and is
    // refused.
    constexpr char32_t kSmallest[] = {0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallest[followers - 1] || character > 0x10FFFF || surrogate)
        return kReplacement;
    text.remove_prefix(followers);
    return character;
}

} // namespace

std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator would be found at 0 forever, so the text then stays one field.
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::size_t utf8Length(std::string_view text) {
    return decodeUtf8(text).size();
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
        // 0xC2 0x85 goes as a pair, while 0xC2 0xA9 is a printable character and stays.
        if (byte == kLeadOfC1 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[at + 1]) <= 0x9F) {
            ++at;
            continue;
        }
        result += text[at];
    }
    return result;
}

// The result is a view into the text, cut between characters; asking for more than there are gives
// all of it.
std::string_view utf8Prefix(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters)
        takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}
