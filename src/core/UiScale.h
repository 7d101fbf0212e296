// The factor from the layouts' points to the screen's: every position, size and gap that a screen names in points is
// multiplied by it, so that the same layout fills a larger screen.
#pragma once

#include "core/Globals.h"

inline float uiScale() {
    return static_cast<float>(gfMultiply);
}

// A length in points on the screen, multiplied at double precision before it is rounded: the land screens are laid
// out so, and a float product can differ from it in the last place.
inline float scaled(float points) {
    return static_cast<float>(points * gfMultiply);
}

// A picture drawn at the city map's scale (a building, a portrait), placed on a screen.
inline float mapPictureScale() {
    return static_cast<float>(gfScaleForTmxMap * gfMultiply);
}
