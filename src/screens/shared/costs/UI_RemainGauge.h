// A bar that follows a running job, with or without its caption and the time left. It keeps itself up to date.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "model/TimeWindows.h"
#include "widgets/actions/Ticker.h"

#include <optional>

class Gauge;
class UI_RemainTime;

enum class GaugeStyle { Shrinks = 0, Grows = 1 };

class UI_RemainGauge final : public Node {
public:
    // The time is copied. A job that is already over calls its handler before these return.
    static UI_RemainGauge* allocUI_RemainGauge(const OM_RemainTimeInfo* time, GaugeStyle style,
                                               MenuHandler onTimeOver = {}, MenuHandler onMinute = {});
    static UI_RemainGauge* allocUI_RemainGaugeOnlyGauge(const OM_RemainTimeInfo* time, GaugeStyle style);

    // A gauge whose time was over stays at rest until registAction.
    void setRemainTimeInfo(const OM_RemainTimeInfo* time);
    void refreshRemainTime();
    void setProgressBar(double progress);
    void registAction();
    // No handler is called after this.
    void stopGageAction();

private:
    void initUI_RemainGauge();
    void initUI_RemainGaugeOnlyGauge();
    std::int64_t remainingSeconds() const;

    std::optional<OM_RemainTimeInfo> time_;
    GaugeStyle style_ = GaugeStyle::Shrinks;
    bool finished_ = false;
    MenuHandler onTimeOver_;
    MenuHandler onMinute_;
    Weak<Gauge> bar_;
    Weak<UI_RemainTime> timeLabel_;
    Ticker ticker_;
};
