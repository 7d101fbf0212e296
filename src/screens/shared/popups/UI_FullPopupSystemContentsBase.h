// The base of the kingdom information, the transfers and the options: a full popup with a list under its title bar.
// A transfer popup also gets the drop-down that leads to the other kinds of transfer.
#pragma once

#include "widgets/popups/TitleBarDropDown.h"
#include "widgets/popups/UI_FullPopup.h"

#include <cstdint>
#include <string>
#include <vector>

class ExClippingScrollLayer;
class TextLabel;

class UI_FullPopupSystemContentsBase : public UI_FullPopup {
public:
    static constexpr int kNoCategory = -1;

    // New data has arrived for the cities of a transfer; -1 for a side that has not changed.
    virtual void refresh(std::int64_t /*fromCityId*/, std::int64_t /*toCityId*/) {}

    int getBackMode() const override { return backMode_; }
    int getSelectedCategory() const { return selectedCategory_; }
    // The priority that buttons in the list take.
    int getScrollLayerTouchPriority() const;

    void onTouchEnded(const Touch& touch) override;

protected:
    // A transfer popup sets its category first.
    void initUI_FullPopupSystemContentsBase(std::string_view title, MenuHandler back, bool showHelp = true);

    // Replaces what the list shows, and scrolls to its top. The list is made on first use.
    void setListContent(Node* content);

    // The bands over the two sides of a transfer. The result has the size of one band, and lies at the top centre
    // of the list; with a single band, at its top left.
    Rect addFromToBg();
    Rect addFromToBgWithTransferButton();

    std::string getCategoryName(int index) const { return categories_.nameOf(index); }
    void hideCategory();

    int selectedCategory_ = kNoCategory;
    int backMode_ = 0;
    Weak<Node> listBackground_;
    Weak<ExClippingScrollLayer> scrollList_;
    Size listAreaSize_;
    Weak<TextLabel> fromCityLabel_;
    Weak<TextLabel> toCityLabel_;

private:
    // In the popup's coordinates.
    Rect listBackgroundArea() const;

    void initCategory();
    static std::vector<std::string> makeCategoryData();
    void showCategoryName();
    void showAndHideCategoryList();
    void selectorCategory(Node* sender);

    TitleBarDropDown categories_;
};
