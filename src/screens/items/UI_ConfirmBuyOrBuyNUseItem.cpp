/*
 * Lays out the purchase question above a check box row, working from the bottom up, so that the
 * final height follows the length of the message. The box and its text share one toggle, and the
 * mark and the flag change together in setCheck().
 */
#include "screens/items/UI_ConfirmBuyOrBuyNUseItem.h"

#include "core/Texts.h"
#include "engine/Engine.h"
#include "widgets/UI_Common.h"

UI_ConfirmBuyOrBuyNUseItem* UI_ConfirmBuyOrBuyNUseItem::allocUI_ConfirmBuyOrBuyNUseItem(std::string_view message) {
    return makeInit(&UI_ConfirmBuyOrBuyNUseItem::initUI_ConfirmBuyOrBuyNUseItem, message);
}

void UI_ConfirmBuyOrBuyNUseItem::initUI_ConfirmBuyOrBuyNUseItem(std::string_view message) {
    constexpr float kWidth = 640, kMargin = 16, kRowHeight = 60;
    constexpr float kRowCentre = 38 + kRowHeight / 2;
    const MenuHandler toggle{this, &UI_ConfirmBuyOrBuyNUseItem::selectorCheck};
    checkBox_ = UI_Common::addButton(this, "ui_Mail_list_checkbox", toggle, kAnchorLeft, {kMargin, kRowCentre});

    const Point textAt{kMargin + kRowHeight, kRowCentre};
    const Node* text = UI_Common::addLabel(this, getStringForIPhone("tCheckBoxText_ForBuyNUseIem"), kAnchorLeft, textAt,
                                           {.width = kWidth - textAt.x});
    Node* textArea = place(this, makeNode({widthOf(text), kRowHeight}), kAnchorLeft, textAt);
    // The text toggles the box as well, over an area as wide as the text and 60 high.
    UI_Common::addTapArea(textArea, toggle);

    // The row reaches from 38 to 98, so the question starts at 106 and grows upwards.
    const Node* question = UI_Common::addLabel(this, message, kAnchorBottom, {kWidth / 2, topOf(textArea) + 8},
                                               {.size = 24, .width = kWidth - kMargin, .align = Align::Centre});
    // Uses checkBox_, so the button must have been made by now.
    setCheck(true);
    setContentSize({kWidth, topOf(question)});
}

void UI_ConfirmBuyOrBuyNUseItem::setCheck(bool on) {
    buyAndUse_ = on;
    if (on)
        checkBox_->setSelected();
    else
        checkBox_->setUnslected();
}
