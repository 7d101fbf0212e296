// Every piece of the city as a row, filtered by category, under a header that counts the inventory and the worn
// pieces. The title bar leads to the transfer of equipment and to the heroes.
#pragma once

#include "screens/equipment/EquipmentCategoryPopup.h"

class ExLabelTTF;

class UI_FullPopupManageEquipment final : public EquipmentCategoryPopup {
public:
    static UI_FullPopupManageEquipment* allocUI_FullPopupManageEquipment();

    void refresh(bool keepScroll);
    void setPage(bool create, int category, bool keepScroll);

private:
    void initUI_FullPopupManageEquipment();
    void refreshCategory() override;
    void selectorExpandInven();
    void selectorGotoTransfer();
    void showInventoryCount();

    Rect area_;
    Weak<ExLabelTTF> inventoryLabel_;
    Weak<UI_Button> expandButton_;
};
