/*
 * Shows one amount of a city as a number over a bar, with an icon at the left end. The alloc
 * functions differ only in the Design they fill; one init builds the nodes from it and ends with a
 * refresh. That reads amount and capacity, from the given city's overview or from the current
 * city, and passes the amount to changeCurrentTo, which updates label, colour and bar. A caller
 * may also use changeCurrentTo alone to try another amount against the capacity last stored.
 */
#include "screens/shared/costs/UI_NewResourceUnitWithCapa.h"

#include "core/Format.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"

namespace {

// Readers test for below 0, because 0 is a real capacity that has room for nothing.
constexpr int kNoCapacity = -1;
constexpr Color3B kOverflowRed{255, 27, 27};

struct Stock {
    int amount = 0;
    int capacity = kNoCapacity;
};

// The two supplies return first and so never reach the warehouse figures. With PerResourceStorage
// on, each type asks for its own capacity, gold included; with it off, the types share one and
// gold has none.
Stock stockOfSelectedCity(const OM_City& city, Resource type) {
    if (type == Resource::HumanSupply)
        return {city.getSoldierSupplyCount(), city.getSoldierCapacity()};
    if (type == Resource::MonsterSupply)
        return {city.getMonsterSupplyCount(), city.getMonsterCapacity()};
    const int amount = city.getResourceQty(type);
    if (isOn(Setting::PerResourceStorage))
        return {amount, city.getNewWarehouseCapacity(type)};
    return {amount, type == Resource::Gold ? kNoCapacity : city.getWarehouseCapacity()};
}

// Makes the same choices as stockOfSelectedCity but takes supplies and capacities from the
// overview figures. Other amounts come from getResourceQty in both.
Stock stockFromOverview(const OM_City& city, Resource type) {
    if (type == Resource::HumanSupply)
        return {city.overview.soldierSupply, city.overview.soldierCapacity};
    if (type == Resource::MonsterSupply)
        return {city.overview.monsterSupply, city.overview.monsterCapacity};
    const int amount = city.getResourceQty(type);
    if (isOn(Setting::PerResourceStorage))
        return {amount, city.getNewLimitWarehouse_ForOverview(type)};
    return {amount, type == Resource::Gold ? kNoCapacity : city.overview.warehouseCapacity};
}

// Expects a capacity of 0 or more. With 0 there is nothing to divide by, so the bar is empty for
// no amount and full for any other. 150 of 200 gives 0.75, and 300 of 200 is held at 1.
float filledShare(unsigned amount, int capacity) {
    if (capacity == 0)
        return amount == 0 ? 0 : 1;
    return std::min(static_cast<float>(amount) / static_cast<float>(capacity), 1.0f);
}

} // namespace

UI_NewResourceUnitWithCapa* UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapa(IdOf<Resource> type,
                                                                                        OM_City* city, int limit,
                                                                                        float barWidth) {
    return create({.type = type.named(), .limit = limit, .barWidth = barWidth, .city = city});
}

UI_NewResourceUnitWithCapa*
UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapaWithLimit(IdOf<Resource> type, OM_City* city, int limit,
                                                                     float barWidth, float labelScale) {
    return create({.type = type.named(),
                   .limit = limit,
                   .barWidth = barWidth,
                   .showsCapacity = true,
                   .city = city,
                   .labelScale = labelScale});
}

UI_NewResourceUnitWithCapa* UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapaWithSelector(MenuHandler onTap,
                                                                                                    IdOf<Resource> type,
                                                                                                    int limit,
                                                                                                    float barWidth) {
    return create({.type = type.named(), .limit = limit, .barWidth = barWidth, .onTap = std::move(onTap)});
}

UI_NewResourceUnitWithCapa*
UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapaWithLimitWithSelector(MenuHandler onTap, IdOf<Resource> type,
                                                                                 int limit, float barWidth) {
    return create(
        {.type = type.named(), .limit = limit, .barWidth = barWidth, .showsCapacity = true, .onTap = std::move(onTap)});
}

UI_NewResourceUnitWithCapa* UI_NewResourceUnitWithCapa::create(const Design& design) {
    return makeInit(&UI_NewResourceUnitWithCapa::initUI_NewResourceUnitWithCapa, design);
}

void UI_NewResourceUnitWithCapa::initUI_NewResourceUnitWithCapa(const Design& design) {
    type_ = design.type;
    limit_ = design.limit;
    barWidth_ = design.barWidth;
    showsCapacity_ = design.showsCapacity;
    city_ = design.city;
    // Remembered apart from city_, which alone could not tell a city that was never given from one
    // that is gone. In the second case refresh keeps the last figures instead of turning to the
    // current city.
    hasOwnCity_ = design.city != nullptr;
    setContentSize({kIconWidth + barWidth_, kHeight});

    const Point barStart{kIconWidth, kHeight / 2};
    UI_Common::addHorizonStretchingBox(this, "gage_bg_for6th", barWidth_, kMirrored, kAnchorLeft, barStart);
    gauge_ = addSprite(this, "gage_progress.png", kAnchorLeft, barStart);
    label_ = placeInside(this, makeNumber(0), kAnchorRight, {-2, 0}, 1);
    if (label_)
        label_->setScale(design.labelScale);

    const Node* frame = addScaledSprite(this, "bg_gagetype.png", 0.8f, kAnchorLeft, {0, barStart.y});
    icon_ = UI_Common::addResourceIcon(this, type_, kAnchorCentre, {widthOf(frame) / 2, barStart.y}, 0.6f);
    if (design.onTap)
        UI_Common::addTapArea(this, *design.onTap, {.tag = type_});
    // Comes last because it needs the type, limit and city fields and writes to the label and
    // gauge made above.
    refresh();
}

void UI_NewResourceUnitWithCapa::refresh() {
    if (const OM_City* city = hasOwnCity_ ? city_.get() : currentCity()) {
        const Stock stock = hasOwnCity_ ? stockFromOverview(*city, type_) : stockOfSelectedCity(*city, type_);
        // Has to be stored before the next call, which reads it for the text, the colour and the
        // bar.
        capacity_ = stock.capacity;
        changeCurrentTo(stock.amount);
    }
    // Also runs when there was no city to read; capacity_ then keeps its earlier value.
    if (gauge_)
        gauge_->setVisible(capacity_ >= 0);
}

// The limit caps only what is written and compared for the colour. With limit 999, capacity 500
// and amount 1200, a unit that shows its capacity reads 999/500 in red over a full bar, and owned_
// keeps 1200.
void UI_NewResourceUnitWithCapa::changeCurrentTo(int amount) {
    owned_ = amount;
    const int shown = std::min(amount, limit_);
    const bool hasCapacity = capacity_ >= 0;
    if (label_)
        label_->setText(hasCapacity && showsCapacity_ ? formatText("%d/%d", shown, capacity_) : std::to_string(shown));
    // Without a capacity the colour and the bar's scale stay as they were; hiding the gauge is
    // left to refresh.
    if (!hasCapacity)
        return;
    setColor(shown > capacity_ ? kOverflowRed : kWhite);
    // The scale is relative to the picture's own width: a share of 0.5 on a 300 wide bar with a
    // 100 wide picture gives 1.5.
    if (gauge_)
        gauge_->setScaleX(filledShare(static_cast<unsigned>(amount), capacity_) * barWidth_ / gauge_->contentWidth());
}

void UI_NewResourceUnitWithCapa::setColor(Color3B colour) {
    if (label_)
        label_->setColor(colour);
}

Point UI_NewResourceUnitWithCapa::getIconPosition() const {
    return icon_ ? toWorld(icon_->position()) : Point();
}
