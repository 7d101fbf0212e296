// The world on disk, in the store's database; a save of the older single-file form beside it is moved over once.
#pragma once

#include "realm/state/World.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace realm {

class Store;

// The store of the world at the path, with the older save moved in when it has none yet.
std::unique_ptr<Store> openStore(const std::filesystem::path& path);

// No database gives an empty world. So does a damaged one, which is reported and set aside under a name of its own;
// throws when that fails, so that it is never overwritten.
World loadWorld(const std::filesystem::path& path);

// The saved world as lines of "path value", such as "accounts.0.kingdoms.0.jewels 4999"; none without an intact
// save. Only reads: a damaged save stays where it is.
std::optional<std::string> describeSave(const std::filesystem::path& path);

// Makes the save the world: false when some record of it cannot be kept, and then the last save stays.
bool saveWorld(const std::filesystem::path& path, const World& world);

// A world whose last id fell behind the ids its players hold goes on above them.
void goOnAboveItsIds(World& world);

} // namespace realm
