// The HUD always holds the chat view. Until the chat is built it shows nothing, takes no touch and polls no page.
#include "core/NotBuiltYet.h"
#include "scene/GameScene.h"
#include "screens/chat/UI_Chat.h"

// Returns a real view instead of null, because the HUD holds it and calls its methods without an
// end of the chat in between. The empty content size leaves it no area to draw in or to be
// touched.
UI_Chat* UI_Chat::allocUI_Chat() {
    notBuiltYet();
    auto* chat = make<UI_Chat>();
    chat->setContentSize({});
    return chat;
}

// The tab that asked for the chat has slid away by the time it is brought back.
void UI_Chat::showNewChat(int) {
    // The wait gives the slide its half second to finish, so that the tab is not brought back
    // while it is still moving out. g_GameScene is read when the chat is asked for, not when the
    // wait ends.
    constexpr float kTabSlideSeconds = 0.5f;
    screenNotBuiltYet();
    runAfter(kTabSlideSeconds, {g_GameScene, &GameScene::showTapVertical});
}

void UI_Chat::connectionChat(std::string_view) {
    notBuiltYet();
}

void UI_Chat::connectionChatError(std::string_view) {
    notBuiltYet();
}

void UI_Chat::connectionChatDidFinishLoading() {
    notBuiltYet();
}

// Null here, so callers must test the delegate before using it.
WorldChatDelegate* UI_Chat::getWorldChatDelegate() const {
    notBuiltYet();
    return nullptr;
}

// 0 reserves no room at the bottom for the chat.
float UI_Chat::getBottomMargin() {
    notBuiltYet();
    return 0;
}

void UI_Chat::setOriginPos(Point) {
    notBuiltYet();
}

void UI_Chat::setHidePosition() {
    notBuiltYet();
}

void UI_Chat::hide() {
    notBuiltYet();
}

void UI_Chat::hideNStopAction() {
    notBuiltYet();
}

void UI_Chat::hideChattingViewNoAnimation() {
    notBuiltYet();
}

// Answers false because no notice menu is open to be closed; hideChatMenu does the same for its
// menu.
bool UI_Chat::hideNoticeMenu() {
    notBuiltYet();
    return false;
}

bool UI_Chat::hideChatMenu() {
    notBuiltYet();
    return false;
}

// Agrees with isAnimationProgress below: the chat is neither shown nor on its way, so code that
// waits for it to settle is not held up.
bool UI_Chat::isShowed() const {
    notBuiltYet();
    return false;
}

bool UI_Chat::isAnimationProgress() const {
    notBuiltYet();
    return false;
}

void UI_Chat::showWorldChatPreview() {
    notBuiltYet();
}

void UI_Chat::hideWorldChatPreview() {
    notBuiltYet();
}

// Schedules nothing, so there is no polling for stopRefreshAction to end. The start and stop
// methods, with or without _W, can therefore be called in any order and any number of times.
void UI_Chat::startRefreshAction() {
    notBuiltYet();
}

void UI_Chat::startRefreshAction_W() {
    notBuiltYet();
}

void UI_Chat::stopRefreshAction() {
    notBuiltYet();
}

void UI_Chat::stopRefreshAction_W() {
    notBuiltYet();
}

void UI_Chat::initTransactionID() {
    notBuiltYet();
}

void UI_Chat::initTransactionID_W() {
    notBuiltYet();
}

void UI_Chat::refreshWithManagerInfo() {
    notBuiltYet();
}

void UI_Chat::refreshWithManagerInfo_W() {
    notBuiltYet();
}

void UI_Chat::refreshBadge(int) {
    notBuiltYet();
}

void UI_Chat::refreshLanguage() {
    notBuiltYet();
}

void UI_Chat::initWorldChatLangType() {
    notBuiltYet();
}

void UI_Chat::setCheckBtnStatus() {
    notBuiltYet();
}

void UI_Chat::cleanupChat() {
    notBuiltYet();
}

// The text is dropped: nothing is sent or queued, and the caller gets no sign of it.
void UI_Chat::sendBattleShare(const std::string&) {
    notBuiltYet();
}
