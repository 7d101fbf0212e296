// A row whose button waits out a buff's cool time: a buff that cannot be extended rests for some hours after it ends
// before it may start again. The buff list's rows and the items popup's rows count that rest down under their button.
#pragma once

#include "engine/Node.h"

#include <cstdint>

class OM_BuffOfCity;
class UI_RemainTime;

class BuffCoolTimeRow : public Node {
protected:
    // Shows the rest left on the label and asks again when the shown time next changes; at 0 the time is over.
    void refreshRemainCoolTime();
    void registAction(double seconds);
    // The rest is over: the row's button may be pressed again, and the label goes.
    virtual void selectorTimeOver() = 0;

    // What is left of the rest, 0 without a buff or without cool-time hours.
    std::int64_t coolTimeRemain() const;

    Weak<OM_BuffOfCity> coolTimeBuff_;
    int coolTimeHours_ = 0;
    Weak<UI_RemainTime> coolTimeLabel_;
};
