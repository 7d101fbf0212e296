// The resource packer: turns the sources in content/ into the folder that the game reads.
#pragma once

#include "source/Source.h"

namespace pack {

// Writes what has changed and returns how many jobs that took. Throws with the file and line of every fault.
size_t packResources(const fs::path& content, const fs::path& resources, std::string_view version);

// Shows the pictures whose name contains one of the patterns, or whose recipe file is named by one.
void writeContactSheet(const fs::path& content, const fs::path& file, const std::vector<std::string>& patterns);

} // namespace pack
