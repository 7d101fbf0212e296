// The city's own equipment in two tabs, the inventory and what the heroes wear. The blacksmith, the hero equipment
// page and the market's sale list embed it with a choice handler of their own.
#pragma once

#include "engine/Callback.h"
#include "widgets/layers/ExNode_ForClip.h"

class ExClippingScrollLayer;
class OM_HeroOfCity;
class UI_EquipmentsBoxListForInven;
class UI_FullPopupTabBG;

// Who embeds the pane: it decides how far the lists may be dragged.
enum class InvenOwner { Blacksmith, HeroEquipment, MarketSaleList, Other };

class UI_BlacksmithInvenListContents final : public ExNode_ForClip {
public:
    enum Tab : unsigned { Inventory = 0, Equipped = 1 };

    // A width of -1 takes the width of the pane's own background. A tab switch first runs onSwitch, which closes
    // what the owner shows over the pane.
    static UI_BlacksmithInvenListContents*
    allocUI_BlacksmithInvenListContents(unsigned height, float width, unsigned tab, InvenOwner owner,
                                        MenuHandler onChoose, MenuHandler onSwitch, OM_HeroOfCity* hero = nullptr);

    void refreshAll(OM_HeroOfCity* hero);
    void switchTab(unsigned tab);
    unsigned currentTab() const { return tab_; }

    void selectEquipSlot(int index);
    Point getFocusEquipSlotPosition() const;
    Size getFocusEquipSlotSize() const;

    void moveClippingRect(Point offset) override;

private:
    void initUI_BlacksmithInvenListContents(unsigned height, float width, unsigned tab);
    void selectorTab(Node* sender);
    void selectorExpandSlots();
    void setPageInventory(Size size);
    void setPageEquipped(Size size);
    ExClippingScrollLayer* preparePage(Weak<ExClippingScrollLayer>& page, Size size);
    void finishPage(ExClippingScrollLayer* page, Size size, float contentHeight);

    unsigned tab_ = Inventory;
    InvenOwner owner_ = InvenOwner::Other;
    float height_ = 0;
    Size pageSize_;
    Weak<ExClippingScrollLayer> inventoryPage_;
    Weak<ExClippingScrollLayer> equippedPage_;
    Weak<UI_FullPopupTabBG> tabs_;
    MenuHandler onChoose_;
    MenuHandler onSwitch_;
    Weak<OM_HeroOfCity> hero_;
    Weak<UI_EquipmentsBoxListForInven> inventoryGrid_;
};
