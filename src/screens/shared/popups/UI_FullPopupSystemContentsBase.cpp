/*
 * Puts a list background under the title bar of a full popup and offers subclasses a scrolling
 * list, header bands and a drop-down of transfer categories. selectedCategory_ steers the
 * drop-down: a subclass sets it before the init call, and a choice updates it, saves it as a
 * preference and opens the matching transfer screen. The list's area is always derived from
 * listBackground_, so the init call must come before the list or the bands are used.
 */
#include "screens/shared/popups/UI_FullPopupSystemContentsBase.h"

#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "screens/kingdom/KingdomDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"

namespace {

constexpr float kListInset = 8;
constexpr float kBandInset = 4;

// In the order of the transfer screens.
constexpr std::array kCategoryKeys{"tCategoryTransferHeroes", "tCategoryTransferEquipment",
                                   "tCategoryTransferHumanTroops", "tCategoryTransferMonsterTroops",
                                   "tCategoryTransferGoldNResources"};
constexpr float kDropDownWidth = 290;

} // namespace

void UI_FullPopupSystemContentsBase::initUI_FullPopupSystemContentsBase(std::string_view title, MenuHandler back,
                                                                        bool showHelp) {
    // Comes first, because the frame and the title bar's height are used just below.
    initUI_FullPopup(title, std::move(back), showHelp);

    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    listBackground_ = placeInside(frameNode(), background, kAnchorTop, {0, -titleBarHeight()});

    // Without a category there is no drop-down, and the saved preference stays untouched.
    if (selectedCategory_ != kNoCategory) {
        initCategory();
        setPreferenceConfig(Preference::TransferCategory, selectedCategory_);
    }
}

// --- The list ---

Rect UI_FullPopupSystemContentsBase::listBackgroundArea() const {
    // The background is a child of the frame, not of this popup, so its corner goes through world
    // coordinates to become local here.
    return {toLocal(listBackground_->toWorld({})), listBackground_->contentSize()};
}

void UI_FullPopupSystemContentsBase::setListContent(Node* content) {
    const Rect area = listBackgroundArea();
    if (!scrollList_) {
        scrollList_ = place(this, ExClippingScrollLayer::allocExClippingScrollLayer(), kAnchorBottomLeft, {}, 1);
        // The boundary is set only when the list is made, and later contents reuse it. An area 600
        // high gives a boundary of 584, inset by 8 at top and bottom.
        scrollList_->setBoundaryRect({area.x, area.y + kListInset, area.width, area.height - 2 * kListInset});
        scrollList_->setMenuScrollMode(true);
        scrollList_->followBoundary();
    }
    scrollList_->removeAllChildren();
    place(scrollList_, content, kAnchorBottom, {area.width / 2, 0});
    // The new size must be set before scrolling, because where the list's top lies depends on the
    // height of the content.
    scrollList_->setContentSize({area.width, heightOf(content)});
    scrollList_->scrollToStart();
    scrollList_->clipToBoundary();
}

int UI_FullPopupSystemContentsBase::getScrollLayerTouchPriority() const {
    // Before the first setListContent() there is no layer to ask, so buttons made earlier get the
    // general list priority.
    return scrollList_ ? scrollList_->getScrollLayerTouchPriority() : TouchPriority::ScrollList;
}

Rect UI_FullPopupSystemContentsBase::addFromToBg() {
    const Size list = listBackground_->contentSize();
    // For a list 600 wide each band is 294: the left one covers 4 to 298 and the right one 302 to
    // 596, leaving a gap of 4.
    const float width = list.width / 2 - 2 - kBandInset;
    UI_FullPopupTabBG::addHeaderBar(listBackground_, width, kAnchorTopLeft, {kBandInset, list.height});
    const Size band = UI_FullPopupTabBG::addHeaderBar(listBackground_, width, kAnchorTopRight,
                                                      {list.width - kBandInset, list.height});
    // The bands are placed in the background's coordinates, while the result is in the popup's,
    // hence the added origin.
    return {listBackgroundArea().origin() + list.at(kAnchorTop), band};
}

Rect UI_FullPopupSystemContentsBase::addFromToBgWithTransferButton() {
    const Size list = listBackground_->contentSize();
    const Size band = UI_FullPopupTabBG::addHeaderBar(listBackground_, list.width - 2 * kBandInset, kAnchorTopLeft,
                                                      {kBandInset, list.height});
    return {listBackgroundArea().origin() + list.at(kAnchorTopLeft), band};
}

// --- The drop-down of transfer categories ---

void UI_FullPopupSystemContentsBase::initCategory() {
    const Rect area = listBackgroundArea();
    categories_.add(this, makeCategoryData(), selectedCategory_, kDropDownWidth,
                    {this, &UI_FullPopupSystemContentsBase::showAndHideCategoryList},
                    {this, &UI_FullPopupSystemContentsBase::selectorCategory}, Point{area.x, area.top()});
}

std::vector<std::string> UI_FullPopupSystemContentsBase::makeCategoryData() {
    std::vector<std::string> names;
    names.reserve(kCategoryKeys.size());
    // A name's place in this list is the number that selectedCategory_ holds and the preference
    // saves, so reordering the keys changes what a saved number means.
    for (const char* key : kCategoryKeys)
        names.push_back(getStringForIPhone(key));
    return names;
}

void UI_FullPopupSystemContentsBase::showCategoryName() {
    categories_.showChoice(selectedCategory_);
}

void UI_FullPopupSystemContentsBase::showAndHideCategoryList() {
    categories_.toggle();
}

void UI_FullPopupSystemContentsBase::hideCategory() {
    categories_.fold();
}

void UI_FullPopupSystemContentsBase::selectorCategory(Node* sender) {
    // Folds the list even when no sender comes with the call; in that case nothing else changes.
    hideCategory();
    if (!sender)
        return;
    selectedCategory_ = tagOf(sender);
    showCategoryName();
    setPreferenceConfig(Preference::TransferCategory, selectedCategory_);
    // Keeps the two cities of the current transfer. It comes last, so this popup does nothing more
    // once another screen has been asked for. Without a country only the label and the preference
    // change.
    if (g_Country)
        openTransfer(screenOfCategory(selectedCategory_), g_Country->transferFromCityId, g_Country->transferToCityId);
}

void UI_FullPopupSystemContentsBase::onTouchEnded(const Touch& touch) {
    // A touch that ends on the popup also folds an open drop-down, before the base class handles
    // it.
    hideCategory();
    UI_FullPopup::onTouchEnded(touch);
}
