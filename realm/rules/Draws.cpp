#include "realm/rules/Draws.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace realm {

namespace {

static_assert(DrawKey::kLength >= crypto_generichash_KEYBYTES_MIN &&
              DrawKey::kLength <= crypto_generichash_KEYBYTES_MAX);

// The setting's key is set apart from any other use of the same hash.
constexpr std::string_view kSettingLabel = "realm draw key";

void startSodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium did not start");
}

void putNumber(std::vector<std::uint8_t>& bytes, std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace

DrawKey DrawKey::random() {
    startSodium();
    DrawKey key;
    randombytes_buf(key.bytes_.data(), key.bytes_.size());
    return key;
}

DrawKey DrawKey::fromSetting(std::uint64_t setting) {
    startSodium();
    std::vector<std::uint8_t> message(kSettingLabel.begin(), kSettingLabel.end());
    putNumber(message, setting);
    DrawKey key;
    crypto_generichash(key.bytes_.data(), key.bytes_.size(), message.data(), message.size(), nullptr, 0);
    return key;
}

std::uint64_t DrawKey::draw(DrawKind kind, std::initializer_list<std::uint64_t> about) const {
    startSodium();
    std::vector<std::uint8_t> message{static_cast<std::uint8_t>(kind)};
    message.reserve(1 + 8 * about.size());
    for (std::uint64_t each : about)
        putNumber(message, each);
    std::array<std::uint8_t, sizeof(std::uint64_t)> out{};
    crypto_generichash(out.data(), out.size(), message.data(), message.size(), bytes_.data(), bytes_.size());
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        value |= std::uint64_t{out[i]} << (8 * i);
    return value;
}

} // namespace realm
