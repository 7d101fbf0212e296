/*
 * Shows how far a timed job has come as a bar, optionally with a caption and the time left. The
 * alloc functions store time, style and handlers before init, because init ends in registAction,
 * which refreshes at once and may already call a handler. From then on a ticker refreshes every
 * half second until the time is up or stopGageAction ends it.
 */
#include "screens/shared/costs/UI_RemainGauge.h"

#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/Gauge.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr int kSecondsPerMinute = 60;
constexpr float kGap = 8;

} // namespace

UI_RemainGauge* UI_RemainGauge::allocUI_RemainGauge(const OM_RemainTimeInfo* time, GaugeStyle style,
                                                    MenuHandler onTimeOver, MenuHandler onMinute) {
    auto* gauge = make<UI_RemainGauge>();
    gauge->time_ = copyOf(time);
    gauge->style_ = style;
    gauge->onTimeOver_ = std::move(onTimeOver);
    gauge->onMinute_ = std::move(onMinute);
    gauge->initUI_RemainGauge();
    return gauge;
}

UI_RemainGauge* UI_RemainGauge::allocUI_RemainGaugeOnlyGauge(const OM_RemainTimeInfo* time, GaugeStyle style) {
    auto* gauge = make<UI_RemainGauge>();
    gauge->time_ = copyOf(time);
    gauge->style_ = style;
    gauge->initUI_RemainGaugeOnlyGauge();
    return gauge;
}

void UI_RemainGauge::initUI_RemainGauge() {
    const int fontSize = callIf(g_User, &OM_User::isShortLanguageType) ? 18 : 16;
    const Node* caption =
        UI_Common::addLabel(this, getStringForIPhone("tRemain"), kAnchorBottomLeft, {}, {.size = fontSize});
    const float middle = heightOf(caption) / 2;
    Sprite* trough = addSprite(this, "ui_buff_gauge_back.png", kAnchorLeft, {rightOf(caption) + kGap, middle});
    bar_ = Gauge::addInto(trough, "ui_buff_gauge.png");
    timeLabel_ = place(this, UI_RemainTime::allocUI_RemainTime(remainingSeconds()), kAnchorLeft,
                       {rightOf(trough) + kGap, middle});
    setContentSize({rightOf(timeLabel_), heightOf(caption)});
    registAction();
}

void UI_RemainGauge::initUI_RemainGaugeOnlyGauge() {
    bar_ = Gauge::addInto(addBackground(this, "ui_buildingPop_progressBox_gauge_back.png"),
                          "ui_buildingPop_progressBox_gauge.png");
    registAction();
}

// Never negative, and 0 without a time, so a gauge that has none counts as over.
std::int64_t UI_RemainGauge::remainingSeconds() const {
    return time_ ? std::max<std::int64_t>(time_->getRemainTime(), 0) : 0;
}

void UI_RemainGauge::setRemainTimeInfo(const OM_RemainTimeInfo* time) {
    time_ = copyOf(time);
    refreshRemainTime();
}

void UI_RemainGauge::refreshRemainTime() {
    // finished_ keeps later refreshes from calling onTimeOver_ again.
    if (!g_Country || finished_)
        return;
    const std::int64_t total = time_ ? time_->getTotalTime() : 0;
    const std::int64_t remaining = remainingSeconds();
    callIf(timeLabel_, &UI_RemainTime::setTime, remaining);
    // A total of 0 cannot be divided by; the bar is then empty in both styles.
    if (total == 0) {
        setProgressBar(0);
    } else {
        const double left = static_cast<double>(remaining) / static_cast<double>(total);
        // With 50 of 200 seconds left, a shrinking bar stands at 0.25 and a growing one at 0.75.
        setProgressBar(style_ == GaugeStyle::Shrinks ? left : 1 - left);
    }

    if (remaining == 0) {
        // Flag and ticker are settled before the handler runs; done afterwards, they would undo a
        // registAction made from inside it.
        finished_ = true;
        ticker_.stop();
        onTimeOver_(this);
    } else if (remaining % kSecondsPerMinute == 0) {
        onMinute_(this);
    }
}

void UI_RemainGauge::setProgressBar(double progress) {
    callIf(bar_, &Gauge::setFraction, progress);
}

void UI_RemainGauge::registAction() {
    // Lets a finished gauge run again. The refresh may set the flag anew at once, and then no
    // ticker is started.
    finished_ = false;
    refreshRemainTime();
    if (!finished_)
        ticker_.start(
            this, kRefreshSeconds, [this] { refreshRemainTime(); }, Ticker::FirstTick::AfterInterval);
}

void UI_RemainGauge::stopGageAction() {
    ticker_.stop();
    // Dropped as well, since refreshRemainTime can still be called from outside.
    onTimeOver_ = {};
    onMinute_ = {};
}
