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
// With `inStep`, where triangles came or went between other changes the rest is walked back into step, and only what
// came, went or changed is damaged; without, all from the first difference to the last is. Parts painted through a
// frame texture may round a filtered pixel otherwise than a frame painted whole, so a caller that paints by parts
// onto the very picture it shows, which a finer damage cannot change, is the one that asks for it.
Damage findDamage(const DrawList& before, const DrawList& after, const std::function<bool(const Texture&)>& changes,
                  bool inStep = false);
