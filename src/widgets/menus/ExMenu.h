// A menu with a touch priority of its own, whose items react only inside a clipping rectangle.
#pragma once

#include "engine/Menu.h"
#include "widgets/Style.h"

#include <initializer_list>

class ExMenu : public Menu {
public:
    static ExMenu* menuWithPriority(int priority, std::initializer_list<MenuItem*> items = {});
    static ExMenu* menuWithItems(std::initializer_list<MenuItem*> items = {});
    void initWithPriority(int priority, std::initializer_list<MenuItem*> items);

    // In scissor units; the zero rectangle means no clipping. A scroll list sets it for the menus of its rows.
    void setClippingRect(Rect scissor) { clippingRect_ = scissor; }
    // Switched off, a touch highlights its item and goes on to the handlers below; the menu then stays tracking.
    void setClaimTouch(bool claim) { claimTouch_ = claim; }
    void setCheckEndQuestGuide(bool check) { checkEndQuestGuide_ = check; }

    // Forgets the touch being tracked, so that lifting the finger activates nothing.
    void unselect() { stopTracking(); }
    // The first visible item under the touch. A disabled item counts, and so shadows the ones after it.
    MenuItem* itemForTouch(const Touch& touch) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Rect clippingRect_;
    bool claimTouch_ = true;
    bool checkEndQuestGuide_ = true;
};
