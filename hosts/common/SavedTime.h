// Time does not run backwards for a kingdom that was saved.
#pragma once

#include "realm/state/World.h"

// When a scripted game first launches on an empty folder: 2026-03-02 12:00 UTC, at noon so that a journey's own
// skips of less than half a day never carry it into the next day, whatever the hour it is played at. The game seeds
// its random stream from the clock, so this fixes that too.
inline constexpr realm::Time kFirstLaunch = 1'772'452'800;

// The latest moment that the world's kingdoms record; 0 for an empty world.
realm::Time latestSavedTime(const realm::World& world);
