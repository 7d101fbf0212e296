// The blacksmith's shop: the types on sale in one category on the left, the city's own pieces on the right. A piece
// on sale opens its information with Buy, an owned one with Sell.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/popups/UI_FullPopup.h"

#include <string>
#include <vector>

class OM_Equipment;
class UI_BlacksmithInvenListContents;
class UI_Button;
class UI_CustomDropDownView;
class UI_EquipmentInfoPopup;
class UI_EquipmentsBoxList;

// The goods of one category, with the button that picks the category.
class UI_BlacksmithShopListContents final : public ExNode_ForClip {
public:
    static UI_BlacksmithShopListContents*
    allocUI_BlacksmithShopListContents(unsigned height, MenuHandler onCategoryButton, MenuHandler onBoxChosen);

    void showAndHideCategoryList();
    void hideCategoryList();
    void showCategory(Node* sender);
    const std::vector<std::string>& getCategoryList() const { return categoryNames_; }
    // The types of the category that the city's blacksmith is high enough to make.
    static std::vector<int> getEquipmentsWithCategory(int category);
    int currentCategory() const { return category_; }

private:
    void initUI_BlacksmithShopListContents(unsigned height);
    void showGrid();

    int category_ = 0;
    float gridHeight_ = 0;
    Weak<UI_EquipmentsBoxList> grid_;
    Weak<UI_Button> categoryButton_;
    Weak<UI_CustomDropDownView> categoryList_;
    MenuHandler onCategoryButton_;
    MenuHandler onBoxChosen_;
    std::vector<std::string> categoryNames_;
};

class UI_BlacksmithEquipShopContents final : public ExNode_ForClip {
public:
    static constexpr float kWidth = 894;

    static UI_BlacksmithEquipShopContents* allocUI_BlacksmithEquipShopContents(unsigned height);

    void refreshInventoryContent();
    void removeEquipmentInfo();
    void hideCategory();
    void moveClippingRect(Point offset) override;

    void buyEquipment(int type);
    void sellEquipment(std::int64_t equipmentId, int price);
    void showConfirmSellEquipment(const OM_Equipment& piece, int price);

    void onExit() override;

private:
    void initUI_BlacksmithEquipShopContents(unsigned height);
    void selectCategory();
    void selectShopEquipment(Node* sender);
    void selectBuyEquipment(Node* sender);
    void selectInventoryEquipment(Node* sender);
    void selectSellEquipment(Node* sender);
    void selectCloseEquipmentInfo();
    void goAheadToSell();
    void hideConfirmToSell();
    void showInfo(UI_EquipmentInfoPopup* info, bool onTheRight);

    Weak<UI_BlacksmithInvenListContents> inventory_;
    Weak<UI_BlacksmithShopListContents> shop_;
    Weak<UI_EquipmentInfoPopup> info_;
    std::int64_t pendingSaleId_ = -1;
    int pendingSalePrice_ = 0;
};

class UI_FullPopupBlacksmith final : public UI_FullPopup {
public:
    // The page is not kept: this popup always opens on the shop.
    static UI_FullPopupBlacksmith* allocUI_FullPopupBlacksmith(int page);

    void refreshBlacksmith();
    void moveClippingRect(Point offset) override;
    void onCleanUp() override;

private:
    void initUI_FullPopupBlacksmith();

    Weak<UI_BlacksmithEquipShopContents> contents_;
};
