// Turning a recipe into pictures.
#pragma once

#include "paint/Image.h"
#include "source/Recipes.h"

namespace pack {

struct Frame {
    std::string name;
    Image image;
};

// In the order of the recipe's frame names.
std::vector<Frame> paintFrames(const Recipe& recipe);

} // namespace pack
