/*
 * Builds the text of the question for unlocking a supervisor slot and works out its price in
 * jewels. Text and price both branch on the setting ManagerSlotsByCastleLevel: off gives one fixed
 * question and a price from the settings, on gives a question that can name the building type's
 * gain and a price from the building's city record. The price is looked up at the time of the
 * call, not stored when the content is built.
 */
#include "screens/buildings/supervisors/UI_UnlockCastleManagerSlot.h"

#include "core/Texts.h"
#include "model/city/OM_BuildingOfCity.h"
#include "screens/buildings/supervisors/UI_ManagerStatAbility.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kWidth = 640;
constexpr int kTextSize = 22;
constexpr float kBottomMargin = 16;
constexpr float kMargins = 24;

std::string question(const OM_Building* building) {
    if (!isOn(Setting::ManagerSlotsByCastleLevel))
        return getStringForIPhone("tStringConfirmMsg_ForUnlockCastleManagerSlot");

    // The gain follows after a blank line. With no building, no table entry or an empty entry, the
    // question stands alone.
    std::string text = getStringForIPhone_DBFirst("tST_20140902_001");
    if (building)
        if (const auto gain = baseTable().getBuildingTypeManagerText(building->getBuildingType(), ManagerText::Unlock);
            gain && !gain->empty())
            text += "\n\n" + *gain;
    return text;
}

} // namespace

UI_UnlockCastleManagerSlot* UI_UnlockCastleManagerSlot::allocUI_UnlockCastleManagerSlot(OM_Building* building,
                                                                                        int slot) {
    return makeInit(&UI_UnlockCastleManagerSlot::initUI_UnlockCastleManagerSlot, building, slot);
}

void UI_UnlockCastleManagerSlot::initUI_UnlockCastleManagerSlot(OM_Building* building, int slot) {
    building_ = building;
    slot_ = slot;
    const Node* label = UI_Common::addLabel(this, question(building), kAnchorBottomLeft, {0, kBottomMargin},
                                            {.size = kTextSize, .width = kWidth});
    // The label must exist first, as its wrapped height sets the content's. A label 60 high gives
    // 84: 16 below it and 8 above.
    setContentSize({kWidth, heightOf(label) + kMargins});
}

// The price that the confirm handler checks and the realm charges.
std::optional<ConfirmContent::JewelCost> UI_UnlockCastleManagerSlot::confirmJewelCost() const {
    if (!isOn(Setting::ManagerSlotsByCastleLevel))
        return JewelCost{setting(Setting::ManagerSlotJewelCost)};
    // Without a building or a city record the cost is 0; the optional itself is filled on both
    // branches.
    const OM_BuildingOfCity* record = building_ ? building_->getBuildingOfCity() : nullptr;
    return JewelCost{record ? record->managerUnlockCost : 0};
}

OM_Building* UI_UnlockCastleManagerSlot::getBuilding() const {
    return building_;
}
