// All the tables of a folder, by wire name, and the two answers that carry them to a client.
#pragma once

#include "content/reader/Table.h"
#include "wire/SFSObject.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

// The languages by the number a client asks for them with, each named as the folder of its texts.
inline constexpr std::string_view kLanguageCodes[] = {"en", "ko",      "ja", "fr",    "ru",
                                                      "de", "zh-Hant", "es", "pt-BR", "zh-Hans"};

class Tables {
public:
    // Clients keep no tables between runs, so the version need not follow the files.
    static constexpr std::int16_t kVersion = 1;

    // Reads every .tsv file of the folder, and the translated text tables of its language folders (ko/T_Item.tsv).
    // Throws Error, naming the file and the line, or the row of a translation that does not match its English table.
    static Tables load(const std::filesystem::path& folder);

    const Table& operator[](std::string_view name) const; // throws Error when there is none
    bool contains(std::string_view name) const { return tables_.contains(name); }
    const auto& all() const { return tables_; }
    void put(Table table);
    // A translation has the English table's columns and no other keys; a row it lacks stays English.
    void translate(int language, const Table& translation);
    // A text table in that language, its missing rows English; null where the language has no file of it.
    const Table* translation(int language, std::string_view name) const;

    int setting(int id) const; // 0 when absent; throws Error when there is no settings table

    // The bodies of "base.info" and "base.text": the tables and their version rows; the texts in the language asked
    // for where they are translated, and in English elsewhere.
    SFSObject designBody(int version = kVersion) const { return body("B_", version, 0); }
    SFSObject textBody(int language = 0, int version = kVersion) const { return body("T_", version, language); }

private:
    // A copy of the tables shares what it did not replace.
    using ByName = std::map<std::string, std::shared_ptr<const Table>, std::less<>>;

    static constexpr std::string_view kSettings = "B_Setting";

    SFSObject body(const std::string& prefix, int version, int language) const;
    void indexSettings(const Table& settings);

    ByName tables_;
    std::map<int, ByName> translations_; // whole tables, their missing rows filled in from English
    // The settings' values by id, sorted, the first row of an id winning; rebuilt whenever their table is put. Empty
    // while there is no such table, and then setting() asks the tables by name, which throws.
    std::vector<std::pair<std::int64_t, int>> settings_;
};

} // namespace content
