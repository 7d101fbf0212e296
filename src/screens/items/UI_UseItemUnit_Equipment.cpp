// The rows of the use-item popup that work on a piece of equipment: the plain intensification with its ore, and the
// requests that the stone, blessing and identification items send.
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/items/OM_Equipment.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/items/ItemDoor.h"
#include "screens/items/UI_UseItemUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"

namespace {

// Handed to showNeedSynchronize when a request finds no free message switch.
constexpr int kNoFreeSwitch = 50001;

bool hasCity() {
    return g_Country && currentCity();
}

} // namespace

// The equipment is set before the row is filled, because the filling reads the piece to find its
// cost. Without a piece the row comes back without item, cost or button.
UI_UseItemUnit* UI_UseItemUnit::allocUI_NormalIntensify(bool lowest, OM_Equipment* equipment) {
    UI_UseItemUnit* row = create(lowest);
    row->equipment_ = equipment;
    row->initUI_NormalIntensify();
    return row;
}

void UI_UseItemUnit::initUI_NormalIntensify() {
    const OM_Equipment* piece = equipment_.get();
    if (!piece)
        return;
    // The cost belongs to the step to be reached: a piece at step 4 is priced by the entry for
    // step 5. The request itself sends the present step, 4.
    const int nextStep = piece->step + 1;
    const int category = piece->getEquipmentCategory();
    const int item = baseTable().getIntensificationCostItemWithCategory(category, nextStep, piece->getLevel());
    const int needed = baseTable().getIntensificationCostQtyWithCategory(category, nextStep, piece->getLevel());
    addItemIntroduction(baseTable().getBaseItemInfo(item));
    itemId_ = item;
    addItemCost(needed);
    // Owning exactly the needed amount is enough: with 10 needed, 10 enable the button and 9 do
    // not. Without a country the button stays disabled.
    addUseButton({this, &UI_UseItemUnit::selectorUseNormalIntensify},
                 g_Country && g_Country->getItemCount(item) >= needed);
    // This row offers no purchase, and a cost of 0 makes canPayJewels refuse.
    jewelCost_ = 0;
}

void UI_UseItemUnit::selectorUseNormalIntensify() {
    // The piece is read anew at the tap, so the step sent is its current one, not the one the row
    // was built with.
    if (const OM_Equipment* piece = equipment_.get())
        sendWithAnimation("equip.intensify", {Long(piece->id), Int(piece->step)});
}

void UI_UseItemUnit::sendWithAnimation(std::string_view command, const SFSArray& values) {
    const OM_Equipment* piece = equipment_.get();
    if (!hasCity() || !piece)
        return;
    const SFSArray body = cityBody(values);
    // The same switch goes to the animation and to the request, which ties the two together. With
    // none free the method leaves before the animation starts, so no animation runs without a
    // request behind it.
    const int switchId = g_Country->getEmptyMsgSwitch();
    if (switchId == kNoMsgSwitch)
        return showNeedSynchronize(kNoFreeSwitch);
    // Both ids are copied first so that nothing after the start of the animation has to read the
    // piece.
    const std::int64_t wearer = piece->wearerId;
    const std::int64_t id = piece->id;
    showImprovementAnimation(wearer, id, switchId);
    send(command, MsgFlags::Switch, body, switchId);
}

// The price logged is the item's own, also when it was bought at a discount.
void UI_UseItemUnit::logJewelUse(std::string_view command, IdOf<ItemId> item, PayKind pay, int firstContext,
                                 int secondContext) {
    // Owned items cost no jewels at this point and are not logged, nor is an item whose table
    // price is 0 or less.
    const int price = baseTable().getBaseItemInfo(item).getInt(ItemCol::Price);
    if (pay == PayKind::Owned || price <= 0)
        return;
    ::logJewelUse(command, price, item, firstContext, secondContext);
}

void UI_UseItemUnit::requestRareIntensify(PayKind pay) {
    const OM_Equipment* piece = equipment_.get();
    if (!piece || !hasCity())
        return;
    // Category and step are taken before sending, so the log names the step that the request
    // started from and needs no further look at the piece.
    const int category = piece->getEquipmentCategory();
    const int step = piece->step;
    sendWithAnimation("equip.intensify.safe", {Long(piece->id), Int(step), Int(static_cast<int>(pay))});
    logJewelUse("equip.intensify.safe", ItemId::IntensifyStone, pay, category, step);
}

void UI_UseItemUnit::sendMsgEquipBless(PayKind pay) {
    const OM_Equipment* piece = equipment_.get();
    if (!piece || !hasCity())
        return;
    // Comes after the checks, so a tap that sends nothing leaves the animation as it is.
    hideAnimationForEquip();
    sendForCity("equip.bless", MsgFlags::Busy, {Long(piece->id), Int(static_cast<int>(pay))});
    logJewelUse("equip.bless", ItemId::Bless, pay, -1, -1);
}

void UI_UseItemUnit::requestIdentify(PayKind pay) {
    const OM_Equipment* piece = equipment_.get();
    if (!piece || !hasCity())
        return;
    sendForCity("equip.identify", MsgFlags::Busy, {Long(piece->id), Int(static_cast<int>(pay))});
    // The two -1 fill the context that requestRareIntensify uses for category and step.
    logJewelUse("equip.identify", ItemId::Identify, pay, -1, -1);
}
