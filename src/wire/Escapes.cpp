/*
 * Each function walks its input once, byte by byte, and builds a new string, leaving the input
 * alone. The percent pair shares the digit helpers and undoes itself, as long as "%" is not among
 * the kept characters. A UTF-8 letter of two bytes becomes two escapes, and decoding joins them
 * again.
 */
#include "wire/Escapes.h"

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string percentEncoded(std::string_view text, std::string_view keep) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (isUnreserved(c) || keep.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // char may be signed: byte 0xC3 would be -61 and index before the digits. Unsigned it
            // is 195, giving 12 and 3, so "%C3".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kDigits[byte / 16];
            encoded += kDigits[byte % 16];
        }
    }
    return encoded;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text, so a final "%4" stays as it is. A bad first digit
        // leaves low at -1 too.
        const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            // Steps over the digits, so what was decoded is not read again: "%2541" gives "%41",
            // not "A".
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string markupEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        // With one walk, the "&" of an entity just written is not escaped again.
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}
