#include "app/GameApplication.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/chat/UI_Chat.h"
#include "screens/chat/WorldChatDelegate.h"
#include "screens/hud/UILayer.h"

namespace {

UI_Chat* openChat() {
    const auto* scene = dynamic_cast<GameScene*>(g_CurrentScene);
    const UILayer* hud = scene ? scene->getuiLayer() : nullptr;
    return hud ? hud->getChat() : nullptr;
}

WorldChatDelegate* openWorldChat() {
    UI_Chat* chat = openChat();
    return chat ? chat->getWorldChatDelegate() : nullptr;
}

} // namespace

void GameApplication::connectionChat(std::string_view text) {
    callIf(openChat(), &UI_Chat::connectionChat, text);
}

void GameApplication::connectionChatError(std::string_view error) {
    callIf(openChat(), &UI_Chat::connectionChatError, error);
}

void GameApplication::connectionChatDidFinishLoading() {
    callIf(openChat(), &UI_Chat::connectionChatDidFinishLoading);
}

void GameApplication::connectionWorldChat(std::string_view text) {
    callIf(openWorldChat(), &WorldChatDelegate::connection, text);
}

void GameApplication::connectionWorldChatError(std::string_view error) {
    callIf(openWorldChat(), &WorldChatDelegate::connectionError, error);
}

void GameApplication::connectionWorldChatDidFinishLoading() {
    callIf(openWorldChat(), &WorldChatDelegate::connectionDidFinishLoading);
}
