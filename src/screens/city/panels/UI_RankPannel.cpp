/*
 * Lines up the shortcut buttons of the main screen and answers their taps. The buttons are
 * recorded in row_ in the order they are made; whether some of them show depends on events,
 * settings and offers, and resetMainMenuButtonPosition() then closes the gaps. Most taps go
 * through beginShortcut(), which closes side windows and checks that the player may go on. The
 * special offer button also has a clock, started when an offer is about to end, whose tick checks
 * the offers again and can stop it.
 */
#include "screens/city/panels/UI_RankPannel.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/MyGame.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/help/HelpDoor.h"
#include "screens/items/ItemDoor.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/quests/QuestDoor.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/social/SocialDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/UI_OMBadge.h"

#include <cmath>

namespace {

constexpr float kButtonGap = 16;
constexpr int kFriendsPerRequest = 50;
constexpr int kNoHand = -1;

// Closes the side windows; true when the player is free to go on.
bool beginShortcut() {
    // After true both g_GameScene and g_User are set, which the selectors rely on. The side
    // windows are closed even when the answer is false.
    if (!g_GameScene)
        return false;
    hideSubWindow();
    return g_User && isFreePlay();
}

bool hasValidEvent() {
    return g_User && g_User->isExistValidEvent();
}

bool isSocialNetworkOn() {
    return isEnableNewFacebookSystem() && g_bFacebookAllowed;
}

bool isOfferRunning(int index) {
    // Needs g_User, which the callers check first. An offer runs while it has a quest and time
    // left.
    return g_User->getSpecialOfferTargetQuestID(index) != -1 && g_User->getSpecialOfferRemainTime(index) > 0;
}

// With 600 seconds, an offer with 600 left counts and one with 601 does not. An offer already at 0
// is no longer running and does not count either.
bool doesAnyOfferEndWithin(int seconds) {
    for (int index = 0; index < g_User->getSpecialOfferTargetCount(); ++index)
        if (isOfferRunning(index) && g_User->getSpecialOfferRemainTime(index) <= seconds)
            return true;
    return false;
}

void sendPlayingFriends() {
    const OM_FBUserInfoHeader* friends = g_User ? g_User->getFBUserInfoHeader(OM_User::kPlayingFriends) : nullptr;
    if (!friends)
        return;
    std::vector<SFSArray> batches;
    for (const OM_FBUserInfo& person : *friends) {
        // Opens a new batch at the start and whenever the last is full: 120 friends go out as 50,
        // 50 and 20. An empty list makes no batch and sends nothing.
        if (batches.empty() || batches.back().size() == kFriendsPerRequest)
            batches.emplace_back();
        batches.back().addLong(static_cast<std::int64_t>(person.friendId));
    }
    for (const SFSArray& ids : batches)
        requestFB2IFriends(Rows(&ids));
}

} // namespace

UI_RankPannel* UI_RankPannel::allocUI_RankPannel() {
    return makeInit(&UI_RankPannel::initUI_RankPannel);
}

void UI_RankPannel::initUI_RankPannel() {
    // The panel takes the size of its first button; the others are laid out to its left, beyond
    // that size.
    setContentSize(addCaptionedButton("ui_basic_menu_1D_ranking", &UI_RankPannel::selectorRank)->contentSize());
    transfer_ = addCaptionedButton("ui_basic_menu_1D_transfer", &UI_RankPannel::selectorTransfer);
    if (baseTable().hasRows(Table::BaseRewardSelection))
        addCaptionedButton("ui_basic_menu_1D_daily", &UI_RankPannel::showAttendanceChart);
    event_ = addCaptionedButton("ui_basic_menu_1D_event", &UI_RankPannel::selectorShowEvent);
    // The order of the calls here is the order in the row, from right to left, and a hidden button
    // keeps its turn in it.
    event_->setVisible(hasValidEvent());

    specialOffer_ = addPlainButton("ui_specialoffericon", &UI_RankPannel::selectorShowSpecialOffer, -1);
    specialOffer_->setVisible(false);
    for (int hand = 0; hand < std::ssize(clockHands_); ++hand)
        clockHands_[hand] =
            placeInside(specialOffer_, Sprite::fromFrame(formatText("ui_specialoffericon_timeAni%d.png", hand + 1)),
                        kAnchorCentre, {}, 1);
    showClockHand(kNoHand);

    giftBox_ = addPlainButton("ui_basic_menu_1D_present", &UI_RankPannel::selectorGetGift, 0);
    social_ = addPlainButton("ui_basic_menu_1D_facebook", &UI_RankPannel::selectorNewFacebook, 0);
    social_->setVisible(isSocialNetworkOn());
    giftBadge_ = place(giftBox_, UI_OMBadge::allocUI_OMBadge("0"), kAnchorTop, {0, heightOf(giftBox_)}, 1);
    // Comes last because it also lays out the row, which needs all the buttons recorded.
    refreshGiftBoxBadge();
}

UI_Button* UI_RankPannel::addCaptionedButton(std::string_view image, Selector selector) {
    UI_Button* button = UI_Common::addButtonForMainMenu(this, image, {this, selector}, kAnchorBottomLeft, {},
                                                        {.tag = kNoTag, .textOffset = 6});
    // The picture's name is kept with the button so that refreshLanguage() can load it again in
    // another language. Plain buttons store an empty name and are skipped there.
    row_.push_back({image, button});
    return button;
}

UI_Button* UI_RankPannel::addPlainButton(std::string_view image, Selector selector, int tag) {
    UI_Button* button = UI_Common::addButton(this, image, {this, selector}, kAnchorBottomLeft, {}, {.tag = tag});
    row_.push_back({{}, button});
    return button;
}

// Has to follow a change of visibility. The first visible button stands at 0 and the next ones go
// left: with widths of 60 they stand at 0, -76 and -152. Hidden buttons take no room.
void UI_RankPannel::resetMainMenuButtonPosition() {
    float x = 0;
    for (const Shortcut& shortcut : row_) {
        if (!shortcut.button->isVisible())
            continue;
        shortcut.button->setPositionX(x);
        x -= widthOf(shortcut.button) + kButtonGap;
    }
}

void UI_RankPannel::refreshLanguage() {
    for (const auto& [image, button] : row_)
        if (!image.empty())
            button->replaceImageForMainMenu(UI_Button::getMenuTextResourceName(image));
}

Point UI_RankPannel::getFocusTransferBtnMainMenuPosition() const {
    return takeTutorialFocus(transfer_, kAnchorBottom);
}

Size UI_RankPannel::getFocusTransferBtnMainMenuSize() const {
    // A disabled button gives an empty size.
    return transfer_->isEnabled() ? transfer_->contentSize() : Size();
}

// ---- Which buttons show

void UI_RankPannel::resetEventButton() {
    event_->setVisible(hasValidEvent());
    resetMainMenuButtonPosition();
}

void UI_RankPannel::refreshGiftBoxBadge() {
    // The gift box is neither shown nor counted during the tutorial or with its setting off; the
    // badge then gets 0.
    const bool offered = !g_bTutorial && isOn(Setting::GiftBox);
    giftBox_->setVisible(offered);
    giftBadge_->showCount(offered && g_User ? g_User->getReceivedGiftCount() : 0);
    resetMainMenuButtonPosition();
}

void UI_RankPannel::resetFacebookBtn() {
    social_->setVisible(isSocialNetworkOn());
    const std::string page = g_Country ? g_Country->getFBVisitPage().value_or("") : "";
    // The button's visibility is set first because it is part of this test. A page counts as new
    // while it differs from the last one visited.
    const bool hasNewPage = social_->isVisible() && !page.empty() && page != g_MyGame.lastVisitPage;
    // The mark is made the first time it is needed and afterwards only shown or hidden; until then
    // callIf() finds none.
    if (hasNewPage && !visitMark_)
        visitMark_ = addNewQuestMark(social_, kAnchorTop, {0, heightOf(social_)});
    callIf(visitMark_, &Node::setVisible, hasNewPage);
    resetMainMenuButtonPosition();
}

// ---- Special offers

void UI_RankPannel::resetSpecialOfferBtn() {
    if (baseTable().isSpecialOfferSystemEnable())
        refreshSpecialOfferBtnAni();
    else
        dropSpecialOffers();
    resetMainMenuButtonPosition();
}

// Forgets the offers, hides the button and stops the clock together, so that no tick goes on for a
// hidden button.
void UI_RankPannel::dropSpecialOffers() {
    if (g_User)
        g_User->resetSpecialOfferTarget();
    specialOffer_->setVisible(false);
    clock_.stop();
}

void UI_RankPannel::refreshSpecialOfferBtnAni() {
    if (!g_User || g_User->getSpecialOfferTargetCount() < 1) {
        dropSpecialOffers();
        return;
    }
    specialOffer_->setVisible(true);
    // The clock runs only while some offer is within the warning time. This method is also called
    // from the clock's own tick, so a running clock is left alone; starting it again would turn
    // the hands back each time.
    if (!doesAnyOfferEndWithin(setting(Setting::SpecialOfferWarning))) {
        clock_.stop();
        showClockHand(kNoHand);
    } else if (!clock_.isRunning()) {
        startClock();
    }
}

void UI_RankPannel::startClock() {
    // Both hands start upright from the same angle, with the first one showing until the first
    // tick.
    for (const Weak<Node>& hand : clockHands_)
        callIf(hand, &Node::setRotation, 0.0f);
    nextHand_ = 0;
    showClockHand(nextHand_);
    clock_.start(
        specialOffer_, 0.2f, [this] { setRotationSpecialOfferBtnAni(); }, Ticker::FirstTick::AfterInterval);
}

// The hands take turns: tick 1 turns hand 0 to 90 and shows it, tick 2 does the same with hand 1,
// and tick 3 turns hand 0 to 180. At 0.2 seconds a tick, each hand needs 1.6 seconds for a full
// turn, and fmod() brings 360 back to 0.
void UI_RankPannel::setRotationSpecialOfferBtnAni() {
    if (Node* hand = clockHands_[nextHand_])
        hand->setRotation(std::fmod(hand->rotation() + 90, 360.0f));
    showClockHand(nextHand_);
    nextHand_ = 1 - nextHand_;
    // Looks at the offers again after each step, so the clock stops by itself once none is close
    // to its end.
    refreshSpecialOfferBtnAni();
}

// kNoHand matches no index and so hides them all.
void UI_RankPannel::showClockHand(int hand) {
    for (int index = 0; index < std::ssize(clockHands_); ++index)
        callIf(clockHands_[index], &Node::setVisible, index == hand);
}

// ---- Taps

void UI_RankPannel::selectorRank() {
    // beginShortcut() is asked first, so side windows close even if the ranking is already open.
    if (!beginShortcut() || isFullPopupOpen(FullPopupKind::Rank))
        return;
    // The old lists are cleared and the tab is set to 0 before the popup opens.
    g_Country->clearRanking_Alliance();
    g_Country->clearRanking_CountryHeader();
    setTSlotValue(TSlot::RankingTab, 0);
    showFullPopupRank(0);
}

// The one shortcut that a new tutorial leads the player through.
void UI_RankPannel::selectorTransfer() {
    if (!g_GameScene)
        return;
    if (g_bNewTutorial)
        hideMenu();
    hideSubWindow();
    const FullPopupKind open = openFullPopupKind();
    // Relies on the order of FullPopupKind: whatever lies between these two kinds counts as a
    // transfer already open.
    const bool transferring = open >= FullPopupKind::TransferHeroes && open <= FullPopupKind::TransferGoldNResources;
    if (!g_bTutorial && g_Country && g_Country->tutorialFinished && !transferring)
        gotoTransfer(TransferOrigin::Hud, SystemScreen::LastUsed);
}

void UI_RankPannel::showAttendanceChart() {
    // The leading :: calls the free function; the bare name would find this method, which takes no
    // argument.
    if (beginShortcut())
        ::showAttendanceChart(false);
}

void UI_RankPannel::selectorShowEvent() {
    if (!beginShortcut())
        return;
    // The event may have ended since the button was last updated; the tap then only updates the
    // button.
    if (hasValidEvent())
        showEventWithIndex(g_User->getCurrentEventIndex(), true);
    else
        resetEventButton();
}

void UI_RankPannel::selectorShowSpecialOffer() {
    if (!beginShortcut())
        return;
    // The offers are set up again before they are counted. Several open the list without a look at
    // their time, a single one opens directly if it still runs, and otherwise the offers are
    // dropped and the player is told that time is up.
    g_User->initSpecialOfferTarget();
    const int count = g_User->getSpecialOfferTargetCount();
    if (count > 1) {
        showSpecialOfferList();
    } else if (count == 1 && isOfferRunning(0)) {
        showSpecialOfferNode(0);
    } else {
        dropSpecialOffers();
        showAlert(getStringForIPhone("tStringMsg_TimeOver_SpecialOffer"));
    }
    resetMainMenuButtonPosition();
}

void UI_RankPannel::selectorGetGift() {
    // Asks only for the scene and not for free play, unlike the shortcuts that use
    // beginShortcut().
    if (!g_GameScene)
        return;
    hideSubWindow();
    requestMGiftInfoWithOption(MsgFlags::Busy | MsgFlags::SecondPath);
}

void UI_RankPannel::selectorNewFacebook() {
    if (!g_GameScene || !isSocialNetworkOn())
        return;
    // Without an access token the tap only offers the login. With one, the friends who play are
    // sent first and the registration is requested after them.
    if (currentAccessTokenJNI().empty()) {
        showConfirmFacebookLogin(-1);
        return;
    }
    sendPlayingFriends();
    requestFB2IRegister(MsgFlags::Busy | MsgFlags::SecondPath);
}
