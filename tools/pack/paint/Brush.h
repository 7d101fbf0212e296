// What a painter is handed: the pen, the box to paint in, and its layer's arguments.
#pragma once

#include "paint/Pen.h"
#include "source/Recipes.h"

#include <functional>
#include <set>

namespace pack {

// Remembers which arguments were asked for, so that a misspelt one is a fault and not a surprise.
class Arguments {
public:
    explicit Arguments(const Layer& layer) : layer_(layer), words_(layer.words), options_(layer.options) {}

    // Takes the first word that is left.
    std::string word(std::string_view meaning);
    double number(std::string_view meaning) { return parseNumber(word(meaning), layer_.place); }
    // Takes every word that is a colour.
    Colours colours(const Colours& fallback);
    Colour colour(Colour fallback) { return colours({fallback}).front(); }
    bool flag(std::string_view name);

    std::optional<std::string> option(const std::string& name);
    double option(const std::string& name, double fallback);
    Colour option(const std::string& name, Colour fallback);

    void checkAllTaken() const;
    [[noreturn]] void fail(const std::string& what) const;

    // The entry of a table that a word of the recipe names.
    template <class Table>
    const auto& choose(const Table& table, const std::string& name) const {
        const auto found = table.find(name);
        if (found != table.end())
            return found->second;
        std::string names;
        for (const auto& entry : table)
            names += " " + std::string(entry.first);
        fail("\"" + name + "\" is none of:" + names);
    }

private:
    const Layer& layer_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> options_;
};

struct Brush {
    Pen& pen;
    Box box;
    State state;
    Arguments& arguments;
};

using Painters = std::map<std::string, std::function<void(Brush&)>>;

void addShapePainters(Painters& painters);
void addPanelPainters(Painters& painters);
void addLetterPainters(Painters& painters);
void addEffectPainters(Painters& painters);
void addFigurePainters(Painters& painters);
void addBuildingPainters(Painters& painters);
void addGroundPainters(Painters& painters);
void addLandscapePainters(Painters& painters);

// Makes the path of the shape that the option "shape" names, a rounded rectangle by default.
using Outline = std::function<Pen&(Box)>;
Outline outlineOf(Brush& brush, double radius);

// With a dark edge and a soft shadow, like everything else in the game, unless it is to be flat.
void paintEmoji(Pen& pen, const std::string& emoji, Box box, bool flat = false);
void paintLabel(Pen& pen, const std::string& text, Box box, double size, Colour colour);

} // namespace pack
