// Reading the line-based source files of content/, and saying where they are at fault.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

struct Place {
    std::string file;
    int line = 0;

    std::string text() const { return file + ":" + std::to_string(line); }
};

class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& what) : runtime_error(place.text() + ": error: " + what) {}
};

// Collects faults, so that one run names them all.
class Faults {
public:
    template <class Step>
    void during(Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            add(error.what());
        }
    }
    void add(const std::string& message);
    void throwIfAny() const;

private:
    std::vector<std::string> messages_;
};

// A line with the indented lines that continue it, joined by line breaks.
struct Statement {
    Place place;
    std::string text;
};

std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, std::string_view bytes);

// The files of a folder in name order; none when there is no such folder.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

// Leaves out blank lines and those that begin with '#'.
std::vector<Statement> readStatements(const fs::path& path);

// Splits at blanks. Double quotes keep blanks within a word; a lone '#' ends the line.
std::vector<std::string> splitWords(const Statement& statement);

std::vector<std::string> split(std::string_view text, char separator);
std::string trimmed(std::string_view text);
std::string replaced(std::string text, std::string_view from, std::string_view to);
double parseNumber(std::string_view text, const Place& place);

} // namespace pack
