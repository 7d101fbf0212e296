// The tabs on the right edge that open the world and the alliance chat. They flash while messages are unread.
#pragma once

#include "screens/shared/animation/SideTabHandle.h"

class UI_OMBadge;

class UI_ChatTabVertical : public SideTabHandle {
public:
    static UI_ChatTabVertical* allocUI_ChatTabVertical();

    void initAnimationProgress() { forgetSlide(); }
    // The unread messages of the alliance, and of the world.
    void refreshBadge(int count);
    void refreshBadge_W(int count);

private:
    void initUI_ChatTabVertical();
    void stopFlashing();
    void onShown() override;
    void onHiding() override;
    void openWindow(int tab) override;

    Weak<UI_OMBadge> allianceBadge_;
};
