/*
 * Makes BLAKE2b digests and random keys of 32 bytes with libsodium and gives them as 64 lowercase
 * hexadecimal characters. Each block comes from emptyBlock, which starts the library first, so
 * callers need no set-up call.
 */
#include "realm/state/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace realm {

namespace {

using Block = std::array<std::uint8_t, kDigestLength / 2>;

Block emptyBlock() {
    // Calling this again is harmless: it gives 1 once the library has started, and only a negative
    // result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium did not start");
    return {};
}

std::string toHex(const Block& block) {
    // One character more than a digest has, for the zero that sodium_bin2hex ends its text with.
    std::array<char, kDigestLength + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), block.data(), block.size());
}

} // namespace

std::string digestOf(std::span<const std::uint8_t> bytes) {
    Block digest = emptyBlock();
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
    return toHex(digest);
}

std::string digestOf(std::span<const std::uint8_t> bytes, std::string_view key) {
    if (key.size() < crypto_generichash_KEYBYTES_MIN || key.size() > crypto_generichash_KEYBYTES_MAX)
        throw std::invalid_argument("a digest's key is of 16 to 64 bytes");
    Block digest = emptyBlock();
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(),
                       reinterpret_cast<const unsigned char*>(key.data()), key.size());
    return toHex(digest);
}

void digestInto(std::span<const std::uint8_t> bytes, std::string_view key, std::uint8_t* into) {
    // An empty key passes and gives the plain digest; one of 1 to 15 bytes throws before anything
    // is written.
    if (!key.empty() && (key.size() < crypto_generichash_KEYBYTES_MIN || key.size() > crypto_generichash_KEYBYTES_MAX))
        throw std::invalid_argument("a digest's key is of 16 to 64 bytes");
    Block digest = emptyBlock();
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(),
                       reinterpret_cast<const unsigned char*>(key.data()), key.size());
    // What is no secret needs no hex of constant time, which costs some ten times a table's.
    constexpr std::string_view kDigits = "0123456789abcdef";
    // High half first: 0x3A becomes '3', then 'a'. No zero follows, so exactly 64 bytes are
    // written.
    for (const std::uint8_t byte : digest) {
        *into++ = static_cast<std::uint8_t>(kDigits[byte >> 4]);
        *into++ = static_cast<std::uint8_t>(kDigits[byte & 0x0F]);
    }
}

std::string digestOf(std::string_view text) {
    return digestOf({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string randomKey() {
    Block key = emptyBlock();
    randombytes_buf(key.data(), key.size());
    return toHex(key);
}

} // namespace realm
