/*
 * Fills the transfer list with the equipment of the source city. The init method sets up the
 * shared popup, adds the notice for an empty list and then calls setPage, which decides whether
 * that notice shows. setPage sorts the city's pieces, builds a row for each from the bottom up and
 * fits the list to their total height.
 */
#include "screens/kingdom/UI_FullPopupTransferEquipment.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/items/OM_Equipment.h"
#include "screens/shared/gear/UI_EquipmentUnitForTransfer.h"
#include "widgets/layout/Layout.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <vector>

namespace {

using Popup = UI_FullPopupTransferEquipment;

} // namespace

Popup* UI_FullPopupTransferEquipment::allocUI_FullPopupTransferEquipment(int backMode, MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupTransferEquipment, backMode, std::move(back));
}

void UI_FullPopupTransferEquipment::initUI_FullPopupTransferEquipment(int backMode, MenuHandler back) {
    initTransferPopup(SystemScreen::Equipment, backMode, std::move(back), Header::TwoBands);
    addEmptyNotice(getStringForIPhone("tWarningMsg_NoEquipment"));
    setPage(true);
}

std::string UI_FullPopupTransferEquipment::countText(const OM_City& city) const {
    return formatText("%s %d/%d", getStringForIPhoneWithColon("tTabTitleInventory"), city.overview.equipmentCount,
                      city.equipmentCapacity);
}

// In the order of the inventory from the top: by category, and the higher level first.
void UI_FullPopupTransferEquipment::setPage(bool create) {
    ExClippingScrollLayer* list = makeList(create);
    const Rect region = listRegion();
    OM_City* city = fromCity();
    std::vector<OM_Equipment*> pieces;
    if (city && city->equipment) {
        // This reorders the city's own list, not a copy, and has to come before the pointers are
        // collected so that they follow the sorted order.
        city->equipment->sortWithOrder(0);
        for (OM_Equipment& piece : *city->equipment)
            pieces.push_back(&piece);
    }
    float height = 0;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        // The first argument is true for the lowest row, where height is still 0. Rows 100 high
        // would stand at 0, 100 and 200.
        auto* row = UI_EquipmentUnitForTransfer::allocUI_EquipmentUnitForTransfer(height == 0, *it);
        place(list, row, kAnchorBottom, {region.width / 2, height});
        height += row->contentHeight();
    }
    fitList(height);
    showEmptyNotice(pieces.empty());
}
