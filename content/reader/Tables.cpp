/*
 * Loads a folder of tables with a subfolder for each translation, and answers for them by name, by
 * setting or as the body of a message. The English tables are all read before the first
 * translation, because each translation is checked row by row against its English table and then
 * completed from it. Settings are also kept as a sorted list, renewed whenever their table is put,
 * so that setting() need not walk the rows. body() sends the translated table where there is one
 * and the English table otherwise.
 */
#include "content/reader/Tables.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace content {
namespace {

// A message built from its pieces in one string.
template <typename... Pieces>
std::string joined(const Pieces&... pieces) {
    std::string text;
    (text += ... += pieces);
    return text;
}

std::string textOf(const std::filesystem::path& path) {
    // Binary mode leaves the line ends as they are; the reading of the table drops a '\r' itself.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error(path.string() + " cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::filesystem::directory_iterator filesOf(const std::filesystem::path& folder) {
    std::error_code error;
    // The form with an error code does not throw the library's own exception, so that a missing
    // folder surfaces as an Error like other faults.
    std::filesystem::directory_iterator files(folder, error);
    if (error)
        throw Error(folder.string() + ": " + error.message());
    return files;
}

int languageNamed(const std::filesystem::path& folder) {
    const auto found = std::ranges::find(kLanguageCodes, folder.filename().string());
    // The first code is refused along with unknown ones: it stands for English, whose tables lie
    // in the folder above. The position in the list is the number of the language.
    if (found == std::end(kLanguageCodes) || found == std::begin(kLanguageCodes))
        throw Error(folder.string() + " is no folder of translations: its name is no language but English");
    return static_cast<int>(found - std::begin(kLanguageCodes));
}

bool isText(const SFSDataWrapper& cell) {
    return cell.type() == SFSDataType::UtfString;
}

// What picks a row out: its numbers, and its first cell even when that is a text.
std::string keyOf(Row row) {
    // A row of 7, "Farm", 3 has the key "7,3", and one of "farm", 2 has "farm,2". Later texts stay
    // out because they are what a translation changes; a changed number makes a row unknown.
    std::string key;
    for (int column = 0; column < row.size(); ++column) {
        if (column > 0 && isText(row.at(column)))
            continue;
        if (!key.empty())
            key += ',';
        key += isText(row.at(column)) ? row.getUtfString(column) : std::to_string(row.getLong(column));
    }
    return key;
}

// The printf-style argument that starts at text[at], a '%', and whether it is numbered; nothing if none does.
struct Argument {
    std::size_t length;
    bool numbered;
};
std::optional<Argument> argumentAt(std::string_view text, std::size_t at) {
    const auto isDigit = [&](std::size_t index) {
        return index < text.size() && std::isdigit(static_cast<unsigned char>(text[index]));
    };
    const auto isOneOf = [&](std::size_t index, std::string_view set) {
        return index < text.size() && set.find(text[index]) != std::string_view::npos;
    };
    // "%2$-5.1f" is read as position, flag, width, precision and conversion: length 8, numbered.
    // In "5% off" no conversion follows, so there is no argument.
    std::size_t end = at + 1;
    if (isOneOf(end, "%"))
        return Argument{2, false};
    bool numbered = false;
    std::size_t digits = end;
    while (isDigit(digits))
        ++digits;
    // Digits after the '%' are a position only if a '$' follows. Otherwise end has not moved, and
    // they are read again below as flags and width.
    if (digits > end && isOneOf(digits, "$")) {
        end = digits + 1;
        numbered = true;
    }
    while (isOneOf(end, "-+#0"))
        ++end;
    while (isDigit(end))
        ++end;
    if (isOneOf(end, ".") && isDigit(end + 1))
        for (++end; isDigit(end);)
            ++end;
    // The longer names come first: if "h" were tried before "hh", the second h of "%hhd" would be
    // taken for the conversion and rejected.
    for (std::string_view length : {"hh", "h", "ll", "l", "q", "z"})
        if (text.substr(std::min(end, text.size())).starts_with(length)) {
            end += length.size();
            break;
        }
    if (!isOneOf(end, "diouxXfFeEgGcsSp@"))
        return std::nullopt;
    return Argument{end + 1 - at, numbered};
}

// The arguments of a printf-style format in order, "%%" aside. Numbered ones may move in a translation, so they are
// sorted.
std::vector<std::string> formatArguments(const std::string& text) {
    std::vector<std::string> arguments;
    bool numbered = true;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
        const std::optional<Argument> argument = argumentAt(text, at);
        if (!argument) {
            // A '%' that starts no argument is plain text; the search goes on behind it.
            ++at;
            continue;
        }
        // "%%" takes no argument but is stepped over whole, or its second sign would start one:
        // "100%%d" has none.
        if (text.compare(at, argument->length, "%%") != 0) {
            arguments.push_back(text.substr(at, argument->length));
            numbered = numbered && argument->numbered;
        }
        at += argument->length;
    }
    // "%2$s %1$d" thus equals "%1$d %2$s". One argument without a number keeps the order as it is,
    // since then the order decides which value each one gets.
    if (numbered)
        std::ranges::sort(arguments);
    return arguments;
}

std::string listed(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text.empty() ? "none" : text;
}

} // namespace

Tables Tables::load(const std::filesystem::path& folder) {
    Tables tables;
    std::vector<std::filesystem::path> languages;
    for (const auto& file : filesOf(folder)) {
        // The order in which a folder lists its entries is not fixed, so the language folders are
        // set aside until all the English tables are in.
        if (file.is_directory())
            languages.push_back(file.path());
        else if (file.path().extension() == ".tsv")
            tables.put(Table::parse(file.path().stem().string(), textOf(file.path())));
    }

    for (const std::filesystem::path& languageFolder : languages) {
        const int language = languageNamed(languageFolder);
        const std::string code(kLanguageCodes[language]);
        for (const auto& file : filesOf(languageFolder)) {
            if (file.path().extension() != ".tsv")
                continue;
            try {
                tables.translate(language, Table::parse(file.path().stem().string(), textOf(file.path())));
            } catch (const Error& error) {
                // The message from below names only the file, and files of one name exist for each
                // language; the code tells them apart.
                throw Error(code + "/" + error.what());
            }
        }
    }
    return tables;
}

const Table& Tables::operator[](std::string_view name) const {
    const auto found = tables_.find(name);
    if (found == tables_.end())
        throw Error("there is no table " + std::string(name));
    return *found->second;
}

void Tables::put(Table table) {
    // Copied before the table is moved away, as the name is still needed as the key.
    std::string name = table.name();
    const auto shared = std::make_shared<const Table>(std::move(table));
    // Done at each put, so that setting() does not answer from a table that has been replaced.
    if (name == kSettings)
        indexSettings(*shared);
    tables_.insert_or_assign(std::move(name), shared);
}

void Tables::indexSettings(const Table& settings) {
    settings_.clear();
    if (std::ranges::find(settings.columns(), "value") == settings.columns().end())
        return; // setting() then names the missing column
    for (const Row row : Rows(settings.rows()))
        if (row)
            settings_.emplace_back(row.getLong(0), Record(settings, row)["value"]);
    // A stable sort keeps the rows of one id in table order, so that the look-up finds the first, as a walk would.
    std::ranges::stable_sort(settings_, {}, &std::pair<std::int64_t, int>::first);
}

void Tables::translate(int language, const Table& translation) {
    const std::string file = translation.name() + ".tsv: ";
    // Only a table whose name starts with "T_" can be translated, and its English form must
    // already have been put.
    if (!translation.name().starts_with("T_") || !contains(translation.name()))
        throw Error(file + "there is no English text table of that name");
    const Table& english = (*this)[translation.name()];
    // Names, types and order must all agree, because the rows are compared and replaced by column
    // position.
    if (translation.header() != english.header())
        throw Error(file + "the columns are not the English '" + english.header() + "'");

    std::map<std::string, int, std::less<>> englishRows;
    // If two English rows share a key, the first is kept. The index counts on regardless, so it
    // stays the row's position.
    for (int index = 0; Row row : Rows(english.rows()))
        englishRows.emplace(keyOf(row), index++);

    // Starting from the English rows keeps their order and leaves a row without a translation in
    // English.
    SFSArray rows = english.rows();
    std::vector<bool> seen(rows.size());
    for (Row row : Rows(translation.rows())) {
        const std::string key = keyOf(row);
        const auto found = englishRows.find(key);
        if (found == englishRows.end())
            throw Error(joined(file, "the row ", key, " is not in the English table"));
        if (seen[found->second])
            throw Error(joined(file, "the row ", key, " is there twice"));
        seen[found->second] = true;

        const Row original = english.rows().getSFSArray(found->second);
        // Column 0 is part of the key and so is already known to be equal. The other number
        // columns are in the key as well, which leaves the texts to check.
        for (int column = 1; column < row.size(); ++column) {
            if (!isText(row.at(column)))
                continue;
            const auto wanted = formatArguments(original.getUtfString(column));
            const auto given = formatArguments(row.getUtfString(column));
            // Whoever formats the text passes the values that the English one takes. With a "%s"
            // where a "%d" was, a printf-style function would read a number as a pointer.
            if (given != wanted)
                throw Error(joined(file, "the ", english.columns()[column], " of row ", key, " takes ", listed(given),
                                   " where the English takes ", listed(wanted)));
        }
        rows.setSFSArray(found->second, *row.array());
    }
    // Reached only when every row has passed, so a faulty file leaves an earlier translation of
    // the table in place.
    translations_[language].insert_or_assign(
        translation.name(),
        std::make_shared<const Table>(english.name(), english.columns(), std::move(rows), english.header()));
}

// Null means that the language has no such table, and body() then falls back to English.
const Table* Tables::translation(int language, std::string_view name) const {
    const auto translated = translations_.find(language);
    if (translated == translations_.end())
        return nullptr;
    const auto found = translated->second.find(name);
    return found == translated->second.end() ? nullptr : found->second.get();
}

int Tables::setting(int id) const {
    // The list is empty if the settings table is absent, lacks its value column or has no rows.
    // This slower way then throws the Error that names what is missing, or gives 0 for a table
    // without rows.
    if (settings_.empty())
        return (*this)[kSettings].find(id)["value"];
    // Finds the first entry whose id is not smaller. With ids 3, 5, 5, looking for 5 gives the
    // first of the two, while 4 also lands there, fails the comparison and gives 0, as a look-up
    // in the table would.
    const auto found = std::ranges::lower_bound(settings_, std::int64_t{id}, {}, &std::pair<std::int64_t, int>::first);
    return found != settings_.end() && found->first == id ? found->second : 0;
}

SFSObject Tables::body(const std::string& prefix, int version, int language) const {
    const std::string versionsName = prefix + "Version";
    SFSArray versions;
    // The list of versions starts with a row for itself; the loop adds one for each table sent,
    // all with the same version.
    versions.add(SFSArray{Utf(versionsName), Int(version)});

    SFSObject body;
    for (const auto& [name, table] : tables_) {
        if (!name.starts_with(prefix))
            continue;
        const Table* translated = translation(language, name);
        const Table* chosen = translated ? translated : table.get();
        versions.add(SFSArray{Utf(name), Int(version)});
        body.putSFSArray(name, chosen->rows());
    }
    // Put in after the loop, because the list is complete only then and is moved away here.
    body.putSFSArray(versionsName, std::move(versions));
    return body;
}

} // namespace content
