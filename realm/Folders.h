// Where the programs find their files. Shared with the hosts.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace realm {

// What comes with a program: beside its bin/ in a build, under share/ when installed.
inline std::filesystem::path bundledFolder(const char* name) {
    std::error_code error;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const auto installed = prefix / "share/orrimund" / name;
    return std::filesystem::is_directory(installed, error) ? installed : prefix / name;
}

// What the player's games leave behind.
inline std::filesystem::path defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "orrimund";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/orrimund";
}

// The store of the world; an older save, "realm.save", is moved into it once.
constexpr const char* kSaveFileName = "realm.db";

} // namespace realm
