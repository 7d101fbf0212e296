// All the tables of a folder, by wire name, and the two answers that carry them to a client.
#pragma once

#include "content/reader/Table.h"
#include "wire/SFSObject.h"

#include <filesystem>
#include <map>

namespace content {

class Tables {
public:
    // Clients keep no tables between runs, so the version need not follow the files.
    static constexpr std::int16_t kVersion = 1;

    // Reads every .tsv file of the folder. Throws Error, naming the file and the line.
    static Tables load(const std::filesystem::path& folder);

    const Table& operator[](std::string_view name) const; // throws Error when there is none
    bool contains(std::string_view name) const { return tables_.contains(name); }
    const auto& all() const { return tables_; }
    void put(Table table);

    int setting(int id) const; // 0 when absent

    // The bodies of "base.info" and "base.text": the tables and their version rows.
    SFSObject designBody(int version = kVersion) const { return body("B_", version); }
    SFSObject textBody(int version = kVersion) const { return body("T_", version); }

private:
    SFSObject body(const std::string& prefix, int version) const;

    std::map<std::string, Table, std::less<>> tables_;
};

} // namespace content
