#include "widgets/popups/UI_FullPopupFrame.h"

#include "widgets/UI_Common.h"

UI_FullPopupFrame* UI_FullPopupFrame::allocUI_FullPopupFrame() {
    return allocUI_FullPopupFrame(windowSize().height - 90);
}

UI_FullPopupFrame* UI_FullPopupFrame::allocUI_FullPopupFBInviteFrame() {
    return allocUI_FullPopupFrame(538);
}

UI_FullPopupFrame* UI_FullPopupFrame::allocUI_FullPopupFrame(float height) {
    auto* frame = make<UI_FullPopupFrame>();
    frame->initUI_FullPopupFrame(height);
    return frame;
}

void UI_FullPopupFrame::initUI_FullPopupFrame(float height) {
    UI_Common::addVerticalStretchingBox(this, "ui_1Dpop_back", height);
}
