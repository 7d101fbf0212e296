/*
 * Runs the countdown as a chain of single delayed calls: each refresh sets the label and schedules
 * the next, until none is left and selectorTimeOver is called.
 */
#include "screens/items/BuffCoolTimeRow.h"

#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr int kCoolTimeTag = 1000;

} // namespace

std::int64_t BuffCoolTimeRow::coolTimeRemain() const {
    return coolTimeHours_ > 0 && coolTimeBuff_ ? coolTimeBuff_->getCoolTimeRemain(coolTimeHours_) : 0;
}

void BuffCoolTimeRow::refreshRemainCoolTime() {
    if (!g_Country || !coolTimeLabel_)
        return;
    // Drops the refresh still waiting, so that calling this again doesn't start a second chain
    // beside the first.
    stopActionByTag(kCoolTimeTag);
    const std::int64_t left = coolTimeRemain();
    if (left > 0) {
        coolTimeLabel_->setTime(left);
        registAction(getDelayTimeForRefreshTime(left));
        return;
    }
    // No new action is registered here, which ends the chain.
    coolTimeLabel_->setTime(0);
    selectorTimeOver();
}

void BuffCoolTimeRow::registAction(double seconds) {
    if (coolTimeLabel_)
        runAction(sequence(delay(static_cast<float>(seconds)), call(this, &BuffCoolTimeRow::refreshRemainCoolTime)),
                  kCoolTimeTag);
}
