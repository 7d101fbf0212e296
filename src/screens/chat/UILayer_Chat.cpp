// The HUD's part of the chat's road: the panel that slides in from the side, its tab and its badges.
#include "core/Globals.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/chat/UI_Chat.h"
#include "screens/city/CityDoor.h"
#include "screens/hud/UILayer.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr int kNewMessagePage = 1;

} // namespace

// The panel slides in and out from the right edge, where it stands above the main menu's bar.
void UILayer::addChat() {
    UI_Chat* chat = UI_Chat::allocUI_Chat();
    if (!chat)
        return;
    chat->setAnchor(kAnchorBottomLeft);
    chat->setOriginPos({windowSize().width - widthOf(chat), UI_Chat::getBottomMargin()});
    addChild(chat);
    chat_.adopt(chat);
    chat->setHidePosition();
}

UI_Chat* UILayer::getChat() const {
    return chat_.get();
}

bool UILayer::isChatOpen() const {
    return callIf(chat_, &UI_Chat::isShowed);
}

bool UILayer::isChatAnimationProgress() const {
    return callIf(chat_, &UI_Chat::isAnimationProgress);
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
    hideChatTab(chatTab_);
}

void UILayer::showTapVertical() {
    if (!g_bNewTutorial)
        showChatTab(chatTab_);
}

void UILayer::refreshNewChatBadge(int count) {
    ::refreshBadge(chatTab_, count);
}

void UILayer::refreshNewWorldChatBadge(int count) {
    ::refreshBadge_W(chatTab_, count);
}

void UILayer::refreshChatBadge() {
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
    return callIf(chat_, &UI_Chat::hideNoticeMenu) || callIf(chat_, &UI_Chat::hideChatMenu);
}

void UILayer::hideChattingView(bool stopRefresh) {
    callIf(chat_, stopRefresh ? &UI_Chat::hideNStopAction : &UI_Chat::hide);
}

void UILayer::hideChattingViewNoAnimation() {
    ::initAnimationProgress(chatTab_);
    callIf(chat_, &UI_Chat::hideChattingViewNoAnimation);
}

void UILayer::cleanupChat() {
    callIf(chat_, &UI_Chat::cleanupChat);
}

void UILayer::cleanChat() {
    if (!chat_)
        return;
    chat_->hideChattingViewNoAnimation();
    chat_->cleanupChat();
}

void UILayer::removeChat() {
    chat_.hide();
}

Point UILayer::getChatTabVerticalPosition() {
    return ::getChatTabVerticalPosition(chatTab_);
}

void UILayer::sendBattleShare(const std::string& text) {
    callIf(chat_, &UI_Chat::sendBattleShare, text);
}
