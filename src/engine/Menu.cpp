/*
 * A menu follows one finger from touch to release, highlighting the item beneath it and activating
 * the one it is released on. onTouchBegan() claims the touch and moves the state from Waiting to
 * Tracking, onTouchMoved() shifts the highlight, and the end, a cancel, an exit or disabling touch
 * returns it to Waiting. The menu holds its selected item weakly, while the items themselves are
 * ordinary children that keep their own selected and enabled flags.
 */
#include "engine/Menu.h"

MenuItem::MenuItem(MenuHandler handler) : handler_(std::move(handler)) {
    setAnchor(kAnchorCentre);
}

void MenuItem::activate() {
    if (isEnabled())
        handler_(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

SpriteMenuItem::SpriteMenuItem(Node* normal, Node* selected, Node* disabled, MenuHandler handler)
    : MenuItem(std::move(handler)) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void SpriteMenuItem::setNormalImage(Node* image) {
    // A null image leaves the content size, and so the touch area, as it was.
    replaceImage(normalImage_, image);
    if (image)
        setContentSize(image->contentSize());
}

void SpriteMenuItem::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}

void SpriteMenuItem::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image);
}

void SpriteMenuItem::replaceImage(Weak<Node>& slot, Node* image) {
    // One node may serve as several of the images.
    Node* previous = std::exchange(slot, image);
    // The slot already holds the new image here. If A was both normal and selected and B now
    // becomes selected, A still matches normalImage_ and stays a child.
    if (previous != normalImage_ && previous != selectedImage_ && previous != disabledImage_)
        removeChild(previous);
    if (image && image->parent() != this) {
        image->setAnchor(kAnchorBottomLeft);
        addChild(image);
    }
    showCurrentImage();
}

void SpriteMenuItem::showCurrentImage() {
    // Disabled wins over selected, and a missing image falls back to the normal one.
    Node* current = !isEnabled() ? disabledImage() : isSelected() ? selectedImage() : nullptr;
    if (!current)
        current = normalImage();
    for (Node* image : {normalImage(), selectedImage(), disabledImage()})
        if (image)
            image->setVisible(image == current);
}

void SpriteMenuItem::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void SpriteMenuItem::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void SpriteMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void SpriteMenuItem::setOpacity(Opacity opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normalImage(), selectedImage(), disabledImage()})
        if (image)
            image->setOpacity(opacity);
}

void SpriteMenuItem::setColor(Color3B color) {
    MenuItem::setColor(color);
    for (Node* image : {normalImage(), selectedImage(), disabledImage()})
        if (image)
            image->setColor(color);
}

Menu::Menu(std::initializer_list<MenuItem*> items) {
    listenForTouch(kMenuTouchPriority);
    for (MenuItem* item : items)
        addChild(item);
}

MenuItem* Menu::itemForTouch(const Touch& touch) {
    // Children come in drawing order, so where items at z 0 and z 1 overlap, the one at z 0 is
    // found.
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch.location))
            return item;
    }
    return nullptr;
}

void Menu::stopTracking() {
    state_ = MenuState::Waiting;
    if (MenuItem* item = std::exchange(selectedItem_, nullptr))
        item->unselected();
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is tracked.
    if (state_ != MenuState::Waiting || !enabled_ || !isVisibleInTree())
        return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_)
        return false;
    state_ = MenuState::Tracking;
    selectedItem_->selected();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (state_ != MenuState::Tracking)
        return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_)
        return;
    if (selectedItem_)
        selectedItem_->unselected();
    // Sliding off every item stores null but keeps Tracking, so the finger can slide back onto an
    // item.
    selectedItem_ = item;
    if (item)
        item->selected();
}

void Menu::onTouchEnded(const Touch&) {
    // The item is unselected before its handler runs, and the state returns to Waiting only
    // afterwards. selectedItem_ is kept, so it can still be read once the touch is over.
    if (MenuItem* item = state_ == MenuState::Tracking ? selectedItem() : nullptr) {
        item->unselected();
        // The item may have been hidden or taken away under the finger.
        if (item->parent() && item->isVisibleInTree())
            item->activate();
    }
    state_ = MenuState::Waiting;
}

void Menu::onTouchCancelled(const Touch&) {
    stopTracking();
}

// Here and on exit the end of the touch will never arrive.
void Menu::setTouchEnabled(bool enabled) {
    if (!enabled)
        abandonTouch();
    Layer::setTouchEnabled(enabled);
}

void Menu::onExit() {
    abandonTouch();
    Layer::onExit();
}

void Menu::abandonTouch() {
    state_ = MenuState::Waiting;
    // The item may be left over from a finished touch and already unselected.
    if (selectedItem_ && selectedItem_->isSelected())
        selectedItem_->unselected();
}
