// Every piece of the city as a row, filtered by category, under a header that counts the inventory and the worn
// pieces. The title bar leads to the transfer of equipment and to the heroes.
#pragma once

#include "widgets/popups/TitleBarDropDown.h"
#include "widgets/popups/UI_FullPopup.h"

#include <string>
#include <vector>

class ExClippingScrollLayer;
class ExLabelTTF;

class UI_FullPopupManageEquipment final : public UI_FullPopup {
public:
    static UI_FullPopupManageEquipment* allocUI_FullPopupManageEquipment();

    void refresh(bool keepScroll);
    void setPage(bool create, int category, bool keepScroll);
    std::string getCategoryName(int choice) const;

    void moveClippingRect(Point offset) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void initUI_FullPopupManageEquipment();
    static std::vector<std::string> makeCategoryData();
    void addCategoryControls();
    void selectorCategory(Node* sender);
    void showAndHideCategoryList();
    void hideCategory();
    void selectorExpandInven();
    void selectorGotoTransfer();
    void showInventoryCount();

    Weak<ExClippingScrollLayer> list_;
    Rect area_;
    Weak<ExLabelTTF> noEquipmentLabel_;
    TitleBarDropDown categories_;
    int category_ = 0;
    Weak<ExLabelTTF> inventoryLabel_;
    Weak<UI_Button> expandButton_;
};
