/*
 * Lists the soldier types the city has, for one category at a time, under a bar with the supply
 * that category uses. The chosen category is kept as a preference; changing it swaps the supply
 * bar and refills the list through refresh(), which runs setPage again on the same scroll layer.
 * Each row reports its count back to resetSoldierLimit, which clears the other rows and previews
 * the supply. A global remembers the training building to go back to and is cleared when the popup
 * is cleaned up.
 */
#include "screens/troops/UI_FullPopupManageTroops.h"

#include "core/Assert.h"
#include "core/GlobalReset.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/shared/costs/UI_NewResourceUnitWithCapa.h"
#include "screens/shared/rows/UI_SoldierUnitForTransfer.h"
#include "screens/troops/TroopDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/popups/UI_CustomDropDownView.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"

#include <algorithm>
#include <cmath>

GoBackBuilding g_pGoBackBuildingOfCityFromManageTroops;
static const GlobalReset resetGoBack(g_pGoBackBuildingOfCityFromManageTroops);

namespace {

using Popup = UI_FullPopupManageTroops;

constexpr int kManageTroopsGuide = 8;
constexpr int kHumans = 0;
constexpr int kMonsters = 1;
// The soldier table's own number for monsters, not a category index: category 1 lists kind 2.
constexpr int kMonsterKind = 2;
// In the order of the category indices, so index 0 names humans and 1 monsters.
constexpr std::array kCategoryKeys{"tCategoryTransferHumanTroops", "tCategoryTransferMonsterTroops"};
constexpr float kDropDownWidth = 290;
constexpr int kNoTroopSize = 26;
constexpr int kSupplyLimit = 999'999'999;
constexpr float kSupplyBarWidth = 300;
constexpr float kBandInset = 4;
constexpr Color3B kPreviewColour{255, 255, 0};

} // namespace

// The node argument is ignored; the rows and buttons are bound to the popup itself.
Popup* Popup::allocUI_FullPopupManageTroops(Node*, MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupManageTroops, std::move(back));
}

void Popup::initUI_FullPopupManageTroops(MenuHandler back) {
    if (!g_GameScene)
        reportAssert();
    initUI_FullPopup(getStringForIPhone("tTitleTextManageTroops"), std::move(back));
    UI_FullPopupFrame* frame = frameNode();
    if (!frame)
        return;

    UI_FullPopupTitleBar* bar = titleBar();
    bar->addRightColumnButton("ui_2Dpop_topBtn_transfer", {this, &Popup::selectorGotoTransfer});
    bar->addRightColumnButton("ui_topBtn_assign", chooseHeroForTroops());

    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    listBackground_ = placeInside(frame, background, kAnchorTop, {0, -titleBarHeight()});
    listSize_ = background->contentSize();
    noTroopLabel_ = UI_Common::addLabel(
        background, getStringForIPhone("tWarningMsg_NoTroop"), kAnchorCentre,
        background->contentSize().at(kAnchorCentre),
        {.size = kNoTroopSize, .colour = kLightGrey, .width = listSize_.width - 50, .align = Align::Centre});
    const Rect header = addSoldierLimitInfo();
    // The header band is taken off the list's height: a background 700 high with a band of 50
    // leaves 650 for the rows.
    listSize_ = {background->contentWidth(), background->contentHeight() - header.height};

    const int stored = getPreferenceConfig(Preference::TroopCategory);
    // A stored value other than 0 or 1 falls back to humans, so it can't index past the category
    // names.
    selectedCategory_ = stored == kHumans || stored == kMonsters ? stored : kHumans;
    initCategory();
    // Has to be set before refreshSoldierLimit, which centres the supply bar in the header by it.
    headerHeight_ = header.height;
    refreshSoldierLimit();
    setPage(true, false);
    if (g_GameScene)
        startFirstScreenGuide(kManageTroopsGuide);
}

Rect Popup::addSoldierLimitInfo() {
    Node* background = listBackground_;
    const Size band = UI_FullPopupTabBG::addHeaderBar(background, background->contentWidth() - 2 * kBandInset,
                                                      kAnchorTopLeft, {kBandInset, background->contentHeight()});
    // In the background's coordinates, with the band hanging from its top edge.
    return {{kBandInset, background->contentHeight() - band.height}, band};
}

// --- Categories ---

std::vector<std::string> Popup::makeCategoryData() {
    std::vector<std::string> names;
    names.reserve(kCategoryKeys.size());
    for (const char* key : kCategoryKeys)
        names.push_back(getStringForIPhone(key));
    return names;
}

std::string Popup::getCategoryName(int index) const {
    return categories_.nameOf(index);
}

void Popup::initCategory() {
    const Node* background = listBackground_;
    // The drop-down belongs to the popup, so the background's top left corner is converted through
    // world coordinates into the popup's own.
    categories_.add(this, makeCategoryData(), selectedCategory_, kDropDownWidth,
                    {this, &Popup::showAndHideCategoryList}, {this, &Popup::selectorCategory},
                    toLocal(background->toWorld({0, background->contentHeight()})));
}

void Popup::showAndHideCategoryList() {
    categories_.toggle();
}

void Popup::hideCategory() {
    categories_.fold();
}

void Popup::selectorCategory(Node* sender) {
    hideCategory();
    // The tag holds the entry's index on top of a base, and the remainder takes the base off: with
    // 100 tags per base, tag 201 would give 1. A null sender just folds the list.
    const int category = sender ? tagOf(sender) % UI_CustomDropDownView::kTagsPerBase : selectedCategory_;
    if (!sender || category == selectedCategory_)
        return;
    // Set before the bar and the rows are rebuilt, since both read the category from here.
    selectedCategory_ = category;
    categories_.showChoice(selectedCategory_);
    setPreferenceConfig(Preference::TroopCategory, selectedCategory_);
    refreshSoldierLimit();
    refresh(true);
}

void Popup::onTouchEnded(const Touch& touch) {
    // A touch that ends on the popup folds the drop-down before the usual handling.
    hideCategory();
    UI_FullPopup::onTouchEnded(touch);
}

// --- The supply ---

void Popup::refreshSoldierLimit() {
    // The bar is given its resource when it is made, so a change of category replaces it instead
    // of updating it.
    if (supplyBar_)
        supplyBar_->removeFromParent();
    Node* background = listBackground_;
    const Resource supply = selectedCategory_ == kMonsters ? Resource::MonsterSupply : Resource::HumanSupply;
    supplyBar_ = place(background,
                       UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapaWithLimit(
                           supply, nullptr, kSupplyLimit, kSupplyBarWidth),
                       kAnchorCentre, {listSize_.width / 2, background->contentHeight() - headerHeight_ / 2}, 1);
}

void Popup::resetSoldierLimit(UI_SoldierUnitForTransfer* row) {
    const OM_City* city = currentCity();
    if (!supplyBar_ || !city || !row)
        return;
    // Clearing the other rows first keeps the preview down to one row's count, so no sum over rows
    // is needed.
    for (UI_SoldierUnitForTransfer* other : rows())
        if (other != row)
            other->resetInitCount(0);
    // Multiplied in 64 bits, because 2,000,000 soldiers of weight 2,000 would overflow an int.
    // With 5,000 in use, 300 soldiers of weight 4 take 1,200 and the bar shows 3,800.
    const std::int64_t taken = std::int64_t{row->getInputValue()} * row->getSupplyWeight();
    const int inUse = selectedCategory_ == kMonsters ? city->getMonsterSupplyCount() : city->getSoldierSupplyCount();
    // The amount is coloured after it is shown, which would otherwise paint it red or white again.
    supplyBar_->changeCurrentTo(static_cast<int>(std::max<std::int64_t>(inUse - taken, 0)));
    supplyBar_->setColor(taken > 0 ? kPreviewColour : kWhite);
}

// --- The rows ---

bool Popup::listsKind(int kind) const {
    // Every kind other than 2 counts as human, so a new kind in the table would turn up there.
    return selectedCategory_ == kMonsters ? kind == kMonsterKind : kind != kMonsterKind;
}

std::vector<UI_SoldierUnitForTransfer*> Popup::rows() const {
    std::vector<UI_SoldierUnitForTransfer*> found;
    if (const ExClippingScrollLayer* layer = listLayer_)
        for (Node* child : layer->children())
            if (auto* row = dynamic_cast<UI_SoldierUnitForTransfer*>(child))
                found.push_back(row);
    return found;
}

void Popup::setPage(bool create, bool keepPosition) {
    const Node* background = listBackground_;
    const Point origin = toLocal(background->toWorld({}));
    // Leaves 10 free below and 6 above: for a list 650 high the window runs from 10 to 644.
    const Rect viewport{origin.x, origin.y + 10, std::floor(listSize_.width), listSize_.height - 16};
    float startY = 0;
    if (create) {
        auto* layer = ExClippingScrollLayer::allocExClippingScrollLayer();
        layer->setMenuScrollMode(true);
        listLayer_ = place(this, layer, kAnchorBottomLeft, {}, 1);
    } else if (keepPosition && listLayer_) {
        // Read before the rows are placed, so that the old scroll height can be put back at the
        // end. A refill that does not keep the position starts again from the top.
        startY = listLayer_->position().y;
    }
    ExClippingScrollLayer* layer = listLayer_;
    layer->setBoundaryRect(viewport);

    const OM_City* city = currentCity();
    int listed = 0;
    float y = 0;
    if (g_BaseTable && g_Country && city) {
        const RowList soldiers = baseTable().getBaseSoldierList();
        ColorLayer* shared = nullptr;
        std::vector<Row> shown;
        for (Row row : soldiers) {
            const int type = row.getUnsignedByte(SoldierCol::Type);
            if (!listsKind(row.getUnsignedByte(SoldierCol::Kind)))
                continue;
            const OM_SoldierOfCity* record = city->soldiers ? city->soldiers->getSoldier(type) : nullptr;
            // A type keeps its row while any of its soldiers exist, even if none is at home:
            // wounded, deployed, in training or healing ones count too. A missing record is no
            // reason to leave it out.
            const bool has = (record && (record->standing > 0 || record->wounded > 0)) ||
                             city->getDeployedCount(type, row.getInt(SoldierCol::Class)) > 0 ||
                             city->getTrainingCount(type) > 0 || city->getHealingCount(type) > 0;
            if (has)
                shown.push_back(row);
        }
        // From the last to the first, so that the first of the table ends on top.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            const Row row = *it;
            auto* unit = UI_SoldierUnitForTransfer::allocUI_SoldierUnitForManage(
                listed == 0, row, row.getUnsignedByte(SoldierCol::Type), shared);
            // The first row made gets null here and its view is then shared by the rows after it.
            if (!shared)
                shared = unit->getUIView();
            unit->setSenderForRefreshSoldierLimit(this,
                                                  [this](UI_SoldierUnitForTransfer* row) { resetSoldierLimit(row); });
            place(layer, unit, kAnchorBottom, {listSize_.width / 2, y});
            y += unit->contentHeight();
            // This is the layer position that brings the row's top to the window's top, so y must
            // already include the row. With a window at 10 that is 634 high, a row ending at 300
            // gets 634 - 300 + 10 = 344, and 344 + 300 is the window's top at 644.
            unit->setListPosition(this, [this](Point position) { setListPosition(position); },
                                  {viewport.x, viewport.height - y + viewport.y});
            ++listed;
        }
    }
    layer->setContentSize({listSize_.width, y});
    layer->setAnchor(kAnchorBottomLeft);
    if (keepPosition && !create) {
        // The list may have become shorter since the position was saved, so it is corrected after
        // the new content size is set.
        layer->setPosition({viewport.x, startY});
        layer->fixPosition();
    } else {
        layer->scrollToStart();
    }
    layer->clipToBoundary();
    // Also shown when the tables, the country or the city are not there, as no row is listed then.
    callIf(noTroopLabel_, &Node::setVisible, listed == 0);
}

void Popup::refresh(bool keepPosition) {
    ExClippingScrollLayer* layer = listLayer_;
    if (!layer)
        return;
    // The rows are built inside refill, on the layer that setPage made when called with create;
    // before that there is nothing to refresh.
    layer->refill([this, keepPosition] { setPage(false, keepPosition); });
}

void Popup::setListPosition(Point position) {
    callIf(listLayer_, &ExClippingScrollLayer::holdAt, position);
}

void Popup::selectorGotoTransfer() {
    if (!g_GameScene) {
        reportAssert();
        return;
    }
    transferSoldiers();
}

void Popup::moveClippingRect(Point offset) {
    ExClippingScrollLayer* layer = listLayer_;
    if (!layer)
        return;
    layer->moveClippingRect(offset);
    layer->setBoundsUIView();
    // Comes last, after the clipping rectangle and the view bounds have moved.
    layer->resetTextFieldPosition();
}

// --- The way back ---

OM_BuildingOfCity* Popup::getGoBackBuilding() const {
    const GoBackBuilding& back = g_pGoBackBuildingOfCityFromManageTroops;
    OM_City* city = currentCity();
    // The id is looked up in the current city, so the city must be the one it was stored for;
    // otherwise it could match an unrelated building.
    if (!city || back.buildingId < 0 || city->id != back.cityId)
        return nullptr;
    return city->getBuildingOfCity(back.buildingId);
}

void Popup::setGoBackBuilding(OM_BuildingOfCity* building) {
    const OM_City* city = currentCity();
    // A null building or no current city stores -1 for both ids, which getGoBackBuilding reads as
    // no way back.
    g_pGoBackBuildingOfCityFromManageTroops =
        building && city ? GoBackBuilding{city->id, building->id} : GoBackBuilding{};
}

// Closing the popup, going home or changing the city forgets the way back.
void Popup::onCleanUp() {
    g_pGoBackBuildingOfCityFromManageTroops = {};
    UI_FullPopup::onCleanUp();
}
