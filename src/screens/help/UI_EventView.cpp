/*
 * Builds the notice of the current event around a web page and sends the player on when it closes.
 * Init checks the user and the page's address, then refresh lays out the time, the button and the
 * page and marks the event as seen. Both ways out hide the page at once and the popup shortly
 * after. They part in the last step: closing just ends the notice, while the button goes on to a
 * shop, the items or the next event.
 */
#include "screens/help/UI_EventView.h"

#include "core/Format.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/TimedActions.h"
#include "screens/help/HelpDoor.h"
#include "screens/shared/popups/UI_WebViewLayer.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/text/ExLabelTTF.h"

#include <cstdint>

namespace {

enum EventType { JewelShop = 0, ScrollsAndItems = 1 };

constexpr float kFontSize = 20;
constexpr float kButtonWidth = 220;
constexpr float kMargin = 20;
constexpr float kRowHeight = 8;
constexpr float kPageInset = 36;
constexpr double kTickSeconds = 1.0;
constexpr float kHideDelay = 0.05f;
constexpr int kItemsTab = 1;

// These types show the remaining time and a button that leads to the offer; the others get a plain
// close button.
bool hasTimeLeft(int type) {
    return type == JewelShop || type == ScrollsAndItems;
}

int currentEvent() {
    return g_User ? g_User->getCurrentEventIndex() : -1;
}

// Under the type's folder, so that a changed language or a rescheduled event reads as new.
std::string seenKey(int type, int index) {
    const int language = g_User ? g_User->getLanguageType() : 0;
    const auto start = static_cast<std::uint64_t>(g_User ? g_User->getEventStartTime(index) : 0);
    const auto end = static_cast<std::uint64_t>(g_User ? g_User->getEventEndTime(index) : 0);
    return formatText("%s/%s", UI_WebViewLayer::getEventFilePathRoot(type),
                      formatText("%d_%llu_%llu", language, start, end));
}

} // namespace

UI_EventView* UI_EventView::allocUI_EventView(int eventType, bool fromButton) {
    return makeInit(&UI_EventView::initUI_EventView, eventType, fromButton);
}

bool UI_EventView::initUI_EventView(int eventType, bool fromButton) {
    // A notice without a page to show is no notice: nothing is marked as seen.
    if (!g_User || !UI_WebViewLayer::isWebAddress(g_User->getEventBaseURL(currentEvent())))
        return false;
    // The frame's own close goes through selectorClose as well, so that the page is hidden before
    // the popup.
    initUI_HelpBaseForEventView({this, &UI_EventView::selectorClose});
    fromButton_ = fromButton;
    eventType_ = eventType;
    refresh(eventType);
    return showOK_;
}

bool UI_EventView::isNewEvent(int eventType, int index) {
    // Nothing stored reads as a size of zero or less. refresh stores one character, which is
    // enough to count as seen.
    return readDataPreferSizeJNI(seenKey(eventType, index)) <= 0;
}

void UI_EventView::refresh(int eventType) {
    const int index = currentEvent();
    const Rect content = contentArea();
    const float row = contentBottom() + kRowHeight;

    if (hasTimeLeft(eventType)) {
        const LabelOptions look{.size = kFontSize, .colour = kWhite};
        Node* caption = place(this, makeLabel(getStringForIPhoneWithColon("tStringRemain_ForEventGetItNow"), look),
                              kAnchorBottomLeft, {contentLeft() + kMargin, row});
        // Stays empty for the types without a time, and then no repeating refresh is registered.
        subject_ = place(this, makeLabel(g_User->getEventRemainTime(index), look), kAnchorBottomLeft,
                         {rightOf(caption) + kRowHeight, row});
    }

    const UI_Button* button = UI_Common::addNewButton(
        this, hasTimeLeft(eventType) ? "tButtonText_ForEventGetItNow" : "tButtonTextClose", ButtonLook::Small,
        kButtonWidth, {this, &UI_EventView::selectorGoAhead}, kAnchorBottomRight,
        {contentLeft() + static_cast<float>(static_cast<int>(content.width)) - kMargin, row},
        {.fontSize = kFontSize, .tag = eventType, .priority = TouchPriority::Dialog});

    const float buttonHeight = heightOf(button);
    const Size page{content.width - 2 * kPageInset, content.height - buttonHeight - 2 * kMargin};
    // The page is placed from the top of the window, while the scene counts from the bottom. With
    // a window 640 high, the content from 40 to 540 and a button of 50, the page is 410 high and
    // starts at 640 - 40 - 410 - 50 - 20 = 120, which is 20 below the content's top.
    const float fromTop = windowSize().height - contentBottom() - page.height - buttonHeight - kMargin;
    const Rect area{{contentLeft() + kPageInset, fromTop}, page};

    // The event counts as seen from here on, whether or not the page finishes loading.
    saveDataPreferJNI(seenKey(eventType, index), asBytes(std::string_view("1")));
    webView_ = UI_WebViewLayer::openWebPage(
        area,
        UI_WebViewLayer::makeEventRequestURL(g_User->getEventBaseURL(index), g_User->getLanguageType(), eventType),
        {this, &UI_EventView::selectorClose}, {this, &UI_EventView::finishedLoading});
    addChild(webView_.get());
    g_User->setLastShowEventTime(eventType);
    registActionForRemainTime();
    showOK_ = true;
}

void UI_EventView::registActionForRemainTime() {
    if (subject_)
        registRepeatAction(this, {this, &UI_EventView::selectorRefreshRemain}, kTickSeconds);
}

// Runs once a second. The index is asked for anew each time, so the label follows the user's
// current event.
void UI_EventView::selectorRefreshRemain() {
    if (!g_User || !subject_)
        return;
    const int index = currentEvent();
    subject_->setText(g_User->isEventEnd(index) ? getStringForIPhone("tStringEnd_ForEventGetItNow")
                                                : g_User->getEventRemainTime(index));
}

void UI_EventView::selectorClose() {
    showOK_ = false;
    callIf(webView_, &UI_WebViewLayer::showWebView, false);
    // The popup follows the page after 0.05 seconds instead of going in the same step.
    runAfter(kHideDelay, {this, &UI_EventView::hideEventWithYes});
}

void UI_EventView::selectorGoAhead(Node*) {
    callIf(webView_, &UI_WebViewLayer::showWebView, false);
    runAfter(kHideDelay, {this, &UI_EventView::hideEventWithNo});
}

// Called by the web layer; popup and page are made visible together.
void UI_EventView::finishedLoading() {
    setVisible(true);
    callIf(webView_, &UI_WebViewLayer::showWebView, true);
}

void UI_EventView::hideEventWithYes() {
    hideEvent(true, fromButton_);
}

void UI_EventView::hideEventWithNo() {
    // Read before the popup goes.
    const int type = eventType_;
    const bool fromButton = fromButton_;
    // From here on the locals are used, since the members may be gone with the popup.
    hideEvent(false, fromButton);
    switch (type) {
    case JewelShop: showBuyJewel(); break;
    case ScrollsAndItems: selectorMenu_MyCity_Item(kItemsTab); break;
    // An event without an offer of its own leads to the next event, which is told whether a button
    // opened this one.
    default: callIf(g_User, &OM_User::goNextEvent, fromButton); break;
    }
}

void UI_EventView::onExit() {
    // The page's view is taken down before the base class tears down the frame.
    callIf(webView_, &UI_WebViewLayer::removeUIView);
    UI_HelpBase::onExit();
}
