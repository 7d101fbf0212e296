// Sprite sheets for the game, and contact sheets for the eye.
#pragma once

#include "output/Job.h"
#include "paint/Image.h"
#include "source/Recipes.h"

namespace pack {

// One job for each sheet and for each picture that is a file of its own.
void addPictureJobs(Jobs& jobs, const Recipes& recipes);

// The pictures with their names, and boxes stretched as the game stretches them.
Image contactSheet(const std::vector<Recipe>& recipes);

} // namespace pack
