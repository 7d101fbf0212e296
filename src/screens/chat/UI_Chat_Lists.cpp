// The chat panel's two lists, the preview of the world chat, and what the player writes: messages, notices,
// invitations and shared battles, through the input, the menus and the language filter.
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/chat/ChatDoor.h"
#include "screens/chat/UI_Chat.h"
#include "screens/chat/UI_ChatInputUnit.h"
#include "screens/chat/UI_ChatMenu.h"
#include "screens/chat/UI_ChatUnit.h"
#include "screens/chat/UI_LanguageFilter.h"
#include "screens/chat/WorldChatDelegate.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

// The menus are found again by these tags among the panel's children, so no pointer to an open
// menu has to be kept or cleared.
enum MenuTag { kChatMenu = 2000, kNoticeMenu = 2001 };

// Limits the rows that the message pass of rebuildList places. The notice pass after it goes on
// with the same count up to kMaxRows.
constexpr int kMostMessages = 200;
constexpr float kPreviewHeight = 50;
constexpr float kPreviewSideRoom = 44;
constexpr Opacity kPreviewOpacity = 125;
constexpr float kPreviewSeconds = 0.1f;

} // namespace

// --- The lists ---

UI_ChatUnit* UI_Chat::rowFor(ExClippingScrollLayer* list, const OM_Chat& chat, bool& created) {
    // Reuses the row that already stands for this id, so a rebuild keeps its node and only
    // refreshes its data. The caller must place a created row itself and must first ask isShown,
    // because a shared battle may turn out not to be showable.
    created = false;
    for (Node* child : list->children())
        if (auto* row = dynamic_cast<UI_ChatUnit*>(child); row && row->getChatID() == chat.id) {
            row->setChat(chat);
            row->resetTimeString();
            // An edited notice keeps its id, in the alliance chat too.
            if (chat.isNotice())
                row->resetChatMessage();
            return row;
        }
    created = true;
    return UI_ChatUnit::allocUI_ChatUnit(chat, this, manager_);
}

// Brings one list in step with its stored entries in three passes: rows without a valid entry
// leave, the remaining entries get rows from the bottom up, and rows that were not placed leave
// too. With keep the reader's distance from the top survives; without it the list starts at its
// top.
void UI_Chat::rebuildList(ListRows& rows, bool world, bool keep) {
    if (!rows.list) {
        auto* list = ExClippingScrollLayer::allocExClippingScrollLayer();
        list->setMenuScrollMode(true);
        list->setBoundaryRect(listArea_);
        list->followBoundary();
        rows.list = place(this, list, kAnchorBottomLeft, {}, 1);
        list->setVisible(open_ && worldMode_ == world);
    }
    ExClippingScrollLayer* list = rows.list.get();
    // The ids are collected again below while the notices are placed. getCData sends them and
    // noticesDiffer compares against them, so ids left from an earlier build would misstate what
    // is shown.
    if (!world) {
        noticeIds_ = {};
        noticeCount_ = 0;
    }
    // The world chat needs a kingdom, the alliance chat a membership. Without that, or before a
    // stored list exists, the rows go and the empty list is set at the upper edge of its area; the
    // warning appears only in alliance mode for a player without an alliance.
    const OM_ChatHeader* chats = world ? g_pWorldChatHeader.get() : g_pChatHeader.get();
    const bool allowed = world ? g_Country != nullptr : isInAlliance();
    if (!allowed || !chats) {
        list->removeAllChildren();
        list->setContentSize({listArea_.width, 0});
        list->setPosition({listArea_.x, listArea_.y + listArea_.height});
        if (!world) {
            callIf(noticeButton_, &Node::setVisible, false);
            callIf(warning_, &Node::setVisible, !worldMode_ && !isInAlliance());
        }
        return;
    }
    // A world notice passes here whatever its language. The notice pass below does check the
    // language, and a row it does not place is taken out by the last sweep.
    const auto passes = [&](const OM_Chat& chat) {
        return !world || chat.isNotice() || chat.isLanguageFilterOK(worldLanguages_);
    };

    // The rows of entries that have gone, or that the filter now hides, go first.
    for (Node* child : list->children())
        if (auto* row = dynamic_cast<UI_ChatUnit*>(child)) {
            const OM_Chat* chat = chats->getChat(row->getChatID());
            if (!chat || !passes(*chat))
                row->removeFromParent();
        }

    // Oldest at the bottom, newest above, the notices on top.
    std::vector<const OM_Chat*> entries;
    for (const OM_Chat& chat : *chats)
        entries.push_back(&chat);
    float y = 0;
    int placed = 0;
    std::vector<UI_ChatUnit*> kept;
    // Places one entry at the current height and moves the height up by the row's own. A new row
    // that cannot be shown is neither placed nor counted and leaves no gap; the false result also
    // keeps its id out of noticeIds_.
    const auto put = [&](const OM_Chat& chat) {
        bool created = false;
        UI_ChatUnit* row = rowFor(list, chat, created);
        if (created && !row->isShown())
            return false;
        if (created)
            place(list, row, kAnchorBottom, {listArea_.width / 2, y});
        else
            row->setPosition({listArea_.width / 2, y});
        kept.push_back(row);
        y += heightOf(row);
        ++placed;
        return true;
    };
    // The stored list has its newest entry first, so walking it backwards puts the oldest at
    // height 0 and stacks newer ones above it.
    for (auto chat = entries.rbegin(); chat != entries.rend() && placed < kMostMessages; ++chat)
        if (!(*chat)->isNotice() && passes(**chat))
            put(**chat);
    // The order of the conditions matters: put runs for notices of both chats, while the id is
    // recorded only for the alliance and only while noticeIds_ has room. A notice beyond that room
    // still gets its row.
    for (auto chat = entries.rbegin(); chat != entries.rend() && placed < kMaxRows; ++chat)
        if ((*chat)->isNotice() && (!world || (*chat)->isLanguageFilterOK(worldLanguages_)) && put(**chat) && !world &&
            noticeCount_ < OM_ChatHeader::kMaxNotices)
            noticeIds_[noticeCount_++] = (*chat)->id;
    // Rows beyond the limits are not listed.
    for (Node* child : list->children())
        if (auto* row = dynamic_cast<UI_ChatUnit*>(child); row && std::ranges::find(kept, row) == kept.end())
            row->removeFromParent();

    // How far the reader has scrolled from the top, measured before the new height is set. With
    // the area's top at 600, an old height of 1000 and the list at -350, this is 1000 - 950 = 50.
    // If the height grows to 1100, the list moves to 600 - 1100 + 50 = -450, again 50 from the
    // top.
    const float offsetFromTop = keep ? rows.contentHeight - (listArea_.y + listArea_.height - list->position().y) : 0;
    list->setContentSize({listArea_.width, y});
    const float top = listArea_.y + listArea_.height;
    list->setPosition({listArea_.x, top - y + (keep ? std::max(0.0f, offsetFromTop) : 0)});
    if (!keep)
        list->setPosition({listArea_.x, top - y});
    // A kept offset may reach past the end of a list that has become shorter, so the position is
    // corrected once the new size and position are both set.
    list->fixPosition();
    rows.contentHeight = y;

    if (!world) {
        callIf(warning_, &Node::setVisible, false);
        callIf(noticeButton_, &Node::setVisible, !worldMode_ && manager_);
        callIf(noticeCaption_, &Node::setVisible, !worldMode_ && manager_);
        if (noticeButton_)
            noticeButton_->setEnabled(noticeCount_ < noticeLimit_);
    } else {
        setInviteBtnStatus();
    }
}

void UI_Chat::newSetPage(bool keep) {
    rebuildList(allianceRows_, false, keep);
}

void UI_Chat::newSetPage_W(bool keep) {
    rebuildList(worldRows_, true, keep);
}

// A rebuild can move or remove the row beside which the notice menu was opened, so the menu closes
// with it. When refreshList declines, because the panel is closed or a rebuild is running, the
// menu stays.
void UI_Chat::refresh() {
    if (refreshList(allianceRows_, false))
        hideNoticeMenu();
}

void UI_Chat::refresh_W() {
    refreshList(worldRows_, true);
}

// A refresh that comes while the list is being rebuilt is dropped.
bool UI_Chat::refreshList(ListRows& rows, bool world) {
    if (!open_ || rows.rebuilding)
        return false;
    rows.rebuilding = true;
    rebuildList(rows, world, true);
    rows.rebuilding = false;
    return true;
}

// The order counts: requests are dropped while there is no delegate, and the languages must be
// known before newSetPage_W filters the entries by them. The two limits are capped by what the
// lists can hold, so a notice setting of 5 with room for 3 gives 3.
void UI_Chat::setInitWorldChat() {
    previewId_ = 0;
    worldDelegate_ = WorldChatDelegate::allocWorldChatDelegate(this);
    initTransactionID_W();
    worldMode_ = false;
    worldNoticeLimit_ = std::min(setting(Setting::WorldNoticesKept), OM_ChatHeader::kMaxNotices);
    worldListLimit_ = std::min(setting(Setting::WorldChatKept), kMaxRows);
    initWorldChatLangType();
    newSetPage_W(false);
    setWorldChatMode(false);
}

// --- The world chat's preview, kept current but never shown ---

void UI_Chat::refreshRecentWorldChat() {
    if (!g_pWorldChatHeader || open_ || g_pWorldChatHeader->count() == 0)
        return;
    OM_Chat* newest = g_pWorldChatHeader->at(0);
    if (!newest->isLanguageFilterOK(worldLanguages_))
        return;
    // The same newest entry is not drawn twice, except for a notice whose text has changed under
    // its old id. Clearing textChanged below makes such a change count once.
    if (newest->id == previewId_ && !(newest->worldKind == WorldChatKind::Notice && newest->textChanged))
        return;
    previewId_ = newest->id;
    newest->textChanged = false;
    const Size window = windowSize();
    if (!preview_) {
        // The box leaves the side room free twice: a window 1024 wide gives 1024 - 88 = 936.
        Node* preview = UI_Common::makeHorizonBox("worldchat_simpleviewer", window.width - 2 * kPreviewSideRoom,
                                                  {.opacity = kPreviewOpacity});
        preview_ = place(this, preview, kAnchorBottomRight, toLocal({window.width, 0}));
    }
    Node* preview = preview_.get();
    // The text node carries tag 1, so the old lines are removed as a whole while the box itself is
    // reused.
    preview->removeChildByTag(1);
    Node* text = makeNode({widthOf(preview), kPreviewHeight});
    float y = kPreviewHeight / 2;
    for (int i = 0; i < 2 && i < g_pWorldChatHeader->count(); ++i) {
        const OM_Chat* chat = g_pWorldChatHeader->at(i);
        const Color3B colour = getChatMsgColor(ChatEntry::of(*chat));
        float x = 8;
        // The sender's name takes its own width first and the message gets what remains, less a
        // margin of 8. With a box of 936 and a name 100 wide, the message starts at 108 and may
        // take 820.
        if (!chat->senderName.empty())
            x += widthOf(UI_Common::addLabel(text, formatText("[%s] ", chat->senderName), kAnchorLeft, {x, y},
                                             {.size = 14, .colour = colour}));
        UI_Common::addLabel(
            text, chat->message, kAnchorLeft, {x, y},
            {.size = 18, .colour = colour, .width = widthOf(preview) - x - 8, .height = 20, .shrinkToFit = true});
        y -= 22;
    }
    placeInside(preview, text, kAnchorLeft, {}, 1)->setTag(1);
    preview->setVisible(false);
}

void UI_Chat::showWorldChatPreview() {
    callIf(preview_, &Node::setVisible, false);
}

void UI_Chat::hideWorldChatPreview() {
    callIf(preview_, &Node::setVisible, false);
}

void UI_Chat::selectorToggleShowHideWorldChat() {
    constexpr int kSlide = 1;
    // The tag marks a slide that is still running; a press during it is ignored, so two moves do
    // not add up.
    if (!preview_ || preview_->actionByTag(kSlide))
        return;
    preview_->runAction(moveBy(kPreviewSeconds, {widthOf(preview_.get()), 0}), kSlide);
}

// --- Menus ---

void UI_Chat::openMenu(Node* menu, UI_ChatUnit* row, float x, int tag) {
    callIf(input_, &UI_ChatInputUnit::cleanChatMsg);
    hideAllMenu(false);
    if (filter_ && filter_->isVisible())
        hideLanguageFilter();
    stopRefreshAction();
    callIf(input_, &UI_ChatInputUnit::hideKeyPad);
    // The x position is given in the row's own coordinates and has to pass through the world to
    // the panel's. getPosY is already treated as a world height and is only turned into the
    // panel's.
    const Point at = toLocal(row->toWorld({x, 0}));
    place(this, menu, kAnchorLeft, {at.x, toLocal({0, row->getPosY()}).y}, 4)->setTag(tag);
}

void UI_Chat::selectorShowChatMenu(UI_ChatUnit* row) {
    if (row)
        openMenu(UI_ChatMenu::allocUI_ChatMenu(row->getChatInfo(), this), row, row->getChatMenuPosX(), kChatMenu);
}

void UI_Chat::selectorShowNoticeMenu(UI_ChatUnit* row) {
    if (row)
        openMenu(UI_ChatNoticeMenu::allocUI_ChatNoticeMenu(row->getChatInfo(), this), row, row->getNoticeMenuPosX(),
                 kNoticeMenu);
}

bool UI_Chat::hideChatMenu() {
    Node* menu = childByTag(kChatMenu);
    if (menu)
        menu->removeFromParent();
    return menu != nullptr;
}

bool UI_Chat::hideNoticeMenu() {
    Node* menu = childByTag(kNoticeMenu);
    if (menu)
        menu->removeFromParent();
    return menu != nullptr;
}

// With resume, a request goes out only if a menu was really open. One request is enough to bring
// polling back, since the handling of its reply schedules the next one.
void UI_Chat::hideAllMenu(bool resume) {
    const bool chatMenu = hideChatMenu();
    const bool noticeMenu = hideNoticeMenu();
    if (resume && (chatMenu || noticeMenu)) {
        if (worldMode_)
            requestChat_W();
        else
            requestChat();
    }
}

// --- Writing ---

void UI_Chat::selectorDone() {
    if (g_nServerTime < 0 || !input_)
        return;
    if (!worldMode_ && !isInAlliance())
        return;
    const std::optional<std::string> text = input_->getChatMsg();
    if (!text)
        return;
    if (worldMode_) {
        sendChatRequest_W("writeWChat.php", makePostData_ForWriteChat_W(static_cast<int>(WorldChatKind::Text)), text);
    } else {
        stopRefreshAction();
        sendChatRequest("writeChat.php", makePostData_ForWriteChat(static_cast<int>(AllianceChatKind::Text)), text);
    }
    input_->cleanChatMsg();
}

void UI_Chat::selectorNotice() {
    callIf(input_, &UI_ChatInputUnit::cleanChatMsg);
    stopRefreshAction();
    callIf(input_, &UI_ChatInputUnit::hideKeyPad);
    selectorNoticeWithInitNotice(std::nullopt, {this, &UI_Chat::sendNotice});
}

void UI_Chat::selectorEditNoticeFromNoticeMenu(const ChatEntry& notice) {
    selectorNoticeWithInitNotice(notice, {this, &UI_Chat::editNotice});
}

// New and edited notices share this dialog and differ in the starting entry and the confirm
// handler. noticeInput_ is set before the dialog appears because both handlers read their text
// from it.
void UI_Chat::selectorNoticeWithInitNotice(const std::optional<ChatEntry>& notice, MenuHandler confirm) {
    hideAllMenu(false);
    if (filter_ && filter_->isVisible())
        hideLanguageFilter();
    auto* input = UI_NoticeInputUnit::allocUI_NoticeInputUnit(notice);
    noticeInput_ = input;
    auto* confirmation = showConfirmWithTitle(getStringForIPhone("tStringConfirmTitleForChattingUI_NoticePost"), input,
                                              std::move(confirm), {this, &UI_Chat::selectorCloseConfirm});
    if (!confirmation)
        return;
    // The text field has to know the dialog before its position is reset, and there may be no
    // dialog to give it.
    input->setViewControlTargetForTextField(confirmation);
    input->resetTextFieldPosition();
}

// Stops the world's poll while the invitation is written. Cancelling reaches selectorCloseConfirm,
// whose request sets it going again; confirming does so through the post itself.
void UI_Chat::selectorInvite() {
    callIf(input_, &UI_ChatInputUnit::cleanChatMsg);
    stopRefreshAction_W();
    callIf(input_, &UI_ChatInputUnit::hideKeyPad);
    auto* input = UI_NoticeInputUnit::allocUI_NoticeInputUnit(std::nullopt);
    noticeInput_ = input;
    auto* confirmation = showConfirmWithTitle(getStringForIPhone("tStringConfirmTitleForChattingUI_InvitePost"), input,
                                              {this, &UI_Chat::sendInvite}, {this, &UI_Chat::selectorCloseConfirm});
    if (!confirmation)
        return;
    input->setViewControlTargetForTextField(confirmation);
    input->resetTextFieldPosition();
}

// An empty text leaves the dialog open and sends nothing. Otherwise the post replaces the waiting
// poll, and its reply schedules the next.
void UI_Chat::sendNotice() {
    const std::string text = noticeInput_ ? noticeInput_->getChatMsg() : std::string();
    if (text.empty())
        return;
    stopRefreshAction();
    sendChatRequest("writeChat.php", makePostData_ForWriteChat(static_cast<int>(AllianceChatKind::Notice)), text);
    showUIViewForTextField();
    hideConfirmWithTitle();
}

// Works only when the dialog was opened with an existing notice, as its id must go into the post.
// A dialog for a new notice has no entry here.
void UI_Chat::editNotice() {
    if (!noticeInput_)
        return;
    const std::optional<ChatEntry>& entry = noticeInput_->getChatInfo();
    if (!entry)
        return;
    const ChatEntry notice = *entry;
    const std::string text = noticeInput_->getChatMsg();
    if (text.empty())
        return;
    stopRefreshAction();
    sendChatRequest("editChat.php", makePostData_ForEditChat(notice), text);
    showUIViewForTextField();
    hideConfirmWithTitle();
}

void UI_Chat::sendInvite() {
    const std::string text = noticeInput_ ? noticeInput_->getChatMsg() : std::string();
    if (text.empty())
        return;
    sendChatRequest_W("writeWChat.php", makePostData_ForWriteChat_W(static_cast<int>(WorldChatKind::Invitation)), text);
    showUIViewForTextField();
    hideConfirmWithTitle();
}

void UI_Chat::selectorDeleteNoticeFromNoticeMenu(const ChatEntry& notice) {
    deleteNotice(notice);
}

// The post names the notice by id and carries no text, so chatForm leaves ChatMsg out.
void UI_Chat::deleteNotice(const ChatEntry& notice) {
    hideAllMenu(false);
    if (filter_ && filter_->isVisible())
        hideLanguageFilter();
    stopRefreshAction();
    sendChatRequest("deleteChat.php", makePostData_ForDeleteChat(notice), std::nullopt);
}

// Writing had stopped the poll; one request for the chat on view takes it up again.
void UI_Chat::selectorCloseConfirm() {
    if (worldMode_)
        requestChat_W();
    else
        requestChat();
    showUIViewForTextField();
    hideConfirmWithTitle();
}

// sendChatRequest drops posts while the alliance chat is stopped, so the mark is cleared before
// it. Without an alliance the mark stays, and sendChatRequest answers with its no-alliance error.
void UI_Chat::sendBattleShare(const std::string& text) {
    if (text.empty())
        return;
    stopRefreshAction();
    // A share from the mail may come while the chat of a new member waits to be opened: it is still posted.
    if (isInAlliance())
        alliance_.stopped = false;
    sendChatRequest("writeChat.php", makePostData_ForWriteChat(static_cast<int>(AllianceChatKind::BattleShare)), text);
    showUIViewForTextField();
    hideConfirmWithTitle();
}

// --- The language filter ---

int UI_Chat::initWorldChatLangType() {
    ownLanguage_ = g_User ? g_User->getLanguageType() : 0;
    if (const int stored = getPreferenceConfig(Preference::WorldChatLanguages); stored >= 1)
        worldLanguages_ = stored;
    worldLanguages_ |= OM_Chat::convertToChatLangFilterType(ownLanguage_);
    return worldLanguages_;
}

void UI_Chat::setCheckBtnStatus() {
    callIf(filter_, &UI_LanguageFilter::setCheckBtnStatus);
}

void UI_Chat::selectorLanguageFilter() {
    if (filter_ && filter_->isVisible()) {
        hideLanguageFilter();
        return;
    }
    showLanguageFilter();
    if (worldRows_.list)
        worldRows_.list->setScrollLock(true);
    hideUIViewForTextField();
}

// Stops the world's poll while the choice is open. initCheck runs before the filter becomes
// visible, so it does not appear with old check marks.
void UI_Chat::showLanguageFilter() {
    stopRefreshAction_W();
    callIf(filter_, &UI_LanguageFilter::initCheck);
    callIf(filter_, &Node::setVisible, true);
    callIf(input_, &UI_ChatInputUnit::setEnabled, false);
}

// Also sends a request at once, with the languages as they now stand. Callers therefore ask first
// whether the filter is visible, or closing a menu would poll the world chat for nothing.
void UI_Chat::hideLanguageFilter() {
    restartRefreshAction_W();
    callIf(filter_, &Node::setVisible, false);
    if (worldRows_.list)
        worldRows_.list->setScrollLock(false);
    showUIViewForTextField();
    callIf(input_, &UI_ChatInputUnit::setEnabled, true);
}
