/*
 * Lists the valid gifts of friends, one row each, and lets the player take them. The popup
 * measures its list area once and then builds all rows anew at each refresh. Each row runs its own
 * countdown: a tagged action updates the time and books the next update, until the gift runs out
 * and the row asks the scene for a refresh of the gift boxes. Taking a gift only sends the
 * request; the row does not remove itself.
 */
#include "screens/social/UI_FullPopupNewGiftBoxList.h"

#include "core/GameTime.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/account/OM_NewGift.h"
#include "scene/CallIf.h"
#include "screens/social/SocialDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

using Popup = UI_FullPopupNewGiftBoxList;

constexpr float kViewInset = 10;
constexpr float kMargin = 8;
constexpr float kTextLeft = 58;
constexpr float kButtonRoom = 146;
constexpr float kRightInset = 20;
constexpr float kMinRowHeight = 90;
constexpr int kCountdownTag = 1000;
constexpr std::int64_t kUrgentSeconds = 1800;
constexpr Color3B kUrgent{255, 0, 0};
constexpr Color3B kRewardColour{255, 255, 0};

// Never negative: a gift that ran out at 1000 has 0 seconds left at 1300, not -300.
std::int64_t timeLeft(const OM_NewGift& gift) {
    return std::max<std::int64_t>(gift.expiryTime - serverNow(), 0);
}

} // namespace

Popup* UI_FullPopupNewGiftBoxList::allocUI_FullPopupNewGiftBoxList() {
    return makeInit(&UI_FullPopupNewGiftBoxList::initUI_FullPopupNewGiftBoxList);
}

void UI_FullPopupNewGiftBoxList::initUI_FullPopupNewGiftBoxList() {
    initUI_FullPopup(getStringForIPhone("tTitleText_NewGiftList"));
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorBottom);
    // The background sits in the frame's node but the list is added to the popup, so its corner is
    // carried over through world coordinates.
    const Point origin = toLocal(background->toWorld({}));
    listArea_ = {origin.x, origin.y, widthOf(background), heightOf(background)};
    setupPage();
}

void UI_FullPopupNewGiftBoxList::setupPage() {
    // The rows point at the gifts in the user's header and copy nothing, hence the loop by
    // reference.
    RowStack* rows = RowStack::create(listArea_.width);
    if (const OM_NewGiftHeader* gifts = g_User ? g_User->getFriendsGiftHeader() : nullptr)
        for (OM_NewGift& gift : *gifts)
            if (gift.isValid())
                rows->addCentred(UI_NewGiftUnit::allocUI_NewGiftUnit(&gift));
    // The old list must leave first, or each refresh would lay another over it.
    if (list_)
        list_->removeFromParent();
    // Inset at the bottom and the top: an area 500 high gives a list of 480 that starts 10 up.
    list_ = ExClippingScrollLayer::addList(
        this, rows, {listArea_.x, listArea_.y + kViewInset, listArea_.width, listArea_.height - 2 * kViewInset});
    list_->setZOrder(1);
}

void UI_FullPopupNewGiftBoxList::refresh() {
    setupPage();
}

void UI_FullPopupNewGiftBoxList::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// --- Rows ---

UI_NewGiftUnit* UI_NewGiftUnit::allocUI_NewGiftUnit(OM_NewGift* gift) {
    return makeInit(&UI_NewGiftUnit::initUI_NewGiftUnit, gift);
}

void UI_NewGiftUnit::initUI_NewGiftUnit(OM_NewGift* gift) {
    gift_ = gift;
    // Every row has its divider, the lowest too.
    Point bottom{0, 0};
    UI_Common::addReportSimpleLine(this, bottom, kWidth);
    // The row is filled from the bottom up, with y as the next free height. From 8, two messages
    // of 20 and a reward of 60 bring it to 36, 64 and 132.
    float y = bottom.y + kMargin;
    const float width = kWidth - kTextLeft - kButtonRoom - kRightInset;
    // The second message comes first because it stands lower. An empty one takes no room.
    for (const std::string& message : {gift->getMessage2(), gift->getMessage1()})
        if (!message.empty())
            y += heightOf(UI_Common::addLabel(this, message, kAnchorBottomLeft, {kTextLeft, y},
                                              {.size = 16, .width = width})) +
                 kMargin;
    const RewardInfo reward{.kind = gift->rewardKind, .id = gift->rewardId, .quantity = gift->quantity};
    y += heightOf(UI_Common::addRewardUnit(this, reward, kAnchorBottomLeft, {kMargin, y},
                                           {.iconScale = 0.7f, .colour = kRewardColour})) +
         kMargin;
    // The height is known only now, so the button and the countdown, which hang from the top, are
    // placed after it. A row with little in it still gets 90.
    const float height = std::max(y, kMinRowHeight);
    setContentSize({kWidth, height});

    UI_Button* receive =
        UI_Common::addButton(this, "ui_basic_social_Item_Btn_receive", {this, &UI_NewGiftUnit::getGift},
                             kAnchorTopRight, {kWidth - kRightInset, height - kMargin});
    remainTime_ = place(this, UI_RemainTime::allocUI_RemainTimeForCompetition(timeLeft(*gift), kWhite, kWhite, 1, 1),
                        kAnchorTop, {leftOf(receive) + widthOf(receive) / 2, bottomOf(receive)});
    // Shows the first time and starts the countdown; it needs remainTime_, so it comes last.
    refreshRemainTime();
}

void UI_NewGiftUnit::getGift() {
    // The gift is held weakly: if it has gone while the row still shows, the tap sends nothing.
    if (gift_)
        requestMGiftGet2(gift_->id, gift_->claimValue);
}

void UI_NewGiftUnit::refreshRemainTime() {
    if (!g_Country || !remainTime_)
        return;
    // Drops an update still waiting, so that a row never has two countdowns running.
    stopActionByTag(kCountdownTag);
    // A gift that no longer exists counts as run out.
    const std::int64_t left = gift_ ? timeLeft(*gift_) : 0;
    if (left <= 0) {
        remainTime_->setTime(0);
        return selectorTimeOver();
    }
    remainTime_->setTime(left);
    // Red begins below the limit: 1799 seconds are red, 1800 are not.
    if (left < kUrgentSeconds)
        remainTime_->setColor(kUrgent);
    registAction(getDelayTimeForRefreshTime(left));
}

void UI_NewGiftUnit::registAction(double seconds) {
    if (remainTime_)
        runAction(sequence(delay(static_cast<float>(seconds)), call(this, &UI_NewGiftUnit::refreshRemainTime)),
                  kCountdownTag);
}

// The list is drawn again without the gift, or closes when none is left.
void UI_NewGiftUnit::selectorTimeOver() {
    // The redraw has to wait, since this can run inside the row's own action, or from its init
    // while setupPage is still adding rows.
    refreshGiftBoxesSoon();
}
