#include "app/GameApplication.h"

#include "scene/CallIf.h"
#include "screens/chat/ChatDoor.h"
#include "screens/chat/UI_Chat.h"
#include "screens/chat/WorldChatDelegate.h"

namespace {

WorldChatDelegate* openWorldChat() {
    UI_Chat* chat = openChatPanel();
    return chat ? chat->getWorldChatDelegate() : nullptr;
}

} // namespace

void GameApplication::connectionChat(std::string_view text) {
    callIf(openChatPanel(), &UI_Chat::connectionChat, text);
}

void GameApplication::connectionChatError(std::string_view error) {
    callIf(openChatPanel(), &UI_Chat::connectionChatError, error);
}

void GameApplication::connectionChatDidFinishLoading() {
    callIf(openChatPanel(), &UI_Chat::connectionChatDidFinishLoading);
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
