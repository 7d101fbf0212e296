/*
 * Builds a stretched bar of tabs and gives each tab two ready-made faces, selected and unselected,
 * plus one menu item that takes its taps. Choosing a tab creates nothing new: setSectedMenu shows
 * one face of each pair, lays the visible faces out from left to right and moves each item over
 * its face. The badge and focus methods read their places from the items, as the last selection
 * left them.
 */
#include "widgets/tabs/UI_ToggleMenu.h"

#include "core/Texts.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/tabs/TabParts.h"

namespace {

constexpr float kEndWidth = 20;
constexpr int kBadgedTabCount = 3;

struct CaptionSizes {
    int selected = 20;
    int unselected = 18;
};

// Two pairs of captions are too long in one language each.
CaptionSizes captionSizes(const std::vector<ToggleTab>& tabs, int index) {
    // Both special cases are for pairs of tabs, and this check also keeps the reads of tabs[0] and
    // tabs[1] below in range.
    if (tabs.size() != 2)
        return {};
    // The first tab's caption decides for both tabs: tab 0 gets 18 selected and 12 unselected,
    // while tab 1 keeps the default 20 selected and drops to 14 unselected.
    if (currentLanguage() == Language::German && tabs[0].name == getStringForIPhone("tTabTitleReport"))
        return index == 0 ? CaptionSizes{18, 12} : CaptionSizes{.unselected = 14};
    if (currentLanguage() == Language::Russian && index == 1 &&
        tabs[1].name == getStringForIPhone("tTitleText_Scrolls_N_Items_ForMyItems"))
        return {.unselected = 14};
    return {};
}

Node* makeFace(const std::string& name, bool selected, CaptionSizes sizes, const ToggleOptions& options) {
    Node* face = makeNode();
    addBackground(face, selected ? options.selectedImage : options.unselectedImage);
    if (options.iconTabs) {
        placeInside(face, Sprite::fromFrame(name + (selected ? "_sel.png" : "_unsel.png")), kAnchorCentre);
    } else {
        Node* caption = UI_Common::addLabel(
            face, name, kAnchorCentre, face->contentSize().centre(),
            {.size = selected ? sizes.selected : sizes.unselected, .colour = selected ? kWhite : kLightGrey});
        // The caption is centred, so one that is shrunk to this limit keeps 6 free on either side.
        shrinkToWidth(caption, face->contentWidth() - 12);
    }
    return face;
}

} // namespace

UI_ToggleMenu* UI_ToggleMenu::allocUI_ToggleMenu(const std::vector<ToggleTab>& tabs, const ToggleOptions& options) {
    return makeInit(&UI_ToggleMenu::initUI_ToggleMenu, tabs, options);
}

void UI_ToggleMenu::initUI_ToggleMenu(const std::vector<ToggleTab>& tabs, const ToggleOptions& options) {
    // The icon option narrows the bar only for two tabs or fewer; with more, icons and text both
    // get 470.
    const float width = tabs.size() > 2 ? 470 : options.iconTabs ? 196 : 354;
    UI_Common::addHorizonStretchingBox(this, "toggle_menu_bg", width, kMirrored);
    Node* menu = place(this, ExMenu::menuWithPriority(options.priority), kAnchorBottomLeft, {});
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const auto addFace = [&](bool selected) {
            return place(this, makeFace(tabs[index].name, selected, captionSizes(tabs, index), options), kAnchorLeft,
                         {});
        };
        tabs_.push_back({addFace(true), addFace(false), addTabItem(menu, index, {}, tabs[index].handler)});
    }
    // This has to follow the loop, because it positions the whole row. With no tabs it returns at
    // once.
    setSectedMenu(0);
}

// The selected face is wider than the others, so the tabs shift with the selection.
void UI_ToggleMenu::setSectedMenu(int index) {
    if (!hasTab(index))
        return;
    // With faces of, say, 180 selected and 140 unselected, two tabs start at 20 and 200 while the
    // first is selected, and at 20 and 160 while the second is.
    float x = kEndWidth;
    for (const Tab& tab : tabs_) {
        const bool selected = &tab == &tabs_[index];
        tab.selectedFace->setVisible(selected);
        tab.unselectedFace->setVisible(!selected);
        Node* face = selected ? tab.selectedFace : tab.unselectedFace;
        face->setPosition({x, contentHeight() / 2});
        // The face is anchored by the middle of its left edge, so the item takes the corner of the
        // face's box instead of its position. The menu sits at the bar's origin, so the same
        // coordinates hold inside it.
        tab.item->setPosition(face->boundingBox().origin());
        tab.item->setContentSize(face->contentSize());
        tab.item->setEnabled(!selected);
        x += face->contentWidth();
    }
}

void UI_ToggleMenu::setBadgeNumbersForMenu3(std::span<const int> counts) {
    if (tabs_.size() != kBadgedTabCount)
        return;
    // Missing counts leave the badges of the later tabs as they are, and counts beyond the third
    // are ignored.
    for (int index = 0; index < std::min<int>(kBadgedTabCount, counts.size()); ++index)
        setTabBadge(this, index, counts[index], {rightOf(tabs_[index].item), topOf(tabs_[index].item)});
}

Point UI_ToggleMenu::getFocusHeroTabButtonPosition(int index) const {
    return hasTab(index) ? tabs_[index].item->toWorld(getFocusHeroTabButtonSize(index).at(kAnchorBottom)) : Point();
}

Size UI_ToggleMenu::getFocusHeroTabButtonSize(int index) const {
    return hasTab(index) ? tabs_[index].item->contentSize() : Size();
}
