// Receives the replies of the world chat pages for the chat panel.
#pragma once

#include "engine/Ref.h"

#include <string_view>

class WorldChatDelegate : public RefObject {
public:
    void connection(std::string_view text);
    void connectionError(std::string_view error);
    void connectionDidFinishLoading();
};
