// Whole-file reads, and writes that a crash cannot leave half done. Shared with the hosts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace realm {

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> readFile(const std::filesystem::path& path);

// Creates the folder if need be. Only the owner can read the file. False leaves the old contents.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace realm
