/*
 * Adds the supply that a chosen number of troops needs to the supply already in use and shows the
 * sum against the capacity. The amount in use is read once, at init.
 */
#include "screens/shared/costs/UI_SoldierLimitResource.h"

#include "core/Numbers.h"
#include "screens/shared/costs/UI_NewResourceUnitWithCapa.h"
#include "screens/shared/costs/UI_ResourceDigitControl.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr float kBarWidth = 300;

} // namespace

UI_SoldierLimitResource* UI_SoldierLimitResource::allocUI_SoldierLimitResource(int supplyPerUnit, bool soldiers) {
    return makeInit(&UI_SoldierLimitResource::initUI_SoldierLimitResource, supplyPerUnit, soldiers);
}

void UI_SoldierLimitResource::initUI_SoldierLimitResource(int supplyPerUnit, bool soldiers) {
    const Resource supply = soldiers ? Resource::HumanSupply : Resource::MonsterSupply;
    auto* unit = UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapaWithLimit(supply, nullptr, kMaxShownAmount,
                                                                                      kBarWidth);
    unit_ = place(this, unit, kAnchorBottomLeft, {});
    // Already filled, as the unit refreshes itself while it is made.
    supplyInUse_ = unit->getCurrentOwned();
    supplyPerUnit_ = supplyPerUnit;
    setContentSize(unit->contentSize());
}

void UI_SoldierLimitResource::setCurrentLabel(int count) {
    // Multiplied in 64 bits so the product cannot overflow before the clamp. 20 troops at 3 each
    // over 100 in use show 160.
    unit_->changeCurrentTo(clampToInt(std::int64_t{count} * supplyPerUnit_ + supplyInUse_));
}
