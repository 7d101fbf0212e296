/*
 * Shows the running job of a building and counts it down to its end. The layout is built once;
 * after that a ticker rereads the job every half second and updates the time and the gauge. When
 * no time is left the ticker stops, the gauge is filled and the building is deselected after a
 * short delay. The building is held weakly, and one that has disappeared reads as a job with no
 * time left.
 */
#include "screens/buildings/UI_BuildingPopupProgress.h"

#include "core/Texts.h"
#include "engine/IntValue.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingPopupStyle.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/sprites/Gauge.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr float kTickSeconds = 0.5f;
// A popup that opened on a finished job stays a little longer, so that it can be seen at all.
constexpr float kCloseDelayWhenAlreadyOver = 0.5f;
constexpr float kCloseDelay = 0.2f;
constexpr float kSpaceAboveJob = 8;
constexpr float kTimeGap = 8;
constexpr float kGaugeSpacing = 4;

} // namespace

UI_BuildingPopupProgress* UI_BuildingPopupProgress::allocUI_BuildingPopupProgress(OM_BuildingOfCity& building,
                                                                                  float width, MenuHandler speedUp) {
    return makeInit(&UI_BuildingPopupProgress::initUI_BuildingPopupProgress, building, width, std::move(speedUp));
}

void UI_BuildingPopupProgress::initUI_BuildingPopupProgress(OM_BuildingOfCity& building, float width,
                                                            MenuHandler speedUp) {
    building_ = &building;
    Sprite* trough = Sprite::fromFrame("ui_buildingPop_progressBox_gauge_back.png");
    gauge_ = Gauge::addInto(trough, "ui_buildingPop_progressBox_gauge.png");
    const LabelOptions look{.size = popupTextSize()};

    // The inset lines the labels up with the left end of the centred gauge: a width of 330 and a
    // gauge of 300 give 15.
    RowStack* rows = RowStack::create(width, 0, gauge_ ? (width - gauge_->fullWidth()) / 2 : 0);
    rows->addSpace(kSpaceAboveJob);
    rows->addLeft(makeLabel(building.getProgressCategory(), look));
    const Node* caption = rows->addLeft(makeLabel(getStringForIPhone("tRemain"), look));
    // Placed by hand beside the caption instead of as a row, so it adds no height. The 0 is
    // replaced by showRemainTime below.
    remainTime_ = place(rows, UI_RemainTime::allocUI_RemainTime(0), kAnchorLeft,
                        {rightOf(caption) + kTimeGap, caption->position().y});
    rows->addSpace(kGaugeSpacing);
    // The gauge stands on the button itself.
    rows->addCentred(trough);
    speedUpButton_ = rows->addCentred(
        UI_Button::allocUI_ButtonStretching(ButtonLook::LargeJewel, width, std::move(speedUp),
                                            {.textKey = "tButtonTextSpeedup", .tag = kNoTag, .info = this}));

    place(this, rows, kAnchorBottomLeft, {});
    setContentSize(rows->contentSize());
    // Fills in the first values at once, as the ticker waits a whole interval before its first
    // call. The result can be ignored here: a job that is already over is dealt with by that first
    // tick.
    showRemainTime();
    registAction();
}

OM_BuildingOfCity* UI_BuildingPopupProgress::getBuildingOfCity() const {
    return building_;
}

UI_Button* UI_BuildingPopupProgress::getSpeedupButton() const {
    return speedUpButton_;
}

Size UI_BuildingPopupProgress::getSpeedupButtonSize() const {
    return speedUpButton_ ? speedUpButton_->contentSize() : Size();
}

Point UI_BuildingPopupProgress::getSpeedupButtonPosition() const {
    return speedUpButton_ ? speedUpButton_->position() : Point();
}

void UI_BuildingPopupProgress::registAction() {
    ticker_.start(
        this, kTickSeconds, [this] { refreshRemainTime(); }, Ticker::FirstTick::AfterInterval);
}

void UI_BuildingPopupProgress::refreshRemainTime() {
    // Without a country the tick is skipped but the ticker keeps running, so the popup is not
    // closed by mistake.
    if (!g_Country)
        return;
    if (showRemainTime()) {
        // Cleared by a tick that still found time left. If it is true at the end, the job was over
        // by the first tick, and the longer delay applies.
        firstTick_ = false;
        return;
    }
    ticker_.stop();
    // Needed because showRemainTime leaves the gauge empty when the job itself is gone.
    setProgressBar(1);
    // The delay runs on the row, so that it cannot close the popup of a building that was tapped meanwhile.
    runAfter(firstTick_ ? kCloseDelayWhenAlreadyOver : kCloseDelay, withGameScene(&deselectBuilding));
}

bool UI_BuildingPopupProgress::showRemainTime() {
    const OM_RemainTimeInfo* job = building_ ? building_->getProgressRemainInfo() : nullptr;
    const std::int64_t remaining = job ? std::max<std::int64_t>(job->getRemainTime(), 0) : 0;
    const std::int64_t total = job ? job->getTotalTime() : 0;
    remainTime_->setTime(remaining);
    // With 30 of 120 seconds left the gauge stands at 1 - 30 / 120 = 0.75. A total of zero gives
    // an empty gauge instead of a division by zero.
    setProgressBar(total > 0 ? 1 - static_cast<double>(remaining) / static_cast<double>(total) : 0);
    return remaining > 0;
}

void UI_BuildingPopupProgress::setProgressBar(double ratio) {
    callIf(gauge_, &Gauge::setFraction, ratio);
}
