// The scrolling list of every popup. It rests during tutorials and while a text input has the touch.
#pragma once

#include "widgets/scrolling/ScrollList.h"

#include <functional>

class ExClippingScrollLayer : public ScrollList {
public:
    static ExClippingScrollLayer* allocExClippingScrollLayer(int priority = TouchPriority::ScrollList);
    void initExClippingScrollLayer(int priority) { initScrollList(priority); }

    // The usual list in one call: added to the parent around this content (a RowStack, say), at its first row,
    // following its boundary, with a drag cancelling the press on a row. The window is in the parent's coordinates.
    static ExClippingScrollLayer* addList(Node* parent, Node* content, Rect window,
                                          int priority = TouchPriority::ScrollList);

    void setHorizonScrollMode() { scrollHorizontally(); }
    void hideKeyPad();

    // A text field among the rows moves the list to where it shows above the keyboard and holds it there while it is
    // typed in; the origin lets the list scroll again, within its ends.
    void holdAt(Point position);
    // The page built again in the same window: `fill` adds the new rows once the old ones are gone, and the text
    // fields among them are placed anew.
    void refill(const std::function<void()>& fill);
    // The rows built again in one content node: the old go, and the list, as large as the content, is at its first
    // row.
    void replaceContent(Node* content);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    bool ignoresTouches() const override;
};
