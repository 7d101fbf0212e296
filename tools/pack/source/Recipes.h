// The picture recipes of content/pictures/. The format is described in content/README.md.
#pragma once

#include "source/Source.h"

#include <map>

namespace pack {

// One painter with its arguments. A style's layers, or those of a picture that is reused, are its children.
struct Layer {
    std::string painter;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::vector<Layer> children;
    Place place;
};

enum class State { Normal, Pressed, Disabled };

// How a painted picture is cut into frames.
enum class Cut { Whole, Horizontal, Vertical, FourWay };

struct Recipe {
    std::string name; // without ".png"
    int width = 0;    // of the whole picture, or of a box's first piece
    int height = 0;
    Cut cut = Cut::Whole;
    State state = State::Normal;
    std::vector<Layer> layers;
    std::string sheet; // empty for a file of its own
    Place place;

    std::vector<std::string> frameNames() const;

    // Differs whenever the picture would.
    std::string fingerprint() const;
};

struct Recipes {
    std::vector<Recipe> pictures;
    std::map<std::string, std::string> sheetFolders; // by sheet name
};

Recipes readRecipes(const fs::path& folder);

} // namespace pack
