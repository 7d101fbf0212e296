/*
 * Shows a duration on a box and multiplies it when the count changes. The init method keeps the
 * seconds of one unit, which setCostLabelWithCount needs; both setters end in the time widget.
 * Unlike the cost widgets, nothing is compared with a stock or coloured.
 */
#include "widgets/costs/UI_ProductionTime.h"

#include "engine/Sprite.h"
#include "widgets/layout/Layout.h"
#include "widgets/time/UI_RemainTime.h"

UI_ProductionTime* UI_ProductionTime::allocUI_ProductionTime(int seconds, std::string_view boxFrameName, float boxScale,
                                                             float timeScale) {
    return makeInit(&UI_ProductionTime::initUI_ProductionTime, seconds, boxFrameName, boxScale, timeScale);
}

void UI_ProductionTime::initUI_ProductionTime(int seconds, std::string_view boxFrameName, float boxScale,
                                              float timeScale) {
    if (Sprite* box = addSprite(this, boxFrameName, kAnchorBottomLeft, {})) {
        box->setScaleX(boxScale);
        setContentSize(box->scaledSize());
    }
    unitSeconds_ = seconds;
    UI_RemainTime* time = UI_RemainTime::allocUI_RemainTime(seconds);
    // The box must have given the widget its size by now. At scale 1, a time 20 high in a box 36
    // high lies at 8, which centres it.
    time_ = place(this, time, kAnchorBottomRight, {contentWidth() - 2, (contentHeight() - time->contentHeight()) / 2});
    time->setScale(timeScale);
}

void UI_ProductionTime::setCostLabelWithCost(std::int64_t seconds) {
    time_->setTime(seconds);
}

void UI_ProductionTime::setCostLabelWithCount(int count) {
    // Widened first, so that a large count of long productions does not overflow an int.
    setCostLabelWithCost(std::int64_t{count} * unitSeconds_);
}
