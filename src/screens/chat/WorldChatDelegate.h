// Gathers the world chat page's reply for the chat panel, which may arrive in several pieces.
#pragma once

#include "engine/Ref.h"
#include "engine/Weak.h"

#include <optional>
#include <string>
#include <string_view>

class UI_Chat;

class WorldChatDelegate : public RefObject {
public:
    static WorldChatDelegate* allocWorldChatDelegate(UI_Chat* owner);

    void connection(std::string_view text);
    void connectionError(std::string_view error);
    void connectionDidFinishLoading();

    // A request starts an empty reply; a reply that arrives without one is not gathered.
    void resetBuffer() { buffer_.emplace(); }
    void setIgnore(bool ignore) { ignore_ = ignore; }

private:
    Weak<UI_Chat> owner_;
    std::optional<std::string> buffer_;
    bool ignore_ = false;
};
