/*
 * Gives option pages a shared frame in which cursor_ climbs from the bottom. A derived page calls
 * initUI_OptionUnitBase, places its rows while raising the cursor itself, and ends with
 * finishPage, which sets the real height.
 */
#include "screens/options/pages/UI_OptionUnitBase.h"

#include "core/Texts.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kButtonWidth = 260;
constexpr Color3B kSubLabelColour{195, 195, 177};

} // namespace

void UI_OptionUnitBase::initUI_OptionUnitBase(bool withDivider) {
    setContentSize({kPageWidth, 0});
    // The divider takes the bottom of the page; without one the rows start at 0.
    if (withDivider)
        cursor_ = heightOf(UI_Common::addFullPopupListDivider(this, kPageWidth)) + kSpacing;
}

void UI_OptionUnitBase::finishPage(std::string_view title, const Node* topRow) {
    setOptionUnitLabel(title, kAnchorLeft, {kTitleColumn, middleOf(topRow)});
    setContentSize({kPageWidth, cursor_ + kSpacing});
}

void UI_OptionUnitBase::setOptionUnitLabel(std::string_view title, Point anchor, Point position) {
    // The width keeps the title within 188, short of the sub-label column.
    UI_Common::addLabel(this, title, anchor, position,
                        {.size = 22, .colour = kStatColour, .width = kSubLabelColumn - kTitleColumn});
}

// Leaves the cursor alone, so that a second control can share the row.
UI_Button* UI_OptionUnitBase::addPageButton(std::string_view textKey, MenuHandler handler) {
    return UI_Common::addNewButton(this, textKey, ButtonLook::Small, kButtonWidth, std::move(handler),
                                   kAnchorBottomRight, {kRightEdge, cursor_});
}

void UI_OptionUnitBase::addSubLabel(std::string_view textKey, const Node* control) {
    UI_Common::addStatLabel(this, getStringForIPhone(textKey), kAnchorLeft, {kSubLabelColumn, middleOf(control)},
                            kSubLabelColour);
}
