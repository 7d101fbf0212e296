// The HUD's part of the chat's road: the panel that slides in from the side, its tab and its badges.
#include "core/Globals.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/chat/UI_Chat.h"
#include "screens/chat/UI_ChatTabVertical.h"
#include "screens/hud/UILayer.h"
#include "widgets/layout/Layout.h"

namespace {

// UI_Chat::showNewChat takes 1 as the alliance chat and any other page as the world chat.
constexpr int kNewMessagePage = 1;

} // namespace

// The panel slides in and out from the right edge, where it stands above the main menu's bar; its tab waits at the
// same edge, at the height of the side windows' tabs.
void UILayer::addChat(float sideTabsY) {
    if (UI_Chat* chat = UI_Chat::allocUI_Chat()) {
        chat->setAnchor(kAnchorBottomLeft);
        // This is the place of the open panel. In a window 1280 wide, a panel of 900 has its
        // origin at x 380 and its hidden place at 1280, just past the edge.
        chat->setOriginPos({windowSize().width - widthOf(chat), UI_Chat::getBottomMargin()});
        addChild(chat);
        chat_.adopt(chat);
        // Must follow setOriginPos, since the hidden place is reckoned from the origin. It also
        // marks the panel as placed, and until then UI_Chat::hide returns at once.
        chat->setHidePosition();
    }
    if (UI_ChatTabVertical* tab = UI_ChatTabVertical::allocUI_ChatTabVertical()) {
        tab->setAnchor(kAnchorBottomLeft);
        tab->setOriginPos({windowSize().width, sideTabsY});
        addChild(tab);
        chatTab_ = tab;
    }
}

UI_Chat* UILayer::getChat() const {
    return chat_.get();
}

bool UILayer::isChatOpen() const {
    return callIf(chat_, &UI_Chat::isShowed);
}

bool UILayer::isChatAnimationProgress() const {
    // Panel and tab move separately, so the chat counts as moving while either of them does.
    return callIf(chat_, &UI_Chat::isAnimationProgress) || callIf(chatTab_, &UI_ChatTabVertical::isAnimationProgress);
}

Node* UILayer::getChatTab() const {
    return chatTab_.get();
}

void UILayer::refreshChatLanguage() {
    callIf(chat_, &UI_Chat::refreshLanguage);
}

void UILayer::showNewChat(int page) {
    callIf(chat_, &UI_Chat::showNewChat, page);
}

void UILayer::showChatUIForShareBattle() {
    hideAlert();
    showNewChat(kNewMessagePage);
    callIf(chatTab_, &Node::setVisible, false);
}

void UILayer::showTapVertical() {
    // The tab is not brought out during the new tutorial, whoever asks for it.
    if (!g_bNewTutorial)
        callIf(chatTab_, &UI_ChatTabVertical::show);
}

void UILayer::refreshNewChatBadge(int count) {
    callIf(chatTab_, &UI_ChatTabVertical::refreshBadge, count);
}

void UILayer::refreshNewWorldChatBadge(int count) {
    callIf(chatTab_, &UI_ChatTabVertical::refreshBadge_W, count);
}

void UILayer::refreshChatBadge() {
    // Clears the alliance chat's badge only. The 0 travels from the panel through ChatDoor back to
    // refreshNewChatBadge here, and so to the tab.
    callIf(chat_, &UI_Chat::refreshBadge, 0);
}

void UILayer::refreshChatManagerUI() {
    if (!chat_)
        return;
    chat_->refreshWithManagerInfo();
    chat_->refreshWithManagerInfo_W();
}

void UILayer::initWorldChatLangType() {
    if (!chat_)
        return;
    // The language type is set before the check buttons are brought up to date.
    chat_->initWorldChatLangType();
    chat_->setCheckBtnStatus();
}

void UILayer::showWorldChatPreview() {
    callIf(chat_, &UI_Chat::showWorldChatPreview);
}

void UILayer::hideWorldChatPreview() {
    callIf(chat_, &UI_Chat::hideWorldChatPreview);
}

void UILayer::startChattingRefreshAction() {
    if (!chat_)
        return;
    chat_->startRefreshAction();
    chat_->initTransactionID();
    chat_->startRefreshAction_W();
    chat_->initTransactionID_W();
}

void UILayer::stopChattingRefreshAction() {
    if (!chat_)
        return;
    chat_->stopRefreshAction();
    chat_->stopRefreshAction_W();
}

bool UILayer::hideChatMenus() {
    // When hideNoticeMenu returns true, hideChatMenu is not called, so one call may leave the
    // second menu for the next.
    return callIf(chat_, &UI_Chat::hideNoticeMenu) || callIf(chat_, &UI_Chat::hideChatMenu);
}

void UILayer::hideChattingView(bool stopRefresh) {
    // Both are member functions without arguments, so the flag can simply choose which one is
    // called.
    callIf(chat_, stopRefresh ? &UI_Chat::hideNStopAction : &UI_Chat::hide);
}

void UILayer::hideChattingViewNoAnimation() {
    callIf(chatTab_, &UI_ChatTabVertical::initAnimationProgress);
    callIf(chat_, &UI_Chat::hideChattingViewNoAnimation);
}

void UILayer::cleanupChat() {
    callIf(chat_, &UI_Chat::cleanupChat);
}

void UILayer::cleanChat() {
    if (!chat_)
        return;
    // Hiding comes first because it stops both refreshes and a running slide, so these are no
    // longer at work when the cleanup begins.
    chat_->hideChattingViewNoAnimation();
    chat_->cleanupChat();
}

void UILayer::removeChat() {
    chat_.hide();
}

Point UILayer::getChatTabVerticalPosition() {
    // The tab's own origin in world coordinates; without a tab, a default Point.
    return chatTab_ ? chatTab_->toWorld({}) : Point();
}

void UILayer::sendBattleShare(const std::string& text) {
    callIf(chat_, &UI_Chat::sendBattleShare, text);
}
