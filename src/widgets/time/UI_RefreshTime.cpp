/*
 * Draws a countdown and asks timing_ for the time left twice a second. registAction draws at once
 * and starts the ticker only if time remains. When none is left, refreshRemainTime stops the
 * ticker and calls onFinished_, and the countdown rests until registAction is called again.
 */
#include "widgets/time/UI_RefreshTime.h"

#include "core/Texts.h"
#include "model/OM_Country.h"
#include "widgets/UI_Common.h"
#include "widgets/time/UI_RemainTime.h"

UI_RefreshTime* UI_RefreshTime::allocUI_RefreshTime(float width, bool withCaption, bool periodic, Timing timing,
                                                    MenuHandler onFinished) {
    auto* countdown = make<UI_RefreshTime>();
    // These are set before the init call, which already runs registAction and so needs them.
    countdown->periodic_ = periodic;
    countdown->timing_ = std::move(timing);
    countdown->onFinished_ = std::move(onFinished);
    countdown->initUI_RefreshTime(width, withCaption);
    return countdown;
}

void UI_RefreshTime::initUI_RefreshTime(float width, bool withCaption) {
    const Point corner{width - (withCaption ? 120 : 94), 0};
    const Size box = UI_Common::addHorizonStretchingBox(this, "black_resource_buildinigPop_normal_contents",
                                                        withCaption ? 120 : 96, kMirrored, corner);
    Node* caption = withCaption ? UI_Common::addLabel(this, getStringForIPhone("tRefreshIn"), kAnchorLeft,
                                                      {0, box.height / 2}, {.size = fontSizeByLanguage(18, 16)})
                                : nullptr;
    timeLabel_ = place(this, UI_RemainTime::allocUI_RemainTime(0), kAnchorCentre, corner + box.centre() + Point(2, 0));
    setContentSize({width, std::max(box.height, heightOf(caption))});
    registAction();
}

void UI_RefreshTime::registAction() {
    ticker_.stop();
    // The value has just been drawn, so the first tick can wait.
    if (refreshRemainTime())
        ticker_.start(
            this, 0.5f, [this] { refreshRemainTime(); }, Ticker::FirstTick::AfterInterval);
}

bool UI_RefreshTime::refreshRemainTime() {
    const auto timing = g_Country && timing_ ? timing_() : std::nullopt;
    // A running ticker is not stopped here, so the countdown goes on by itself once timing is
    // there again.
    if (!timing)
        return false;
    const std::int64_t seconds = timing->getRefreshInTime(periodic_);
    timeLabel_->setTime(seconds);
    if (seconds > 0)
        return true;
    // Stopped before the handler runs, so that a restart from inside the handler lasts.
    ticker_.stop();
    onFinished_(this);
    return false;
}
