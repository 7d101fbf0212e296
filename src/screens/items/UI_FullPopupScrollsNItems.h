// The player's items and the item shop: two categories in the title bar, six pages of shop types under it.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

#include <array>

class ExClippingScrollLayer;
class UI_FullPopupTabBG;
class UI_ToggleMenu;
enum class ItemCategory;

class UI_FullPopupScrollsNItems : public UI_FullPopup {
public:
    static constexpr int kCurrentTab = -1;
    static constexpr int kPageCount = 6;

    static UI_FullPopupScrollsNItems* allocUI_FullPopupScrollsNItems(int category, MenuHandler close);

    // Rebuilds the page shown, in the category given; kCurrentTab keeps the category.
    void refresh(int category);
    void refreshCostJewelColor();

    void switchTab(int page);
    int getPageNodeIndex(int page) const { return page + category_ * kPageCount; }
    int getSelectedCategory() const { return category_; }
    int getCurrentPage() const { return page_; }

    void moveClippingRect(Point offset) override;
    void onCleanUp() override;

private:
    void initUI_FullPopupScrollsNItems(int category, MenuHandler close);
    void addTitleToggle();
    void announceDiscountSale();
    void refreshOnePage(int page);
    void setupPageWithShopType(int page);
    void backupListPosition(int pageList);
    void resetTitleBarSetting();
    void resetEventTitle();

    void selectorTab(Node* sender);
    void selectorGotoShop() { refresh(1); }
    void selectorGotoMyItem() { refresh(0); }

    int page_ = -1;
    std::array<Weak<ExClippingScrollLayer>, static_cast<std::size_t>(2 * kPageCount)> lists_{};
    Weak<UI_FullPopupTabBG> tabs_;
    Weak<Node> listBackground_;
    Rect listArea_{};
    double visibleHeight_ = -1;
    int category_ = 0;
    Weak<UI_ToggleMenu> toggle_;
};
