/*
 * Converts between bytes and Base64 text by collecting bits in one number and taking them out in
 * groups of 8 or 6.
 */
#include "wire/Base64.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::vector<std::uint8_t> NewBase64Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // Four digits make three bytes; the 2 covers an unfinished last group.
    bytes.reserve(text.size() / 4 * 3 + 2);
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        // Skips padding and line breaks alike.
        if (digit == std::string_view::npos)
            continue;
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast cuts off the bits already written.
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

std::string base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // Fills the last digit with zero bits: the single byte 0x4D gives "TQ", then "==" from the
    // padding.
    if (bitCount > 0)
        text += kAlphabet[bits << (6 - bitCount) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}
