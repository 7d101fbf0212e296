// The pop-up menus of the chat panel's rows: a message's (visit, mail) and a notice's (edit, delete). They keep a copy
// of the entry, which a reply may delete while they are open.
#pragma once

#include "engine/Node.h"
#include "screens/chat/ChatEntry.h"

class UI_Chat;

class UI_ChatMenu : public Node {
public:
    static constexpr float kWidth = 340;

    static UI_ChatMenu* allocUI_ChatMenu(const ChatEntry& chat, UI_Chat* panel);
    const ChatEntry& getChatInfo() const { return chat_; }

private:
    void initUI_ChatMenu(const ChatEntry& chat, UI_Chat* panel);
    void selectorVisit();
    void selectorMail();

    ChatEntry chat_;
    Weak<UI_Chat> panel_;
};

class UI_ChatNoticeMenu : public Node {
public:
    static UI_ChatNoticeMenu* allocUI_ChatNoticeMenu(const ChatEntry& notice, UI_Chat* panel);
    const ChatEntry& getChatInfo() const { return notice_; }

private:
    void initUI_ChatNoticeMenu(const ChatEntry& notice, UI_Chat* panel);
    void selectorEdit();
    void selectorDelete();

    ChatEntry notice_;
    Weak<UI_Chat> panel_;
};

// The frame that both menus stand in: the box, and the pointer on its left towards the row. What the menu
// holds already stays above it.
void addChatMenuFrame(Node* menu, float width, float height);
