// Base64, in which chat posts and stored battles travel.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::uint8_t> NewBase64Decode(std::string_view text);
