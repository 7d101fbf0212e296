// The modal frame of the help and notice popups: a tall box with a close button over a darkened screen.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_HelpBase : public ExLayer {
public:
    // Where the contents go, in the scene's coordinates; a web view is laid exactly over it.
    Rect contentArea() const { return contentArea_; }
    // Its bottom left corner.
    float contentLeft() const { return contentArea_.x; }
    float contentBottom() const { return contentArea_.y; }

protected:
    void initUI_HelpBase();
    // A plainer frame, without a title, whose content area is centred on the screen.
    void initUI_HelpBaseForEventView(MenuHandler close);

    void selectorClose();
    // For a view that builds a frame of its own.
    void setContentArea(Rect area) { contentArea_ = area; }

private:
    Rect contentArea_;
};
