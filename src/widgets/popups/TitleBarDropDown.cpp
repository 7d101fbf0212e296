/*
 * Joins a button in a popup's title bar with a list in the popup itself. add creates both, and
 * from then on the list's visibility is the only record of whether it is open. Button and list are
 * held weakly and tested before use, so calls made before add do nothing.
 */
#include "widgets/popups/TitleBarDropDown.h"

#include "widgets/UI_Common.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/popups/UI_CustomDropDownView.h"
#include "widgets/popups/UI_FullPopup.h"
#include "widgets/popups/UI_FullPopupTitleBar.h"

namespace {

constexpr ButtonFrames kDropDownLook{"ui_1Dpop_dropdown", "ui_1Dpop_dropdown_sel", "ui_1Dpop_dropdown"};
constexpr float kArrowWidth = 26;
// Above the popup's list and what it lays out at its own depth; what stands under the title bar stays lower, so that
// the open list covers what it drops over.
constexpr int kListZ = 2;

} // namespace

void TitleBarDropDown::add(UI_FullPopup* popup, std::vector<std::string> names, int chosen, float width,
                           MenuHandler onButton, const MenuHandler& onRow, Point listTopLeft) {
    // The names must be stored first, since both the button's text and the list are made from
    // them.
    names_ = std::move(names);
    UI_FullPopupTitleBar* bar = popup->titleBar();
    button_ = UI_Common::addButtonStretching(bar, kDropDownLook, width, std::move(onButton), kAnchorLeft,
                                             {bar->getButtonX_LeftAlign(), bar->getButtonCY()});
    showChoice(chosen);
    auto* list =
        UI_CustomDropDownView::allocUI_CustomDropDownView(names_, onRow, widthOf(button_), {.info = button_.get()});
    list->setTouchEnabled(true);
    // The list is placed by its lower left corner, so its height is taken off: a top at 300 and a
    // height of 120 give 180.
    list_ = place(popup, list, kAnchorBottomLeft, {listTopLeft.x, listTopLeft.y - heightOf(list)}, kListZ);
    fold();
}

std::string TitleBarDropDown::nameOf(int index) const {
    // The signed size lets a negative index compare correctly; -1 gives an empty name.
    return index >= 0 && index < std::ssize(names_) ? names_[index] : std::string();
}

void TitleBarDropDown::showChoice(int index) {
    // The text is centred in what the arrow leaves free: on a button 150 wide the area is 124, so
    // the middle is at 62 instead of 75.
    if (button_)
        button_->setButtonText(nameOf(index), 18, Size{widthOf(button_) - kArrowWidth, heightOf(button_)});
}

void TitleBarDropDown::toggle() {
    if (list_)
        list_->setVisible(!list_->isVisible());
}

void TitleBarDropDown::fold() {
    if (list_)
        list_->setVisible(false);
}
