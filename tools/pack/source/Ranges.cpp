/*
 * Expands braces in two ways. expandRanges turns a name pattern into the list of its names and
 * records which value each pair of braces gave. RangeItem::fill then uses that record to work out
 * the braces and $ marks in the other words of the recipe, so that they move in step with the
 * name. Both read lists through the same helpers, so ranges are written alike in names and words.
 */
#include "source/Ranges.h"

#include <optional>

namespace pack {
namespace {

constexpr int kLongestRange = 2000;

struct Braces {
    std::string before, inside, after;
};

// The first closing brace ends the pair, so braces do not nest.
std::optional<Braces> firstBraces(const std::string& text, const Place& place) {
    const auto open = text.find('{');
    if (open == std::string::npos)
        return std::nullopt;
    const auto close = text.find('}', open);
    if (close == std::string::npos)
        throw SourceError(place, "a brace is not closed in " + text);
    return Braces{text.substr(0, open), text.substr(open + 1, close - open - 1), text.substr(close + 1)};
}

std::vector<std::string> valuesOf(const std::string& list, const Place& place) {
    std::vector<std::string> values;
    for (const auto& entry : split(list, ',')) {
        const auto dots = entry.find("..");
        if (dots == std::string::npos) {
            values.push_back(entry);
            continue;
        }
        const double first = parseNumber(entry.substr(0, dots), place);
        const double last = parseNumber(entry.substr(dots + 2), place);
        if (last < first || last - first > kLongestRange)
            throw SourceError(place, "bad range " + entry);
        // A leading zero asks for padding to the width of the first number: 08..10 gives 08, 09,
        // 10, while 8..10 gives 8, 9, 10.
        const size_t width = entry.front() == '0' ? dots : 0;
        for (auto n = static_cast<long>(first); n <= static_cast<long>(last); ++n) {
            const auto digits = std::to_string(n);
            values.push_back(std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits);
        }
    }
    return values;
}

} // namespace

std::string RangeItem::fill(std::string word, const Place& place) const {
    // Runs before the braces are read, so a value may also stand inside them.
    for (size_t i = 0; i < choices.size(); ++i)
        word = replaced(word, "$" + std::to_string(i + 1), choices[i].value);

    while (true) {
        auto braces = firstBraces(word, place);
        if (!braces)
            break;
        auto& list = braces->inside;
        size_t which = 0;
        // A digit and a colon choose which of the name's braces to follow, counted from 1; without
        // them it is the first.
        if (list.size() > 1 && list[1] == ':' && list[0] >= '1' && list[0] <= '9') {
            which = list[0] - '1';
            list.erase(0, 2);
        }
        if (which >= choices.size())
            throw SourceError(place, "the name has no range for " + word + " to follow");
        const auto& choice = choices[which];
        if (const auto ends = split(list, '~'); ends.size() == 2) {
            // The first name gets a share of 0 and the last 1: {0~360} over four names gives 0,
            // 120, 240 and 360. A single name stays at the start.
            const double share = choice.count > 1 ? static_cast<double>(choice.index) / (choice.count - 1) : 0;
            const double from = parseNumber(ends[0], place);
            list = std::to_string(from + (parseNumber(ends[1], place) - from) * share);
        } else {
            const auto values = valuesOf(list, place);
            // A list shorter than the range starts again: {a,b} over three names gives a, b, a.
            list = values[choice.index % values.size()];
        }
        word = braces->before + list + braces->after;
    }
    return word;
}

std::vector<RangeItem> expandRanges(const std::string& pattern, const Place& place) {
    const auto braces = firstBraces(pattern, place);
    if (!braces)
        return {{pattern, {}}};

    std::vector<RangeItem> items;
    const auto values = valuesOf(braces->inside, place);
    // The rest of the pattern is expanded once and joined to each value, so the last braces change
    // fastest: {1,2}{x,y} gives 1x, 1y, 2x, 2y.
    const auto tails = expandRanges(braces->after, place);
    for (size_t i = 0; i < values.size(); ++i)
        for (auto item : tails) {
            item.name = braces->before + values[i] + item.name;
            // Put in front, as the tail's choices belong to braces further right; $1 must be the
            // leftmost.
            item.choices.insert(item.choices.begin(), {values[i], i, values.size()});
            items.push_back(std::move(item));
        }
    return items;
}

} // namespace pack
