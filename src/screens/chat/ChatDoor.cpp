#include "screens/chat/ChatDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"

namespace {

constexpr int kVisitFromChat = 1;

} // namespace

// --- The panel in the HUD ---

UI_Chat* openChatPanel() {
    const auto* scene = dynamic_cast<GameScene*>(g_CurrentScene);
    const UILayer* hud = scene ? scene->getuiLayer() : nullptr;
    return hud ? hud->getChat() : nullptr;
}

std::optional<float> mainMenuBarHeight() {
    return g_GameScene ? std::optional(g_GameScene->getMainMenuBarHeight()) : std::nullopt;
}

std::optional<float> resourceBarHeight() {
    return g_GameScene ? std::optional(g_GameScene->getResourceBarHeight()) : std::nullopt;
}

bool chatTabSliding() {
    return g_GameScene && g_GameScene->isSubWindowAnimationProgress(SubWindow::Chat);
}

void showChatTab() {
    callIf(g_GameScene, &GameScene::showTapVertical);
}

void showNewChat(int page) {
    callIf(getuiLayer(), &UILayer::showNewChat, page);
}

void showWorldChatPreview() {
    callIf(getuiLayer(), &UILayer::showWorldChatPreview);
}

void hideWorldChatPreview() {
    callIf(getuiLayer(), &UILayer::hideWorldChatPreview);
}

void showAllianceChatBadge(int count) {
    callIf(g_GameScene, &GameScene::refreshNewChatBadge, count);
}

void showWorldChatBadge(int count) {
    callIf(g_GameScene, &GameScene::refreshNewWorldChatBadge, count);
}

void showChatUIForShareBattle() {
    callIf(g_GameScene, &GameScene::showChatUIForShareBattle);
}

void sendBattleShare(const std::string& text) {
    callIf(getuiLayer(), &UILayer::sendBattleShare, text);
}

// --- The text field ---

void openChatTextField() {
    OrrimundLayer::showUIViewForTextField();
}

void closeChatTextField() {
    OrrimundLayer::hideUIViewForTextField();
}

// --- Where a line leads ---

void visitSenderOfChat(int64_t countryId, int64_t capitalId) {
    callIf(g_GameScene, &GameScene::visitOtherCountry, countryId, capitalId, kVisitFromChat);
}
