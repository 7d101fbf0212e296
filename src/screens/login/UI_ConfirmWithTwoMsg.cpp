/*
 * Lays out two texts of a fixed width from the bottom up and makes the node just tall enough to
 * hold them.
 */
#include "screens/login/UI_ConfirmWithTwoMsg.h"

#include "widgets/UI_Common.h"

UI_ConfirmWithTwoMsg* UI_ConfirmWithTwoMsg::allocUI_ConfirmWithTwoMsg(std::string_view message, int messageSize,
                                                                      std::string_view warning, int warningSize) {
    return makeInit(&UI_ConfirmWithTwoMsg::initUI_ConfirmWithTwoMsg, message, messageSize, warning, warningSize);
}

void UI_ConfirmWithTwoMsg::initUI_ConfirmWithTwoMsg(std::string_view message, int messageSize, std::string_view warning,
                                                    int warningSize) {
    constexpr float kWidth = 640;
    constexpr float kMargin = 24;
    constexpr float kGap = 16;

    const auto addText = [&](std::string_view text, int size, float y) {
        return topOf(UI_Common::addLabel(this, text, kAnchorBottomLeft, {kMargin, y},
                                         {.size = size, .width = kWidth - 2 * kMargin}));
    };
    // The warning comes first because its height decides where the message starts. If its top is
    // at 60, the message begins at 76, and the message's own top becomes the node's height.
    const float warningTop = addText(warning, warningSize, kMargin);
    setContentSize({kWidth, addText(message, messageSize, warningTop + kGap)});
}
