/*
 * Shows a shop pane and an inventory pane side by side and turns presses on their boxes into buy
 * and sell messages for the city. The contents node links the two: choosing a box closes the
 * category list and the open information popup, then shows a new popup whose button leads on to
 * the purchase or the sale. A purchase is checked against gold and space and sent at once. A sale
 * waits for a yes or no, with the piece's id and price held in pendingSaleId_ and
 * pendingSalePrice_ in between. The city's data isn't changed here; refreshBlacksmith redraws the
 * inventory.
 */
#include "screens/equipment/UI_FullPopupBlacksmith.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "model/items/OM_Item.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/Script.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/shared/gear/UI_BlacksmithInvenListContents.h"
#include "screens/shared/gear/UI_EquipmentBoxes.h"
#include "screens/shared/popups/UI_EquipmentInfoPopup.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/popups/UI_CustomDropDownView.h"

namespace {

using Contents = UI_BlacksmithEquipShopContents;
using Shop = UI_BlacksmithShopListContents;

// Sets both how many names are loaded and which tags showCategory accepts, 0 to 4. categoryNames_
// is indexed by the same numbers, so these have to stay in step.
constexpr int kCategories = 5;
constexpr int kShopColumns = 5;
constexpr int kShopRows = 4;
constexpr int kBlacksmithFirstScreenGuide = 17;
constexpr float kCategoryButtonRight = 480;
// Taken off the width for the button's text, so that a long category name stays clear of the
// arrow: a button 180 wide leaves 154 for the name.
constexpr float kCategoryArrowWidth = 26;
constexpr float kInfoOverhang = 60;
constexpr float kScreenMargin = 16;
constexpr Color3B kPaneTitleColour{255, 232, 104};
// Both codes go to getErrorMsg, for the two refusals that buyEquipment makes before anything is
// sent.
constexpr int kNotEnoughGold = 900000;
constexpr int kInventoryFull = 25;

// The level up to which the city's blacksmith makes equipment; the lowest without a blacksmith.
int blacksmithLevelLimit() {
    const OM_City* city = currentCity();
    const OM_BuildingOfCity* blacksmith = city ? city->getBuilding(BuildingType::Blacksmith) : nullptr;
    // Without a current city the pointer is null too, so that case also gives level 1.
    if (!blacksmith)
        return 1;
    return baseTable().getBuildingLevelAbility(BuildingType::Blacksmith, blacksmith->level,
                                               Ability::BlacksmithEquipmentLevel);
}

} // namespace

// --- The goods on sale ---

Shop* UI_BlacksmithShopListContents::allocUI_BlacksmithShopListContents(unsigned height, MenuHandler onCategoryButton,
                                                                        MenuHandler onBoxChosen) {
    auto* pane = make<Shop>();
    // The handlers must be stored before the init call, which hands them to the category button
    // and the first grid.
    pane->onCategoryButton_ = std::move(onCategoryButton);
    pane->onBoxChosen_ = std::move(onBoxChosen);
    pane->initUI_BlacksmithShopListContents(height);
    return pane;
}

std::vector<int> UI_BlacksmithShopListContents::getEquipmentsWithCategory(int category) {
    std::vector<int> types;
    // The level limit is read on each call, so a blacksmith raised while the pane is open counts
    // from the next time showGrid runs.
    for (Row row : baseTable().getEquipmentTypeWithCategory(category, blacksmithLevelLimit()))
        types.push_back(row.getShort(EquipmentTypeCol::Type));
    return types;
}

// Builds the pane from the top down, and the order matters: the names are loaded before the button
// shows the first of them, the grid height is set before showGrid reads it, and the button is in
// place before the drop-down list is aligned to its edges.
void UI_BlacksmithShopListContents::initUI_BlacksmithShopListContents(unsigned height) {
    for (int category = 0; category < kCategories; ++category)
        categoryNames_.push_back(baseTable().getEquipmentCategoryText(category));

    const Size pane = UI_Common::addVerticalStretchingBox(this, "ui_1Dpop_contentBox_2", static_cast<float>(height));
    Node* bar = makeNode();
    UI_Common::addHorizonStretchingBox(bar, "ui_1Dpop_Topbar_2", pane.width - 8);
    place(this, bar, kAnchorTopLeft, {4, pane.height}, 1);
    UI_Common::addLabel(bar, getStringForIPhone("tTitleTextEquipments"), kAnchorLeft, {20, heightOf(bar) / 2},
                        {.size = 26, .colour = kPaneTitleColour, .width = pane.width - 40});

    categoryButton_ = UI_Common::addButton(this, "ui_Full_inven_category_part", onCategoryButton_, kAnchorRight,
                                           {kCategoryButtonRight, pane.height - heightOf(bar) / 2}, {.info = this});
    if (categoryButton_)
        categoryButton_->setButtonText(categoryNames_[0], 18,
                                       Size{widthOf(categoryButton_) - kCategoryArrowWidth, heightOf(categoryButton_)});

    // What remains under the title bar, kept because showGrid needs it again for each later
    // category. A pane of 600 with a bar of 50 leaves 550.
    gridHeight_ = pane.height - heightOf(bar);
    showGrid();

    auto* list = UI_CustomDropDownView::allocUI_CustomDropDownView(categoryNames_, {this, &Shop::showCategory},
                                                                   categoryButton_ ? widthOf(categoryButton_) : 200);
    list->setTouchEnabled(true);
    // If the button could not be made, the list still gets a usable place: the top of the pane and
    // the button's intended right edge.
    const float buttonBottom = categoryButton_ ? bottomOf(categoryButton_) : pane.height;
    const float buttonRight = categoryButton_ ? rightOf(categoryButton_) : kCategoryButtonRight;
    categoryList_ = place(this, list, kAnchorTopRight, {buttonRight, buttonBottom}, 2);
    categoryList_->setAnchor(kAnchorBottomLeft);
    // Hangs the list from the button, with right edges aligned. For a button whose right edge is
    // 480 and bottom 560, a list of 180 by 200 goes to (300, 360), so its top right corner meets
    // the button at (480, 560). Its layer, 2, is above the grid's 1, so it covers the boxes when
    // open.
    categoryList_->setPosition({buttonRight - widthOf(list), buttonBottom - heightOf(list)});
    hideCategoryList();
}

// Replaces the whole grid with one for category_. The old grid has to leave the pane first, or
// both would be drawn on top of each other.
void UI_BlacksmithShopListContents::showGrid() {
    if (grid_)
        grid_->removeFromParent();
    grid_ = place(this,
                  UI_EquipmentsBoxList::allocUI_EquipmentsBoxList(getEquipmentsWithCategory(category_), 0, kShopColumns,
                                                                  kShopRows, gridHeight_, onBoxChosen_),
                  kAnchorBottom, {contentWidth() / 2, 0}, 1);
}

void UI_BlacksmithShopListContents::showAndHideCategoryList() {
    if (categoryList_)
        categoryList_->setVisible(!categoryList_->isVisible());
}

void UI_BlacksmithShopListContents::hideCategoryList() {
    callIf(categoryList_, &Node::setVisible, false);
}

// Takes the category from the sender's tag, which is also the index of its name. The list closes
// even when the tag is out of range, but then the category, button text and grid stay as they
// were. category_ must be set before showGrid, which reads it.
void UI_BlacksmithShopListContents::showCategory(Node* sender) {
    hideCategoryList();
    const int tag = tagOf(sender);
    if (tag < 0 || tag >= kCategories)
        return;
    category_ = tag;
    if (categoryButton_)
        categoryButton_->setButtonText(categoryNames_[tag], 18,
                                       Size{widthOf(categoryButton_) - kCategoryArrowWidth, heightOf(categoryButton_)});
    showGrid();
}

// --- The pane with both ---

Contents* UI_BlacksmithEquipShopContents::allocUI_BlacksmithEquipShopContents(unsigned height) {
    return makeInit(&Contents::initUI_BlacksmithEquipShopContents, height);
}

void UI_BlacksmithEquipShopContents::initUI_BlacksmithEquipShopContents(unsigned height) {
    shop_ = place(this,
                  Shop::allocUI_BlacksmithShopListContents(height, {this, &Contents::selectCategory},
                                                           {this, &Contents::selectShopEquipment}),
                  kAnchorBottomLeft, {});
    // The last handler lets the inventory pane close the information popup and the category list,
    // neither of which belongs to it.
    auto* inventory = UI_BlacksmithInvenListContents::allocUI_BlacksmithInvenListContents(
        height, -1, UI_BlacksmithInvenListContents::Inventory, InvenOwner::Blacksmith,
        {this, &Contents::selectInventoryEquipment}, {this, [this] {
                                                          removeEquipmentInfo();
                                                          hideCategory();
                                                      }});
    inventory_ = place(this, inventory, kAnchorBottomRight, {kWidth, 0});
    setContentSize({kWidth, static_cast<float>(height)});
}

// The popup goes first, so that it can't stay open on a piece that the refreshed list no longer
// holds.
void UI_BlacksmithEquipShopContents::refreshInventoryContent() {
    removeEquipmentInfo();
    callIf(inventory_, &UI_BlacksmithInvenListContents::refreshAll, nullptr);
}

// Does nothing when no popup is open, so the handlers can call it unconditionally before they show
// another. Going through here keeps it to one information popup at a time for both panes.
void UI_BlacksmithEquipShopContents::removeEquipmentInfo() {
    if (!info_)
        return;
    info_->selectCloseButton();
    info_->removeFromParent();
    info_ = nullptr;
}

void UI_BlacksmithEquipShopContents::hideCategory() {
    callIf(shop_, &Shop::hideCategoryList);
}

void UI_BlacksmithEquipShopContents::moveClippingRect(Point offset) {
    callIf(inventory_, &UI_BlacksmithInvenListContents::moveClippingRect, offset);
}

void UI_BlacksmithEquipShopContents::onExit() {
    removeEquipmentInfo();
    ExNode_ForClip::onExit();
}

// Works as a toggle: a second press on the button closes the list again.
void UI_BlacksmithEquipShopContents::selectCategory() {
    removeEquipmentInfo();
    callIf(shop_, &Shop::showAndHideCategoryList);
}

void UI_BlacksmithEquipShopContents::showInfo(UI_EquipmentInfoPopup* info, bool onTheRight) {
    info_ = info;
    if (onTheRight)
        place(this, info, kAnchorBottomRight, {widthOf(shop_) + kInfoOverhang, 0}, 1);
    else
        place(this, info, kAnchorBottomLeft, {-kInfoOverhang, 0}, 1);
    // Each opens over the other pane, so that the chosen box stays in sight; the popup and the close button on its
    // corner stay on the screen.
    info->keepOnScreen(kScreenMargin);
}

void UI_BlacksmithEquipShopContents::selectShopEquipment(Node* sender) {
    hideCategory();
    removeEquipmentInfo();
    // A shop box carries its grid as the button's info and the equipment type as its tag. The grid
    // is needed to mark the chosen box and is also handed to the popup.
    auto* grid = buttonInfoOf<UI_EquipmentsBoxList>(sender);
    if (!grid)
        return;
    grid->setSelectedEffect(sender);
    // Goods on sale are types and not owned pieces, so a piece is filled from the type's table row
    // to give the popup something to describe.
    OM_Equipment sample;
    sample.setDataFromBaseTable(baseTable().getEquipmentTypeInfo(tagOf(sender)));
    showInfo(UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopup(&sample, "tButtonTextBuy",
                                                               {this, &Contents::selectBuyEquipment},
                                                               {this, &Contents::selectCloseEquipmentInfo}, grid),
             true);
}

void UI_BlacksmithEquipShopContents::selectBuyEquipment(Node* sender) {
    if (buttonInfoOf(sender))
        return;
    buyEquipment(tagOf(sender));
}

// Sends a purchase only if the city can pay and has room. Gold equal to the price is enough, while
// a count equal to the capacity is already full: 50 pieces with room for 50 is refused. Gold is
// checked first, so a player short of both sees the gold message. Type -1 or no current city ends
// it silently.
void UI_BlacksmithEquipShopContents::buyEquipment(int type) {
    const OM_City* city = currentCity();
    if (type == -1 || !city)
        return;
    const int price = baseTable().getEquipmentPriceWithType(type);
    if (city->getResourceQty(Resource::Gold) < price)
        return showAlert(getErrorMsg(kNotEnoughGold));
    if (city->getInventoryEquipmentCount() >= city->equipmentCapacity)
        return showAlert(getErrorMsg(kInventoryFull));
    sendForCity("equip.buy", MsgFlags::Busy, {Short(type), Int(price)});
}

// Opens the information for an inventory box in one of two forms. If the hero concerned has a
// running rental, the rented equipment is shown and no sale is offered; otherwise the city's own
// piece is shown with the sell button.
void UI_BlacksmithEquipShopContents::selectInventoryEquipment(Node* sender) {
    hideCategory();
    removeEquipmentInfo();
    auto* icon = buttonInfoOf<UI_EquipmentIcon>(sender);
    if (!icon)
        return;
    // The grid is reached through the icon's parent. If that is some other kind of node the cast
    // gives null, and the box is simply not marked.
    auto* grid = dynamic_cast<UI_EquipmentBoxBase*>(icon->parent());
    callIf(grid, &UI_EquipmentBoxBase::setSelectedEffect, sender);

    const OM_Equipment* piece = icon->getEquipmentInfo();
    const OM_HeroOfCity* wearer = icon->getOwnerHeroInfo();
    const OM_EquipmentRental* rental = g_Country ? g_Country->equipmentRental.get() : nullptr;
    // A box of the rented set shows its hero and no piece of the city's.
    const std::int64_t wearerId = piece ? piece->wearerId : (wearer ? wearer->id : -1);
    // An unworn piece has wearer -1 and must not be compared with the rental's hero. If hero 42
    // has a rental with time left, choosing a piece worn by 42 shows the rented item of the same
    // category instead of that piece.
    if (wearerId != -1 && rental && rental->getRemainTime() > 0 && rental->heroId == wearerId) {
        // Without a piece the category comes from the button's tag; with one, the piece itself
        // gives it.
        if (!piece)
            showInfo(UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopupWithRentalEquip(
                         baseTable().getBaseEquipmentRental(tagOf(sender)), std::nullopt, {},
                         {this, &Contents::selectCloseEquipmentInfo}, grid),
                     false);
        else
            showInfo(UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopupWithRentalEquip(
                         baseTable().getBaseEquipmentRental(piece->getEquipmentCategory()), std::nullopt, {},
                         {this, &Contents::selectCloseEquipmentInfo}, grid),
                     false);
        return;
    }
    if (!piece)
        return; // a box of a rental that has ended
    showInfo(UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopup(icon->getEquipmentInfo(), "tButtonTextSell",
                                                               {this, &Contents::selectSellEquipment},
                                                               {this, &Contents::selectCloseEquipmentInfo}, grid),
             false);
}

// Looks the shown piece up again in the city by its id, so a piece that has gone since the popup
// opened ends the sale here. The price is worked out from the city's piece, not from the one in
// the popup.
void UI_BlacksmithEquipShopContents::selectSellEquipment(Node* sender) {
    const auto* info = buttonInfoOf<UI_EquipmentInfoPopup>(sender);
    const OM_City* city = currentCity();
    const OM_Equipment* shown = info ? info->getEquipmentInfo() : nullptr;
    const OM_Equipment* piece = shown && city ? city->getEquipmentWithID(shown->id) : nullptr;
    if (!piece)
        return;
    const int price = UI_EquipmentCommon::getSalePrice(*piece);
    // Kept in members because the yes and no handlers of the alert receive neither the piece nor
    // the price.
    pendingSaleId_ = piece->id;
    pendingSalePrice_ = price;
    // With per-resource storage on, a sale that would overfill the gold store is refused before
    // the question is asked. With 9500 gold, a price of 600 and a capacity of 10000, the sum 10100
    // is refused; a price of 500 just fits. The sum is made in 64 bits so that two large int
    // values can't overflow.
    if (isOn(Setting::PerResourceStorage) && static_cast<std::int64_t>(city->getResourceQty(Resource::Gold)) + price >
                                                 city->getNewWarehouseCapacity(Resource::Gold))
        return showAlert(getStringForIPhone_DBFirst("tST_20140901_001"));
    showConfirmSellEquipment(*piece, price);
}

void UI_BlacksmithEquipShopContents::showConfirmSellEquipment(const OM_Equipment& piece, int price) {
    std::string text =
        formatText(getStringForIPhone("tConfirmFormat_SellEquip"), piece.getEquipmentName(), std::to_string(price));
    // The text that also names a bonus item is used only for an identified piece whose step has a
    // cost row with a positive count, a real item and a name. If one of these is lacking the plain
    // question stands, so the player never sees a gap where the item's name belongs.
    if (piece.identified && isOn(Setting::EquipmentTradeCost)) {
        const Row cost = baseTable().getBaseEquipmentTradeCost(piece.step);
        const int item = cost.getInt(EquipmentTradeCostCol::Item);
        const std::string name = cost ? OM_Item::getItemName(item) : std::string();
        if (cost && cost.getInt(EquipmentTradeCostCol::Count) > 0 && item != -1 && !name.empty())
            text = formatText(getStringForIPhone("tConfirmFormat_SellEquipWithBonusItem_SLEE"),
                              piece.getEquipmentName(), price, name);
    }
    showAlert(text, AlertButtons::yesNo({this, &Contents::goAheadToSell}, {this, &Contents::hideConfirmToSell}));
}

// Uses the id and price stored by selectSellEquipment, so the amount sent is the one the player
// agreed to.
void UI_BlacksmithEquipShopContents::goAheadToSell() {
    hideAlert();
    sellEquipment(pendingSaleId_, pendingSalePrice_);
}

void UI_BlacksmithEquipShopContents::hideConfirmToSell() {
    hideAlert();
}

void UI_BlacksmithEquipShopContents::sellEquipment(std::int64_t equipmentId, int price) {
    // -1 is the value of pendingSaleId_ before a sale has been chosen.
    if (equipmentId == -1)
        return;
    // Closed before sending, since the popup shows the very piece being sold. buyEquipment leaves
    // its popup open.
    removeEquipmentInfo();
    sendForCity("equip.sell", MsgFlags::Busy, {Long(equipmentId), Int(price)});
}

void UI_BlacksmithEquipShopContents::selectCloseEquipmentInfo() {
    removeEquipmentInfo();
}

// --- The popup ---

UI_FullPopupBlacksmith* UI_FullPopupBlacksmith::allocUI_FullPopupBlacksmith(int) {
    return makeInit(&UI_FullPopupBlacksmith::initUI_FullPopupBlacksmith);
}

void UI_FullPopupBlacksmith::initUI_FullPopupBlacksmith() {
    initUI_FullPopup(getStringForIPhone("tTitleTextEquipmentsShop"));
    // Without a frame there is nowhere to put the contents. contents_ then stays null, and the
    // refresh and clipping calls below pass over it.
    if (!expect(frameNode() != nullptr))
        return;
    auto* contents = Contents::allocUI_BlacksmithEquipShopContents(static_cast<unsigned>(popupHeight()));
    contents_ = placeInside(frameNode(), contents, kAnchorTop, {0, -static_cast<float>(titleBarHeight())}, 1);
    startFirstScreenGuide(kBlacksmithFirstScreenGuide);
}

// Only the inventory side is redrawn. The goods on sale stay as they are until a category is
// chosen.
void UI_FullPopupBlacksmith::refreshBlacksmith() {
    callIf(contents_, &Contents::refreshInventoryContent);
}

void UI_FullPopupBlacksmith::moveClippingRect(Point offset) {
    callIf(contents_, &Contents::moveClippingRect, offset);
}

void UI_FullPopupBlacksmith::onCleanUp() {
    hideAnimationForEquip();
    UI_FullPopup::onCleanUp();
}
