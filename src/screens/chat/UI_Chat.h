// The chat panel, which posts to the chat pages and polls them.
#pragma once

#include "widgets/layers/ExLayer.h"

#include <string_view>

class WorldChatDelegate;

class UI_Chat : public ExLayer {
public:
    // The alliance chat page's reply.
    void connectionChat(std::string_view text);
    void connectionChatError(std::string_view error);
    void connectionChatDidFinishLoading();

    WorldChatDelegate* getWorldChatDelegate() const;
};
