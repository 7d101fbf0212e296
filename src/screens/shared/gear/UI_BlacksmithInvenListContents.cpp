/*
 * Builds a pane with a row of tabs above two scrolling pages and shows one page at a time. Both
 * pages are built up front, and refreshAll builds them again from scratch: preparePage empties a
 * page, the setter fills it, and finishPage sizes it and scrolls it back to its start. A change of
 * tab only changes which page is visible, after the owner's switch handler has run. The page size
 * is worked out once at the first build and kept, so that a rebuild fits the same space.
 */
#include "screens/shared/gear/UI_BlacksmithInvenListContents.h"

#include "core/Assert.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "screens/shared/gear/UI_EquipmentBoxes.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"

namespace {

using Pane = UI_BlacksmithInvenListContents;

constexpr int kColumns = 4;
constexpr float kListInset = 10;
constexpr float kExpandButtonWidth = 250;

} // namespace

Pane* UI_BlacksmithInvenListContents::allocUI_BlacksmithInvenListContents(unsigned height, float width, unsigned tab,
                                                                          InvenOwner owner, MenuHandler onChoose,
                                                                          MenuHandler onSwitch, OM_HeroOfCity* hero) {
    auto* pane = make<Pane>();
    // The fields come before the init call, because init already builds both pages with the choice
    // handler and the hero, and calls the switch handler.
    pane->owner_ = owner;
    pane->onChoose_ = std::move(onChoose);
    pane->onSwitch_ = std::move(onSwitch);
    pane->hero_ = hero;
    pane->initUI_BlacksmithInvenListContents(height, width, tab);
    return pane;
}

void UI_BlacksmithInvenListContents::initUI_BlacksmithInvenListContents(unsigned height, float width, unsigned tab) {
    height_ = static_cast<float>(height);
    if (width < 0)
        UI_Common::addVerticalStretchingBox(this, "ui_1Dpop_contentBox_3", height_);
    else
        setContentSize({width, height_});
    // Read back rather than taken from the arguments, since a negative width leaves the real one
    // to the background box.
    const Size pane = contentSize();

    const std::vector<std::string> names{getStringForIPhone("tTabTitleInventory"),
                                         getStringForIPhone("tTabTitleEquipped")};
    tabs_ = place(this,
                  UI_FullPopupTabBG::allocUI_FullPopupTabBG(names, static_cast<int>(pane.width - 8), 20,
                                                            {this, &Pane::selectorTab}),
                  kAnchorTopLeft, {4, pane.height}, 2);
    // The pages get the height that the tab row leaves.
    pageSize_ = {pane.width, pane.height - heightOf(tabs_)};
    setPageInventory(pageSize_);
    setPageEquipped(pageSize_);
    tab_ = tab;
    // This runs the owner's switch handler once during the build, before the owner has received
    // the pane.
    switchTab(tab);
}

// Makes the scroll layer on the first call and only empties it on later ones. The boundary is set
// on that first call alone, so callers have to pass the same size each time, as they do with
// pageSize_.
ExClippingScrollLayer* UI_BlacksmithInvenListContents::preparePage(Weak<ExClippingScrollLayer>& page, Size size) {
    if (!page) {
        page = place(this, ExClippingScrollLayer::allocExClippingScrollLayer(), kAnchorBottomLeft, {}, 1);
        // In a page 500 high the visible part runs from 10 to 490.
        page->setBoundaryRect({0, kListInset, size.width, size.height - 2 * kListInset});
        page->setMenuScrollMode(true);
        page->followBoundary();
    }
    page->removeAllChildren();
    return page.get();
}

// Comes after the content is in place, since the callers measure the height from the finished grid
// or list.
void UI_BlacksmithInvenListContents::finishPage(ExClippingScrollLayer* page, Size size, float contentHeight) {
    page->setContentSize({size.width, contentHeight});
    page->scrollToStart();
    page->clipToBoundary();
}

// Lays the page out from the bottom up, so its height is that of the grid plus the grid's offset.
// The grid is a new one after each build, and inventoryGrid_ has to follow it for the focus
// methods.
void UI_BlacksmithInvenListContents::setPageInventory(Size size) {
    ExClippingScrollLayer* page = preparePage(inventoryPage_, size);
    float y = 8;
    const OM_City* city = currentCity();
    // The button appears only while the capacity can still grow. Without a city there is no
    // button, and the grid has no boxes.
    if (city && city->equipmentCapacity < setting(Setting::MaxEquipmentInventory)) {
        UI_Button* expand = UI_Common::addNewButton(page, "tButtonTextExpandSlots", ButtonLook::Small,
                                                    kExpandButtonWidth, {this, &Pane::selectorExpandSlots},
                                                    kAnchorBottom, {size.width / 2, 8}, {.fontSize = 18});
        // A button 50 high moves the grid's lower edge from 8 to 58.
        y = 8 + heightOf(expand);
    }
    inventoryGrid_ =
        place(page, UI_EquipmentsBoxListForInven::allocUI_EquipmentsBoxListForInven(kColumns, onChoose_, hero_.get()),
              kAnchorBottom, {size.width / 2, y});
    finishPage(page, size, heightOf(inventoryGrid_) + y);
}

// Without a city the page stays empty at a height of 8. A city without heroes is left to the list,
// which then shows a text.
void UI_BlacksmithInvenListContents::setPageEquipped(Size size) {
    ExClippingScrollLayer* page = preparePage(equippedPage_, size);
    float height = 8;
    if (currentCity()) {
        Node* list =
            place(page, UI_EquippedList::allocUI_EquippedList({size.width, size.height - 20}, onChoose_, hero_.get()),
                  kAnchorBottom, {size.width / 2, 0});
        height = heightOf(list);
    }
    finishPage(page, size, height);
}

// Rebuilds nothing. The owner's handler runs even if the tab is the current one already, as it
// does after refreshAll.
void UI_BlacksmithInvenListContents::switchTab(unsigned tab) {
    onSwitch_();
    expect(tab <= Equipped);
    if (inventoryPage_)
        inventoryPage_->setVisible(tab == Inventory);
    if (equippedPage_)
        equippedPage_->setVisible(tab == Equipped);
    tab_ = tab;
    if (tabs_)
        tabs_->setSelectedEffect(static_cast<int>(tab));
}

void UI_BlacksmithInvenListContents::selectorTab(Node* sender) {
    const int tab = tagOf(sender);
    // Turned away before the cast, which would make a huge tab number of -1.
    if (tab < 0)
        return;
    // Only a real change makes the sound. A tap on the current tab is silent but still goes
    // through switchTab.
    if (static_cast<unsigned>(tab) != tab_)
        callIf(g_audio, &TheAudioCode::startEffect_TabButton);
    switchTab(static_cast<unsigned>(tab));
}

void UI_BlacksmithInvenListContents::selectorExpandSlots() {
    offerInventoryRoom();
}

// The hero has to be set first, as both pages hand him to their icons. The current tab is kept.
void UI_BlacksmithInvenListContents::refreshAll(OM_HeroOfCity* hero) {
    hero_ = hero;
    setPageInventory(pageSize_);
    setPageEquipped(pageSize_);
    switchTab(tab_);
}

// Whatever the index, the choice falls on the grid's first box.
void UI_BlacksmithInvenListContents::selectEquipSlot(int) {
    if (inventoryGrid_)
        inventoryGrid_->selectEquipSlot();
}

Point UI_BlacksmithInvenListContents::getFocusEquipSlotPosition() const {
    return inventoryGrid_ ? inventoryGrid_->getFocusEquipSlotPosition() : Point{};
}

Size UI_BlacksmithInvenListContents::getFocusEquipSlotSize() const {
    return inventoryGrid_ ? inventoryGrid_->getFocusEquipSlotSize() : Size{};
}

// The hidden page moves too, so that its clipping is right when its tab is chosen later.
void UI_BlacksmithInvenListContents::moveClippingRect(Point offset) {
    if (inventoryPage_)
        inventoryPage_->moveClippingRect(offset);
    if (equippedPage_)
        equippedPage_->moveClippingRect(offset);
}
