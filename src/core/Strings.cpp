/*
 * Cuts, joins, converts and re-encodes text held as UTF-8 bytes. Trimming and the case changes
 * look at ASCII characters only and leave longer ones whole, while counting, prefixes and the
 * UTF-16 conversion work by character. substr works by byte, so its bounds can fall inside a
 * character. The number readers take what stands at the front and answer 0 when there is nothing
 * to read.
 */
#include "core/Strings.h"

#include "engine/text/Strings.h"
#include "host/HostTypes.h"
#include "wire/TypedNames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sodium.h>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kHighSurrogates = 0xD800;
constexpr char16_t kLowSurrogates = 0xDC00;
constexpr char16_t kSurrogateBits = 0x3FF;

template <class Number>
Number leadingNumber(std::string_view text) {
    // For blank text the search gives npos; min turns that into removing everything.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // from_chars accepts a leading minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number = 0;
    // It stops at the first character that does not fit, so "12abc" gives 12. When it fails or the
    // number is out of range, the 0 stays.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string shifted(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    for (char& character : result)
        if (character >= first && character <= last)
            character = static_cast<char>(character + shift);
    return result;
}

bool isSurrogate(char32_t unit, char16_t block) {
    // Each surrogate block has 0x400 units: 0xD800 to 0xDBFF and 0xDC00 to 0xDFFF.
    return unit >= block && unit <= char32_t{block} + kSurrogateBits;
}

void appendUtf8(std::string& text, char32_t code) {
    constexpr std::array<char32_t, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    // Each limit reached adds one following byte. U+20AC reaches two, so it becomes E2 82 AC.
    int followers = (code >= 0x80) + (code >= 0x800) + (code >= kFirstSupplementary);
    text += static_cast<char>(kLeadMarks[static_cast<std::size_t>(followers)] | code >> (6 * followers));
    while (followers-- > 0)
        text += static_cast<char>(0x80 | (code >> (6 * followers) & 0x3F));
}

std::string hexadecimal(std::uint8_t byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[byte / 16], kDigits[byte % 16]};
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    return splitText(text, separator);
}

// Empty fields keep their place: "a", "" and "b" joined with a comma give "a,,b".
std::string join(std::span<const std::string> fields, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text.append(i > 0 ? separator : "").append(fields[i]);
    return text;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // Some character is not white space here, so the search from the end must find one.
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::string stringByTrimmingCharactersInSet(std::string_view text) {
    return withoutTabsAndLineEscapes(text);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty text would be found at 0 again and again without shortening the rest, and the loop
    // would not end.
    if (from.empty())
        return std::string(text);
    std::string result;
    // The search goes on behind each match, so inserted text is not searched: replacing "a" with
    // "aa" in "aba" gives "aabaa".
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string upperCased(std::string_view text) {
    return shifted(text, 'a', 'z', 'A' - 'a');
}

std::string lowerCased(std::string_view text) {
    return shifted(text, 'A', 'Z', 'a' - 'A');
}

std::string substr(std::string_view text, int start, int end) {
    const int size = static_cast<int>(text.size());
    // start is clamped first because it is then the lower bound for end; an end before start gives
    // an empty text.
    start = std::clamp(start, 0, size);
    return {text.begin() + start, text.begin() + std::clamp(end, start, size)};
}

int intValue(std::string_view text) {
    // The 64-bit number is cut to its low 32 bits, so "4294967297" gives 1.
    return static_cast<int>(longValue(text));
}

std::int64_t longValue(std::string_view text) {
    return leadingNumber<std::int64_t>(text);
}

double atod(std::string_view text) {
    return leadingNumber<double>(text);
}

// The text must hold digits only, as no character is checked; numbers from 2^64 on wrap round.
std::uint64_t stringToU64(std::string_view digits) {
    std::uint64_t number = 0;
    for (const char digit : digits)
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
    return number;
}

int characterCount(std::string_view text) {
    return static_cast<int>(utf8Length(text));
}

std::string_view firstCharacters(std::string_view text, int count) {
    // A negative count becomes 0; cast as it is, it would be a huge length.
    return utf8Prefix(text, static_cast<std::size_t>(std::max(count, 0)));
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : decodeUtf8(text)) {
        if (code < kFirstSupplementary) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits make 0xD83D and its low ten bits
            // 0xDE00.
            units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstSupplementary) >> 10));
            // 0x10000 has none of the low ten bits set, so it need not be subtracted here.
            units += static_cast<char16_t>(kLowSurrogates + (code & kSurrogateBits));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // The length is tested before the next unit is read. A pair uses up both units, or its low
        // half would come round again as a lone surrogate, which becomes U+FFFD.
        if (isSurrogate(code, kHighSurrogates) && i + 1 < text.size() && isSurrogate(text[i + 1], kLowSurrogates))
            code = kFirstSupplementary + ((code & kSurrogateBits) << 10) + (text[++i] & kSurrogateBits);
        else if (isSurrogate(code, kHighSurrogates) || isSurrogate(code, kLowSurrogates))
            code = kReplacement;
        appendUtf8(bytes, code);
    }
    return bytes;
}

std::string urlEscaped(std::string_view text) {
    return percentEncoded(text, ":/?#[]@!$&'()*+,;=");
}

std::string digestOf(std::string_view secret) {
    std::array<std::uint8_t, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), asBytes(secret).data(), secret.size());
    std::string text;
    for (const std::uint8_t byte : digest)
        text += hexadecimal(byte);
    // hexadecimal writes capitals, so the 64 digits of the 32 bytes are lowered here.
    return lowerCased(text);
}
