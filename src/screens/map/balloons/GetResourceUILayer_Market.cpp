// The gauge over the market that runs down its opening hours, and the wait for the next ones.
#include "model/city/OM_BuildingOfCity.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/map/MapDoor.h"
#include "screens/map/balloons/GetResourceUILayer.h"
#include "screens/market/MarketDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "widgets/UI_Common.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>

namespace {

constexpr float kBarWidth = 130;
constexpr float kPadding = 4;
constexpr float kLift = 40;
constexpr float kRefreshSeconds = 0.5f;
constexpr float kPollSeconds = 60;

std::int64_t secondsUntilClosing() {
    return callIf(g_pResourceMarketSettingHeader, &OM_ResourceMarketSettingHeader::getRemainTimeClose);
}

} // namespace

// Called again while the gauge stands, this changes nothing unless the market has closed or become
// busy; then the gauge goes and the waiting begins.
void GetResourceUILayer::showMarketOpenTimer(OM_BuildingOfCity* market) {
    if (!market || !market->display)
        return;
    if (secondsUntilClosing() < 1 || market->busy) {
        registActionForMarketCloseTimer();
    } else if (!marketTimer_) {
        makeMarketTimer(*market);
        registActionForMarketOpenTimer();
    }
}

Point GetResourceUILayer::marketTimerPosition(OM_Building& market) {
    const float zoom = getZoomScale();
    // The layer is not scaled with the map, so the lift is: at a zoom of 0.5 the gauge sits 20
    // above the building's point.
    return market.getBuildingPositionWindowSpace(true) + Point(0, kLift * zoom);
}

void GetResourceUILayer::makeMarketTimer(OM_BuildingOfCity& market) {
    // The box is 130 + 2 * 4 = 138 wide, so a full bar leaves 4 free at either end.
    Node* gauge = UI_Common::makeHorizonBox("gage_bg_for6th", kBarWidth + 2 * kPadding, kMirrored);
    place(this, gauge, kAnchorBottom, marketTimerPosition(*market.display));
    gauge->setTag(getMarketOpenTimerTag(market.id));
    gauge->setScale(0.9f);
    marketTimer_ = gauge;
    marketBar_ = placeInside(gauge, Sprite::fromFrame("gage_progress_market.png"), kAnchorLeft, {kPadding, 0}, 1);
    marketTime_ = placeInside(gauge, UI_RemainTime::allocUI_RemainTime(0), kAnchorRight, {-kPadding - 8, 0}, 1);
}

void GetResourceUILayer::removeMarketTimer() {
    // One ticker serves both the gauge and the wait for the next opening, so this ends whichever
    // is running.
    marketTicker_.stop();
    removeChild(std::exchange(marketTimer_, nullptr));
}

void GetResourceUILayer::registActionForMarketOpenTimer() {
    marketTicker_.start(this, kRefreshSeconds, [this] { refreshRemainTimeForMarketOpenTimer(); });
}

void GetResourceUILayer::registActionForMarketCloseTimer() {
    // This has to come first: it stops the ticker, and after the start it would end the new poll
    // at once.
    removeMarketTimer();
    marketTicker_.start(
        this, kPollSeconds, [this] { refreshRemainTimeForMarketCloseTimer(); }, Ticker::FirstTick::AfterInterval);
}

void GetResourceUILayer::refreshRemainTimeForMarketOpenTimer() {
    if (!g_pResourceMarketSettingHeader)
        return;
    const std::int64_t remaining = secondsUntilClosing();
    if (remaining < 1) {
        // The gauge is gone after this call and the ticker runs the poll instead, so the method
        // must not go on to draw.
        registActionForMarketCloseTimer();
        return;
    }
    const std::int64_t total = g_pResourceMarketSettingHeader->getTotalOpenTime();
    const double share = total > 0 ? std::min(1.0, static_cast<double>(remaining) / static_cast<double>(total)) : 0;
    callIf(marketTime_, &UI_RemainTime::setTime, remaining);
    // With 1800 of 7200 seconds left the share is 0.25 and the bar is drawn 32.5 wide, whatever
    // the width of its picture.
    if (marketBar_)
        marketBar_->setScaleX(static_cast<float>(share) * kBarWidth / marketBar_->contentWidth());
}

// The answer to the request shows the gauge again.
void GetResourceUILayer::refreshRemainTimeForMarketCloseTimer() {
    if (!g_pResourceMarketSettingHeader || g_pResourceMarketSettingHeader->getRemainTimeNextOpen() > 0)
        return;
    // Stopped before sending, so that the request is not repeated every minute while its answer is
    // awaited.
    marketTicker_.stop();
    if (g_GameScene)
        sendRequestCityInfoMarketForMarketOpenTimer();
}
