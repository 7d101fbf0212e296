#include "content/reader/Tables.h"

#include <fstream>
#include <sstream>

namespace content {
namespace {

std::string textOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error(path.string() + " cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace

Tables Tables::load(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::directory_iterator files(folder, error);
    if (error)
        throw Error(folder.string() + ": " + error.message());

    Tables tables;
    for (const auto& file : files)
        if (file.path().extension() == ".tsv")
            tables.put(Table::parse(file.path().stem().string(), textOf(file.path())));
    return tables;
}

const Table& Tables::operator[](std::string_view name) const {
    const auto found = tables_.find(name);
    if (found == tables_.end())
        throw Error("there is no table " + std::string(name));
    return found->second;
}

void Tables::put(Table table) {
    std::string name = table.name();
    tables_.insert_or_assign(std::move(name), std::move(table));
}

int Tables::setting(int id) const {
    return (*this)["B_Setting"].find(id)["value"];
}

SFSObject Tables::body(const std::string& prefix, int version) const {
    const std::string versionsName = prefix + "Version";
    SFSArray versions;
    versions.add(SFSArray{Utf(versionsName), Int(version)});

    SFSObject body;
    for (const auto& [name, table] : tables_) {
        if (!name.starts_with(prefix))
            continue;
        versions.add(SFSArray{Utf(name), Int(version)});
        body.putSFSArray(name, table.rows());
    }
    body.putSFSArray(versionsName, std::move(versions));
    return body;
}

} // namespace content
