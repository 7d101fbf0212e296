// The chat pages' wire: a posted form whose fields are percent-escaped, whose values are base64 JSON objects, and the
// answers, which go back as a property list (the alliance pages) or as JSON (the world pages). Whatever is malformed
// is refused with `require`, as a command's parameters are.
#pragma once

#include <fmt/format.h>

struct cJSON;

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace realm::chatform {

std::string base64Of(std::string_view text);
std::string fromBase64(std::string_view text);

struct Form {
    std::map<std::string, std::string, std::less<>> fields;

    static Form parse(std::string_view text);

    const std::string* find(std::string_view name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? nullptr : &found->second;
    }
};

// A flat JSON object whose members are texts or numbers; anything else is malformed.
class Members {
public:
    static Members parse(const std::string& json);

    bool has(std::string_view key) const { return values_.contains(key); }
    std::int64_t number(std::string_view key) const;
    std::int64_t numberOr(std::string_view key, std::int64_t fallback) const {
        return has(key) ? number(key) : fallback;
    }
    std::string text(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// The members of one dictionary or object, in the order they were added.
struct Fields {
    std::vector<std::pair<std::string, std::string>> members;

    void add(std::string key, auto value) { members.emplace_back(std::move(key), fmt::format("{}", value)); }

    std::string plist() const;
    void addTo(cJSON& object) const;
};

// A page's answer: its own members, then the rows "r1", "r2", ... as dictionaries of their own.
struct Answer : Fields {
    std::vector<Fields> rows;

    std::string plist() const;
    std::string json() const;
};

std::string asPlist(const Answer& answer);

} // namespace realm::chatform
