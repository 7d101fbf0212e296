/*
 * Hands a layer's words and options to its painter and removes each from the Arguments object's
 * own copies as it is taken. What is left when checkAllTaken is called was not understood and
 * becomes a fault, so that call belongs after the painter's last request.
 */
#include "paint/Brush.h"

namespace pack {

std::string Arguments::word(std::string_view meaning) {
    if (words_.empty())
        fail("needs " + std::string(meaning));
    auto first = std::move(words_.front());
    words_.erase(words_.begin());
    return first;
}

// Order matters when words are mixed: from "12 gold 5", asking for colours first leaves 12 and 5
// for number, while asking for numbers first would fail at gold.
Colours Arguments::colours(const Colours& fallback) {
    Colours found;
    std::erase_if(words_, [&](const std::string& word) {
        const auto colour = parseColour(word);
        if (colour)
            found.push_back(*colour);
        return colour.has_value();
    });
    return found.empty() ? fallback : found;
}

bool Arguments::flag(std::string_view name) {
    return std::erase(words_, name) > 0;
}

std::optional<std::string> Arguments::option(const std::string& name) {
    // Extracting removes the entry, so a second request for the same option finds nothing and gets
    // the fallback.
    auto entry = options_.extract(name);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

double Arguments::option(const std::string& name, double fallback) {
    const auto text = option(name);
    return text ? parseNumber(*text, layer_.place) : fallback;
}

Colour Arguments::option(const std::string& name, Colour fallback) {
    const auto text = option(name);
    const auto colour = text ? parseColour(*text) : fallback;
    // Only a given text can fail here, as the fallback always holds a colour.
    if (!colour)
        fail("\"" + text.value_or("") + "\" is not a colour");
    return *colour;
}

void Arguments::checkAllTaken() const {
    if (!words_.empty())
        fail("does not understand \"" + words_.front() + "\"");
    if (!options_.empty())
        fail("has no option \"" + options_.begin()->first + "\"");
}

void Arguments::fail(const std::string& what) const {
    throw SourceError(layer_.place, layer_.painter + ": " + what);
}

} // namespace pack
