/*
 * Builds the social popup in one pass from the title down, and afterwards answers taps and
 * refreshes. Set-up measures the strip inside the friends box, turns its place into the popup's
 * own coordinates and lays a scrolling list there. The selected icon is the state the buttons
 * share: selectFriend sets it and places the mail and gift buttons, and the requests behind those
 * buttons read the friend from it. Gift counts and the network page come from g_Country, friends
 * and their pictures from g_User; without them the popup still opens, with no gifts or no friends.
 */
#include "screens/social/UI_NewFacebookPopup.h"

#include "app/GameApplication.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/MyGame.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/events/OM_EventDaily.h"
#include "model/local/Histories.h"
#include "model/social/OM_FBRewards.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/mail/MailDoor.h"
#include "screens/quests/QuestDoor.h"
#include "screens/shared/popups/UI_WebViewLayer.h"
#include "screens/social/SocialDoor.h"
#include "screens/social/UI_FacebookShareView.h"
#include "screens/social/UI_NewFacebookFriendIconUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/QuestColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/sprites/UI_OMBadge.h"

#include <cmath>

namespace {

using Popup = UI_NewFacebookPopup;

constexpr float kMargin = 8;
constexpr float kTitleDrop = 14;
// The height the panel needs besides its title: 14 above the title, 8, the friends box of 250, 8
// and the lower boxes of 120 make 400, which leaves 24 free at the bottom. A change to one of
// those heights has to be carried over here.
constexpr float kPanelRoom = 424;
constexpr float kFriendsBoxHeight = 250;
constexpr float kLowerBoxHeight = 120;
// Two boxes at 0.494 of the full width take up 0.988 of it, so a narrow gap stays between them
// when they are pushed to opposite sides.
constexpr float kLowerBoxSqueeze = 0.494f;
constexpr float kListInset = 10;
constexpr float kListStart = 14;
constexpr float kButtonWidth = 186;
constexpr float kButtonFont = 18;
constexpr float kBubbleWidth = 110;
constexpr float kStripGap = 16;
constexpr float kMailButtonRise = 32;
constexpr float kGiftInButtonScale = 0.8f;
constexpr float kRewardScale = 0.5f;
constexpr float kHelpScale = 0.5f;
constexpr float kTitleWidth = 300;
constexpr int kSocialCloseButtonPriority = -131;

// Empty both when there is no country and when the country has no page, so callers need only one
// test.
std::string visitPage() {
    return g_Country ? g_Country->getFBVisitPage().value_or("") : "";
}

// The row has to be a found one; addShareSection tests it before asking for the reward.
RewardInfo shareReward(Row share) {
    return {.kind = share.get<RewardKind>(FacebookShareCol::RewardKind),
            .id = share.getInt(FacebookShareCol::RewardId),
            .quantity = share.getInt(FacebookShareCol::Amount)};
}

UI_Button* addSmallButton(Node* parent, std::string_view key, MenuHandler handler, Point anchor, Point position) {
    return UI_Common::addNewButton(parent, key, ButtonLook::Small, kButtonWidth, std::move(handler), anchor, position,
                                   {.fontSize = kButtonFont});
}

} // namespace

Popup* UI_NewFacebookPopup::allocUI_NewFacebookPopup() {
    return makeInit(&Popup::initUI_NewFacebookPopup);
}

void UI_NewFacebookPopup::initUI_NewFacebookPopup() {
    initModal(kDialogDim, TouchPriority::Dialog);
    // Cleared on each opening, because the flag is a global that outlives the popup.
    // addShareSection raises it again only when a reward is really on offer.
    g_nFacebookShareRewardFlag = 0;
    const Size window = windowSize();

    // The title group: the service's mark and the title beside it.
    Node* title = makeNode();
    Sprite* mark = addSprite(title, "ui_basic_social_servicemark_facebook.png", kAnchorBottomLeft, {});
    Node* titleText = makeLabel(getStringForIPhone_DBFirst("tFB_20150327_006"), {.size = 24});
    place(title, titleText, kAnchorLeft, {widthOf(mark) + kMargin, heightOf(mark) / 2});
    title->setContentSize({rightOf(titleText), heightOf(mark)});

    Node* panel = UI_Common::makeVerticalBox("ui_facebookPop_back", heightOf(title) + kPanelRoom);
    place(this, panel, kAnchorCentre, window.centre());
    // The panel is placed by its centre, so half its size is taken off to get its lower left
    // corner in the popup's coordinates.
    panelOrigin_ = panel->position() - Point(widthOf(panel) / 2, heightOf(panel) / 2);
    place(panel, title, kAnchorTop, {widthOf(panel) / 2, heightOf(panel) - kTitleDrop});

    // The friends, under the title.
    Node* friends = UI_Common::makeVerticalBox("ui_3Dpop_contentBox", kFriendsBoxHeight);
    place(panel, friends, kAnchorTop, {widthOf(panel) / 2, bottomOf(title) - kMargin});
    const float titleBottom =
        addBoxTitle("tFB_20150327_009", socialHelp(SocialHelp::Gift), kTitleWidth, friends, {0, heightOf(friends)});
    // How far below the top of the box the strip begins. With a title bar 30 high in a box 250
    // high, the bar's bottom is at 250 - 8 - 30 = 212, so the row takes 250 - 212 + 8 = 46 and the
    // strip's top sits at 204.
    const float titleRow = heightOf(friends) - titleBottom + kMargin;
    Sprite* strip = addSprite(friends, "ui_facebook_friendsList.png", kAnchorTopRight,
                              {widthOf(friends) - kMargin, heightOf(friends) - titleRow});
    listWidth_ = widthOf(strip);
    listHeight_ = heightOf(strip);
    // The strip's lower left corner in the panel's coordinates, raised by 4. The box is anchored
    // at its top middle and the strip at its top right, hence the different amounts taken off each
    // position.
    listOrigin_ = friends->position() - Point(widthOf(friends) / 2, heightOf(friends)) + strip->position() -
                  Point(listWidth_, listHeight_) + Point(0, 4);
    // Reads the list's size and both origins, so it has to come after they are set.
    setupFriendListPage();
    // The mail and gift buttons have just been made without a place of their own; selecting nobody
    // hides them until a friend is tapped.
    selectFriend(nullptr);

    // The invitation waits at the end of the title's row, clear of the strip.
    addSmallButton(friends, "tIB_Invite", {this, &Popup::selectorInviteFacebookFriends}, kAnchorRight,
                   {rightOf(strip) - kStripGap, heightOf(friends) - titleRow / 2});
    addGiftCount(friends, leftOf(strip), bottomOf(strip));

    // The moment to share at the lower left, the network's page at the lower right.
    const float lowerTop = bottomOf(friends) - kMargin;
    for (bool isShare : {true, false}) {
        Node* box = UI_Common::makeVerticalBox("ui_3Dpop_contentBox", kLowerBoxHeight);
        box->setScaleX(kLowerBoxSqueeze);
        const float boxWidth = widthOf(box);
        // The section has the squeezed width but no scale of its own. Titles, buttons and rewards
        // go into it rather than into the box, where the horizontal scale would squash them too.
        Node* section = makeNode({boxWidth, heightOf(box)});
        placeInside(section, box, kAnchorCentre);
        const float x = isShare ? leftOf(friends) : rightOf(friends) - boxWidth;
        place(panel, section, kAnchorTopLeft, {x, lowerTop});
        if (isShare)
            addShareSection(section);
        else
            addPageSection(section);
    }

    UI_Common::addButton(panel, "ui_facebookPop_closeBtn", {this, &Popup::selectorClose}, kAnchorCentre,
                         {widthOf(panel), heightOf(panel)}, {.priority = kSocialCloseButtonPriority});
}

float UI_NewFacebookPopup::addBoxTitle(std::string_view key, MenuHandler help, float width, Node* parent,
                                       Point topLeft) {
    // The bar starts one margin in and one margin down from the given corner, so callers pass the
    // top left corner of the parent itself.
    Node* bar = UI_Common::makeHorizonBox("ui_contents_blue_resource", width);
    place(parent, bar, kAnchorTopLeft, topLeft + Point(kMargin, -kMargin), 1);
    // The text gives up one bar height at each end: the right one is for the help button, the left
    // one keeps the text centred. A bar 300 wide and 30 high leaves 240 for the text, which
    // shrinks if it is longer.
    UI_Common::addLabel(bar, getStringForIPhone_DBFirst(key), kAnchorCentre, {width / 2, heightOf(bar) / 2},
                        {.size = 16,
                         .width = width - 2 * heightOf(bar),
                         .height = heightOf(bar),
                         .align = Align::Centre,
                         .shrinkToFit = true});
    UI_Common::addGreenHelpButton(bar, std::move(help), {width - heightOf(bar) / 2, heightOf(bar) / 2},
                                  {.priority = TouchPriority::Dialog}, kHelpScale);
    return bottomOf(bar);
}

void UI_NewFacebookPopup::addGiftCount(Node* box, float stripLeft, float stripBottom) {
    Node* bubble = UI_Common::makeHorizonBox("ui_presentFB_bubble", kBubbleWidth);
    place(box, bubble, kAnchorBottomRight, {stripLeft - kStripGap, stripBottom});
    if (const OM_FBInviteReward* gift = callIf(g_Country, &OM_Country::getFBInviteRewardForGift)) {
        UI_Button* button =
            UI_Common::addButton(bubble, "ui_Btn_facebook", socialHelp(SocialHelp::GiftContents), kAnchorCentre,
                                 {widthOf(bubble) / 2, heightOf(bubble) / 2}, {.priority = TouchPriority::Dialog});
        UI_Common::addRewardUnitOnlyIconAndQty(
            button,
            {.kind = static_cast<RewardKind>(gift->rewardKind), .id = gift->rewardId, .quantity = gift->quantity}, 0.6f,
            kAnchorCentre, {widthOf(button) / 2, heightOf(button) / 2 + 4}, 0.6f, kAnchorBottom,
            {widthOf(button) / 2, 2});
    }

    // First reading of the count that selectFriend later checks before it offers the gift button.
    // It is still 0 while the list is being set up, which does no harm because nobody is selected
    // then.
    remainGifts_ = g_Country ? g_Country->getFBRemainGiftCount() : 0;
    giftIcon_ = addSprite(box, remainGifts_ > 0 ? "ui_basic_present.png" : "ui_basic_present_disable.png", kAnchorRight,
                          {leftOf(bubble) - kMargin, bottomOf(bubble) + heightOf(bubble) / 2});
    giftBadge_ = place(box, UI_OMBadge::allocUI_OMBadge(formatText("%d", remainGifts_)), kAnchorCentre,
                       {leftOf(giftIcon_.get()) + kMargin, topOf(giftIcon_.get())}, 2);
}

void UI_NewFacebookPopup::addShareSection(Node* box) {
    addBoxTitle("tST_20150723_002", socialHelp(SocialHelp::ShareMoment), widthOf(box) - 2 * kMargin, box,
                {0, heightOf(box)});
    UI_Button* share = UI_FacebookShareView::addFBShareButton(box, {this, &Popup::selectorShare}, kAnchorBottomRight,
                                                              {widthOf(box) - kMargin, kMargin}, TouchPriority::Dialog);
    // An id of -1 stands for no moment to share: the button stays in view but is disabled, and no
    // reward is looked up.
    shareId_ = getFacebookShareMomentHistory();
    if (shareId_ == -1) {
        if (share)
            share->setEnabled(false);
        return;
    }
    const Row row = g_BaseTable ? g_BaseTable->getBaseFacebookShareWithShareID(shareId_) : Row();
    // Without a row or a running event the button remains as it is, but no reward is drawn and the
    // flag stays 0, so the share view is not told of one.
    if (!share || !row || !isShareEventOn())
        return;
    g_nFacebookShareRewardFlag = 1;
    UI_Common::addRewardUnitOnlyIconAndQtyBox(box, shareReward(row), kAnchorRight,
                                              {leftOf(share) - kMargin, bottomOf(share) + heightOf(share) / 2},
                                              kRewardScale);
}

void UI_NewFacebookPopup::addPageSection(Node* box) {
    addBoxTitle("tFB_20150327_010", socialHelp(SocialHelp::Page), widthOf(box) - 2 * kMargin, box, {0, heightOf(box)});
    UI_Button* visit = addSmallButton(box, "tFB_20150327_011", {this, &Popup::selectorVisitFacebookPage}, kAnchorBottom,
                                      {widthOf(box) / 2, kMargin * 2});
    const std::string page = visitPage();
    if (!visit)
        return;
    visit->setEnabled(!page.empty());
    // The mark calls attention to a page that differs from the last one visited; a country without
    // a page gets a disabled button and no mark.
    if (!page.empty() && page != g_MyGame.lastVisitPage)
        addNewQuestMark(box, kAnchorLeft, {leftOf(visit) - 10, topOf(visit) - 6});
}

// --- The friends ---

void UI_NewFacebookPopup::setupFriendListPage() {
    // The list is made only when there is none yet; a repeated call empties and refills the same
    // one.
    if (!friendList_) {
        ExClippingScrollLayer* list = ExClippingScrollLayer::allocExClippingScrollLayer();
        list->setHorizonScrollMode();
        list->setMenuScrollMode(true, false);
        friendList_ = place(this, list, kAnchorBottomLeft, {}, 1);
    }
    ExClippingScrollLayer* list = friendList_.get();
    list->removeAllChildren();
    // The icons have just been removed, so the selection must not go on pointing at one of them.
    selected_ = nullptr;

    // The list is a child of the popup, not of the panel, so both origins are added up. The inset
    // is taken from the two sides only; the height stays that of the strip.
    const Rect area{panelOrigin_.x + listOrigin_.x + kListInset, panelOrigin_.y + listOrigin_.y,
                    listWidth_ - 2 * kListInset, listHeight_};
    list->setBoundaryRect(area);
    list->setClippingRegion(area);

    float x = kListStart;
    if (const OM_FBUserInfoHeader* friends = g_User ? g_User->getFBUserInfoHeader(OM_User::kPlayingFriends) : nullptr)
        for (const OM_FBUserInfo& person : *friends) {
            // Leaves out friends without a country and those in the player's own country. If
            // g_Country is missing, only the first test applies.
            if (person.countryId == -1 || (g_Country && person.countryId == g_Country->id))
                continue;
            auto* icon = UI_NewFacebookFriendIconUnit::allocUI_NewFacebookFriendIconUnit(
                {this, &Popup::selChangeFriend}, true, person);
            place(list, icon, kAnchorCentre, {x + widthOf(icon) / 2, heightOf(icon) / 2});
            // The step counts only the whole part of the width: an icon 60.5 wide moves x on by
            // 68, which leaves a gap of 7.5 to the next.
            x += std::trunc(widthOf(icon)) + kMargin;
        }
    // With two icons 60 wide, x ends at 14 + 68 + 68 = 150 and the content is 150 + 8 + 14 = 172
    // wide. With no icons it is just the starting inset of 14.
    const float contentWidth = x == kListStart ? kListStart : x + kMargin + kListStart;

    // Both buttons live inside the list so that they scroll along with the icon they belong to.
    // One pair serves all the icons, and selectFriend moves it about.
    mailButton_ = UI_Common::addButton(list, "ui_Btn_facebook", {this, &Popup::selectorSendMail}, kAnchorTopLeft, {},
                                       {.priority = TouchPriority::Dialog});
    Sprite* letter = addSprite(mailButton_.get(), "ui_basic_menu_1D_mail.png", kAnchorCentre,
                               {widthOf(mailButton_.get()) / 2, heightOf(mailButton_.get()) / 2});
    // Fits the letter to the button's width: a letter 80 wide on a button 60 wide is drawn at
    // 0.75.
    letter->setScale(widthOf(mailButton_.get()) / widthOf(letter));
    giftButton_ = UI_Common::addButton(list, "ui_Btn_facebook", {this, &Popup::selectorSendGift}, kAnchorTopRight, {},
                                       {.priority = TouchPriority::Dialog});
    Sprite* present = addSprite(giftButton_.get(), "ui_basic_present.png", kAnchorCentre,
                                {widthOf(giftButton_.get()) / 2, heightOf(giftButton_.get()) / 2});
    present->setScale(kGiftInButtonScale);

    list->setContentSize({contentWidth, listHeight_});
    list->setPosition(area.origin());
    list->fixPosition();
    // Asked for last, when the icons are already in the list, since refreshNewFBThumbnail searches
    // them there.
    application().loadthumbnail_ForNewFacebookPopup();
}

// The list also holds the mail and gift buttons, so its children are sorted out by type. The
// pointers are borrowed from the list and are good only until it is refilled.
std::vector<UI_NewFacebookFriendIconUnit*> UI_NewFacebookPopup::friendIcons() const {
    std::vector<UI_NewFacebookFriendIconUnit*> icons;
    if (friendList_)
        for (Node* child : friendList_->children())
            if (auto* icon = dynamic_cast<UI_NewFacebookFriendIconUnit*>(child))
                icons.push_back(icon);
    return icons;
}

// Takes back the old selection and hides both buttons before anything else, so that each early
// return below leaves a clean state. Null means that nobody is selected.
void UI_NewFacebookPopup::selectFriend(UI_NewFacebookFriendIconUnit* icon) {
    callIf(selected_, &UI_NewFacebookFriendIconUnit::setSelected, false);
    callIf(mailButton_, &Node::setVisible, false);
    callIf(giftButton_, &Node::setVisible, false);
    selected_ = icon;
    if (!icon)
        return;
    icon->setSelected(true);
    const OM_FBUserInfo* person = icon->getFBUser();
    if (!person || person->countryId == -1 || !mailButton_ || !giftButton_)
        return;
    // Both buttons hang from a point 32 above the icon's top edge. The mail button is anchored at
    // its left and the gift button at its right, so shifts of 4 either way leave 8 between them.
    const Point top{icon->position().x, icon->position().y + heightOf(icon) / 2 + kMailButtonRise};
    mailButton_->setPosition(top + Point(4, 0));
    mailButton_->setVisible(true);
    const bool given =
        g_Country && g_Country->isAlreadyGive(person->countryId, static_cast<std::int64_t>(person->friendId));
    // The gift button needs both a gift left for the player and a friend who has not been given
    // one; a letter can be written in either case.
    if (remainGifts_ >= 1 && !given) {
        giftButton_->setPosition(top - Point(4, 0));
        giftButton_->setVisible(true);
    }
}

void UI_NewFacebookPopup::selChangeFriend(Node* sender) {
    auto* icon = buttonInfoOf<UI_NewFacebookFriendIconUnit>(sender);
    // A second tap on the selected friend changes nothing; it does not deselect.
    if (icon && icon != selected_.get())
        selectFriend(icon);
}

// --- Gifts and letters ---

void UI_NewFacebookPopup::selectorSendGift() {
    if (selected_)
        showAlert(getStringForIPhone_DBFirst("tFB_20150327_014"),
                  AlertButtons::yesNo({this, &Popup::sendGift2FBFriend}, {this, &Popup::selectorCloseAlert}));
}

void UI_NewFacebookPopup::sendGift2FBFriend() {
    selectorCloseAlert();
    // The friend is read only now, after the answer to the alert, so a selection that has gone in
    // the meantime sends nothing. The count is not lowered here;
    // refreshFBGiftInfoForNewFacebookPopup reads it anew.
    const OM_FBUserInfo* person = callIf(selected_, &UI_NewFacebookFriendIconUnit::getFBUser);
    if (person)
        requestFB2EGiftWithToFBID(static_cast<std::int64_t>(person->friendId), person->countryId);
}

void UI_NewFacebookPopup::selectorSendMail() {
    if (selected_)
        showAlert(getStringForIPhone_DBFirst("tFB_20150327_016"),
                  AlertButtons::yesNo({this, &Popup::sendMail2FBFriend}, {this, &Popup::selectorCloseAlert}));
}

void UI_NewFacebookPopup::sendMail2FBFriend() {
    selectorCloseAlert();
    const OM_FBUserInfo* person = callIf(selected_, &UI_NewFacebookFriendIconUnit::getFBUser);
    if (!person)
        return;
    setTSlotValue(TSlot::MailComposerOrigin, 0);
    // A friend without a country is passed on with an empty name and the id -1.
    showFullPopupComposeMail(person->countryId == -1 ? std::string() : person->countryName, person->countryId);
}

void UI_NewFacebookPopup::selectorCloseAlert() {
    hideAlert();
}

// --- The other buttons ---

void UI_NewFacebookPopup::selectorShare() {
    const Row share = shareId_ != -1 && g_BaseTable ? g_BaseTable->getBaseFacebookShareWithShareID(shareId_) : Row();
    if (!share)
        return;
    // The flag tells the view whether addShareSection offered a reward. Hiding the popup comes
    // last, so none of its members are used afterwards.
    showFacebookShareView(share, g_nFacebookShareRewardFlag);
    hideNewFacebookPopup();
}

// Only a page of the web is handed to the host: the page comes from the server.
void UI_NewFacebookPopup::selectorVisitFacebookPage() {
    const std::string page = visitPage();
    if (!UI_WebViewLayer::isWebAddress(page))
        return;
    // The visited page is saved before the host opens it, and a page that fails the test above is
    // not recorded as visited.
    saveFBLastVisitPage(page);
    openURLWithFaceBookJNI(page);
}

void UI_NewFacebookPopup::selectorInviteFacebookFriends() {
    if (const auto text = baseString(BaseStringId::FacebookInvite); text && !text->empty())
        inviteFacebookFriendsJNI(*text);
}

void UI_NewFacebookPopup::selectorClose() {
    hideNewFacebookPopup();
}

// --- Refreshes ---

void UI_NewFacebookPopup::refreshFBGiftInfoForNewFacebookPopup() {
    if (giftBadge_) {
        remainGifts_ = g_Country ? g_Country->getFBRemainGiftCount() : 0;
        giftBadge_->refreshBadge(formatText("%d", remainGifts_));
        if (giftIcon_)
            giftIcon_->showFrame(remainGifts_ > 0 ? "ui_basic_present.png" : "ui_basic_present_disable.png");
    }
    for (UI_NewFacebookFriendIconUnit* icon : friendIcons())
        icon->showAlreadyGiveSprite();
    // The gift button was shown under the old count. Dropping the selection hides it, and the next
    // tap judges the friend by the new figures.
    selectFriend(nullptr);
}

void UI_NewFacebookPopup::refreshNewFBThumbnail(const std::string& idText) {
    for (UI_NewFacebookFriendIconUnit* icon : friendIcons()) {
        const OM_FBUserInfo* person = icon->getFBUser();
        // Ids are compared as decimal text: a friend with id 42 matches "42" but not "042".
        if (!person || formatText("%lld", static_cast<long long>(person->friendId)) != idText)
            continue;
        const OM_FBThumbnailInfo* picture =
            g_User ? g_User->getFBThumbnailInfoHeader()->getOM_FBThumbnailInfo(person->friendId) : nullptr;
        if (picture)
            icon->setPlayerThumbnailImage(picture->image);
        // The search ends at the first match, even when no picture was found for that friend.
        return;
    }
}

void UI_NewFacebookPopup::moveClippingRect(Point offset) {
    // The clipping area is worked out once, when the list is set up, so a later shift has to be
    // passed on to the list.
    callIf(friendList_, &ExClippingScrollLayer::moveClippingRect, offset);
}
