// Where a frame differs from the one shown before it. Outside the damage, the two draw lists put the same triangles,
// with the same textures, blending and clips, in the same order over every pixel, so those pixels come out alike and
// need not be painted again.
#pragma once

#include "engine/render/DrawList.h"

#include <functional>
#include <vector>

struct Damage {
    // Whole target pixels, y up, apart from one another.
    std::vector<Rect> rects;
    // So much changed that the frame is best painted whole.
    bool whole = false;

    bool isEmpty() const { return !whole && rects.empty(); }
};

// `changes` tells whether a texture's pixels change before the new frame is drawn; whatever it shows then changes too.
Damage findDamage(const DrawList& before, const DrawList& after, const std::function<bool(const Texture&)>& changes);
