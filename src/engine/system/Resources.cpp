/*
 * Finds resource files in the folders and reads them. Names pass confinedPath() first;
 * resourcePath() then tries the folders in order and takes the first regular file, and both read
 * functions build on it. A refused name, a missing file and a failed read all come back as the
 * same empty result.
 */
#include "engine/system/Resources.h"

#include "engine/Immortal.h"
#include "engine/system/Stats.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

struct Resources {
    std::vector<std::string> folders;
};

// Judged by its text alone, so that a pack may link to files elsewhere.
std::optional<fs::path> confinedPath(std::string_view name) {
    // Normalising first settles inner steps: "a/../b.png" becomes "b.png" and is accepted, while
    // "a/../../b.png" becomes "../b.png" and is refused.
    const fs::path path = fs::path(name).lexically_normal();
    if (path.empty() || path.has_root_path() || *path.begin() == ".." || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    return path;
}

} // namespace

void setResourceFolders(std::vector<std::string> folders) {
    immortal<Resources>().folders = std::move(folders);
}

const std::vector<std::string>& resourceFolders() {
    return immortal<Resources>().folders;
}

std::optional<std::string> resourcePath(std::string_view name) {
    const auto relative = confinedPath(name);
    if (!relative)
        return std::nullopt;
    // With an error code the check doesn't throw; a folder that can't be looked into counts as not
    // having the file.
    std::error_code ignored;
    for (const std::string& folder : resourceFolders())
        if (const fs::path path = folder / *relative; fs::is_regular_file(path, ignored))
            return path.string();
    return std::nullopt;
}

bool resourceExists(std::string_view name) {
    return resourcePath(name).has_value();
}

std::optional<std::string> readResource(std::string_view name) {
    const auto path = resourcePath(name);
    if (!path)
        return std::nullopt;
    ++engineStats().filesRead;
    // Opened at its end, so that tellg() gives the size.
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> readResourceStart(std::string_view name, std::size_t most) {
    const auto path = resourcePath(name);
    if (!path)
        return std::nullopt;
    ++engineStats().filesRead;
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes(most, '\0');
    file.read(bytes.data(), std::ssize(bytes));
    // A file shorter than `most` is no failure: one of 10 bytes gives 10 when 64 are asked for.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::vector<std::string> listResources(std::string_view folder) {
    const auto relative = confinedPath(folder);
    if (!relative)
        return {};
    // The set sorts the names and keeps one of those that occur in several folders.
    std::set<std::string> names;
    std::error_code ignored;
    for (const std::string& root : resourceFolders())
        for (const auto& entry : fs::directory_iterator(root / *relative, ignored))
            if (entry.is_regular_file(ignored))
                names.insert((*relative / entry.path().filename()).generic_string());
    return {names.begin(), names.end()};
}

// Works on the text alone: the result may still begin with "..", which a lookup then refuses.
std::string resourceBeside(std::string_view name, std::string_view relative) {
    return (fs::path(name).parent_path() / relative).lexically_normal().generic_string();
}
