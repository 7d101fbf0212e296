// The new market's status in the title bar: while it is closed, the time to its opening; while it is open, the trades
// left on a gauge. When a countdown runs out, the market is asked again.
#include "core/Format.h"
#include "core/Texts.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/market/MarketDoor.h"
#include "screens/market/MarketRules.h"
#include "screens/market/UI_FullPopupMarketTradeBase.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>
#include <utility>

namespace {

using Base = UI_FullPopupMarketTradeBase;

// The clock is polled twice a second, so the end of a countdown is noticed about half a second
// late at worst.
constexpr float kTickSeconds = 0.5f;
constexpr float kStatusBoxWidth = 120;
constexpr Color3B kStatusYellow{255, 255, 0};

} // namespace

// A mode of -1 stands for the NewMarket setting, but only on the equipment screen; with another
// kind it stays -1 and falls under the "no status" case below. The old node and its ticker go
// first, so an early return leaves the title bar clear and no countdown running. Apart from the
// return without a base table, each path ends by passing the resolved mode to refreshBuyButtons.
void UI_FullPopupMarketTradeBase::refreshNewMarketStatusNode(int mode) {
    if (statusNode_)
        statusNode_->removeFromParent();
    statusNode_ = nullptr;
    statusTicker_.stop();
    if (kind_ == EquipmentKind && mode == -1) {
        if (!g_BaseTable)
            return;
        mode = setting(Setting::NewMarket);
    }
    if (mode <= 0 || !g_pResourceMarketSettingHeader) {
        refreshBuyButtons(mode);
        return;
    }

    UI_FullPopupTitleBar* bar = titleBar();
    Node* status = makeNode();
    const LabelOptions caption{.size = captionSize(), .colour = kStatusYellow};
    if (!isMarketOpenNow()) {
        Node* box = UI_Common::makeHorizonBox("black_resource_buildinigPop_normal_contents", kStatusBoxWidth);
        place(status, box, kAnchorBottomLeft, {});
        const std::int64_t untilOpening = g_pResourceMarketSettingHeader->getRemainTimeNextOpen();
        // Without a coming opening the box stays empty and nothing waits for it.
        if (untilOpening > 0) {
            timeToOpening_ =
                placeInside(box, UI_RemainTime::allocUI_RemainTime(untilOpening), kAnchorCentre, {2, 0}, 1);
            // The ticker writes the seconds left into timeToOpening_, so it is started once that
            // is in place.
            registActionForMarketOpenTime();
        }
        const Node* label = UI_Common::addLabel(status, getStringForIPhone_DBFirst("tST_20151019_003"),
                                                kAnchorBottomLeft, {0, topOf(box)}, caption);
        // The caption stands on top of the box, so its top is the full height, while the wider of
        // the two gives the width: a box of 120 under a caption of 150 makes 150.
        status->setContentSize({std::max(widthOf(box), widthOf(label)), topOf(label)});
    } else if (setting(Setting::MarketTradeJewelCost) > 0) {
        Node* gauge = makeNode();
        Sprite* back = addSprite(gauge, "market_gage_bg.png", kAnchorBottomLeft, {});
        // Without the background sprite the badge hangs on the gauge itself.
        freeTradeBadge_ = placeInside(back ? static_cast<Node*>(back) : gauge, Sprite::fromFrame("gage_15.png"),
                                      kAnchorCentre, {}, 1);
        if (freeTradeBadge_) {
            freeTradeNumber_ =
                UI_Common::addNumberWithString(freeTradeBadge_.get(), "0", kAnchorCentre,
                                               freeTradeBadge_->contentSize().at(kAnchorCentre), kStatusYellow);
            freeTradeNumber_->setScale(0.8f);
        }
        const Node* label =
            UI_Common::addLabel(gauge, getStringForIPhone_DBFirst("tST_20151019_008"), kAnchorLeft,
                                {(back ? rightOf(back) : 0) + 4, back ? heightOf(back) / 2 : 10}, caption);
        gauge->setContentSize({rightOf(label), std::max(back ? heightOf(back) : 0.0f, heightOf(label))});
        UI_Common::addHelpButtonOnNode(gauge, withGameScene(&showHelpForCommonClickHelp),
                                       {.clickHelpID = 47, .tag = 47, .priority = kConditionPriority});
        place(status, gauge, kAnchorBottomLeft, {});
        status->setContentSize(gauge->contentSize());
        // The number was created as "0"; this call fills in the real count, or hides the badge
        // when none are left.
        resetRemainTradeCount();
        registActionForMarketCloseTime();
    } else {
        // Open, but trades cost no jewels: there is nothing to count, so the status node made
        // above is not attached to the bar.
        refreshBuyButtons(mode);
        return;
    }
    statusNode_ = place(bar, status, kAnchorTopLeft, {bar->getButtonX_LeftAlign(), bar->getButtonTY()}, 2);
    refreshBuyButtons(mode);
}

void UI_FullPopupMarketTradeBase::registActionForMarketOpenTime() {
    countDown(true);
}

void UI_FullPopupMarketTradeBase::registActionForMarketCloseTime() {
    countDown(false);
}

// The time to the opening is shown; the time to the closing only watched.
void UI_FullPopupMarketTradeBase::countDown(bool toOpening) {
    // The header is looked up anew at each tick, because the global may have been replaced or
    // cleared since the start. A missing header reads as 0 seconds, which counts as run out if the
    // reading before it was positive.
    const auto secondsLeft = [toOpening]() -> std::int64_t {
        const OM_ResourceMarketSettingHeader* setting = g_pResourceMarketSettingHeader.get();
        if (!setting)
            return 0;
        return toOpening ? setting->getRemainTimeNextOpen() : setting->getRemainTimeClose();
    };
    // Set before the ticker starts, so that the first tick compares with a true earlier reading.
    lastCountdown_ = secondsLeft();
    statusTicker_.start(this, kTickSeconds, [this, secondsLeft, toOpening] {
        const std::int64_t left = secondsLeft();
        if (toOpening)
            callIf(timeToOpening_, &UI_RemainTime::setTime, std::max<std::int64_t>(left, 0));
        // Only a countdown that runs out asks again; a market without a coming opening waits for nothing.
        if (std::exchange(lastCountdown_, left) > 0 && left <= 0) {
            // Reached on the step from a positive reading to zero or less: readings of 2, 1, 0 ask
            // at the 0, while a countdown that began at 0 does not ask. Stopping after askMarket
            // instead would also end a countdown started in the course of that call.
            statusTicker_.stop();
            askMarket(true);
        }
    });
}

// Without a settings header the count is 0, which hides the badge. Badge and number are tested
// separately, so this may also be called while no gauge is shown.
void UI_FullPopupMarketTradeBase::resetRemainTradeCount() {
    const int count = g_pResourceMarketSettingHeader ? g_pResourceMarketSettingHeader->getRemainTradeCount() : 0;
    callIf(freeTradeNumber_, &AtlasLabel::setText, formatText("%d", count));
    if (freeTradeBadge_)
        freeTradeBadge_->setVisible(count > 0);
}
