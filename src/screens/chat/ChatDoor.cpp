/*
 * Passes the chat's requests on to the HUD layer, and what the chat connections bring on to the
 * panel. The panel is looked up again for each event, so no pointer to it is kept here between
 * events. World chat events go one step further, from the panel to its WorldChatDelegate.
 */
#include "screens/chat/ChatDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/chat/UI_Chat.h"
#include "screens/chat/WorldChatDelegate.h"
#include "screens/hud/UILayer.h"

namespace {

constexpr int kVisitFromChat = 1;

WorldChatDelegate* openWorldChat() {
    // With no panel the result is null, so the world chat handlers have no delegate to call.
    UI_Chat* chat = openChatPanel();
    return chat ? chat->getWorldChatDelegate() : nullptr;
}

} // namespace

// --- The panel in the HUD ---

UI_Chat* openChatPanel() {
    // The cast gives null both for no scene and for a scene of another type, so one test covers
    // the two.
    const auto* scene = dynamic_cast<GameScene*>(g_CurrentScene);
    const UILayer* hud = scene ? scene->getuiLayer() : nullptr;
    return hud ? hud->getChat() : nullptr;
}

std::optional<float> getMainMenuBarHeight() {
    // An empty optional means no game scene, which is not the same as a height of 0:
    // UI_Chat::getBottomMargin subtracts its lift only from a real value.
    return g_GameScene ? std::optional(callIf(getuiLayer(), &UILayer::getMainMenuBarHeight)) : std::nullopt;
}

std::optional<float> getResourceBarHeight() {
    return g_GameScene ? std::optional(callIf(getuiLayer(), &UILayer::getResourceBarHeight)) : std::nullopt;
}

void showTapVertical() {
    callIf(getuiLayer(), &UILayer::showTapVertical);
}

void refreshNewChatBadge(int count) {
    callIf(getuiLayer(), &UILayer::refreshNewChatBadge, count);
}

void refreshNewWorldChatBadge(int count) {
    callIf(getuiLayer(), &UILayer::refreshNewWorldChatBadge, count);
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

void showChatUIForShareBattle() {
    callIf(getuiLayer(), &UILayer::showChatUIForShareBattle);
}

void sendBattleShare(const std::string& text) {
    callIf(getuiLayer(), &UILayer::sendBattleShare, text);
}

// --- The text field ---

void showUIViewForTextField() {
    // The text field's host views are reached by static calls on OrrimundLayer, so these two need
    // neither scene nor HUD.
    OrrimundLayer::showUIViewForTextField();
}

void hideUIViewForTextField() {
    OrrimundLayer::hideUIViewForTextField();
}

// --- Where a line leads ---

void visitSenderOfChat(int64_t countryId, int64_t capitalId) {
    callIf(g_GameScene, &GameScene::visitOtherCountry, countryId, capitalId, kVisitFromChat);
}

// --- What the chat's connections bring ---

void connectionChat(std::string_view text) {
    callIf(openChatPanel(), &UI_Chat::connectionChat, text);
}

void connectionChatError(std::string_view error) {
    callIf(openChatPanel(), &UI_Chat::connectionChatError, error);
}

void connectionChatDidFinishLoading() {
    callIf(openChatPanel(), &UI_Chat::connectionChatDidFinishLoading);
}

void connectionWorldChat(std::string_view text) {
    callIf(openWorldChat(), &WorldChatDelegate::connection, text);
}

void connectionWorldChatError(std::string_view error) {
    callIf(openWorldChat(), &WorldChatDelegate::connectionError, error);
}

void connectionWorldChatDidFinishLoading() {
    callIf(openWorldChat(), &WorldChatDelegate::connectionDidFinishLoading);
}
