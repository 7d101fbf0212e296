// A one-line countdown to the next periodic refresh, which tells its owner when the time has run out.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "model/TimeWindows.h"
#include "widgets/actions/Ticker.h"

#include <optional>

class UI_RemainTime;

class UI_RefreshTime : public Node {
public:
    // Asked at every tick, since an answer may replace the record or its city. Without timing the countdown rests.
    using Timing = std::function<std::optional<OM_RefreshTimeInfo>()>;

    // A periodic countdown counts on to the next period. The handler's sender is this widget.
    static UI_RefreshTime* allocUI_RefreshTime(float width, bool withCaption, bool periodic, Timing timing,
                                               MenuHandler onFinished = {});

    // Starts counting again.
    void registAction();

private:
    void initUI_RefreshTime(float width, bool withCaption);
    // Whether time remains.
    bool refreshRemainTime();

    bool periodic_ = false;
    Timing timing_;
    MenuHandler onFinished_;
    Weak<UI_RemainTime> timeLabel_;
    Ticker ticker_;
};
