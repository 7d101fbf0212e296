/*
 * Builds one of two modal frames, a titled box with an inner well or a plain event box, and
 * records in contentArea_ the rectangle that subclasses fill. The rectangle is worked out once
 * during init and does not follow later moves of the frame.
 */
#include "screens/shared/popups/UI_HelpBase.h"

#include "core/Texts.h"
#include "scene/HelpTips.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kMargin = 20;
constexpr float kEventViewHeight = 580;

// Out beyond the box's corner, but never beyond the window's edge, where the box is nearly as wide as the window.
UI_Button* addCloseButton(Node* box, MenuHandler close) {
    constexpr float kOutside = 24;
    // For a box 600 wide whose left edge is at 20 in a window of 640, the window ends at 620 in
    // the box's coordinates, so the button stops there and not at 624.
    const float windowRight = box->toLocal({windowSize().width, 0}).x;
    return UI_Common::addButton(
        box, "ui_varyPop_closeBtn", std::move(close), kAnchorTopRight,
        {std::min(box->contentWidth() + kOutside, windowRight), box->contentHeight() + kOutside});
}

// It stands out above the box.
void addTitle(Node* box) {
    Node* title = UI_Common::makeHorizonBox("ui_varyPop_title", 300);
    UI_Common::addLabel(title, getStringForIPhone("tStringHelp_HelpTitle"), kAnchorLeft, {52, heightOf(title) / 2},
                        {.size = 26});
    place(box, title, kAnchorTopLeft, {40, box->contentHeight() + kMargin});
    UI_Common::addDecoWing(box, kAnchorTopLeft, {2, title->position().y + 26});
}

} // namespace

void UI_HelpBase::initUI_HelpBase() {
    initModal(kDialogDim, TouchPriority::Dialog);
    Node* box = UI_Common::makeVerticalBox("ui_noticeBox", windowSize().height - 100);
    place(this, box, kAnchorCentre, windowCentre() - Point(0, kMargin / 2));

    const UI_Button* close = addCloseButton(box, {this, &UI_HelpBase::selectorClose});
    // The well takes what the close button and two margins leave: a box of 860 with a button of 60
    // gives 760.
    Node* well =
        UI_Common::makeVerticalBox("ui_1Dpop_contentBox", heightOf(box) - heightOf(close) - 2 * kMargin, kMirrored);
    placeInside(box, well, kAnchorBottom, {0, kMargin});
    addTitle(box);
    // Read only after box and well are placed, since the world box depends on both positions.
    contentArea_ = well->worldBox();
}

void UI_HelpBase::initUI_HelpBaseForEventView(MenuHandler close) {
    initModal(kDialogDim, TouchPriority::Dialog);
    Node* box =
        place(this, UI_Common::makeVerticalBox("ui_noticeBox", kEventViewHeight), kAnchorCentre, windowCentre());
    addCloseButton(box, std::move(close));

    // A box of 600 by 580 gives an area of 576 by 568 around the same centre.
    const Size size{widthOf(box) - 24, heightOf(box) - 12};
    contentArea_ = {windowCentre() - size.centre(), size};
}

void UI_HelpBase::selectorClose() {
    hideHelp();
}
