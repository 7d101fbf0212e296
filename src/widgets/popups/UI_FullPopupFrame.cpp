#include "widgets/popups/UI_FullPopupFrame.h"

#include "widgets/UI_Common.h"

namespace {

// The frame fills the window but for a band at the top and bottom; the friend list's is of a fixed height.
constexpr float kWindowMargins = 90;
constexpr float kFriendListHeight = 538;

} // namespace

UI_FullPopupFrame* UI_FullPopupFrame::allocUI_FullPopupFrame() {
    return allocUI_FullPopupFrame(windowSize().height - kWindowMargins);
}

UI_FullPopupFrame* UI_FullPopupFrame::allocUI_FullPopupFBInviteFrame() {
    return allocUI_FullPopupFrame(kFriendListHeight);
}

UI_FullPopupFrame* UI_FullPopupFrame::allocUI_FullPopupFrame(float height) {
    return makeInit(&UI_FullPopupFrame::initUI_FullPopupFrame, height);
}

void UI_FullPopupFrame::initUI_FullPopupFrame(float height) {
    UI_Common::addVerticalStretchingBox(this, "ui_1Dpop_back", height);
}
