/*
 * Reads the line-based sources and turns them into statements, words and numbers. The text of a
 * file is split into lines, which readStatements trims and joins into statements that remember the
 * line they begin on. splitWords and parseNumber take these further, and throw a SourceError with
 * that place when something is wrong. A caller that runs its steps through Faults gets the
 * messages together, one per line, from throwIfAny.
 */
#include "source/Source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace pack {

void Faults::add(const std::string& message) {
    // A faulty line with a range fails once for each of its names.
    if (std::ranges::find(messages_, message) == messages_.end())
        messages_.push_back(message);
}

void Faults::throwIfAny() const {
    std::string all;
    for (const auto& message : messages_)
        all += (all.empty() ? "" : "\n") + message;
    if (!all.empty())
        throw std::runtime_error(all);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Flushing here makes a full disk show as a failure; the stream's destructor would close the
    // file without a word.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
    // The iterator promises no order, so sorting keeps results and messages the same from run to
    // run.
    std::ranges::sort(files);
    return files;
}

std::vector<Statement> readStatements(const fs::path& path) {
    std::vector<Statement> statements;
    int number = 0;
    for (const auto& line : split(readFile(path), '\n')) {
        // Blank lines and comments count too, so that a place names the line an editor shows.
        ++number;
        const auto text = trimmed(line);
        if (text.empty() || text.front() == '#')
            continue;
        // This looks at the raw line, since trimming has removed the indent. An indented line with
        // no statement before it starts one.
        if ((line.front() == ' ' || line.front() == '\t') && !statements.empty())
            statements.back().text += '\n' + text;
        else
            statements.push_back({{path.string(), number}, text});
    }
    return statements;
}

std::vector<std::string> splitWords(const Statement& statement) {
    std::vector<std::string> words;
    for (const auto& line : split(statement.text, '\n')) {
        std::string word;
        bool inWord = false;
        bool quoted = false;
        // The added blank ends the line's last word.
        for (const char c : line + ' ') {
            if (c == '"') {
                quoted = !quoted;
                // Makes "" count as an empty word.
                inWord = true;
            } else if (quoted || (c != ' ' && c != '\t')) {
                word += c;
                inWord = true;
            } else if (inWord) {
                if (word == "#" && line.find("\"#\"") == std::string::npos)
                    break;
                words.push_back(std::exchange(word, {}));
                inWord = false;
            }
        }
        if (quoted)
            throw SourceError(statement.place, "a quotation mark is not closed");
    }
    return words;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    // A text of blanks has no first character, and substr would throw on npos.
    return first == std::string_view::npos
               ? ""
               : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Goes on behind what was put in, so "&" can become "&amp;" without being found again. The
    // text looked for must not be empty.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

double parseNumber(std::string_view text, const Place& place) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end is compared to refuse "12px", and isfinite is needed because from_chars accepts
    // "inf" and "nan".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw SourceError(place, "\"" + std::string(text) + "\" is not a number");
    return value;
}

} // namespace pack
