/*
 * Puts together the shell shared by the full-screen popups and answers questions about its
 * geometry. initUI_FullPopup builds the frame first, since the title bar is placed inside it and
 * the guide button inside the title bar. Taps on Home, Help and the guide button, and on Back
 * unless it has a handler of its own, are passed to the widget listener. The getters that check
 * their node return an empty point or size while it does not exist.
 */
#include "widgets/popups/UI_FullPopup.h"

#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/popups/UI_CustomDropDownView.h"

namespace {

// The popup's height and the gap above its frame: tablets fill the window, phones use a fixed design.
constexpr float kTabletMargins = 180;
constexpr float kTabletFriendListHeight = 460;
constexpr float kPhoneHeight = 454;
constexpr float kTabletTopGap = 32;
constexpr float kPhoneTopGap = 36;
// The close button's centre, in from the title bar's top-right corner.
constexpr Point kCloseButtonInset{18, 22};

// A button on a corner of the frame would hang over the edge of the narrowest windows. Returns how far it moved.
float keepInWindow(Node* button) {
    // The box is in world coordinates, so the button must already be placed. In a window 320 wide,
    // a button 40 wide at -6 moves to 0 and returns 6; one at 290 moves to 280 and returns -10.
    // The shift is added to the local position as it is, which assumes that no parent is scaled.
    const Rect box = button->worldBox();
    const float x = std::min(std::max(box.x, 0.0f), windowSize().width - box.width);
    button->setPositionX(button->position().x + x - box.x);
    return x - box.x;
}

} // namespace

void UI_FullPopup::initUI_FullPopup(std::string_view title, MenuHandler back, bool showHelp) {
    initModal(kDialogDim, TouchPriority::Default);
    if (hasGameStatus(GameStatus::Visiting))
        widgetListener().refreshAllianceHeroInfoButton(false);

    addFrame(title);
    addTitleBar(title, showHelp);
    addHomeButton(windowSize());
    UI_Common::addButton(this, "ui_btn_main_back",
                         back ? std::move(back) : MenuHandler{this, &UI_FullPopup::selectorHome}, kAnchorBottomLeft, {},
                         {.tag = kNoTag, .priority = TouchPriority::PopupButton});
}

void UI_FullPopup::addFrame(std::string_view title) {
    const Size window = windowSize();
    // The friend list is recognised by its translated title, so the caller must pass exactly that
    // text. The check for an empty title keeps a popup without one from matching an empty text.
    const bool isFriendList = !title.empty() && title == getStringForIPhone("tIB_MyFriends");
    if (gbIPad)
        popupHeight_ = isFriendList ? kTabletFriendListHeight : window.height - kTabletMargins;
    else
        popupHeight_ = kPhoneHeight;

    UI_FullPopupFrame* frame = isFriendList ? UI_FullPopupFrame::allocUI_FullPopupFBInviteFrame()
                                            : UI_FullPopupFrame::allocUI_FullPopupFrame();
    // The frame hangs from the top. On a phone with a window 568 high, top is 532, and a frame 478
    // high starts at 54.
    const float top = window.height - (gbIPad ? kTabletTopGap : kPhoneTopGap);
    frameNode_ = place(this, frame, kAnchorBottomLeft, {(window.width - widthOf(frame)) / 2, top - heightOf(frame)});
}

void UI_FullPopup::addTitleBar(std::string_view title, bool showHelp) {
    titleBar_ = placeInside(frameNode_,
                            UI_FullPopupTitleBar::allocUI_FullPopupTitleBar(title, {this, &UI_FullPopup::selectorHelp},
                                                                            frameNode_->contentWidth(), showHelp),
                            kAnchorTopLeft);
    // Any fraction of the height is dropped here, and getHeightOfFullPopup subtracts this whole
    // number.
    titleBarHeight_ = static_cast<int>(titleBar_->contentHeight());
    UI_Button* close = UI_Common::addButton(
        titleBar_, "ui_varyPop_closeBtn", {this, &UI_FullPopup::selectorHome}, kAnchorCentre,
        titleBar_->contentSize().at(kAnchorTopRight) - kCloseButtonInset, {.priority = TouchPriority::PopupButton});
    keepInWindow(close);
    addGuideButton();
}

// It blinks while there are guides that the player has not seen in the list.
void UI_FullPopup::addGuideButton() {
    UI_Button* button = UI_Common::addButton(titleBar_, "btn_infoguide", {this, &UI_FullPopup::selectorShowGuideList},
                                             kAnchorCentre, {12, titleBar_->contentHeight() - 22},
                                             {.priority = TouchPriority::PopupButton, .normalAlwaysOn = true});
    guideButton_ = button;
    const float moved = keepInWindow(button);
    // A hidden button needs no room, so the left column moves only for a visible one that was
    // pushed to the right, and by the same distance.
    if (g_nCurrentNewGuideOpenCount < 1 || g_bNewTutorial)
        button->setVisible(false);
    else if (moved > 0)
        titleBar_->moveLeftColumn(moved);
    // With 3 guides before and 5 now it blinks; with 5 and 5 it does not.
    if (button->isVisible() && g_nPrevNewGuideOpenCount < g_nCurrentNewGuideOpenCount)
        startFocusBlink(button->getMenuItemSprite()->normalImage());
}

void UI_FullPopup::addHomeButton(Size area) {
    // homeButton_ holds the button from the latest call, and the two focus getters describe that
    // one.
    homeButton_ =
        UI_Common::addButton(this, "ui_btn_main_home", {this, &UI_FullPopup::selectorHome}, kAnchorBottomRight,
                             {area.width, 0}, {.tag = kNoTag, .priority = TouchPriority::PopupButton});
}

float UI_FullPopup::getHeightOfFullPopup() const {
    // This is also the local y at which the title bar begins, and getContentLeftTopPosition uses
    // it as such.
    return heightOf(frameNode_) - titleBarHeight_;
}

Point UI_FullPopup::getFrameLeftBottomPosition() const {
    return frameNode_ ? frameNode_->toWorld({}) : Point();
}

Point UI_FullPopup::getContentLeftTopPosition() const {
    return frameNode_ ? frameNode_->toWorld({0, getHeightOfFullPopup()}) : Point();
}

void UI_FullPopup::setTitleBarText(std::string_view title) {
    if (titleBar_)
        titleBar_->setTitleBarText(title);
}

void UI_FullPopup::addEventTitle(std::string_view text, DailyEventType type, const OM_EventDaily* event) {
    if (titleBar_)
        titleBar_->addEventTitle(text, type, event);
}

void UI_FullPopup::removeEventTitle() {
    if (titleBar_)
        titleBar_->removeEventTitle();
}

Point UI_FullPopup::getFocusHomeButtonPosition() const {
    return homeButton_ ? homeButton_->toWorld(homeButton_->contentSize().at(kAnchorTop)) : Point();
}

UI_Button* UI_FullPopup::guideButton() const {
    return guideButton_.get();
}

Size UI_FullPopup::getFocusHomeButtonSize() const {
    return homeButton_ ? homeButton_->contentSize() : Size();
}

void UI_FullPopup::selectorHome() {
    widgetListener().onFullPopupHome();
}

void UI_FullPopup::selectorHelp() {
    widgetListener().onFullPopupHelp();
}

void UI_FullPopup::selectorShowGuideList() {
    widgetListener().onFullPopupGuideList();
}

bool UI_FullPopup::closeInnerPopup() {
    // Folds one list for each call and hides it without removing it. Lists that are already hidden
    // are skipped, so once none is showing the result is false and the back key can act on the
    // popup itself.
    for (Node* node : descendants())
        if (dynamic_cast<UI_CustomDropDownView*>(node) && node->isVisibleInTree()) {
            node->setVisible(false);
            return true;
        }
    return false;
}

void UI_FullPopup::onCleanUp() {
    // The counterpart of the call in initUI_FullPopup. The status is read again here, not
    // remembered, so the two calls pair up only if it is the same at both times.
    if (hasGameStatus(GameStatus::Visiting))
        widgetListener().refreshAllianceHeroInfoButton(true);
    ExLayer_ForClip::onCleanUp();
}
