#include "realm/rules/Draws.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace realm {

namespace {

static_assert(DrawKey::kLength >= crypto_generichash_KEYBYTES_MIN &&
              DrawKey::kLength <= crypto_generichash_KEYBYTES_MAX);

// The setting's key is set apart from any other use of the same hash.
constexpr std::string_view kSettingLabel = "realm draw key";
// No draw is about more than a few things; the kind comes first.
constexpr std::size_t kMostAbout = 8;

void startSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium did not start");
}

// A number as eight bytes, the lowest first, so that a draw is the same on every machine.
std::uint8_t* putNumber(std::uint8_t* bytes, std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8)
        *bytes++ = static_cast<std::uint8_t>(value >> shift);
    return bytes;
}

} // namespace

void keyedHash(std::span<std::uint8_t> out, std::span<const std::uint8_t> message, std::span<const std::uint8_t> key) {
    // Libsodium takes shorter outputs than its least without a word, but promises nothing of them.
    if (out.size() < crypto_generichash_BYTES_MIN || out.size() > crypto_generichash_BYTES_MAX)
        throw std::invalid_argument("a keyed hash of a length libsodium does not document");
    startSodium();
    if (crypto_generichash(out.data(), out.size(), message.data(), message.size(), key.data(), key.size()) != 0)
        throw std::runtime_error("libsodium refused a keyed hash");
}

DrawKey DrawKey::random() {
    startSodium();
    DrawKey key;
    randombytes_buf(key.bytes_.data(), key.bytes_.size());
    return key;
}

DrawKey DrawKey::fromSetting(std::uint64_t setting) {
    startSodium();
    std::array<std::uint8_t, kSettingLabel.size() + sizeof setting> message{};
    putNumber(std::ranges::copy(kSettingLabel, message.begin()).out, setting);
    DrawKey key;
    keyedHash(key.bytes_, message, {});
    return key;
}

std::uint64_t DrawKey::drawAbout(DrawKind kind, std::initializer_list<std::uint64_t> about) const {
    if (about.size() > kMostAbout)
        throw std::invalid_argument("a draw about too many things");
    std::array<std::uint8_t, 1 + kMostAbout * sizeof(std::uint64_t)> message{static_cast<std::uint8_t>(kind)};
    std::uint8_t* end = message.data() + 1;
    for (std::uint64_t each : about)
        end = putNumber(end, each);
    // The draw is the hash's first eight bytes.
    std::array<std::uint8_t, crypto_generichash_BYTES> out{};
    keyedHash(out, std::span(message.data(), end), bytes_);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof value; ++i)
        value |= std::uint64_t{out[i]} << (8 * i);
    return value;
}

} // namespace realm
