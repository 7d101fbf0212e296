// A sprite item whose images are stretch boxes, so that one set of frames serves buttons of any size.
#pragma once

#include "widgets/menus/ButtonOptions.h"
#include "widgets/menus/ExMenuItemSprite.h"

class Sprite;

class ExMenuItemSprite_Streching : public ExMenuItemSprite {
public:
    // Without disabled frames it shows the normal ones greyed.
    static ExMenuItemSprite_Streching* itemFromNormalSpriteFrameName(const ButtonFrames& frames, float width,
                                                                     MenuHandler handler, int tag);
    // Four-way boxes, empty inside. Without disabled frames it has no disabled image.
    static ExMenuItemSprite_Streching* itemFromNormalSpriteFrameName(const ButtonFrames& frames, Size size,
                                                                     MenuHandler handler, int tag);
    void initFromNormalSpriteFrameName(const ButtonFrames& frames, float width, MenuHandler handler, int tag);
    void initFromNormalSpriteFrameName(const ButtonFrames& frames, Size size, MenuHandler handler, int tag);

    // A missing frame is reported and left out.
    static Sprite* makeHorizonStretchingBox(std::string_view prefix, float width);
    static Sprite* make4DStretchingBox(std::string_view prefix, Size size);
};
