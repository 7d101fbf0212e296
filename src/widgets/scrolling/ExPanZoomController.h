// The pan controller of the map screens: it takes touches only inside a clipping region, and lets a tap through to
// the markers on the map. Its content size is the touch area, in the panned node's coordinates. Keep it in a Ref.
#pragma once

#include "widgets/scrolling/PanZoomController.h"

class Menu;
class MenuItem;

class ExPanZoomController : public PanZoomController {
public:
    static ExPanZoomController* controllerWithNode(Node* node);

    void enableWithTouchPriority(int priority, bool swallow);
    void disable();
    // In scissor units. Until it is set every touch is refused.
    void setClippingRegion(Rect scissor) { clippingRegion_ = scissor; }
    // Adds the menu of markers to the panned node.
    void addMenuChild(Menu* menu);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool isInTouchArea(Point location) const;
    MenuItem* itemForTouch(const Touch& touch) const;
    void releasePressedItem();

    Rect clippingRegion_;
    Weak<Menu> menu_;
    Weak<MenuItem> pressedItem_;
};
