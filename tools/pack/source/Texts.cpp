/*
 * Gathers the texts of a folder by table and language and makes a dictionary for each property
 * list. readTexts first files the entries under their sections, then lays the English texts into
 * the files of all languages, and last puts the translations over them. On the way each
 * translation is compared with its English text through placeholdersOf. Faults are collected
 * throughout and thrown before anything is returned, so a caller gets either complete dictionaries
 * or the list of faults.
 */
#include "source/Texts.h"

#include <algorithm>
#include <regex>

namespace pack {
namespace {

// The one table that serves all languages.
constexpr std::string_view kScriptTable = "Script";

// The defaults hold for entries above a file's first heading and for the half that a heading
// leaves out: "[ko]" means Common in Korean, "[Tip]" means Tip in English. The comparison lets it
// be a map's key.
struct Section {
    std::string table = "Common";
    std::string language = "en";

    auto operator<=>(const Section&) const = default;
};

struct Entry {
    std::string text;
    Place place;
};

// "[ko]", "[Tip]" or "[Tip ko]".
Section parseSection(const Statement& statement) {
    if (statement.text.back() != ']')
        throw SourceError(statement.place, "a section is written [Table], [language] or [Table language]");
    Section section;
    for (const auto& word : splitWords({statement.place, statement.text.substr(1, statement.text.size() - 2)})) {
        // Languages are tried first. A table must begin with a capital, so a mistyped language
        // such as "kr" is a fault and not a new table; slashes and dots are refused because the
        // name becomes part of a path.
        if (std::ranges::find(kLanguages, word) != kLanguages.end())
            section.language = word;
        else if (std::isupper(static_cast<unsigned char>(word[0])) && word.find_first_of("/.") == std::string::npos)
            section.table = word;
        else
            throw SourceError(statement.place, "\"" + word + "\" is neither a language nor a table's name");
    }
    return section;
}

// What a text asks of its arguments: its placeholders in order, or sorted where they are numbered, since numbers
// leave a translation free to reorder them.
std::string placeholdersOf(const std::string& text) {
    // "%%" stands first so that "%%d" is read as a percent sign and a letter, not as "%d". A blank
    // is a valid flag, so "5% done" asks for "% d" unless its sign is doubled.
    static const std::regex placeholder(R"(%%|%(\d+\$)?[-+ #0]*\d*(\.\d+)?(hh|h|ll|l|q|z|t|j)?[diouxXeEfgGcsp@])");
    std::vector<std::string> found;
    bool numbered = false;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
         ++match)
        if (match->str() != "%%") {
            found.push_back(match->str());
            numbered |= (*match)[1].matched;
        }
    // "%2$@ %1$d" becomes "%1$d %2$@" and matches the English order, while "%@ %d" against "%d %@"
    // stays a fault.
    if (numbered)
        std::ranges::sort(found);
    std::string list;
    for (const auto& each : found)
        list += (list.empty() ? "" : " ") + each;
    return list.empty() ? "none" : list;
}

std::string differentArguments(const std::string& key, const std::string& asked, const std::string& given) {
    std::string message = key;
    message += " asks for ";
    message += asked;
    message += ", and its English text for ";
    message += given;
    message += ": the game passes the same arguments to both";
    return message;
}

// The ampersand goes first; otherwise the one in "&lt;" would be escaped again.
std::string escaped(const std::string& text) {
    return replaced(replaced(replaced(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

} // namespace

std::pair<std::string, std::string> splitAssignment(const Statement& statement) {
    // The first equals sign divides, so the text may hold more of them. A key with a line break
    // means that the sign came only on a continuation line.
    const auto equals = statement.text.find('=');
    const auto key = trimmed(statement.text.substr(0, equals));
    if (equals == std::string::npos || key.empty() || key.find('\n') != std::string::npos)
        throw SourceError(statement.place, "expected key = text");
    auto value = trimmed(statement.text.substr(equals + 1));
    // The second quotation mark must also be the last character: "Yes" loses its marks, but "Yes"
    // or "No" keeps all four.
    if (value.size() >= 2 && value.front() == '"' && value.find('"', 1) == value.size() - 1)
        value = value.substr(1, value.size() - 2);
    return {key, value};
}

std::map<std::string, Dictionary> readTexts(const fs::path& folder) {
    Faults faults;
    // Common in English is there from the start, so its files are made even when no text belongs
    // to it.
    std::map<Section, std::map<std::string, Entry>> sections{{Section{}, {}}};
    for (const auto& file : filesIn(folder, ".txt")) {
        Section section;
        // Each statement is guarded by itself, so one fault does not hide those after it. A
        // heading that fails leaves the previous section in force.
        for (const auto& statement : readStatements(file))
            faults.during([&] {
                if (statement.text.front() == '[') {
                    section = parseSection(statement);
                    return;
                }
                const auto [key, text] = splitAssignment(statement);
                // try_emplace keeps the first entry, whose place the message then names. Sections
                // are shared by all files, so a key repeated in another file is found too.
                const auto [entry, isNew] = sections[section].try_emplace(key, Entry{text, statement.place});
                if (!isNew)
                    throw SourceError(statement.place, key + " is already defined at " + entry->second.place.text());
            });
    }

    std::map<std::string, Dictionary> files;
    const auto pathOf = [](const std::string& table, std::string_view language) {
        // Gives "Text/ko.lproj/Tip.plist" for a translated table, but "Text/Script.plist" whatever
        // the language.
        return "Text/" + (table == kScriptTable ? "" : std::string(language) + ".lproj/") + table + ".plist";
    };
    // This loop has to be finished before translations are laid over it, or English would
    // overwrite them.
    for (const auto& [section, entries] : sections)
        if (section.language == "en")
            for (const auto language : kLanguages) {
                auto& file = files[pathOf(section.table, language)];
                for (const auto& [key, entry] : entries)
                    file[key] = entry.text;
            }
    const std::map<std::string, Entry> noTexts;
    for (const auto& [section, entries] : sections) {
        if (section.language == "en")
            continue;
        auto& file = files[pathOf(section.table, section.language)];
        const auto englishSection = sections.find(Section{section.table, "en"});
        // A table without an English section is compared with an empty one, so its keys are
        // reported one by one.
        const auto& english = englishSection != sections.end() ? englishSection->second : noTexts;
        for (const auto& [key, entry] : entries) {
            const auto original = english.find(key);
            if (section.table == kScriptTable)
                faults.add(SourceError(entry.place, "scripts are not translated").what());
            else if (original == english.end())
                faults.add(SourceError(entry.place, key + " has no English text").what());
            else if (const auto asked = placeholdersOf(entry.text), given = placeholdersOf(original->second.text);
                     asked != given)
                faults.add(SourceError(entry.place, differentArguments(key, asked, given)).what());
            file[key] = entry.text;
        }
    }
    faults.throwIfAny();
    return files;
}

std::string propertyList(const Dictionary& dictionary) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : dictionary)
        xml += "<key>" + escaped(key) + "</key><string>" + escaped(value) + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

} // namespace pack
