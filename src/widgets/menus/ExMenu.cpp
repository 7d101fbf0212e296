/*
 * Decides which item a touch reaches and when it lights up, and leaves the activation to the base
 * menu. A touch must begin on an enabled, unclipped item to start tracking; moves then shift the
 * highlight, and the release is passed on only while tracking.
 */
#include "widgets/menus/ExMenu.h"

#include "widgets/WidgetListener.h"
#include "widgets/layers/Clipping.h"
#include "widgets/layers/ExLayer.h"

ExMenu* ExMenu::menuWithPriority(int priority, std::initializer_list<MenuItem*> items) {
    return makeInit(&ExMenu::initWithPriority, priority, items);
}

ExMenu* ExMenu::menuWithItems(std::initializer_list<MenuItem*> items) {
    return menuWithPriority(TouchPriority::Default, items);
}

void ExMenu::initWithPriority(int priority, std::initializer_list<MenuItem*> items) {
    setTouchPriority(priority);
    for (MenuItem* item : items)
        addChild(item);
}

MenuItem* ExMenu::itemForTouch(const Touch& touch) {
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // The first hit ends the search even when the clip rejects it, so an item beneath it is
        // not tried.
        if (item && item->isVisible() && item->containsWorldPoint(touch.location))
            return passesClip(clippingRect_, touch.location) ? item : nullptr;
    }
    return nullptr;
}

bool ExMenu::onTouchBegan(const Touch& touch) {
    // A second touch is refused while one is being tracked.
    if (menuState() != MenuState::Waiting || !isVisibleInTree() || isOnOpeningLayer(*this))
        return false;
    MenuItem* item = itemForTouch(touch);
    // Stored before the enabled test, so a miss clears the old selection and a disabled item
    // replaces it.
    setSelectedItem(item);
    if (!item || !item->isEnabled())
        return false;
    item->selected();
    setMenuState(MenuState::Tracking);
    return claimTouch_;
}

// A moving finger goes by the plain item test, which skips disabled items and knows no clipping.
void ExMenu::onTouchMoved(const Touch& touch) {
    if (menuState() != MenuState::Tracking)
        return;
    MenuItem* item = Menu::itemForTouch(touch);
    if (item == selectedItem())
        return;
    if (selectedItem())
        selectedItem()->unselected();
    setSelectedItem(item);
    if (item)
        item->selected();
}

void ExMenu::onTouchEnded(const Touch& touch) {
    if (menuState() != MenuState::Tracking)
        return;
    // The listener hears of the release before the base menu handles it, even if the finger has
    // slid off the items.
    if (checkEndQuestGuide_)
        widgetListener().onMenuReleased();
    Menu::onTouchEnded(touch);
}
