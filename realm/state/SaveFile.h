// The world on disk: a digest, then the records in wire form.
#pragma once

#include "realm/state/World.h"

#include <filesystem>
#include <optional>
#include <string>

namespace realm {

// No file gives an empty world. So does a damaged one, which is reported and set aside under a name of its own;
// throws when that fails, so that it is never overwritten.
World loadWorld(const std::filesystem::path& path);

// The saved world as lines of "path value", such as "accounts.0.kingdoms.0.jewels 4999"; none without an intact
// save. Only reads: a damaged save stays where it is.
std::optional<std::string> describeSave(const std::filesystem::path& path);

bool saveWorld(const std::filesystem::path& path, const World& world);

} // namespace realm
