// What the clipped scroll lists share: dragging within a boundary, gliding, clamping and clipping.
// A popup adds rows as children, sets the content size to their total size and gives the list its window.
#pragma once

#include "engine/Layer.h"
#include "widgets/Style.h"

class MenuItem;

class ScrollList : public Layer {
public:
    // The window, in the parent's coordinates, is both boundary and clipping region. The extra rectangle's width
    // widens both, and its origin shifts the clipping region.
    void setBoundaryRect(Rect area, Rect extra = {});
    Rect getBoundaryRect() const { return boundary_; }

    // In scene coordinates. The menus and sliders now in the list stop reacting outside it.
    void setClippingRegion(Rect region);
    // The same without the list's scale and without telling the menus.
    void setClippingRegionEx(Rect region);
    Rect getClippingRegion() const { return region_; }
    void moveClippingRect(Point offset);
    // Takes the clipping region from where the boundary now lies in the scene, however deeply the list is nested.
    void clipToBoundary();
    // Does that from now on, before every frame and touch, so that nobody need pass offsets to this list.
    void followBoundary() { followsBoundary_ = true; }

    // With menu scrolling a drag cancels the press on a row. With item tracking it only drops the highlight, once
    // the finger has left the pressed item.
    void setMenuScrollMode(bool menuScroll, bool itemTracking = false);
    void setScrollLock(bool locked) { locked_ = locked; }
    bool isScrollLocked() const { return locked_; }

    // Clamps the content so that no gap shows at either end; a horizontal list clamps through fixPositionHorizon.
    void fixPosition();
    // The clamp of a horizontal list, which keeps content narrower than the window at its left end.
    void fixPositionHorizon();
    // One step of a horizontal list's glide, which runs in place of the vertical one in that mode.
    void updateHorizon(float frameTime);
    // Shows the first row: the top of a vertical list, the left end of a horizontal one.
    void scrollToStart();
    void setPrevPosition() { previous_ = position(); }
    int getScrollLayerPosition() const;
    int getScrollLayerTouchPriority() const { return touchPriority(); }

    // For the text fields among the rows.
    void setBoundsUIView();
    void resetTextFieldPosition();

    static MenuItem* getSelectedItem(const Node* root, const Touch& touch);
    void unselectMenu();
    bool isTouchForMe(const Touch& touch) const;

    // The mouse wheel turned by some notches over a point of the scene: the list that a touch there would reach moves
    // as a drag would move it, within its ends. Whether there was one.
    static bool scrollListAt(Point point, float notches);

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer) override;

protected:
    // Whether the list takes no touch just now.
    virtual bool ignoresTouches() const { return !isVisible() || locked_; }

    void initScrollList(int priority);
    void scrollHorizontally() { horizontal_ = true; }

    void refreshFollowingClip();
    bool beginDrag(const Touch& touch);
    void moveDrag(const Touch& touch);
    void endDrag();

private:
    bool hasBoundary() const { return !boundary_.isZero(); }
    Rect boundaryInScene() const;
    void releasePressedRow(const Touch& touch);
    // Moves the top right corner into the boundary, as far to the right as the reach allows.
    void clampCorner(double reachX);
    void glide(bool horizontally);

    Rect boundary_;
    Rect region_;
    Rect scissor_;
    bool followsBoundary_ = false;
    bool horizontal_ = false;
    bool locked_ = false;
    bool menuScroll_ = false;
    bool itemTracking_ = false;

    bool touching_ = false;
    bool moved_ = false;
    bool menusReleased_ = false;
    double dragDistance_ = 0;
    Weak<MenuItem> pressedItem_;

    Point previous_;
    bool glideStarting_ = false;
    double velocity_ = 0;
    int direction_ = 1;
};
