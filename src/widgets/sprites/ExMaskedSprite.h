// Cuts a picture to the shape of a mask.
#pragma once

class Sprite;

class ExMaskedSprite {
public:
    ExMaskedSprite() = delete;

    // A new sprite of the mask's size; the picture itself without a mask. Both are moved and neither may be in a scene.
    static Sprite* maskedSpriteWithSprite(Sprite* picture, Sprite* mask);
};
