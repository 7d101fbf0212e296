/*
 * Shows how many of an item are needed and judges that by the number the country owns. The widget
 * also carries a position for a help bubble, which it stores and hands back without using it
 * itself.
 */
#include "widgets/costs/UI_ProductionCostItem.h"

#include "model/OM_Country.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"

UI_ProductionCostItem* UI_ProductionCostItem::allocUI_ProductionCostItem(IdOf<ItemId> item, int quantity,
                                                                         const CostOptions& options) {
    return makeInit(&UI_ProductionCostItem::initUI_ProductionCostItem, item, quantity, options);
}

void UI_ProductionCostItem::initUI_ProductionCostItem(int itemId, int quantity, const CostOptions& options) {
    // stock() looks the item up by this id, so it must be set before any comparison.
    itemId_ = itemId;
    initCost(quantity, boxFrame(options.small), options.boxScale, options.numberScale);
    UI_EquipmentCommon::addItemIcon(this, itemId, kAnchorCentre, kIconCentre, 0.5f);
    // Without the check the widget starts white and not short, with a maximum quantity of 0, until
    // a later amount is compared.
    if (options.check)
        setMaxProductionQty(UI_Common::getMaxProductionQtyItemID(quantity, itemId));
}

void UI_ProductionCostItem::setHelpPositionInfo(Node* base, Point position, Point anchor) {
    helpBaseNode_ = base;
    helpBasePos_ = position;
    helpBaseAnchor_ = anchor;
}

std::optional<std::int64_t> UI_ProductionCostItem::stock() const {
    if (!g_Country)
        return std::nullopt;
    return g_Country->getItemCount(itemId_);
}
