/*
 * Builds the rows for running jobs and keeps their time left up to date. The base class lays out
 * the row and owns the ticker; the two subclasses hold the job and answer secondsLeft() and
 * selectorSpeedUp() for it. Each subclass first calls initUI_QueueUnitBase(), then stores its job
 * and adds its texts, and calls registAction() last. When the time runs out, the row stops its
 * ticker and asks refreshQueueInfo() to update its kind of queue.
 */
#include "screens/city/panels/UI_QueueUnits.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr int kFontSize = 18;
// Larger counts are shown as 9999, so that the number keeps to the room of kCountWidth.
constexpr int kMaxShownCount = 9999;
constexpr float kCountWidth = 60;
constexpr float kRefreshSeconds = 0.5f;

void offerSpeedUp(SpeedupKind kind, const OM_RemainTimeInfo* time, int buildingId, int slot) {
    showUseItem(getStringForIPhone("tTitleUseItem_Speedup"), baseTable().getBaseItemAryWithGroup(ItemGroup::SpeedUp),
                UseItemType::Speedup, kind, time, buildingId, slot);
}

} // namespace

// Lays the row out from right to left: button, time, then the room for texts. With a width of 300,
// a button 60 wide and a time 80 wide, the button starts at 240, the time runs from 156 to 236 and
// texts end at 148. A divider raises the whole line by its height and a margin.
void UI_QueueUnitBase::initUI_QueueUnitBase(QueueKind kind, float width, bool withDivider) {
    kind_ = kind;
    float baseLine = 0;
    if (withDivider)
        baseLine = kMargin + UI_Common::addHorizonStretchingBox(this, "ui_basic_queue_line.png", width - 2 * kMargin,
                                                                {}, kAnchorBottomLeft, {kMargin, 0})
                                 .height;
    const Node* button =
        UI_Common::addButton(this, "ui_basic_queue_SpeedBtn", {this, &UI_QueueUnitBase::selectorSpeedUp},
                             kAnchorBottomRight, {width, baseLine}, {.tag = kNoTag, .info = this});
    const float centreLine = baseLine + heightOf(button) / 2;
    remainTime_ =
        place(this, UI_RemainTime::allocUI_RemainTime(0), kAnchorRight, {leftOf(button) - kMargin, centreLine});
    // Measured once, while the time shows 0; addName() and the subclasses rely on it, so the base
    // must be set up before them.
    textEnd_ = {leftOf(remainTime_) - 2 * kMargin, centreLine};
    setContentSize({width, heightOf(button) + 2 * kMargin});
}

void UI_QueueUnitBase::addName(std::string_view name, float width) {
    UI_Common::addLabel(this, name, kAnchorLeft, {kMargin, textEnd_.y}, {.size = kFontSize, .width = width});
}

// The end of the job rebuilds the page, so it is left to the ticker: the page may still be adding rows now.
void UI_QueueUnitBase::registAction() {
    // The first tick comes only after the interval, so the time is set here as well. The job must
    // already be stored, or secondsLeft() has nothing to report.
    remainTime_->setTime(secondsLeft().value_or(0));
    ticker_.start(
        this, kRefreshSeconds, [this] { refreshRemainTime(); }, Ticker::FirstTick::AfterInterval);
}

void UI_QueueUnitBase::refreshRemainTime() {
    // No value means a forgotten job and leaves the row untouched, whereas 0 or less means the job
    // has ended.
    const auto seconds = secondsLeft();
    if (!g_Country || !seconds)
        return;
    remainTime_->setTime(std::max<std::int64_t>(*seconds, 0));
    if (*seconds <= 0) {
        // Stopped before the refresh, so that the end is reported once, and because the refresh
        // may rebuild the page this row belongs to.
        ticker_.stop();
        refreshQueueInfo(kind_, true);
    }
}

// ---- Construction

UI_QueueBuildingUnit* UI_QueueBuildingUnit::allocUI_QueueBuildingUnit(OM_BuildingOfCity* building, float width,
                                                                      bool withDivider) {
    return makeInit(&UI_QueueBuildingUnit::initUI_QueueBuildingUnit, building, width, withDivider);
}

void UI_QueueBuildingUnit::initUI_QueueBuildingUnit(OM_BuildingOfCity* building, float width, bool withDivider) {
    initUI_QueueUnitBase(QueueKind::Construction, width, withDivider);
    building_ = building;
    // Names the level being built: a building at level 4 reads "Lv.5".
    addName(formatText("Lv.%d %s", building->level + 1, getBuildingTypeText(building->type)), textEnd().x);
    registAction();
}

OM_BuildingOfCity* UI_QueueBuildingUnit::getBuildingOfCity() const {
    return building_;
}

void UI_QueueBuildingUnit::stopActionQueueInfo() {
    // From here on secondsLeft() gives no value and the speed-up button does nothing, though the
    // ticker goes on.
    building_ = nullptr;
}

std::optional<std::int64_t> UI_QueueBuildingUnit::secondsLeft() const {
    if (!building_)
        return std::nullopt;
    const OM_RemainTimeInfo* time = building_->getProgressRemainInfo();
    // A building without a running job counts as 0 seconds, so the next tick treats it as finished
    // and refreshes the queue.
    return time ? time->getRemainTime() : 0;
}

void UI_QueueBuildingUnit::selectorSpeedUp() {
    if (building_)
        offerSpeedUp(SpeedupKind::Building, building_->getProgressRemainInfo(), building_->id, -1);
}

// ---- Training and healing

UI_QueueTrainingUnit* UI_QueueTrainingUnit::allocUI_QueueTrainingUnit(OM_SoldierFactoryOfCity* slot, float width,
                                                                      bool withDivider) {
    return makeInit(&UI_QueueTrainingUnit::initUI_QueueTrainingUnit, slot, width, withDivider);
}

void UI_QueueTrainingUnit::initUI_QueueTrainingUnit(OM_SoldierFactoryOfCity* slot, float width, bool withDivider) {
    initUI_QueueUnitBase(QueueKind::Training, width, withDivider);
    slot_ = slot;
    // The count ends at textEnd() and the name gets what is left of it: with the end at 148, the
    // name has 148 - 60 - 4 = 84.
    UI_Common::addLabel(this, formatText("(%d)", std::min(slot->count, kMaxShownCount)), kAnchorRight, textEnd(),
                        {.size = kFontSize});
    addName(baseTable().getSoldierTypeText(slot->soldierType), textEnd().x - kCountWidth - kMargin);
    registAction();
}

OM_SoldierFactoryOfCity* UI_QueueTrainingUnit::getSoldierFactoryOfCity() const {
    return slot_;
}

void UI_QueueTrainingUnit::stopActionQueueInfo() {
    slot_ = nullptr;
}

std::optional<std::int64_t> UI_QueueTrainingUnit::secondsLeft() const {
    return slot_ ? std::optional(slot_->getRemainTime()) : std::nullopt;
}

void UI_QueueTrainingUnit::selectorSpeedUp() {
    // Training passes its building and slot number, where construction passes -1 for the slot. The
    // time is handed over as a pointer into the slot's record.
    if (slot_)
        offerSpeedUp(SpeedupKind::Training, &slot_->jobTime, slot_->buildingId, slot_->slot);
}
