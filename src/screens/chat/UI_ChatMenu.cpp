/*
 * Builds the two pop-up menus from the bottom up: each piece is placed at a running height, which
 * then moves past it. The frame comes last, because its height is where the stack ended. The
 * button handlers work on the entry copied at creation and reach the panel through a weak
 * reference, so whatever they ask of the panel is dropped once it is gone.
 */
#include "screens/chat/UI_ChatMenu.h"

#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "screens/chat/ChatDoor.h"
#include "screens/chat/UI_Chat.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kMargin = 12;
constexpr float kButtonWidth = UI_ChatMenu::kWidth - 32;
constexpr float kPointerInset = 6;
constexpr int kHighestCountryIcon = 2;
constexpr float kIconScale = 0.25f;
constexpr float kIconRoom = 28;

// A button across the menu at y; y moves up past it.
void stackMenuButton(Node* menu, std::string_view key, MenuHandler handler, float& y) {
    // The button is placed at the old y before y grows: from 12, a button 40 high moves it to 12 +
    // 40 + 12 = 64.
    y += heightOf(UI_Common::addNewButton(menu, key, ButtonLook::Small, kButtonWidth, std::move(handler), kAnchorBottom,
                                          {UI_ChatMenu::kWidth / 2, y}, {.priority = TouchPriority::Overlay})) +
         kMargin;
}

} // namespace

void addChatMenuFrame(Node* menu, float width, float height) {
    // This has to run before the box is added. Otherwise the box would be raised together with the
    // buttons and no longer be ordered behind them.
    for (Node* child : menu->children())
        child->setZOrder(1);
    UI_Common::addVerticalStretchingBox(menu, "ui_chatting_subPop_back", height, {}, kAnchorBottomLeft, {});
    auto* pointer = addSprite(menu, "ui_chatting_subPop_back_tap.png", kAnchorRight, {kPointerInset, height / 2}, 1);
    if (pointer)
        pointer->setFlippedX(true);
    menu->setContentSize({width, height});
}

UI_ChatMenu* UI_ChatMenu::allocUI_ChatMenu(const ChatEntry& chat, UI_Chat* panel) {
    return makeInit(&UI_ChatMenu::initUI_ChatMenu, chat, panel);
}

void UI_ChatMenu::initUI_ChatMenu(const ChatEntry& chat, UI_Chat* panel) {
    chat_ = chat;
    panel_ = panel;
    float y = kMargin;
    stackMenuButton(this, "tButtonTextMail", {this, &UI_ChatMenu::selectorMail}, y);
    // An entry of the world chat gets no visit button, and the name then moves down into its
    // place.
    if (!chat.world)
        stackMenuButton(this, "tButtonTextVisit", {this, &UI_ChatMenu::selectorVisit}, y);

    // The sender's name, and left of it the icon of the sender's country type.
    auto* name =
        UI_Common::addLabel(this, chat.senderName, kAnchorBottom, {kWidth / 2 + kIconRoom / 2, y}, {.size = 18});
    // Types above 2 share the icon of type 2. If the picture is missing, the name stands alone,
    // still shifted right by half the icon's room.
    if (auto* icon =
            Sprite::fromFrame(getCountryTypeIconResourceName(std::min(chat.senderCountryType, kHighestCountryIcon)),
                              IfMissing::StayQuiet)) {
        icon->setScale(kIconScale);
        place(this, icon, kAnchorRight, {leftOf(name) - 4, y + heightOf(name) / 2});
    }
    y += heightOf(name) + kMargin;
    addChatMenuFrame(this, kWidth, y);
}

void UI_ChatMenu::selectorVisit() {
    // For the player's own entry there is no visit, but the panel still closes.
    if (g_Country && chat_.senderId != g_Country->id)
        visitSenderOfChat(chat_.senderId, chat_.capitalId);
    if (UI_Chat* panel = panel_.get())
        panel->runAction(call(panel, &UI_Chat::hide));
}

void UI_ChatMenu::selectorMail() {
    callIf(panel_, &UI_Chat::hideNGotoMail, chat_);
}

UI_ChatNoticeMenu* UI_ChatNoticeMenu::allocUI_ChatNoticeMenu(const ChatEntry& notice, UI_Chat* panel) {
    return makeInit(&UI_ChatNoticeMenu::initUI_ChatNoticeMenu, notice, panel);
}

void UI_ChatNoticeMenu::initUI_ChatNoticeMenu(const ChatEntry& notice, UI_Chat* panel) {
    notice_ = notice;
    panel_ = panel;
    float y = kMargin;
    // Delete is stacked first and so ends up below edit.
    stackMenuButton(this, "tButtonText_ChattingUI_NoticeDelete", {this, &UI_ChatNoticeMenu::selectorDelete}, y);
    stackMenuButton(this, "tButtonText_ChattingUI_NoticeEdit", {this, &UI_ChatNoticeMenu::selectorEdit}, y);
    addChatMenuFrame(this, UI_ChatMenu::kWidth, y);
}

// After the current touch, on the panel: the menu goes away with it.
void UI_ChatNoticeMenu::selectorEdit() {
    if (UI_Chat* panel = panel_.get())
        panel->runAction(call(panel, [panel, notice = notice_] { panel->selectorEditNoticeFromNoticeMenu(notice); }));
}

void UI_ChatNoticeMenu::selectorDelete() {
    // The action carries its own copy of the notice, so it doesn't depend on this menu still
    // existing when it runs.
    if (UI_Chat* panel = panel_.get())
        panel->runAction(call(panel, [panel, notice = notice_] { panel->selectorDeleteNoticeFromNoticeMenu(notice); }));
}
