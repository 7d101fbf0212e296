/*
 * Lays out equal text tabs over a stretched bar, with dividers between them and, when there is a
 * handler, a menu of invisible items and a highlight. The bar is placed first because its height
 * becomes the strip's, on which items, labels and badge corners depend. Selecting a tab only
 * records the index and slides the highlight. Badge corners are worked out once, with the labels,
 * and used whenever counts arrive.
 */
#include "widgets/tabs/UI_FullPopupTabBG.h"

#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/tabs/TabParts.h"

#include <algorithm>

namespace {

constexpr std::string_view kBarPrefix = "ui_1Dpop_Topbar_2";
constexpr float kLabelMargin = 10;

} // namespace

UI_FullPopupTabBG* UI_FullPopupTabBG::allocUI_FullPopupTabBG(const std::vector<std::string>& names, int width,
                                                             int fontSize, const MenuHandler& onTab) {
    auto* strip = make<UI_FullPopupTabBG>();
    // Without names there is no tab to divide the width by, so the strip stays empty.
    if (!names.empty())
        strip->initUI_FullPopupTabBG(names, width, fontSize, onTab);
    return strip;
}

Size UI_FullPopupTabBG::addHeaderBar(Node* parent, float width, Point anchor, Point position) {
    return UI_Common::addHorizonStretchingBox(parent, kBarPrefix, width, kMirrored, anchor, position);
}

void UI_FullPopupTabBG::initUI_FullPopupTabBG(const std::vector<std::string>& names, int width, int fontSize,
                                              const MenuHandler& onTab) {
    tabCount_ = static_cast<int>(names.size());
    // Whole pixels: a width of 1000 and three tabs give 333 and leave 1 over at the right.
    tabWidth_ = width / tabCount_;
    setContentSize({width, UI_Common::addHorizonStretchingBox(this, kBarPrefix, width, kMirrored).height});
    for (int index = 1; index < tabCount_; ++index)
        addSprite(this, "ui_1Dpop_Topbar_2_divider.png", kAnchorBottom, {tabWidth_ * index, 0}, 1);
    if (onTab)
        addMenu(onTab);
    for (int index = 0; index < tabCount_; ++index) {
        const float x = labelX(index);
        Node* label =
            UI_Common::addLabel(this, names[index], kAnchorCentre, {x, contentHeight() / 2}, {.size = fontSize});
        // A long name, as some languages have, keeps clear of the dividers.
        shrinkToWidth(label, static_cast<float>(tabWidth_) - 2 * kLabelMargin);
        // A badge sits in the tab's upper right corner.
        if (index < kMostBadges)
            badgePositions_[index] = {x + tabWidth_ * 0.5f - 8, contentHeight() - 8};
    }
}

void UI_FullPopupTabBG::addMenu(const MenuHandler& onTab) {
    Node* menu = place(this, ExMenu::menuWithItems(), kAnchorBottomLeft, {});
    for (int index = 0; index < tabCount_; ++index)
        addTabItem(menu, index, {tabWidth_ * index, 0, tabWidth_, contentHeight()}, onTab);
    // The highlight reaches 6 beyond the tab on either side.
    selectedSprite_ = place(this, UI_Common::makeHorizonBox("ui_1Dpop_Topbar_2_sel", tabWidth_ + 12, kMirrored),
                            kAnchorBottom, {}, 1);
    setSelectedEffect(0);
}

// The last label is measured from the right end, which a width that the tabs do not divide leaves over.
float UI_FullPopupTabBG::labelX(int index) const {
    // With a width of 1000 and three tabs the last label is centred at 1000 - 166 = 834, the
    // middle one at 333 * 1.5 = 499.5.
    const int lastTabHalf = getLastTabLength() / 2;
    return index == tabCount_ - 1 ? contentWidth() - static_cast<float>(lastTabHalf) : tabWidth_ * (index + 0.5f);
}

void UI_FullPopupTabBG::setSelectedEffect(int index) {
    selectedIndex_ = index;
    // A strip of headings has no highlight but still records the index.
    if (selectedSprite_)
        selectedSprite_->setPositionX(tabWidth_ * (index + 0.5f));
}

void UI_FullPopupTabBG::setBadgeNumbers(std::span<const int> counts) {
    // Tabs beyond the counts given keep the badges they have.
    const int badges = std::min({tabCount_, static_cast<int>(counts.size()), kMostBadges});
    for (int index = 0; index < badges; ++index)
        setTabBadge(this, index, counts[index], badgePositions_[index]);
}
