/*
 * Passes the replies of the chat and world chat pages to the free functions of the same names; the
 * leading :: is essential, as without it each method would call itself without end.
 */
#include "app/GameApplication.h"

#include "screens/chat/ChatDoor.h"

void GameApplication::connectionChat(std::string_view text) {
    ::connectionChat(text);
}

void GameApplication::connectionChatError(std::string_view error) {
    ::connectionChatError(error);
}

void GameApplication::connectionChatDidFinishLoading() {
    ::connectionChatDidFinishLoading();
}

void GameApplication::connectionWorldChat(std::string_view text) {
    ::connectionWorldChat(text);
}

void GameApplication::connectionWorldChatError(std::string_view error) {
    ::connectionWorldChatError(error);
}

void GameApplication::connectionWorldChatDidFinishLoading() {
    ::connectionWorldChatDidFinishLoading();
}
