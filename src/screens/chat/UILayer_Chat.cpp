// The HUD's part of the chat's road: the panel that slides in from the side, its tab and its badges.
#include "core/Globals.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/chat/UI_Chat.h"
#include "screens/city/CityDoor.h"
#include "screens/hud/UILayer.h"

namespace {

constexpr int kNewMessagePage = 1;

} // namespace

UI_Chat* UILayer::getChat() const {
    return chat_.get();
}

bool UILayer::isChatOpen() const {
    return callIf(chat_, &UI_Chat::isShowed);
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
