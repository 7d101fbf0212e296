// The scene's part of the chat's road: the HUD's chat panel, its tab and its badges, as answers and screens ask.
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/chat/ChatDoor.h"
#include "screens/hud/UILayer.h"

// One call covers both chats: the HUD layer starts the alliance's refresh and the world's.
void GameScene::startChattingRefreshAction() {
    callIf(hud_, &UILayer::startChattingRefreshAction);
}

void GameScene::stopChattingRefreshAction() {
    callIf(hud_, &UILayer::stopChattingRefreshAction);
}

void GameScene::resetChattingRefreshAction() {
    // A country that is not there counts as having no alliance. The stop branch ends the world
    // chat's refresh as well as the alliance's.
    if (g_Country && g_Country->hasAlliance())
        startChattingRefreshAction();
    else
        stopChattingRefreshAction();
}

void GameScene::showNewChat(int page) {
    callIf(hud_, &UILayer::showNewChat, page);
}

void GameScene::refreshNewChatBadge(int count) {
    callIf(hud_, &UILayer::refreshNewChatBadge, count);
}

void GameScene::refreshNewWorldChatBadge(int count) {
    callIf(hud_, &UILayer::refreshNewWorldChatBadge, count);
}

void GameScene::hideChattingViewNoAnimation() {
    callIf(hud_, &UILayer::hideChattingViewNoAnimation);
}

void GameScene::initWorldChatLangType() {
    callIf(hud_, &UILayer::initWorldChatLangType);
}

void GameScene::showWorldChatPreview() {
    callIf(hud_, &UILayer::showWorldChatPreview);
}

void GameScene::hideWorldChatPreview() {
    callIf(hud_, &UILayer::hideWorldChatPreview);
}

void GameScene::showTapVertical() {
    callIf(hud_, &UILayer::showTapVertical);
}

Point GameScene::getChatTabVerticalPosition() {
    // The point is in world coordinates, and the HUD layer gives a default Point when it has no
    // tab.
    return callIf(hud_, &UILayer::getChatTabVerticalPosition);
}

void GameScene::hideChattingView(bool stopRefresh) {
    // With true the panel slides out and both refreshes stay stopped; with false they go on as
    // badge refreshes once it is closed.
    callIf(hud_, &UILayer::hideChattingView, stopRefresh);
}

void GameScene::refreshChatManagerUI() {
    callIf(hud_, &UILayer::refreshChatManagerUI);
}

void GameScene::cleanupChat() {
    callIf(hud_, &UILayer::cleanupChat);
}

void GameScene::cleanChat() {
    // Hides the panel at once before cleaning it up, while cleanupChat leaves it where it stands.
    callIf(hud_, &UILayer::cleanChat);
}

void GameScene::showChatUIForShareBattle() {
    // Ends in page 1 of the panel, which is the alliance chat.
    callIf(hud_, &UILayer::showChatUIForShareBattle);
}

void GameScene::refreshChatBadge() {
    callIf(hud_, &UILayer::refreshChatBadge);
}

void GameScene::sendBattleShare(const std::string& text) {
    callIf(hud_, &UILayer::sendBattleShare, text);
}
