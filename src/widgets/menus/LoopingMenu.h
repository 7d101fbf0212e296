// A menu whose items form an endless strip: a drag shifts them, and one that leaves at an end comes in at the other.
#pragma once

#include "engine/Menu.h"

#include <optional>
#include <span>
#include <vector>

class LoopingMenu : public Menu {
public:
    // It claims every touch and swallows none.
    void initWithPriority(int priority, std::span<MenuItem* const> items);
    // The items shrink towards the ends of the strip and keep their feet on one line.
    void setStrip(float gap, float baseY, float referenceHalfHeight);

    // The item under the finger.
    virtual MenuItem* getSelectedItem() const { return selectedItem(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    // Moves the items for a horizontal step of the finger; false when the step is to be left to the plain menu.
    virtual bool dragBy(float dx);
    void unselectSelectedItem();

private:
    void wrapFirstItem();
    void wrapLastItem();
    void updateAnimation();

    std::vector<Ref<MenuItem>> strip_; // from left to right
    float gap_ = 0;
    float baseY_ = 0;
    float referenceHalfHeight_ = 0;
    bool moved_ = false;
};
