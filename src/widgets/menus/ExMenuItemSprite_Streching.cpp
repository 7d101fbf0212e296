/*
 * Builds the images of a button item out of stretched pieces, so that a set of frames fits
 * whatever size is asked for. A factory allocates the item and hands over to the init with the
 * same size argument: a float leads to horizontal strips, a Size to four-way frames. Either init
 * turns each prefix into an empty sprite with the pieces laid out in it, and passes the results to
 * initFromNormalSprite of the base class.
 */
#include "widgets/menus/ExMenuItemSprite_Streching.h"

#include "engine/Sprite.h"
#include "widgets/layout/StretchBox.h"

ExMenuItemSprite_Streching* ExMenuItemSprite_Streching::itemFromNormalSpriteFrameName(const ButtonFrames& frames,
                                                                                      float width, MenuHandler handler,
                                                                                      int tag) {
    auto* item = make<ExMenuItemSprite_Streching>();
    item->initFromNormalSpriteFrameName(frames, width, std::move(handler), tag);
    return item;
}

ExMenuItemSprite_Streching* ExMenuItemSprite_Streching::itemFromNormalSpriteFrameName(const ButtonFrames& frames,
                                                                                      Size size, MenuHandler handler,
                                                                                      int tag) {
    auto* item = make<ExMenuItemSprite_Streching>();
    item->initFromNormalSpriteFrameName(frames, size, std::move(handler), tag);
    return item;
}

void ExMenuItemSprite_Streching::initFromNormalSpriteFrameName(const ButtonFrames& frames, float width,
                                                               MenuHandler handler, int tag) {
    // An empty prefix gives null, which stands for an image the item does not have.
    const auto box = [width](std::string_view prefix) {
        return prefix.empty() ? nullptr : makeHorizonStretchingBox(prefix, width);
    };
    Sprite* disabled = box(frames.disabled);
    if (!disabled) {
        // A second normal box is built, because the first one is the item's normal image and must
        // keep its colours. The grey goes on each piece, since the box itself is a sprite without
        // a picture.
        disabled = makeHorizonStretchingBox(frames.normal, width);
        for (Node* piece : disabled->children())
            piece->setColor(kGrey);
    }
    initFromNormalSprite(box(frames.normal), box(frames.selected), disabled, std::move(handler), tag);
}

void ExMenuItemSprite_Streching::initFromNormalSpriteFrameName(const ButtonFrames& frames, Size size,
                                                               MenuHandler handler, int tag) {
    const auto box = [size](std::string_view prefix) {
        return prefix.empty() ? nullptr : make4DStretchingBox(prefix, size);
    };
    initFromNormalSprite(box(frames.normal), box(frames.selected), box(frames.disabled), std::move(handler), tag);
}

Sprite* ExMenuItemSprite_Streching::makeHorizonStretchingBox(std::string_view prefix, float width) {
    auto* box = make<Sprite>();
    StretchBox::horizontal(prefix).layOut(box, width);
    return box;
}

Sprite* ExMenuItemSprite_Streching::make4DStretchingBox(std::string_view prefix, Size size) {
    auto* box = make<Sprite>();
    StretchBox::layOutFrame(box, prefix, size);
    return box;
}
