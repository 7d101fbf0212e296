/*
 * Lets the player choose how much of one resource to move and previews what both cities would
 * hold. The two cities are read once, when the row is made, and give a fixed maximum and two
 * starting stocks. Each change of the count, whether from the control, the tutorial or a caller,
 * goes through setInitCount, which clamps it and works out both previews from those starting
 * stocks.
 */
#include "screens/kingdom/UI_ResourceUnitForTransfer.h"

#include "model/OM_City.h"
#include "scene/CallIf.h"
#include "screens/kingdom/TransferPopup.h"
#include "screens/shared/costs/UI_NewResourceUnitWithCapa.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/CountControl.h"
#include "widgets/text/UI_TextField.h"

#include <algorithm>

namespace {

using Unit = UI_ResourceUnitForTransfer;

constexpr float kHeight = 64;
constexpr float kAbove = 8;
constexpr float kUnitScale = 0.9f;
constexpr float kBarWidth = 170;
constexpr float kGap = 16;
constexpr int kShownLimit = 999'999'999;
constexpr int kDigits = 8;

} // namespace

Unit* UI_ResourceUnitForTransfer::allocUI_ResourceUnitForTransfer(bool withDivider, int resourceType,
                                                                  ColorLayer* inputHost) {
    return makeInit(&Unit::initUI_ResourceUnitForTransfer, withDivider, resourceType, inputHost);
}

// The result is never negative as long as the stock is not, which the clamps to between 0 and
// maximum_ rely on.
int UI_ResourceUnitForTransfer::maximumFor(const OM_City* from, const OM_City* to, int resourceType) {
    const int stock = from ? from->getResourceQty(resourceType) : 0;
    if (!to || to == from)
        return 0;
    // A target already over its limit has no room rather than negative room. With a limit of 5000
    // and 4200 held, the room is 800, so a stock of 1000 gives 800; with 5200 held, nothing may
    // move.
    const auto roomUnder = [&](int limit) { return std::max(0, limit - to->getResourceQty(resourceType)); };
    // With this setting on, each resource, gold included, has a limit of its own.
    if (isOn(Setting::PerResourceStorage))
        return std::min(stock, roomUnder(to->getNewLimitWarehouse_ForOverview(resourceType)));
    // Without limits of their own, gold may move whole, and each other resource is measured
    // separately against the one warehouse capacity.
    if (resourceType == static_cast<int>(Resource::Gold))
        return stock;
    return std::min(stock, roomUnder(to->overview.warehouseCapacity));
}

void UI_ResourceUnitForTransfer::initUI_ResourceUnitForTransfer(bool withDivider, int resourceType,
                                                                ColorLayer* inputHost) {
    resourceType_ = resourceType;
    // With a divider the row is 72 high and its middle lies at 40, leaving 8 below for the line;
    // without one they are 64 and 32.
    const float bottom = withDivider ? kAbove : 0;
    setContentSize({kWidth, kHeight + bottom});
    if (withDivider) {
        Point line{0, 0};
        UI_Common::addReportSimpleLine(this, line, kWidth);
        setContentSize({kWidth, kHeight + bottom}); // the line gave the row its own size
    }
    const float middle = bottom + kHeight / 2;

    OM_City* from = TransferPopup::fromCity();
    OM_City* to = TransferPopup::toCity();
    // Set before the control is made, since the control's callback clamps to it.
    maximum_ = maximumFor(from, to, resourceType);

    auto* control = CountControl::allocCountControl({.maximum = maximum_,
                                                     .limit = maximum_,
                                                     .count = 0,
                                                     .least = 0,
                                                     .hostView = inputHost,
                                                     .withMax = false,
                                                     .digits = kDigits,
                                                     .changed = [this](int count) { setInitCount(count); }});
    control_ = place(this, control, kAnchorRight, {kWidth, middle});

    using Capacity = UI_NewResourceUnitWithCapa;
    auto* fromUnit =
        Capacity::allocUI_NewResourceUnitWithCapaWithLimit(resourceType, from, kShownLimit, kBarWidth, kUnitScale);
    fromUnit_ = place(this, fromUnit, kAnchorLeft, {0, middle});
    auto* toUnit =
        Capacity::allocUI_NewResourceUnitWithCapaWithLimit(resourceType, to, kShownLimit, kBarWidth, kUnitScale);
    toUnit_ = place(this, toUnit, kAnchorRight, {leftOf(control) - kGap, middle});
    // The target's unit is made even without a target city and is merely hidden, so the stock can
    // be read from it below.
    toUnit->setVisible(to != nullptr);
    fromStock_ = fromUnit->getCurrentOwned();
    toStock_ = toUnit->getCurrentOwned();
}

// Can run before the units exist: a missing control or unit is passed over, and the chosen amount
// is still kept.
void UI_ResourceUnitForTransfer::setInitCount(int count) {
    chosen_ = std::clamp(count, 0, maximum_);
    // Writes back only a count that differs from the control's own. With a maximum of 100, a count
    // of 120 is shown as 100, while 80 coming from the control is left alone.
    if (control_ && control_->count() != chosen_)
        control_->showCount(chosen_);
    const bool moving = chosen_ > 0;
    for (const bool source : {true, false}) {
        UI_NewResourceUnitWithCapa* unit = source ? fromUnit_.get() : toUnit_.get();
        if (!unit)
            continue;
        unit->setColor(moving ? kYellow : kWhite);
        const int stock = source ? fromStock_ : toStock_;
        // Counts from the starting stocks, so changes do not add up. With 1000 and 200, choosing
        // 300 shows 700 and 500; then choosing 100 shows 900 and 300, and choosing 0 brings back
        // 1000 and 200.
        unit->changeCurrentTo(moving ? (source ? stock - chosen_ : stock + chosen_) : stock);
    }
}

int UI_ResourceUnitForTransfer::getValue() {
    if (control_) {
        control_->hideKeyPad(false);
        // Typed text has to reach the control before its count is read. If the control is gone,
        // the last chosen amount is returned.
        control_->applyTextFieldChange();
        setInitCount(control_->count());
    }
    return chosen_;
}

// Reads the field as it stands, without clamping or changing the chosen amount; 0 when there is no
// field.
int UI_ResourceUnitForTransfer::getInputValue() const {
    UI_TextField* field = control_ ? control_->field() : nullptr;
    return field ? field->getInputValue() : 0;
}

void UI_ResourceUnitForTransfer::setCountForNewTutorial(int count) {
    // Compares after clamping: with a maximum of 500 already chosen, asking for 800 changes
    // nothing.
    if (std::clamp(count, 0, maximum_) != chosen_)
        setInitCount(count);
}

ColorLayer* UI_ResourceUnitForTransfer::getUIView() const {
    const UI_TextField* field = control_ ? control_->field() : nullptr;
    return field ? field->getUIView() : nullptr;
}

void UI_ResourceUnitForTransfer::setListPosition(Node* owner, std::function<void(Point)> handler, Point position) {
    callIf(control_, &CountControl::setListPosition, owner, std::move(handler), position);
}
