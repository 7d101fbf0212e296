/*
 * Paints the mask and then the picture into an off-screen texture and makes the new sprite from
 * that.
 */
#include "widgets/sprites/ExMaskedSprite.h"

#include "engine/Sprite.h"
#include "engine/render/RenderTexture.h"

#include <cmath>

Sprite* ExMaskedSprite::maskedSpriteWithSprite(Sprite* picture, Sprite* mask) {
    if (!picture || !mask)
        return picture;

    const Size size = mask->scaledSize();
    auto* texture = make<RenderTexture>(Size(std::trunc(size.width), std::trunc(size.height)));
    mask->setPosition(size.centre());
    mask->setBlend(kBlendReplace);
    picture->setPosition(picture->scaledSize().centre());
    picture->setBlend(kBlendIntoMask);
    // The mask goes first, since the picture's blend works on what the texture already holds.
    texture->paint(mask);
    texture->paint(picture);
    return Sprite::fromTexture(texture);
}
