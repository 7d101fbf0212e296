// The base of popups, panels and dialogs: a colour layer that blocks the touches on its rectangle.
// Below the default priority it is modal, and hands touches to the menus inside it itself.
#pragma once

#include "engine/Layer.h"
#include "widgets/Style.h"

#include <optional>

class MenuItem;

class ExLayer : public ColorLayer {
public:
    ExLayer();

    // Window-sized. Subclasses switch touches on themselves.
    virtual bool initWithColor(Color4B colour, int priority = TouchPriority::Default);
    bool init() { return initWithColor(kTransparent); }
    // A layer that takes every touch in the window from the start.
    void initModal(Color4B colour, int priority);

    bool isModal() const { return touchPriority() < TouchPriority::Default; }
    // Opened since the last touch ended, which the one beginning follows as closely as a double tap's second touch
    // follows its first: the buttons on the layer take no touch yet, though the layer blocks it.
    bool isOpening() const;
    // Shown again in place of another, as the city's menu bar comes back when the player returns home: it opens now,
    // as if it had just entered.
    void reopen();

    // Fades the layer's own colour and every sprite, label and number inside it; nested colour layers keep theirs.
    void setOpacityForChildren(Opacity opacity);

    static Point locationFromTouch(const Touch& touch) { return touch.location; }
    bool inAreaForTouch(Point location) const { return containsWorldPoint(location); }
    // The first visible, enabled item under a point of the scene.
    MenuItem* isTouchForMe(Point location) const { return checkMenuItemTouched(this, location); }
    static MenuItem* checkMenuItemTouched(const Node* root, Point location);

    // Each reaches every menu inside the layer. Began is true when at least one of them claimed the touch.
    bool touchBeganOfMenu(const Touch& touch);
    void touchMovedOfMenu(const Touch& touch);
    void touchEndedOfMenu(const Touch& touch);
    void touchCancelledOfMenu(const Touch& touch);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void onEnter() override;

private:
    std::optional<double> liftBeforeOpening_; // TouchDispatcher::lastLift when it entered
};

// Whether a layer that holds the node isOpening: a menu there takes no touch yet.
bool isOnOpeningLayer(const Node& node);
