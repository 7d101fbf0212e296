// The city's soldiers, human or monster, a row a type, with the supply they take and a way to dismiss some.
#pragma once

#include "widgets/popups/TitleBarDropDown.h"
#include "widgets/popups/UI_FullPopup.h"

#include <string>
#include <vector>

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_BuildingOfCity;
class UI_NewResourceUnitWithCapa;
class UI_SoldierUnitForTransfer;

class UI_FullPopupManageTroops : public UI_FullPopup {
public:
    static UI_FullPopupManageTroops* allocUI_FullPopupManageTroops(Node* target, MenuHandler back);

    void setPage(bool create, bool keepPosition);
    void refresh(bool keepPosition);
    // After a dismissal: the rows again, where they were.
    void refresh() { refresh(true); }

    static std::vector<std::string> makeCategoryData();
    std::string getCategoryName(int index) const;
    int getSelectedCategory() const { return selectedCategory_; }
    void selectorCategory(Node* sender);
    void showAndHideCategoryList();
    void hideCategory();
    void refreshSoldierLimit();
    // One row at a time holds a count: the others go back to 0, and the bar shows the supply after the dismissal.
    void resetSoldierLimit(UI_SoldierUnitForTransfer* row);
    void setListPosition(Point position);
    void selectorGotoTransfer();
    std::vector<UI_SoldierUnitForTransfer*> rows() const;

    // The training building that Back returns to; null for none, or when it is gone or in another city.
    OM_BuildingOfCity* getGoBackBuilding() const;
    void setGoBackBuilding(OM_BuildingOfCity* building);

    void moveClippingRect(Point offset) override;
    void onTouchEnded(const Touch& touch) override;
    void onCleanUp() override;

private:
    void initUI_FullPopupManageTroops(MenuHandler back);
    void initCategory();
    Rect addSoldierLimitInfo();
    bool listsKind(int kind) const;

    Weak<ExClippingScrollLayer> listLayer_;
    Size listSize_;
    Weak<ExLabelTTF> noTroopLabel_;
    Weak<Node> listBackground_;
    TitleBarDropDown categories_;
    int selectedCategory_ = 0;
    Weak<UI_NewResourceUnitWithCapa> supplyBar_;
    float headerHeight_ = 0;
};

// Where Back from troop management leads: a training building, kept by its city's and its own id so that it is
// looked up again, never kept past the popup.
struct GoBackBuilding {
    std::int64_t cityId = -1;
    int buildingId = -1;
};
extern GoBackBuilding g_pGoBackBuildingOfCityFromManageTroops;
