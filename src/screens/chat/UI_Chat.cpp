/*
 * Lays out the chat panel and the band above it, slides the panel in and out, and switches it
 * between alliance and world chat. worldMode_ says which chat is on view, and setWorldChatMode
 * shows or hides the parts to match. During a slide idle_ is false and animating_ true, and the
 * callback at its end sets both back. open_ changes before the slide starts, so it already tells
 * where the panel is heading. The refreshes follow it: full ones while the panel is open, badge
 * ones after an ordinary close.
 */
#include "screens/chat/UI_Chat.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Script.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/chat/ChatDoor.h"
#include "screens/chat/UI_ChatInputUnit.h"
#include "screens/chat/UI_ChatUnit.h"
#include "screens/chat/UI_LanguageFilter.h"
#include "screens/chat/WorldChatDelegate.h"
#include "screens/mail/MailDoor.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_ToggleMenu.h"

#include <algorithm>

namespace {

constexpr float kMargin = 8;
constexpr float kInputWidth = 874;
constexpr float kHeaderRoom = 60; // above the panel, for the tabs and the title
// The band's right part holds the title, which is at most an alliance's longest name; its left part stays clear of
// the HUD's country panel, whose kingdom name the band would otherwise cover on a narrow screen.
constexpr float kTitleRoom = 250;
constexpr float kBandOverlap = 12; // under the panel's rounded top edge
constexpr float kBottomLift = 56;
constexpr float kOpenSeconds = 0.1f;
constexpr float kGotoSeconds = 0.2f;
constexpr int kAllianceGuide = 28;
constexpr Color3B kInvitationColour{160, 255, 232};
constexpr int kCaptionSize = 20;
constexpr float kCaptionGap = 4;

} // namespace

UI_Chat* UI_Chat::allocUI_Chat() {
    return makeInit(&UI_Chat::initUI_Chat);
}

float UI_Chat::getBottomMargin() {
    const std::optional<float> bar = getMainMenuBarHeight();
    // A menu bar 100 high gives 44, so the panel reaches 56 down over the bar. Without a game
    // scene the margin is 0.
    return bar ? *bar - kBottomLift : 0;
}

Color3B UI_Chat::getChatMsgColor(const ChatEntry& chat) {
    // Kind 1 colours only the world chat's invitations: in the alliance chat it is a notice.
    return chat.worldKind == WorldChatKind::Invitation ? kInvitationColour : kWhite;
}

Node* UI_Chat::addChatHorizonDivider(float width, Node* parent, Point anchor, Point position) {
    Node* divider = UI_Common::makeHorizonBox("ui_chatting_divider.png", width);
    return place(parent, divider, anchor, position);
}

void UI_Chat::initUI_Chat() {
    initWithColor(kTransparent, TouchPriority::ScrollList);
    setTouchEnabled(true);
    badgeMode_ = true;
    capitalId_ = -1;

    const Size window = windowSize();
    const float resourceBar = getResourceBarHeight().value_or(0);
    // What is left once both bars and the band are taken off. A window 720 high with a resource
    // bar of 50 and a bottom margin of 44 gives 566, and the band's 60 then ends at the resource
    // bar.
    height_ = window.height - resourceBar - getBottomMargin() - kHeaderRoom;
    const Size back = UI_Common::addVerticalStretchingBox(this, "ui_chatting_back", height_, {}, kAnchorBottomLeft, {});
    // The width of the drawn back serves as the panel's width and as the length of its slide, so
    // the back has to be made before anything is placed by it.
    slideDistance_ = back.width;
    setContentSize({slideDistance_, height_});

    warning_ = UI_Common::addLabel(this, getStringForIPhone("tStringWarningForChat_NoAlliance"), kAnchorCentre,
                                   {slideDistance_ / 2, height_ / 2},
                                   {.size = 20, .width = slideDistance_ - 24, .align = Align::Centre});
    // The mark is a child of the label, so it stands above the warning and is shown and hidden
    // with it.
    addSprite(warning_.get(), "ui_chatting_mark_alliance.png", kAnchorBottom,
              {widthOf(warning_.get()) / 2, heightOf(warning_.get()) + kMargin});

    buildHeader();
    input_ = place(this, UI_ChatInputUnit::allocUI_ChatInputUnit(kInputWidth, {this, &UI_Chat::selectorDone}),
                   kAnchorTop, {slideDistance_ / 2, height_ - kMargin}, 2);
    setCapitalID();
    refreshWithManagerInfo();

    closeHandle_ = UI_Common::addButton(this, "ui_chatting_tapBtn_2", {this, &UI_Chat::selectorToggleShowHide},
                                        kAnchorRight, {0, height_ / 2}, {.priority = TouchPriority::ScrollList});
    closeHandle_->setVisible(false);
    refreshBadge(0);
    refreshBadge_W(0);

    // The list reaches from 8 above the panel's foot to 10 below the input, so the input must
    // already be placed.
    const float listTop = bottomOf(input_.get()) - 10;
    listArea_ = {kMargin, kMargin, slideDistance_ - 2 * kMargin, listTop - kMargin};
    newSetPage(false);

    // A layer stands on its lower left corner.
    const float filterTop = height_ + kHeaderRoom - kMargin - heightOf(filterButton_.get());
    filter_ = place(this, UI_LanguageFilter::allocUI_LanguageFilter(this), kAnchorBottomLeft,
                    {slideDistance_ - kMargin - UI_LanguageFilter::kWidth, filterTop - UI_LanguageFilter::kHeight}, 3);
    setInitWorldChat();
    filter_->setVisible(false);
    // Set last: show starts no slide until the panel is idle.
    idle_ = true;
}

// The band above the panel: the tabs, the notice button or the filter and invitation buttons, and the title, on a
// back of their own over the band's right part.
void UI_Chat::buildHeader() {
    const float middle = height_ + kHeaderRoom / 2;
    // The parts on the left are first made at x 0, because where the group starts depends on their
    // widths. Their real places are set at the end of this method.
    tabs_ =
        place(this,
              UI_ToggleMenu::allocUI_ToggleMenu({{"icon_chatt_alliance", {this, &UI_Chat::selectorGotoAllianceChat}},
                                                 {"icon_chatt_world", {this, &UI_Chat::selectorGotoWorldChat}}},
                                                {.iconTabs = true,
                                                 .selectedImage = "toggle_menu_selected2.png",
                                                 .unselectedImage = "toggle_menu_unselected2.png",
                                                 .priority = TouchPriority::ScrollList}),
              kAnchorLeft, {0, middle}, 1);
    noticeButton_ = UI_Common::addButton(this, "ui_chatting_Btn_edit", {this, &UI_Chat::selectorNotice}, kAnchorLeft,
                                         {0, middle}, {.priority = TouchPriority::ScrollList});
    noticeCaption_ =
        UI_Common::addLabel(this, getStringForIPhone("tAlliance"), kAnchorLeft, {0, middle}, {.size = kCaptionSize});
    inviteButton_ = UI_Common::addButton(this, "ui_worldchatting_Btn_edit", {this, &UI_Chat::selectorInvite},
                                         kAnchorLeft, {0, middle}, {.priority = TouchPriority::ScrollList});
    inviteCaption_ = UI_Common::addLabel(this, getStringForIPhone("tST_20151005_002"), kAnchorLeft, {0, middle},
                                         {.size = kCaptionSize});
    filterButton_ = UI_Common::addButton(this, "btn_flag_un", {this, &UI_Chat::selectorLanguageFilter}, kAnchorRight,
                                         {slideDistance_ - kMargin, middle}, {.priority = TouchPriority::ScrollList});

    // Left to right from where the group, and the title's room after it, end at the band's right edge.
    const float captioned = std::max(widthOf(noticeButton_.get()) + kCaptionGap + widthOf(noticeCaption_.get()),
                                     widthOf(inviteButton_.get()) + kCaptionGap + widthOf(inviteCaption_.get()));
    const float group = widthOf(tabs_.get()) + kMargin + captioned;
    // With a panel of 900 and a group of 400 the group starts at 234. A group of 700 would start
    // at -66, so it is held at the left margin of 8 and takes some of the title's room.
    const float left = std::max(kMargin, slideDistance_ - kMargin - kTitleRoom - kMargin - group);
    tabs_->setPosition({left, middle});
    const float x = rightOf(tabs_.get()) + kMargin;
    // The notice button belongs to the alliance chat and the invitation button to the world chat,
    // so both use the same spot, and the wider of the two sets the group's width.
    noticeButton_->setPosition({x, middle});
    noticeCaption_->setPosition({rightOf(noticeButton_.get()) + kCaptionGap, middle});
    inviteButton_->setPosition({x, middle});
    inviteCaption_->setPosition({rightOf(inviteButton_.get()) + kCaptionGap, middle});

    // Starts one margin left of the tabs and ends at the panel's right edge: with the tabs at 234
    // in a panel of 900 it is 674 wide. The order of -1 puts it behind the panel's top edge, which
    // it overlaps.
    bandBack_ = place(this, UI_Common::makeHorizonBox("ui_chatting_tabs_back", slideDistance_ - left + kMargin),
                      kAnchorBottomRight, {slideDistance_, height_ - kBandOverlap}, -1);
}

void UI_Chat::resetAllianceNameNode() {
    const std::string text =
        g_Country && g_Country->hasAlliance() ? g_Country->allianceName : getStringForIPhone("tStringAlliance_None");
    // This runs at each refresh of the manager's rights, so an unchanged title is kept and not
    // built again.
    if (allianceTitle_ && text == allianceTitleText_)
        return;
    if (allianceTitle_)
        allianceTitle_->removeFromParent();
    allianceTitleText_ = text;
    auto* label = makeLabel(text, {.size = kCaptionSize, .colour = kStatColour});
    // The box is sized to the text with 16 on either side, so a new text needs a new box and not
    // just a new label.
    Node* box = UI_Common::makeHorizonBox("ui_contents_blue_resource", widthOf(label) + 4 * kMargin);
    placeInside(box, label, kAnchorCentre, {}, 1);
    allianceTitle_ = place(this, box, kAnchorRight, {slideDistance_ - kMargin, height_ + kHeaderRoom / 2}, 1);
    // The new box replaces one that may have been hidden, so it takes its visibility from the
    // present mode.
    allianceTitle_->setVisible(!worldMode_);
}

void UI_Chat::setOriginPos(Point position) {
    origin_ = position;
    setPosition(position);
}

void UI_Chat::setHidePosition() {
    // The hidden place is one panel width right of the origin. No slide is run, and no refresh is
    // started or stopped here.
    setPosition({origin_.x + slideDistance_, origin_.y});
    open_ = false;
    callIf(input_, &UI_ChatInputUnit::resetTextFieldPosition);
    hideUIViewForTextField();
    placed_ = true;
}

bool UI_Chat::isInAlliance() const {
    return g_Country && g_Country->hasAlliance();
}

void UI_Chat::moveClippingRect(Point) {
    // The lists and the filter follow their boundaries themselves.
}

// --- Opening and closing ---

void UI_Chat::showNewChat(int page) {
    // The mode is set before the panel opens, so that show prepares the right chat. The call is a
    // toggle: on an open panel it closes it.
    setWorldChatMode(page != 1);
    if (open_)
        hide();
    else
        show();
}

void UI_Chat::selectorToggleShowHide() {
    if (open_)
        hide();
    else
        show();
}

void UI_Chat::show() {
    if (isSubWindowAnimationProgress(SubWindow::Chat))
        return;
    checkEndQuestGuide();
    if (placed_) {
        stopRefreshAction();
        stopRefreshAction_W();
        catchUpTransactions();
    }
    if (!worldMode_)
        startFirstScreenGuide(kAllianceGuide);
    setWorldChatMode(worldMode_);
    showUIViewForTextField();
    hideSubWindow(SubWindow::Chat, true);
    if (isInAlliance())
        askAllianceStanding(MsgFlags::AllianceChat);
    if (!idle_ || open_)
        return;
    animating_ = true;
    open_ = true;
    idle_ = false;
    // Needed a second time: the lists are visible only while open_ is true, and it was still false
    // at the call above. Without this they would be hidden while the panel slides in.
    setWorldChatMode(worldMode_);
    closeHandle_->setVisible(true);
    // moveBy is relative, so the slide has to start exactly at the hidden place to end at the
    // origin: from x 1280 by -900 to 380.
    setPosition({origin_.x + slideDistance_, origin_.y});
    runAction(sequence(moveBy(kOpenSeconds, {-slideDistance_, 0}), call(this, &UI_Chat::finishShowHide)));
}

void UI_Chat::hide() {
    if (animating_ || !placed_ || isSubWindowAnimationProgress(SubWindow::Chat))
        return;
    catchUpTransactions();
    hideUIViewForTextField();
    closeMenusAndFilter();
    if (!idle_ || !open_)
        return;
    animating_ = true;
    // Changed before the slide, because finishShowHide serves both directions and reads open_ to
    // tell them apart.
    open_ = false;
    idle_ = false;
    setPosition(origin_);
    runAction(sequence(moveBy(kOpenSeconds, {slideDistance_, 0}), call(this, &UI_Chat::finishShowHide)));
}

void UI_Chat::finishShowHide() {
    stopRefreshAction();
    idle_ = true;
    callIf(input_, &UI_ChatInputUnit::resetTextFieldPosition);
    // The refresh just stopped starts again in the form that fits: the full one for an open panel,
    // the one for the badge for a closed one. The world chat's is treated the same way below.
    if (open_)
        restartRefreshAction();
    else
        restartRefreshActionForBadge();
    animating_ = false;
    stopRefreshAction_W();
    if (open_) {
        refresh();
        refresh_W();
        refreshWithManagerInfo();
        restartRefreshAction_W();
        // Only the chat on view counts as read, so the other one's badge keeps its number.
        if (worldMode_)
            refreshBadge_W(0);
        else
            refreshBadge(0);
    } else {
        restartRefreshActionForBadge_W();
    }
    closeHandle_->setVisible(open_);
    if (!open_) {
        showTapVertical();
        // A closed panel keeps both lists hidden; the next show brings back the one of its mode
        // through setWorldChatMode.
        callIf(allianceRows_.list, &Node::setVisible, false);
        callIf(worldRows_.list, &Node::setVisible, false);
    }
}

void UI_Chat::closeMenusAndFilter() {
    hideChatMenu();
    hideNoticeMenu();
    if (filter_ && filter_->isVisible())
        hideLanguageFilter();
}

// Slides the panel out with both refreshes stopped and leaves the rest to the callback, which must
// set idle_ and animating_ back, since nothing here does. When the panel is closed or already
// sliding, the method returns early and the callback is not run.
void UI_Chat::slideOut(NodeCallback done) {
    badgeMode_ = true;
    stopRefreshAction();
    stopRefreshAction_W();
    hideUIViewForTextField();
    closeMenusAndFilter();
    if (!idle_ || !open_)
        return;
    hideSubWindow(SubWindow::None, false);
    open_ = false;
    idle_ = false;
    animating_ = true;
    setPosition(origin_);
    runAction(sequence(moveBy(kGotoSeconds, {slideDistance_, 0}), call(std::move(done))));
}

void UI_Chat::hideNStopAction() {
    slideOut({this, &UI_Chat::finishHideNStop});
}

void UI_Chat::finishHideNStop() {
    // Unlike finishShowHide, this starts no refresh; a caller that still wants the badges kept up
    // has to start theirs, as finishGoto does.
    idle_ = true;
    animating_ = false;
    callIf(input_, &UI_ChatInputUnit::resetTextFieldPosition);
    closeHandle_->setVisible(false);
    showTapVertical();
    callIf(allianceRows_.list, &Node::setVisible, false);
    callIf(worldRows_.list, &Node::setVisible, false);
}

void UI_Chat::hideChattingViewNoAnimation() {
    badgeMode_ = true;
    stopRefreshAction();
    stopRefreshAction_W();
    hideUIViewForTextField();
    closeMenusAndFilter();
    // This drops a running slide together with the callback at its end, so the flags which that
    // callback would set back are set by hand here, and setHidePosition clears open_.
    stopAllActions();
    idle_ = true;
    animating_ = false;
    setHidePosition();
    closeHandle_->setVisible(false);
    callIf(allianceRows_.list, &Node::setVisible, false);
    callIf(worldRows_.list, &Node::setVisible, false);
    showTapVertical();
}

void UI_Chat::hideNGotoMail(const ChatEntry& chat) {
    if (!placed_)
        return;
    remembered_ = chat;
    // -1 marks a visit to the mail composer. hideNGotoReplay stores a real mail type instead, and
    // finishGoto chooses by it after the slide.
    replayMailType_ = -1;
    slideOut({this, &UI_Chat::finishGoto});
}

void UI_Chat::hideNGotoReplay(const ChatEntry& chat, int mailType, std::int64_t mailId, const std::string& text) {
    if (!placed_)
        return;
    remembered_ = chat;
    replayMailType_ = mailType;
    replayMailId_ = mailId;
    replayText_ = text;
    slideOut({this, &UI_Chat::finishGoto});
}

void UI_Chat::finishGoto() {
    finishHideNStop();
    // finishHideNStop has left both refreshes stopped, so the badges get theirs back before the
    // player moves on to the mail.
    restartRefreshActionForBadge();
    restartRefreshActionForBadge_W();
    // Takes the entry out as it reads it, so a later slide cannot use it again. The mail type is
    // likewise put back to -1 when it is used.
    const std::optional<ChatEntry> chat = std::exchange(remembered_, std::nullopt);
    if (!chat)
        return;
    if (replayMailType_ != -1) {
        requestMailDetailWithMailType(std::exchange(replayMailType_, -1), replayMailId_, replayText_);
        return;
    }
    setTSlotValue(TSlot::MailComposerOrigin, 0);
    showFullPopupComposeMail(chat->senderName, chat->senderId);
}

// --- Tabs ---

void UI_Chat::selectorGotoWorldChat() {
    hideAllMenu(false);
    setWorldChatMode(true);
    refreshBadge_W(0);
}

void UI_Chat::selectorGotoAllianceChat() {
    hideAllMenu(false);
    setWorldChatMode(false);
    refreshBadge(0);
    startFirstScreenGuide(kAllianceGuide);
}

void UI_Chat::setWorldChatMode(bool world) {
    // Stored first, because setInviteBtnStatus below reads it.
    worldMode_ = world;
    const bool alliance = !world;
    // A list needs both its own mode and an open panel, so changing the mode of a closed panel
    // shows no rows.
    callIf(allianceRows_.list, &Node::setVisible, alliance && open_);
    callIf(allianceTitle_, &Node::setVisible, alliance);
    callIf(noticeButton_, &Node::setVisible, alliance && manager_ && isInAlliance());
    callIf(noticeCaption_, &Node::setVisible, alliance && manager_ && isInAlliance());
    callIf(warning_, &Node::setVisible, alliance && !isInAlliance());
    callIf(worldRows_.list, &Node::setVisible, world && open_);
    callIf(filterButton_, &Node::setVisible, world);
    // The filter belongs to the world chat alone and must not stay open over the alliance's rows.
    if (alliance && filter_ && filter_->isVisible())
        hideLanguageFilter();
    setInviteBtnStatus();
    // The index follows the order of the tabs in buildHeader: 0 for the alliance, 1 for the world.
    callIf(tabs_, &UI_ToggleMenu::setSectedMenu, world ? 1 : 0);
}

void UI_Chat::refreshWithManagerInfo() {
    // isInAlliance comes first because it also makes sure that there is a country to read. The
    // result must be set before the buttons below are brought up to date.
    manager_ = isInAlliance() && (g_Country->allianceManager || g_Country->allianceOwner);
    setInviteBtnStatus();
    resetAllianceNameNode();
    // In world mode the alliance's parts stay hidden, and setWorldChatMode uses the new manager_
    // when the player goes back to them.
    if (worldMode_)
        return;
    if (!isInAlliance()) {
        callIf(noticeButton_, &Node::setVisible, false);
        callIf(noticeCaption_, &Node::setVisible, false);
        callIf(warning_, &Node::setVisible, true);
        // Without an alliance its old rows go, and the warning takes their place.
        if (allianceRows_.list)
            allianceRows_.list->removeAllChildren();
        return;
    }
    callIf(warning_, &Node::setVisible, false);
    callIf(noticeButton_, &Node::setVisible, manager_);
    callIf(noticeCaption_, &Node::setVisible, manager_);
    // With a limit of 5 the button works at 4 notices and is disabled at 5.
    if (noticeButton_)
        noticeButton_->setEnabled(noticeCount_ < noticeLimit_);
    if (allianceRows_.list)
        for (Node* child : allianceRows_.list->children())
            if (auto* row = dynamic_cast<UI_ChatUnit*>(child))
                row->refreshNoticeMenuBtn(manager_);
}

// Its caption goes with it: the answer that makes the player a manager may come after the tab was chosen.
void UI_Chat::setInviteBtnStatus() {
    const bool shown = worldMode_ && manager_;
    callIf(inviteCaption_, &Node::setVisible, shown);
    if (!inviteButton_)
        return;
    inviteButton_->setVisible(shown);
    // Without a world chat header the button stays enabled; it is disabled once the header says
    // that this alliance is already invited.
    if (shown)
        inviteButton_->setEnabled(!(g_pWorldChatHeader && g_pWorldChatHeader->isAlreadyInvited(g_Country->allianceId)));
}

void UI_Chat::refreshBadge(int count) {
    refreshNewChatBadge(count);
}

void UI_Chat::refreshBadge_W(int count) {
    refreshNewWorldChatBadge(count);
}

void UI_Chat::refreshLanguage() {
    // Works on the rows that exist, in both lists, and passes over children that are not chat
    // rows.
    for (ListRows* rows : {&allianceRows_, &worldRows_})
        if (rows->list)
            for (Node* child : rows->list->children())
                if (auto* row = dynamic_cast<UI_ChatUnit*>(child))
                    row->refreshLanguage();
    callIf(inviteCaption_, &TextLabel::setText, getStringForIPhone("tST_20151005_002"));
    callIf(noticeCaption_, &TextLabel::setText, getStringForIPhone("tAlliance"));
    if (auto* warning = dynamic_cast<ExLabelTTF*>(warning_.get()))
        warning->setText(getStringForIPhone("tStringWarningForChat_NoAlliance"));
    // Without an alliance the title is a translated text and has to change with the language; an
    // alliance's name does not.
    if (!isInAlliance())
        resetAllianceNameNode();
}

// --- Touches ---

bool UI_Chat::onTouchBegan(const Touch& touch) {
    // A tap beside the filter closes it but is not used up by that: it goes on to the menus and
    // the panel below.
    if (filter_ && filter_->isVisible() && !filter_->containsWorldPoint(touch.location))
        hideLanguageFilter();
    hideAllMenu(true);
    // The band's back is the panel's too: what lies under it is hidden, and takes no tap.
    const bool onBand = isVisible() && bandBack_ && bandBack_->containsWorldPoint(touch.location);
    // The base class is called first so that it sees touches on the band too; in the other order
    // || would skip it. The band lies above the panel's content height, hence the test of its own.
    return ExLayer_ForClip::onTouchBegan(touch) || onBand;
}
