// Walks a program's arguments. Shared with the hosts. Whatever is wrong is thrown as a sentence for the user.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace realm {

inline int parseNumber(std::string_view text, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most)
        throw std::runtime_error('"' + std::string(text) + "\" is not a number from " + std::to_string(least) + " to " +
                                 std::to_string(most));
    return number;
}

class CommandLine {
public:
    CommandLine(int count, char** arguments) : rest_(arguments + 1, arguments + count) {}

    bool done() const { return rest_.empty(); }

    // Consumes the next argument if it is this one.
    bool accept(std::string_view option) {
        if (done() || rest_.front() != option)
            return false;
        rest_ = rest_.subspan(1);
        return true;
    }

    std::string value() {
        if (done())
            throw std::runtime_error("the last option needs a value; see --help");
        const char* text = rest_.front();
        rest_ = rest_.subspan(1);
        return text;
    }

    // The next argument when it is a value rather than another option, for an option whose value may be left out.
    std::optional<std::string> optionalValue() {
        if (done() || std::string_view(rest_.front()).starts_with("--"))
            return std::nullopt;
        return value();
    }

    [[noreturn]] void reject() { throw std::runtime_error("unknown option " + value() + "; see --help"); }

private:
    std::span<char*> rest_;
};

} // namespace realm
