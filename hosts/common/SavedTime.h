// Time does not run backwards for a kingdom that was saved.
#pragma once

#include "realm/state/World.h"

// The latest moment that the world's kingdoms record; 0 for an empty world.
realm::Time latestSavedTime(const realm::World& world);
