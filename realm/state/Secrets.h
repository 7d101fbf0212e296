// Digests and random keys, as hexadecimal text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace realm {

constexpr std::size_t kDigestLength = 64;

std::string digestOf(std::span<const std::uint8_t> bytes);
// Under a key of 16 to 64 bytes: a digest that the plain one of the same bytes never is.
std::string digestOf(std::span<const std::uint8_t> bytes, std::string_view key);
std::string digestOf(std::string_view text);
// The same digest as digestOf's, under the key where one is given, written as its text into the kDigestLength bytes
// at `into`: for what is no secret, such as a row, whose digest is made at every write and every read.
void digestInto(std::span<const std::uint8_t> bytes, std::string_view key, std::uint8_t* into);
std::string randomKey();

} // namespace realm
