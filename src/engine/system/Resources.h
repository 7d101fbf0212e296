// The read-only resource files. Names are relative, with "/"; one that would leave the folders finds nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Searched in this order.
void setResourceFolders(std::vector<std::string> folders);
const std::vector<std::string>& resourceFolders();

// These do not log.
std::optional<std::string> resourcePath(std::string_view name);
bool resourceExists(std::string_view name);
std::optional<std::string> readResource(std::string_view name);
// No more than the first `most` bytes: enough to tell what a large file holds without reading it whole.
std::optional<std::string> readResourceStart(std::string_view name, std::size_t most);
// The resource names of the files directly in a folder, sorted.
std::vector<std::string> listResources(std::string_view folder);

// The name of a file that another one refers to: ("maps/a.tmx", "../b.png") gives "b.png".
std::string resourceBeside(std::string_view name, std::string_view relative);
