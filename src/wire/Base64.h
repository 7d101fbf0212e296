// Base64, in which chat posts and stored battles travel.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Characters outside the alphabet, padding and line breaks among them, are skipped.
std::vector<std::uint8_t> NewBase64Decode(std::string_view text);
std::string base64Encode(std::span<const std::uint8_t> bytes);
