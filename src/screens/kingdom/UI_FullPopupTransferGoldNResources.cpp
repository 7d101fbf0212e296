/*
 * Builds the eight resource rows, gathers the amounts chosen in them and hands these to the shared
 * transfer. kResourceOrder fixes the order, and an index into it is also the index into rows_, so
 * the list, the lookup by type and the tutorial agree on which row is which. In the new tutorial a
 * chain of delayed steps fills four rows one after the other and then moves the script on.
 */
#include "screens/kingdom/UI_FullPopupTransferGoldNResources.h"

#include "core/Globals.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Navigation.h"
#include "scene/Script.h"
#include "screens/kingdom/UI_ResourceUnitForTransfer.h"
#include "tables/Catalogues.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>

namespace {

using Popup = UI_FullPopupTransferGoldNResources;

// The rows, from the top.
constexpr std::array<Resource, Popup::kResources> kResourceOrder{Resource::Gold,    Resource::Iron,   Resource::Wood,
                                                                 Resource::Stone,   Resource::Food,   Resource::Steel,
                                                                 Resource::Essence, Resource::Crystal};
// Each of the four rows the tutorial fills gets this same amount.
constexpr int kTutorialAmount = 5000;
constexpr float kTutorialStep = 0.7f;

} // namespace

Popup* UI_FullPopupTransferGoldNResources::allocUI_FullPopupTransferGoldNResources(int backMode, MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupTransferGoldNResources, backMode, std::move(back));
}

void UI_FullPopupTransferGoldNResources::initUI_FullPopupTransferGoldNResources(int backMode, MenuHandler back) {
    initTransferPopup(SystemScreen::GoldAndResources, backMode, std::move(back), Header::WithTransferButton);
    setPage(true);
}

int UI_FullPopupTransferGoldNResources::getResourceType(int index) {
    // The range is checked before the cast to an unsigned index. An index of -1 or 8 gives
    // Resource::None instead of reading past the array.
    return index >= 0 && index < kResources ? static_cast<int>(kResourceOrder[static_cast<std::size_t>(index)])
                                            : static_cast<int>(Resource::None);
}

// Searches by way of getResourceType, so it follows any change to kResourceOrder. Wood gives 2,
// and a type without a row gives -1, which callers must test before indexing rows_.
int UI_FullPopupTransferGoldNResources::getResourceIndexForNewTutorial(int type) {
    for (int index = kResources - 1; index >= 0; --index)
        if (getResourceType(index) == type)
            return index;
    return -1;
}

// The rows stand from the last resource at the bottom to gold at the top.
void UI_FullPopupTransferGoldNResources::setPage(bool create) {
    ExClippingScrollLayer* list = makeList(create);
    const Rect region = listRegion();
    // Null for the first row made; every later row is handed the view of that first row.
    ColorLayer* host = nullptr;
    float height = 0;
    for (int index = kResources - 1; index >= 0; --index) {
        const int type = getResourceType(index);
        auto* row = UI_ResourceUnitForTransfer::allocUI_ResourceUnitForTransfer(
            type == static_cast<int>(Resource::Gold), type, host);
        if (!host)
            host = row->getUIView();
        place(list, row, kAnchorBottom, {region.width / 2, height});
        const float rowHeight = row->contentHeight();
        height += rowHeight;
        // Stored by place in kResourceOrder, not by order of creation: the crystal row is made
        // first but goes to index 7.
        rows_[static_cast<std::size_t>(index)] = row;
        // While its keypad is up, a field's row stands at the top of the list; the lowest row stands below the one
        // above it, so that the list never shows less than two rows.
        const float top = std::max(height, 2 * rowHeight);
        // With rows 100 high in a region 600 high, the lowest two rows both get region.y + 400,
        // since top is 200 for each, and the third gets region.y + 300.
        row->setListPosition(this, [this](Point position) { setListPosition(position); },
                             {region.x, region.y + region.height - top});
    }
    fitList(height);
}

// --- Moving ---

TransferRows UI_FullPopupTransferGoldNResources::getAddParams() {
    TransferRows rows;
    // Rows that no longer exist and rows left at 0 add nothing, so the result is empty when no
    // amount is chosen.
    for (int index = kResources - 1; index >= 0; --index)
        if (UI_ResourceUnitForTransfer* row = rows_[static_cast<std::size_t>(index)].get())
            if (const int amount = row->getValue(); amount > 0)
                rows.amounts.push_back({row->getResourceType(), amount});
    return rows;
}

void UI_FullPopupTransferGoldNResources::selectorTransfer() {
    // The tutorial's arrow and frame on Send go with the tap, as the soldiers' popup does, before the carts set off.
    if (g_bNewTutorial)
        hideMenu();
    transfer(SystemScreen::GoldAndResources, getAddParams());
}

// --- The new tutorial ---

bool UI_FullPopupTransferGoldNResources::chooseForNewTutorial(Resource type) {
    // An unknown type and a row that is gone end the same way: exceptionTuto is called and false
    // tells the calling step not to schedule the next one.
    const int index = getResourceIndexForNewTutorial(static_cast<int>(type));
    UI_ResourceUnitForTransfer* row = index >= 0 ? rows_[static_cast<std::size_t>(index)].get() : nullptr;
    if (!row) {
        exceptionTuto();
        return false;
    }
    row->setCountForNewTutorial(kTutorialAmount);
    return true;
}

void UI_FullPopupTransferGoldNResources::setInitTransferQtyForNewTutorial() {
    // Gold is filled at once, then iron, wood and stone at 0.7, 1.4 and 2.1, and the script goes
    // on at 2.8. A missing row breaks the chain, so doNextScript is then not reached from here.
    if (chooseForNewTutorial(Resource::Gold))
        runAfter(kTutorialStep, {this, &Popup::actionForNewTutorialStep1});
}

void UI_FullPopupTransferGoldNResources::actionForNewTutorialStep1() {
    if (chooseForNewTutorial(Resource::Iron))
        runAfter(kTutorialStep, {this, &Popup::actionForNewTutorialStep2});
}

void UI_FullPopupTransferGoldNResources::actionForNewTutorialStep2() {
    if (chooseForNewTutorial(Resource::Wood))
        runAfter(kTutorialStep, {this, &Popup::actionForNewTutorialStep3});
}

void UI_FullPopupTransferGoldNResources::actionForNewTutorialStep3() {
    if (chooseForNewTutorial(Resource::Stone))
        runAfter(kTutorialStep, {this, &Popup::actionForNewTutorialStep4});
}

void UI_FullPopupTransferGoldNResources::actionForNewTutorialStep4() {
    // No row is left to fill; this last delay lets the stone amount stand for one step before the
    // script moves on.
    doNextScript();
}

Point UI_FullPopupTransferGoldNResources::getFocusTransferBtnPopupPosition() const {
    const UI_Button* button = transferButton_;
    if (!button)
        return {};
    // Although the method is const, it also records the button's selected image in a global for
    // the tutorial. Asking for the position therefore has a side effect, which is skipped when
    // there is no button.
    g_uiFocusBtnForNewTutorial = button->getMenuItemSprite()->getSelectedImage();
    return button->toWorld(button->contentSize().at(kAnchorBottom));
}

Size UI_FullPopupTransferGoldNResources::getFocusTransferBtnPopupSize() const {
    const UI_Button* button = transferButton_;
    // A disabled button gives an empty size, just as a missing one does, while the position above
    // is still given for a disabled button.
    return button && button->isEnabled() ? button->worldBox().size() : Size();
}
