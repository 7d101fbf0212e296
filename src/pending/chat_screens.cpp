// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/chat/WorldChatDelegate.h"

void WorldChatDelegate::connection(std::string_view) {
    notBuiltYet();
}

void WorldChatDelegate::connectionDidFinishLoading() {
    notBuiltYet();
}

void WorldChatDelegate::connectionError(std::string_view) {
    notBuiltYet();
}
