/*
 * Adds sound, zoom and image overrides to the engine's pictured item. State changes go to the base
 * class first and are then adjusted here: showCurrentImage corrects which images are visible,
 * while selected and unselected start a short scale action. The unpressed scale is remembered
 * between press and release, so that the item returns to it.
 */
#include "widgets/menus/ExMenuItemSprite.h"

#include "core/TheAudioCode.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace {

constexpr std::uint32_t kZoomActionTag = 0xC0C05002;
constexpr float kZoomSeconds = 0.1f;

void showFrameOn(Node* image, std::string_view name, std::string_view suffix) {
    // A null image, or one that is not a sprite, is passed over.
    if (auto* sprite = dynamic_cast<Sprite*>(image))
        sprite->showFrame(std::string(name) + std::string(suffix));
}

} // namespace

ExMenuItemSprite* ExMenuItemSprite::itemFromNormalSprite(Node* normal, Node* selected, Node* disabled,
                                                         MenuHandler handler, IntValue tag) {
    return makeInit(&ExMenuItemSprite::initFromNormalSprite, normal, selected, disabled, std::move(handler), tag);
}

ExMenuItemSprite* ExMenuItemSprite::itemFromNormalSprite(Node* normal, Node* selected, MenuHandler handler,
                                                         IntValue tag) {
    return itemFromNormalSprite(normal, selected, nullptr, std::move(handler), tag);
}

ExMenuItemSprite* ExMenuItemSprite::itemWithTarget(MenuHandler handler) {
    return itemFromNormalSprite(nullptr, nullptr, std::move(handler));
}

ExMenuItemSprite* ExMenuItemSprite::addItemOver(Node* menu, const Node* over, MenuHandler handler, int tag,
                                                const ButtonInfo& info) {
    ExMenuItemSprite* item = itemWithTarget(std::move(handler));
    // Size, anchor and position are copied once, so later changes to the node do not reach the
    // item. The node's scale is not taken over.
    item->setContentSize(over->contentSize());
    item->setAnchor(over->anchor());
    item->setPosition(over->position());
    item->setTag(tag);
    item->setButtonInfo(info);
    menu->addChild(item);
    return item;
}

void ExMenuItemSprite::initFromNormalSprite(Node* normal, Node* selected, Node* disabled, MenuHandler handler,
                                            IntValue tag) {
    setHandler(std::move(handler));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setTag(tag);
}

void ExMenuItemSprite::setZoomAction(bool zoom) {
    zoomOnPress_ = zoom;
    zoomBaseScale_ = 1.0f;
}

std::vector<Node*> ExMenuItemSprite::images() const {
    std::vector<Node*> existing{normalImage(), selectedImage(), disabledImage()};
    // Dropping the nulls here lets the setters below use the images without a test.
    std::erase(existing, nullptr);
    return existing;
}

void ExMenuItemSprite::setVisibleImage(bool visible) {
    // Kept as a flag because the base class picks an image again on a change of state;
    // showCurrentImage then hides it once more.
    imagesHidden_ = !visible;
    showCurrentImage();
}

// Reaches only the images present now: one set later keeps its own flip.
void ExMenuItemSprite::setFlipX(bool flip) {
    for (Node* image : images())
        if (auto* sprite = dynamic_cast<Sprite*>(image))
            sprite->setFlippedX(flip);
}

void ExMenuItemSprite::setFlipY(bool flip) {
    for (Node* image : images())
        if (auto* sprite = dynamic_cast<Sprite*>(image))
            sprite->setFlippedY(flip);
}

void ExMenuItemSprite::setImageScale(float scale) {
    for (Node* image : images())
        image->setScale(scale);
}

void ExMenuItemSprite::replaceImage(std::string_view name) {
    // The name "shop" shows "shop.png" and "shop_sel.png"; the disabled image keeps its frame.
    replaceNormalImage(name);
    showFrameOn(selectedImage(), name, "_sel.png");
}

void ExMenuItemSprite::replaceNormalImage(std::string_view name) {
    showFrameOn(normalImage(), name, ".png");
}

void ExMenuItemSprite::showCurrentImage() {
    // The base choice comes first, since it would undo the changes made after it. Hiding wins over
    // the normal image that is kept on, and a disabled item keeps the base choice.
    SpriteMenuItem::showCurrentImage();
    if (imagesHidden_) {
        for (Node* image : images())
            image->setVisible(false);
    } else if (normalAlwaysOn_ && isEnabled() && normalImage()) {
        normalImage()->setVisible(true);
    }
}

void ExMenuItemSprite::activate() {
    if (!isEnabled())
        return;
    // The click starts before the handler runs, and a disabled item makes no sound.
    playEffect(SoundEffect::Button);
    SpriteMenuItem::activate();
}

void ExMenuItemSprite::selected() {
    if (!isEnabled())
        return;
    SpriteMenuItem::selected();
    if (!zoomOnPress_ || normalAlwaysOn_)
        return;
    // While an earlier zoom is still on its way, the current scale is not the one to return to.
    if (!actionByTag(kZoomActionTag))
        zoomBaseScale_ = scale();
    // From a base of 1 the item grows to 1.2. Pressed again at 1.1 on its way back, it still aims
    // for 1.2; a base taken afresh would give 1.32, and the item would grow with each quick tap.
    zoomTo(zoomBaseScale_ * zoomFactor_);
}

// Also for an item that was disabled under the finger, which would otherwise come back looking pressed.
void ExMenuItemSprite::unselected() {
    // Read before the base call, which ends the selected state. Without it, an item that was not
    // pressed would start a zoom too.
    const bool wasSelected = isSelected();
    SpriteMenuItem::unselected();
    if (wasSelected && zoomOnPress_ && !normalAlwaysOn_)
        zoomTo(zoomBaseScale_);
}

void ExMenuItemSprite::zoomTo(float scale) {
    // Two zooms at once would both set the scale, so the new one replaces the old and starts from
    // the present size.
    stopActionByTag(kZoomActionTag);
    runAction(scaleTo(kZoomSeconds, scale), kZoomActionTag);
}
