/*
 * Shows the hourly rate and the capacity of a production building, and for a village the people it
 * houses. Outside help mode, unless the building is busy, it adds a gauge and starts a ticker.
 * Each tick reads the building's record again and updates the counter, the gauge and the collect
 * button. The record, counter and gauge are weak references that init sets and the refresh uses,
 * so they must be in place before the ticker starts.
 */
#include "screens/buildings/abilities/UI_ProductionBuildingAbility.h"

#include "core/Texts.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/Gauge.h"

namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kSupplyBoxWidth = 72;
constexpr float kRateBoxWidth = 120;
// The help leaves less room for the stock than the popup.
constexpr float kStockBoxWidth = 160;
constexpr float kStockBoxWidthInHelp = 120;
constexpr float kIndentWithoutIcon = 14;
constexpr float kGaugeGap = 2;

// The unit's sprite starts where the number ends: a number 60 wide and a sprite 20 wide give a
// node 80 wide.
Node* makeHourlyRate(int amount) {
    Node* rate = makeNode();
    const Node* number = place(rate, makeNumber(formatText("%d/", amount)), kAnchorBottomLeft, {});
    const Node* unit = addSprite(rate, "ui_time_h.png", kAnchorBottomLeft, {widthOf(number), 0});
    rate->setContentSize({widthOf(number) + widthOf(unit), std::max(heightOf(number), heightOf(unit))});
    return rate;
}

} // namespace

UI_ProductionBuildingAbility*
UI_ProductionBuildingAbility::allocUI_ProductionBuildingAbility(const OM_Building& building, bool helpMode,
                                                                bool nextLevel, float width) {
    return makeInit(&UI_ProductionBuildingAbility::initUI_ProductionBuildingAbility, building, helpMode, nextLevel,
                    width);
}

void UI_ProductionBuildingAbility::initUI_ProductionBuildingAbility(const OM_Building& building, bool helpMode,
                                                                    bool nextLevel, float width) {
    if (!begin(building, helpMode, nextLevel, width, kSupplyBoxWidth))
        return;
    // Comes before the first use of level_ and of the abilities below.
    showSiteAsFirstLevel(building);
    building_ = building.getBuildingOfCity();
    const Resource resource = getProductionResourceType(type_);
    titleIndent_ = resource == Resource::None ? kIndentWithoutIcon : kIconColumn;

    if (isVillageBuilding(type_))
        addValueRow(abilityText(Ability::Main).value_or(""), makeValue(ability(Ability::Main)), Resource::HumanSupply);

    // The box width is state of the panel, so it is changed ahead of the row it is meant for.
    boxWidth_ = kRateBoxWidth;
    addValueRow(getStringForIPhone("tStringProductionRate_ForProductionBuildingPopup"),
                makeHourlyRate(baseTable().getProductionRatePerHour(type_, level_)), resource);

    boxWidth_ = helpMode ? kStockBoxWidthInHelp : kStockBoxWidth;
    // Starts as the bare maximum, which stays in help mode and for a busy building. Otherwise the
    // first refresh replaces it with stock and maximum.
    counter_ = makeNumber(baseTable().getProductionMax(type_, level_));
    addValueRow(getStringForIPhone("tStringCapacity_ForProductionBuildingPopup"), counter_);

    // A building without a record counts as not busy, and its counter then reads 0/0.
    if (!helpMode && !(building_ && building_->busy)) {
        addSpace(kGaugeGap);
        Sprite* trough = addCentred(Sprite::fromFrame("ui_buildingPop_progressBox_gauge_back.png"));
        gauge_ = Gauge::addInto(trough, "ui_buildingPop_progressBox_gauge.png");
        registAction();
    }
    finish();
}

void UI_ProductionBuildingAbility::registAction() {
    refreshCapacity();
    // The first tick comes only after the interval, hence the direct refresh above. Without it the
    // counter would show the bare maximum for a second.
    ticker_.start(
        this, kRefreshSeconds, [this] { refreshCapacity(); }, Ticker::FirstTick::AfterInterval);
}

void UI_ProductionBuildingAbility::refreshCapacity() {
    const int produced = building_ ? building_->getProducedQty() : 0;
    const int maximum = building_ ? building_->productionMax : 0;
    counter_->setText(formatText("%d/%d", produced, maximum));
    // The cast keeps 30 of 120 from becoming 0 by integer division; it gives 0.25. A maximum of
    // zero empties the gauge instead of dividing by it.
    setProgressBar(maximum != 0 ? static_cast<double>(produced) / maximum : 0);
    // One unit in stock is enough to enable collecting.
    setCollectBtnEnable(produced != 0, building_.get());
}

void UI_ProductionBuildingAbility::setProgressBar(double ratio) {
    callIf(gauge_, &Gauge::setFraction, ratio);
}
